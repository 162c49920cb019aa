// The dialogs' spin edit: its value is read from its text, a text that is no integer reading as
// the minimum and any other held to the range. A text left unconvertible when the box is left or
// Enter is pressed becomes that value, instead of the last valid one.
#pragma once

#include <QSpinBox>

namespace veldar {

class SpinEdit final : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  // The value that the text stands for now.
  int ReadValue() const;
  int ValueOf(const QString& text) const;

 protected:
  void fixup(QString& input) const override;
};

}  // namespace veldar
