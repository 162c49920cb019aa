// The options dialog: view, number format, animation speed, sampling step.
#pragma once

#include <QDialog>

namespace veldar {

class TOptionForm : public QDialog {
 public:
  explicit TOptionForm(QWidget* parent = nullptr);
};

}  // namespace veldar
