// A graph port that maps exactly as a graph window of the default size would and draws nothing:
// the base of the batch line's port and of the tests' recording ports.
#pragma once

#include "engine/silent_ports.h"
#include "graph/viewport.h"

namespace veldar {

class MappedGraph : public SilentGraph {
 public:
  Viewport view;

  MappedGraph() { view.SetOrigin(); }

  std::int32_t ScreenX(double x) const override { return view.ScreenX(x); }
  std::int32_t ScreenY(double y) const override { return view.ScreenY(y); }
  std::int16_t ScaleX() const override { return view.ScaleX; }
  std::int16_t ScaleY() const override { return view.ScaleY; }
  std::int32_t Width() const override { return view.Width; }
  std::int32_t Height() const override { return view.Height; }
  void SetCenterY(std::int16_t centerY) override { view.CenterY = centerY; }
  void KeepXAxisVisible() override { view.KeepXAxisVisible(); }
};

}  // namespace veldar
