#include "presentation/apreform.h"

#include "app/shelldialog.h"

namespace veldar {

TApreForm::TApreForm(QWidget* parent) : QDialog(parent) {
  MakeShellDialog(*this, QStringLiteral("Apresiasi KUVO"), {624, 488});
}

}  // namespace veldar
