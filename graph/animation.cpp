// Persistent objects of the picture (stored lines, arrow heads, text marks) and the transient
// XOR figures that the animations show for a moment (pointers, blinking segments).
#include "graph/graph_form.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "forms/wait.h"

namespace veldar {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// A frame that comes this much later than its deadline (a modal box, a stalled display) moves
// the rest of the schedule instead of rushing the frames that follow.
constexpr milliseconds kStall(50);

}  // namespace

// --- Stored lines and marks -------------------------------------------------------------------

void TGraphForm::StoreLine(std::uint8_t slot, double x1, double y1, double x2, double y2,
                           TPenStyle style, TColor color, TPenMode mode) {
  if (slot < 1 || slot > LineSlots) return;
  lines_[slot] = {x1, y1, x2, y2, style, color, mode};
}

// Beyond the last slot a line is still drawn, only not kept.
void TGraphForm::AddLine(double x1, double y1, double x2, double y2, TPenStyle style,
                         TColor color, TPenMode mode) {
  StoreLine(lineCount_, x1, y1, x2, y2, style, color, mode);
  DrawLine(x1, y1, x2, y2, style, color, mode);
  if (lineCount_ <= LineSlots) ++lineCount_;
}

void TGraphForm::MoveLine(TGraphLine& line, double x1, double y1, double x2, double y2) {
  DrawLine(line.X1, line.Y1, line.X2, line.Y2, psSolid, clBlack, line.Mode);
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
  DrawLine(x1, y1, x2, y2, line.Style, line.Color, line.Mode);
}

// Part of the picture: drawn in their own mode, kept as no XOR figure, and shown by whoever
// shows the picture (RedrawGraph), not one by one.
void TGraphForm::RedrawLines() {
  EnsureBuffer();
  for (int i = 1; i < lineCount_; ++i) {
    const TGraphLine& l = lines_[i];
    DrawClippedLine(ScreenX(l.X1), ScreenY(l.Y1), ScreenX(l.X2), ScreenY(l.Y2), l.Style, l.Color,
                    l.Mode);
  }
}

// Two strokes 5 pixels to each side and 8 pixels back from the tip, at the scale in force now.
void TGraphForm::AddArrowHead(double x, double y, std::uint8_t dir) {
  const double sx = view_.ScaleX;
  const double sy = view_.ScaleY;
  double wx1, wy1, wx2, wy2;
  switch (dir) {
    case pdUp:
      wx1 = x + 5 / sx, wy1 = y - 8 / sy, wx2 = x - 5 / sx, wy2 = y - 8 / sy;
      break;
    case pdDown:
      wx1 = x + 5 / sx, wy1 = y + 8 / sy, wx2 = x - 5 / sx, wy2 = y + 8 / sy;
      break;
    case pdLeft:
      wx1 = x + 8 / sx, wy1 = y + 5 / sy, wx2 = x + 8 / sx, wy2 = y - 5 / sy;
      break;
    case pdRight:
      wx1 = x - 8 / sx, wy1 = y + 5 / sy, wx2 = x - 8 / sx, wy2 = y - 5 / sy;
      break;
    default:
      return;
  }
  AddLine(x, y, wx1, wy1, psSolid, clYellow, pmCopy);
  AddLine(x, y, wx2, wy2, psSolid, clYellow, pmCopy);
}

// A slot outside 1..99 is drawn but not kept; the count stops at 99.
void TGraphForm::AddMark(std::uint8_t slot, double x, double y, std::string_view text) {
  EnsureBuffer();
  const std::string shown(text.substr(0, 3));
  if (slot >= 1 && slot <= MarkSlots) marks_[slot] = {x, y, shown};
  DrawTextAt(x, y, QString::fromStdString(shown), markFont_, clYellow);
  if (markCount_ < MarkSlots) ++markCount_;
  Flush();
}

void TGraphForm::RedrawMarks() {
  for (int i = 1; i <= markCount_; ++i) {
    const TGraphMark& m = marks_[i];
    DrawTextAt(m.X, m.Y, QString::fromStdString(m.Text), markFont_, clYellow);
  }
}

// --- Pointers -----------------------------------------------------------------------------

// A second identical call erases the pointer the first one drew, wherever the plot box now is.
void TGraphForm::DrawPointer(std::int32_t x, std::int32_t y, std::uint8_t dir) {
  const auto it = std::find_if(xorFigures_.begin(), xorFigures_.end(), [&](const XorFigure& f) {
    return f.IsPointer && f.X == x && f.Y == y && f.Dir == dir;
  });
  if (it != xorFigures_.end()) {
    HideXor(it->Id);
  } else {
    ShowPointer(x, y, dir);
  }
}

void TGraphForm::DrawPointerAt(double x, double y, std::uint8_t dir) {
  DrawPointer(ScreenX(x), ScreenY(y), dir);
}

// --- Animations ---------------------------------------------------------------------------

void TGraphForm::Frame(Clock::time_point& start, std::int64_t k, microseconds period) {
  if (quiet_) return;
  // A pause given in here stops the step at this frame.
  inFrame_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{inFrame_};
  FlushNow();
  if (frameHook_) frameHook_();
  QCoreApplication::processEvents();
  FlushNow();  // whatever the events redrew (a new scale, a resize)
  if (zeroDelay_ || !Running()) return;  // a pause ends the animation at once
  const Clock::time_point deadline = start + k * period;
  const Clock::time_point now = Clock::now();
  if (now > deadline + kStall) {
    start += now - deadline;
    return;
  }
  // Input is answered while the frame waits; a pause given there ends the wait, and so the
  // animation, at once.
  WaitAnswering(deadline, [this] {
    FlushNow();
    return Running();
  });
}

