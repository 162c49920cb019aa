#include "app/mainform.h"

namespace veldar {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) { setWindowTitle("VELDAR"); }

}  // namespace veldar
