// The appreciation slideshow.
#pragma once

#include <QDialog>

namespace veldar {

class TApreForm : public QDialog {
 public:
  explicit TApreForm(QWidget* parent = nullptr);
};

}  // namespace veldar
