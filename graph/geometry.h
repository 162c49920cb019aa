// Pixel arithmetic of the graph window, free of any window so that tests reach it directly:
// tick spacing, the plot box clipping, pointer outlines and the rasterising of line segments.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ports.h"

namespace veldar {

struct PixelPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSegment {
  std::int32_t X1 = 0;
  std::int32_t Y1 = 0;
  std::int32_t X2 = 0;
  std::int32_t Y2 = 0;
  friend bool operator==(const PixelSegment&, const PixelSegment&) = default;
};

// A rectangle of pixels, W and H at least 1.
struct PixelRun {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t W = 1;
  std::int32_t H = 1;
  friend bool operator==(const PixelRun&, const PixelRun&) = default;
};

// The plot box: columns 20 to width - 20, rows 20 to height - 70 of the window's outer size.
inline constexpr std::int32_t PlotMargin = 20;
inline constexpr std::int32_t PlotBottomMargin = 70;

// Pixels between two axis ticks at scale s, a multiple of s near 40, so that every tick falls
// on a whole number of world units.
std::int32_t TickSpacing(std::int32_t s);

// DrawClippedLine's clipping: the ends are moved along the segment onto the plot box's edge
// lines, in the fixed order of the eight rules. A segment wholly outside is pulled onto the edge
// lines, not rejected. Saturates instead of overflowing.
PixelSegment ClipToPlotBox(PixelSegment s, std::int32_t width, std::int32_t height);

// The closed 8-point outline of a pointer at (x, y) in direction dir (TPointerDir); false for
// any other dir. The tip stays 10 pixels from the point.
bool PointerOutline(std::int32_t x, std::int32_t y, std::uint8_t dir,
                    std::array<PixelPoint, 8>& outline);

// Pointers are drawn only strictly inside the plot box.
bool PointerInsidePlotBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

// |p1 p2| >= 1000 pixels, without overflow for any coordinates.
bool SlideTooLong(PixelPoint p1, PixelPoint p2);

// The pixels of a pen line from (X1, Y1) toward (X2, Y2), the end pixel excluded (so polylines
// and repeated XOR drawings touch every pixel once), in the dot pattern of the style, limited
// to columns [0, clipWidth) and rows [0, clipHeight). Appends them to `runs` as straight runs
// along the major axis. The pattern keeps its phase from the first end however the segment is
// limited, and the work is bounded by the clip size for any coordinates.
void LineRuns(PixelSegment s, TPenStyle style, std::int32_t clipWidth, std::int32_t clipHeight,
              std::vector<PixelRun>& runs);

}  // namespace veldar
