// Message boxes that the window tests record instead of showing.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "forms/messageboxes.h"

namespace veldar::testing {

struct RecordedBox {
  BoxKind kind;
  QString text;
};

class RecordingBoxes final : public MessageBoxes {
 public:
  void Show(QWidget*, BoxKind kind, const QString& text) override {
    boxes.push_back({kind, text});
    if (onShow) onShow();
  }
  std::vector<RecordedBox> boxes;
  std::function<void()> onShow;  // runs while the box would be open
};

}  // namespace veldar::testing
