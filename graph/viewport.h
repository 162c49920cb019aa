// The graph window's world-to-screen mapping, free of any window so that the batch line and the
// tests map exactly as the window does.
#pragma once

#include <cstdint>

namespace veldar {

struct Viewport {
  // Columns right of this are all drawn at it; columns left of LowestColumn likewise.
  static constexpr std::int32_t HighestColumn = 20000;
  static constexpr std::int32_t LowestColumn = -1000000000;

  std::int16_t ScaleX = 50;   // pixels per world unit, 1..255
  std::int16_t ScaleY = 50;
  std::int16_t CenterX = 0;   // world point drawn at the reference pixel
  std::int16_t CenterY = 0;
  std::int16_t OriginX = 0;   // the reference pixel, set by SetOrigin
  std::int16_t OriginY = 0;
  std::int32_t Width = 600;   // the window's outer size
  std::int32_t Height = 400;

  // OriginX := Round(Width / 2), OriginY := Round(Height / 2) + 5, ties to even.
  void SetOrigin();
  // OriginX - Round((CenterX - x) * ScaleX), clamped to [LowestColumn, HighestColumn].
  std::int32_t ScreenX(double x) const;
  // OriginY + Round((CenterY - y) * ScaleY), clamped likewise.
  std::int32_t ScreenY(double y) const;
  // CenterY := 0 when the row of CenterY lies below the plot box (ScreenY(CenterY) greater than
  // Height - PlotBottomMargin), so that the x axis comes back into view.
  void KeepXAxisVisible();
};

}  // namespace veldar
