#include "setup/optionform.h"

#include "app/shelldialog.h"

namespace veldar {

TOptionForm::TOptionForm(QWidget* parent) : QDialog(parent) {
  MakeShellDialog(*this, QStringLiteral("Pilihan"), {501, 441});
}

}  // namespace veldar
