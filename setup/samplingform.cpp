#include "setup/samplingform.h"

#include "forms/dialogframe.h"

namespace veldar {

TSamplingForm::TSamplingForm(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QStringLiteral("Sampling"), {221, 354});
  AddCloseButton(*this);
}

}  // namespace veldar