void TGraphForm::StartAnimation() {
  ++animations_;
  if (animationWatch_) animationWatch_();
}

// Shows and hides an XOR figure `count` times, one blink phase per frame: odd phases draw it
// afresh, even ones erase the one drawn. After a complete run an odd count leaves the figure
// shown, an even one erased; a run stopped early always leaves it erased.
template <typename ShowFigure>
void TGraphForm::Blink(std::uint8_t count, ShowFigure show) {
  StartAnimation();
  EnsureBuffer();
  ++animating_;
  const microseconds period = milliseconds(delayFactor_ * 100);
  Clock::time_point start = Clock::now();
  XorId shown = 0;
  int i = 1;
  while (i <= count && Running()) {
    if (i % 2 == 1) {
      shown = show();
    } else {
      HideXor(std::exchange(shown, 0));
    }
    Frame(start, i, period);
    ++i;
  }
  if (i % 2 == 0 && i <= count) HideXor(shown);
  FlushNow();
  --animating_;
}

// The point is mapped again for every drawing, so that a new scale moves the pointer.
void TGraphForm::BlinkPointer(double x, double y, std::uint8_t dir, std::uint8_t count) {
  Blink(count, [&] { return ShowPointer(ScreenX(x), ScreenY(y), dir); });
}

// Always XOR, whatever the caller keeps: count 5 leaves the segment drawn, 6 erased.
void TGraphForm::BlinkLine(double x1, double y1, double x2, double y2, TPenStyle style,
                           TColor color, std::uint8_t count) {
  Blink(count, [&] { return ShowXorLine(x1, y1, x2, y2, style, color); });
}

// One pixel per frame along the longer axis of the segment, from just after the first point
// to just before the second: a down-pointing arrow above a shallow segment, a right-pointing
// one left of a steep segment.
void TGraphForm::SlidePointer(double x1, double y1, double x2, double y2) {
  StartAnimation();
  const PixelPoint p1{ScreenX(x1), ScreenY(y1)};
  const PixelPoint p2{ScreenX(x2), ScreenY(y2)};
  if (SlideTooLong(p1, p2)) return;
  // Both ends lie within 1000 pixels of each other from here on.
  const std::int64_t dx = static_cast<std::int64_t>(p2.X) - p1.X;
  const std::int64_t dy = static_cast<std::int64_t>(p2.Y) - p1.Y;
  const double m = NearZero(static_cast<double>(dx))
                       ? 1e9
                       : engine_.GuardedOp(goDiv, static_cast<double>(dy),
                                           static_cast<double>(dx), false);
  EnsureBuffer();
  ++animating_;
  const microseconds period = milliseconds(delayFactor_);
  Clock::time_point start = Clock::now();
  auto frame = [&](std::int64_t i, std::int64_t px, std::int64_t py, std::uint8_t dir) {
    const auto x = static_cast<std::int32_t>(px);
    const auto y = static_cast<std::int32_t>(py);
    const XorId pointer = ShowPointer(x, y, dir);
    Frame(start, i, period);
    HideXor(pointer);
  };
  if (std::abs(m) <= 1) {
    const std::int64_t s = p1.X < p2.X ? 1 : -1;
    for (std::int64_t i = 1; i < std::llabs(dx) && Running(); ++i) {
      const std::int64_t d = i * s;
      frame(i, p1.X + d, p1.Y + RoundInt32(static_cast<double>(d) * m), pdDown);
    }
  } else {
    const double k = engine_.GuardedOp(goDiv, 1.0, m, false);
    const std::int64_t s = p1.Y < p2.Y ? 1 : -1;
    for (std::int64_t i = 1; i < std::llabs(dy) && Running(); ++i) {
      const std::int64_t d = i * s;
      frame(i, p1.X + RoundInt32(static_cast<double>(d) * k), p1.Y + d, pdRight);
    }
  }
  FlushNow();
  --animating_;
}

// Two down-pointing arrows above the x axis travel from both ends of the bracket toward its
// middle, one pixel per frame.
void TGraphForm::ConvergePointers(std::int32_t xa, std::int32_t xb) {
  StartAnimation();
  if (!ScreenGapOk(xa, xb)) return;
  const std::int64_t n = (static_cast<std::int64_t>(xa) + xb) / 2 - xa;
  const std::int32_t y0 = ScreenY(0);
  EnsureBuffer();
  ++animating_;
  const microseconds period = milliseconds(delayFactor_);
  Clock::time_point start = Clock::now();
  for (std::int64_t i = 1; i < n && Running(); ++i) {
    const auto left = static_cast<std::int32_t>(xa + i);
    const auto right = static_cast<std::int32_t>(xb - i);
    const XorId leftPointer = ShowPointer(left, y0, pdDown);
    const XorId rightPointer = ShowPointer(right, y0, pdDown);
    Frame(start, i, period);
    HideXor(leftPointer);
    HideXor(rightPointer);
  }
  FlushNow();
  --animating_;
}

}  // namespace veldar
