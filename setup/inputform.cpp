#include "setup/inputform.h"

#include "forms/dialogframe.h"

namespace veldar {

TInputForm::TInputForm(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QStringLiteral("Parameter Eksekusi"), {543, 529});
  AddCloseButton(*this);
}

}  // namespace veldar
