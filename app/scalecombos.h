// The two scale boxes of the tool bar and what they need of the graph window.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veldar {

// The graph window as the scale boxes see it. The graph window implements it; the main window
// holds a pointer to it, null while the graph window does not exist.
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

// The integer of a scale box's text, read as the old integer conversion read it: leading blanks,
// an optional sign, decimal digits or '$' and hex digits, nothing after them. Nothing when the
// text does not convert.
std::optional<long long> ScaleTextToInt(std::string_view text);

// The scale that the text asks for, when it converts and lies in 1..255.
std::optional<std::int16_t> AcceptedScale(std::string_view text);

}  // namespace veldar
