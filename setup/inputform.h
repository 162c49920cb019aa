// The parameter dialog, in which the user defines and confirms a run.
#pragma once

#include <QDialog>

namespace veldar {

class TInputForm : public QDialog {
 public:
  explicit TInputForm(QWidget* parent = nullptr);
};

}  // namespace veldar
