// The graph window as the tool bar's scale boxes see it.
#pragma once

#include <cstdint>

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

}  // namespace veldar
