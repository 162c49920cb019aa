/*
 * Turns the box's text into an integer within its range, both when a caller reads it and when Qt
 * asks to repair invalid text.
 */
#include "setup/spinedit.h"

#include <algorithm>

namespace veldar {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {}

int SpinEdit::ValueOf(const QString& text) const {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? std::clamp(v, minimum(), maximum()) : minimum();
}

int SpinEdit::ReadValue() const { return ValueOf(cleanText()); }

void SpinEdit::fixup(QString& input) const {
  QSpinBox::fixup(input);
  input = textFromValue(ValueOf(input));
}

}  // namespace veldar
