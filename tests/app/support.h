// Stand-ins that the window tests give the main window: boxes that are recorded instead of shown,
// and a graph window that only keeps its scales and counts what was asked of it.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "tests/support/recording_boxes.h"
#include "graph/graph_scales.h"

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

}  // namespace veldar::testing
