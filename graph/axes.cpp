// The static part of the picture: axes with their ticks and numbers, the curve, the line
// y = x, and single segments clipped to the plot box.
#include "graph/graph_form.h"

#include <algorithm>
#include <cstdlib>

namespace veldar {
namespace {

constexpr std::int32_t kNoPoint = 1000000;

}  // namespace

void TGraphForm::DrawAxes() {
  view_.SetOrigin();
  const std::int32_t w = view_.Width;
  const std::int32_t h = view_.Height;
  const std::int32_t bottom = h - PlotBottomMargin;

  // An axis whose world line lies outside the plot box is drawn dash-dot along the box's
  // left or bottom edge, still carrying its ticks.
  const std::int32_t x0 = ScreenX(0);
  if (x0 > PlotMargin && x0 < w - PlotMargin) {
    canvas_.Text(x0 - 15, 20, QStringLiteral("y"), axisFont_, clWhite);
    DrawTicks(true, x0);
    DrawClippedLine(x0, 20, x0, bottom, psSolid, clWhite, pmCopy);
    DrawClippedLine(x0, 20, x0 + 10, 30, psSolid, clWhite, pmCopy);
  } else {
    canvas_.Text(5, 20, QStringLiteral("y"), axisFont_, clWhite);
    DrawTicks(true, 20);
    DrawClippedLine(20, 20, 20, bottom, psDashDot, clWhite, pmCopy);
    DrawClippedLine(20, 20, 30, 30, psSolid, clWhite, pmCopy);
  }

  const std::int32_t y0 = ScreenY(0);
  if (y0 > PlotMargin && y0 < bottom) {
    canvas_.Text(w - 30, y0 - 20, QStringLiteral("x"), axisFont_, clWhite);
    DrawTicks(false, y0);
    DrawClippedLine(20, y0, w - 20, y0, psSolid, clWhite, pmCopy);
    DrawClippedLine(w - 20, y0, w - 30, y0 + 10, psSolid, clWhite, pmCopy);
  } else {
    canvas_.Text(w - 30, h - 90, QStringLiteral("x"), axisFont_, clWhite);
    DrawTicks(false, bottom);
    DrawClippedLine(20, bottom, w - 20, bottom, psDashDot, clWhite, pmCopy);
    DrawClippedLine(w - 20, bottom, w - 30, h - 60, psSolid, clWhite, pmCopy);
  }
}

// DrawYTicks (vertical) and DrawXTicks: 2-pixel marks left of or below the axis, each with
// its whole number of world units, from the reference point outward in both directions.
void TGraphForm::DrawTicks(bool vertical, std::int32_t axis) {
  std::int32_t scale = vertical ? view_.ScaleY : view_.ScaleX;
  std::int32_t step = TickSpacing(scale);
  if (step <= 0 || scale <= 0) step = scale = 40;  // scales are held to 1..255
  const std::int32_t units = step / scale;
  std::vector<PixelRun> marks;
  auto tick = [&](std::int32_t at, std::int32_t value) {
    const QString text = QString::number(value).left(5);
    if (vertical) {
      marks.push_back({axis - 2, at, 2, 1});
      canvas_.Text(axis + 10, at - 5, text, tickFont_, clWhite);
    } else {
      marks.push_back({at, axis + 1, 1, 2});
      canvas_.Text(at - 5, axis + 5, text, tickFont_, clWhite);
    }
  };

  if (vertical) {
    const std::int32_t bottom = view_.Height - PlotBottomMargin;
    std::int32_t y = view_.OriginY;
    std::int32_t v = view_.CenterY;
    do {  // downward; the first tick is always drawn
      tick(y, v);
      v -= units;
      y += step;
    } while (y <= bottom);
    y = view_.OriginY - step;
    v = view_.CenterY + units;
    while (y > 40) {
      tick(y, v);
      v += units;
      y -= step;
    }
  } else {
    std::int32_t x = view_.OriginX;
    std::int32_t v = view_.CenterX;
    do {  // leftward
      tick(x, v);
      v -= units;
      x -= step;
    } while (x >= PlotMargin);
    x = view_.OriginX + step;
    v = view_.CenterX + units;
    while (x < view_.Width - 40) {
      tick(x, v);
      v += units;
      x += step;
    }
  }
  canvas_.Runs(marks, clWhite, pmCopy);
}

// One evaluation per pixel column of the plot box. Steep parts are joined by vertical runs in
// the previous column; a jump of 2000 pixels or more (a pole, a fault value) stays a break.
void TGraphForm::DrawCurve(TPenMode mode) {
  const std::int32_t w = view_.Width;
  const std::int32_t bottom = view_.Height - PlotBottomMargin;
  const double dx = 1.0 / view_.ScaleX;
  double x = view_.CenterX - (view_.OriginX - 20) / static_cast<double>(view_.ScaleX);
  const bool direct = IsDirectIteration();
  std::int64_t prev = kNoPoint;
  std::vector<PixelRun> pixels;
  pixels.reserve(static_cast<std::size_t>(std::max(0, w - 39)));
  for (std::int32_t j = 0; j <= w - 40; ++j) {
    const double y = direct ? engine_.EvalG(x, false) : engine_.EvalF(x, false);
    const std::int32_t col = j + 20;
    const std::int64_t row = ScreenY(y);
    if (row > 1 && row < bottom) pixels.push_back({col, static_cast<std::int32_t>(row), 1, 1});
    if (prev != kNoPoint && prev > PlotMargin && prev < bottom) {
      const std::int64_t jump = std::llabs(row - prev);
      if (jump > 1 && jump < 2000) {
        // The fill stops one pixel short of the new point.
        if (row > prev) {
          const std::int64_t count = std::min<std::int64_t>(bottom, row) - prev - 1;
          if (count > 0) {
            pixels.push_back({col - 1, static_cast<std::int32_t>(prev + 1), 1,
                              static_cast<std::int32_t>(count)});
          }
        } else {
          const std::int64_t top = std::max<std::int64_t>(PlotMargin, row) + 1;
          if (prev - top > 0) {
            pixels.push_back({col - 1, static_cast<std::int32_t>(top), 1,
                              static_cast<std::int32_t>(prev - top)});
          }
        }
      }
    }
    prev = row;
    x += dx;
  }
  canvas_.Runs(pixels, clLime, mode);
  if (direct) DrawIdentityLine();
}

void TGraphForm::DrawIdentityLine() {
  const double sx = view_.ScaleX;
  const double sy = view_.ScaleY;
  const std::int32_t w = view_.Width;
  const std::int32_t h = view_.Height;
  const double x0 = ScreenX(0);
  PixelSegment s;
  if (std::abs(view_.OriginY) / sy >= std::abs(view_.OriginX) / sx) {
    // At least as tall as wide in world units: over the whole width.
    s = {20, ScreenY((20 - x0) / sx), w - 20, ScreenY((w - 20 - x0) / sx)};
  } else {
    const double y0 = ScreenY(0);
    s = {ScreenX((y0 - (h - PlotBottomMargin)) / sy), h - PlotBottomMargin,
         ScreenX((y0 - 20) / sy), 20};
  }
  DrawClippedLine(s.X1, s.Y1, s.X2, s.Y2, psSolid, clWhite, pmCopy);
  const double t = (s.X2 - x0) / sx;
  PlaceLabel(t, t, 1, "Y=x");
}

void TGraphForm::DrawClippedLine(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2, TPenStyle style, TColor color, TPenMode mode) {
  canvas_.Line(ClipToPlotBox({x1, y1, x2, y2}, view_.Width, view_.Height), style, color, mode);
}

// In XOR mode the drawing of a segment that is on the canvas erases it.
void TGraphForm::DrawLine(double x1, double y1, double x2, double y2, TPenStyle style,
                          TColor color, TPenMode mode) {
  EnsureBuffer();
  if (mode != pmXor) {
    DrawClippedLine(ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2), style, color, mode);
  } else {
    const auto it = std::find_if(xorFigures_.begin(), xorFigures_.end(), [&](const XorFigure& f) {
      return !f.IsPointer && f.X1 == x1 && f.Y1 == y1 && f.X2 == x2 && f.Y2 == y2 &&
             f.Style == style && f.Color == color;
    });
    if (it != xorFigures_.end()) {
      HideXor(it->Id);
    } else {
      ShowXorLine(x1, y1, x2, y2, style, color);
    }
  }
  Flush();
}

void TGraphForm::DrawOrdinate(double x, TColor color) {
  const std::int32_t col = ScreenX(x);
  DrawClippedLine(col, ScreenY(0), col, ScreenY(engine_.EvalF(x, false)), psDot, color, pmCopy);
}

void TGraphForm::DrawTextAt(double x, double y, const QString& text, const QFont& font,
                            TColor color) {
  canvas_.Text(ScreenX(x), ScreenY(y), text, font, color);
}

}  // namespace veldar
