#include "setup/inputform.h"

#include "app/shelldialog.h"

namespace veldar {

TInputForm::TInputForm(QWidget* parent) : QDialog(parent) {
  MakeShellDialog(*this, QStringLiteral("Parameter Eksekusi"), {543, 529});
}

}  // namespace veldar
