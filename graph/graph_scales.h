// The graph window as the tool bar's scale boxes and the options dialog see it.
#pragma once

#include <cstdint>

#include "graph/viewport.h"

namespace veldar {

class GraphScales {
 public:
  virtual std::int16_t ScaleX() const = 0;
  virtual std::int16_t ScaleY() const = 0;
  virtual void SetScaleX(std::int16_t scale) = 0;
  virtual void SetScaleY(std::int16_t scale) = 0;
  virtual void ClearPlot() = 0;
  virtual void RedrawGraph() = 0;
  // The repaint of the whole window that follows a change of view.
  virtual void RepaintWindow() = 0;

 protected:
  ~GraphScales() = default;
};

// The view settings of the options dialog: the scales, the centre and the animation speed. A
// change of view is followed by the one rebuild: ClearPlot, RedrawGraph, RepaintWindow.
class GraphViewSettings : public GraphScales {
 public:
  virtual const Viewport& View() const = 0;
  virtual void SetCenterX(std::int16_t centerX) = 0;
  virtual void SetCenterY(std::int16_t centerY) = 0;
  virtual void SetDelayFactor(std::uint8_t factor) = 0;  // held to 1..10

 protected:
  ~GraphViewSettings() = default;
};

}  // namespace veldar
