// Stand-ins that the window tests give the main window: boxes that are recorded instead of shown,
// a graph window that only keeps its scales and counts what was asked of it, and a run whose
// steps the test gives.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "app/stepdriver.h"
#include "graph/graph_scales.h"
#include "tests/support/recording_boxes.h"

namespace veldar::testing {

class FakeGraph final : public GraphScales {
 public:
  std::int16_t ScaleX() const override { return scaleX; }
  std::int16_t ScaleY() const override { return scaleY; }
  void SetScaleX(std::int16_t s) override { scaleX = s; log += "x" + std::to_string(s) + " "; }
  void SetScaleY(std::int16_t s) override { scaleY = s; log += "y" + std::to_string(s) + " "; }
  void ClearPlot() override { log += "clear "; }
  void RedrawGraph() override { log += "redraw "; }
  void RepaintWindow() override { log += "repaint "; }

  std::int16_t scaleX = 50;
  std::int16_t scaleY = 50;
  std::string log;
};

// A stepper whose step the test gives, with its own in-step flag.
class FakeStepper final : public Stepper {
 public:
  void Step() override {
    inStep_ = true;
    step();
    inStep_ = false;
  }
  bool Running() const override { return running; }
  bool InStep() const override { return inStep_; }

  std::function<void()> step = [] {};
  bool running = false;

 private:
  bool inStep_ = false;
};

}  // namespace veldar::testing
