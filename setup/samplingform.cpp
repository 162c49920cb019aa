#include "setup/samplingform.h"

#include "app/shelldialog.h"

namespace veldar {

TSamplingForm::TSamplingForm(QWidget* parent) : QDialog(parent) {
  MakeShellDialog(*this, QStringLiteral("Sampling"), {221, 354});
}

}  // namespace veldar
