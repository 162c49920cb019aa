#include "setup/optionform.h"

#include "forms/dialogframe.h"

namespace veldar {

TOptionForm::TOptionForm(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QStringLiteral("Pilihan"), {501, 441});
  AddCloseButton(*this);
}

}  // namespace veldar
