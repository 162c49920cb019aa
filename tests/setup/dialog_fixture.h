// The dialogs over an engine with recording windows, and a main window that records what the
// dialogs ask of it.
#pragma once

#include <cstdint>
#include <utility>

#include "forms/shell.h"
#include "tests/engine/fakes.h"
#include "tests/support/widget_driving.h"

namespace veldar::testing {

class RecordingShell final : public Shell {
 public:
  std::uint8_t OpenWindows() const override { return open; }
  void CreateRunWindows() override {
    ++created;
    open = 15;
  }
  void ShowScales(std::int16_t x, std::int16_t y) override { scales = {x, y}; }
  void PilihanClick() override { ++optionsShown; }
  void FitView() override { ++fitted; }

  std::uint8_t open = 0;
  int created = 0;
  int optionsShown = 0;
  int fitted = 0;
  std::pair<int, int> scales{-1, -1};
};

}  // namespace veldar::testing
