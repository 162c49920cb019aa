#include "presentation/apreform.h"

#include "forms/dialogframe.h"

namespace veldar {

TApreForm::TApreForm(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QStringLiteral("Apresiasi KUVO"), {624, 488});
  AddCloseButton(*this);
}

}  // namespace veldar
