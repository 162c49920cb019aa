// The sampling window: the sign of f at equal steps, to help choose an interval.
#pragma once

#include <QDialog>

namespace veldar {

class TSamplingForm : public QDialog {
 public:
  explicit TSamplingForm(QWidget* parent = nullptr);
};

}  // namespace veldar
