/*
 * Does the whole-pixel arithmetic behind ticks, clipped segments, pointer outlines and pen lines.
 * The functions keep no state between calls, so a caller can use them in any order. Coordinate
 * differences are formed in 64 bits, and positions moved by clipping or by pointer offsets are
 * brought back to 32 bits by saturation. Line drawing is split in two: ClipToPlotBox moves the
 * ends of a segment, while LineRuns turns a segment into rectangles under a separate clip that
 * starts at (0, 0).
 */
#include "graph/geometry.h"

#include <algorithm>
#include <limits>

#include "catalogue/guarded.h"

namespace veldar {
namespace {

std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// a + Round(d * f), where d is a pixel difference: 64-bit sum, saturated to 32 bits.
std::int32_t Shift(std::int32_t a, std::int64_t d, double f) {
  return Saturate(static_cast<std::int64_t>(a) + RoundInt32(static_cast<double>(d) * f));
}

// Two 32-bit coordinates can lie almost 2^32 apart, so one operand is widened before the
// subtraction.
std::int64_t Diff(std::int32_t a, std::int32_t b) {
  return static_cast<std::int64_t>(a) - b;
}

// i counts steps from the line's first end, not from the first visible pixel. In psDashDot steps 0
// to 3 and 6 are on, while 4, 5, 7 and 8 are off.
bool PatternOn(TPenStyle style, std::uint64_t i) {
  switch (style) {
    case psDot:  // one on, two off
      return i % 3 == 0;
    case psDashDot: {  // four on, two off, one on, two off
      const std::uint64_t k = i % 9;
      return k < 4 || k == 6;
    }
    default:
      return true;
  }
}

}  // namespace

// Scale 7 gives 42, a tick every 6 units; 15 gives 30, every 2 units; from 22 up each unit has its
// own tick.
std::int32_t TickSpacing(std::int32_t s) {
  switch (s) {
    case 1: case 2: case 4: case 5: case 8: case 10: case 20:
      return 40;
    case 3: case 6: case 9: case 12:
      return 36;
    case 7: case 14:
      return 42;
    case 11:
      return 33;
    case 13:
      return 39;
    case 15: case 16: case 17: case 18: case 19: case 21:
      return 2 * s;
    default:
      return s;
  }
}

PixelSegment ClipToPlotBox(PixelSegment s, std::int32_t width, std::int32_t height) {
  const std::int32_t left = PlotMargin;
  const std::int32_t top = PlotMargin;
  const std::int32_t right = width - PlotMargin;
  const std::int32_t bottom = height - PlotBottomMargin;

  const std::int64_t dx = Diff(s.X1, s.X2);
  const double m = NearZero(static_cast<double>(dx))
                       ? 1e9
                       : GuardedOp(goDiv, static_cast<double>(Diff(s.Y1, s.Y2)),
                                   static_cast<double>(dx), false, nullptr);
  // Only Y is limited here, so a vertical line left or right of the box keeps its column. The
  // inner max keeps the bounds of clamp in order when the window is under 90 pixels high.
  if (NearZero(m - 1e9)) {  // vertical
    s.Y1 = std::clamp(s.Y1, top, std::max(top, bottom));
    s.Y2 = std::clamp(s.Y2, top, std::max(top, bottom));
    return s;
  }
  if (NearZero(m)) {  // horizontal
    s.X1 = std::clamp(s.X1, left, std::max(left, right));
    s.X2 = std::clamp(s.X2, left, std::max(left, right));
    return s;
  }
  // Each rule below reads the ends as the earlier rules left them, so their order affects the
  // result. With m = 2, (100, 0) to (200, 200) breaks the top rule: Y1 becomes 20 and X1 becomes
  // 200 - 180 * 0.5 = 110.
  const double k = GuardedOp(goDiv, 1.0, m, false, nullptr);
  // P1 left, P1 top, P2 right, P2 bottom, then the same with the ends exchanged.
  if (s.X1 < left) { s.X1 = left; s.Y1 = Shift(s.Y2, Diff(s.X1, s.X2), m); }
  if (s.Y1 < top) { s.Y1 = top; s.X1 = Shift(s.X2, Diff(s.Y1, s.Y2), k); }
  if (s.X2 > right) { s.X2 = right; s.Y2 = Shift(s.Y1, -Diff(s.X1, s.X2), m); }
  if (s.Y2 > bottom) { s.Y2 = bottom; s.X2 = Shift(s.X1, -Diff(s.Y1, s.Y2), k); }
  if (s.X2 < left) { s.X2 = left; s.Y2 = Shift(s.Y1, Diff(s.X2, s.X1), m); }
  if (s.Y2 < top) { s.Y2 = top; s.X2 = Shift(s.X1, Diff(s.Y2, s.Y1), k); }
  if (s.X1 > right) { s.X1 = right; s.Y1 = Shift(s.Y2, -Diff(s.X2, s.X1), m); }
  if (s.Y1 > bottom) { s.Y1 = bottom; s.X1 = Shift(s.X2, -Diff(s.Y2, s.Y1), k); }
  return s;
}

bool PointerOutline(std::int32_t x, std::int32_t y, std::uint8_t dir,
                    std::array<PixelPoint, 8>& outline) {
  // Offsets from the point for the pointer standing below it and pointing up; the other
  // directions are this shape turned.
  static constexpr std::array<PixelPoint, 8> kUp = {
      {{0, 10}, {10, 20}, {5, 20}, {5, 30}, {-5, 30}, {-5, 20}, {-10, 20}, {0, 10}}};
  // The outline is left untouched when the direction is rejected.
  if (dir > pdRight) return false;
  for (std::size_t i = 0; i < kUp.size(); ++i) {
    const std::int32_t a = kUp[i].X;
    const std::int32_t b = kUp[i].Y;
    PixelPoint d;
    switch (dir) {
      // Y grows downward, so the tip offset (0, 10) lies below the point; pdLeft turns it into
      // (10, 0), to the right of the point.
      case pdUp: d = {a, b}; break;
      case pdDown: d = {-a, -b}; break;
      case pdLeft: d = {b, -a}; break;
      default: d = {-b, -a}; break;
    }
    outline[i] = {Saturate(static_cast<std::int64_t>(x) + d.X),
                  Saturate(static_cast<std::int64_t>(y) + d.Y)};
  }
  return true;
}

bool PointerInsidePlotBox(std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height) {
  // Tests the point itself, not the outline, which reaches up to 30 pixels away from it.
  return x > PlotMargin && x < width - PlotMargin && y > PlotMargin &&
         y < height - PlotBottomMargin;
}

bool SlideTooLong(PixelPoint p1, PixelPoint p2) {
  const double dx = static_cast<double>(Diff(p1.X, p2.X));
  const double dy = static_cast<double>(Diff(p1.Y, p2.Y));
  // Comparing squares needs no root, and doubles hold squares that could overflow 64-bit integers.
  // Offsets of 600 and 800 give exactly 1e6 and count as too long.
  return dx * dx + dy * dy >= 1e6;
}

void LineRuns(PixelSegment s, TPenStyle style, std::int32_t clipWidth, std::int32_t clipHeight,
              std::vector<PixelRun>& runs) {
  const std::int64_t dx = Diff(s.X2, s.X1);
  const std::int64_t dy = Diff(s.Y2, s.Y1);
  const std::uint64_t adx = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
  const std::uint64_t ady = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
  // Stepping along the longer axis gives one pixel per step without gaps; a tie goes to x.
  const bool xMajor = adx >= ady;
  const std::uint64_t n = std::max(adx, ady);  // pixels drawn: the end one is left out
  if (n == 0 || clipWidth <= 0 || clipHeight <= 0) return;

  const std::int64_t major0 = xMajor ? s.X1 : s.Y1;
  const std::int64_t minor0 = xMajor ? s.Y1 : s.X1;
  const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t minorStep = minorDelta < 0 ? -1 : 1;
  const std::uint64_t minorLength = xMajor ? ady : adx;
  const std::int64_t majorExtent = xMajor ? clipWidth : clipHeight;
  const std::int64_t minorExtent = xMajor ? clipHeight : clipWidth;

  // The steps i in [0, n) whose major coordinate lies inside the clip.
  std::int64_t lo;
  std::int64_t hi;
  // Solves 0 <= major0 + majorStep * i < majorExtent for i. Rising from -5 with extent 100 and n =
  // 200 gives steps 5 to 104; falling from 150 gives 51 to 150. A line wholly outside leaves lo >
  // hi, and the loop does not run.
  if (majorStep > 0) {
    lo = std::max<std::int64_t>(0, -major0);
    hi = std::min<std::int64_t>(static_cast<std::int64_t>(n - 1), majorExtent - 1 - major0);
  } else {
    lo = std::max<std::int64_t>(0, major0 - majorExtent + 1);
    hi = std::min<std::int64_t>(static_cast<std::int64_t>(n - 1), major0);
  }

  bool open = false;
  std::int64_t runMinor = 0;
  std::int64_t runFirst = 0;
  std::int64_t runLast = 0;
  // Emits the pending run, if there is one. On a falling major axis runFirst is the larger end, so
  // the smaller one becomes the rectangle's origin.
  auto close = [&] {
    if (!open) return;
    open = false;
    const auto first = static_cast<std::int32_t>(std::min(runFirst, runLast));
    const auto length = static_cast<std::int32_t>((runFirst < runLast ? runLast - runFirst
                                                                      : runFirst - runLast) +
                                                  1);
    const auto minor = static_cast<std::int32_t>(runMinor);
    runs.push_back(xMajor ? PixelRun{first, minor, length, 1} : PixelRun{minor, first, 1, length});
  };
  for (std::int64_t i = lo; i <= hi; ++i) {
    // The doubled product can pass 64 bits for extreme coordinates. From (0, 0) to (5, 2) the
    // offsets are 0, 0, 1, 1, 2, which makes runs of 2, 2 and 1 pixels.
    const auto ui = static_cast<unsigned __int128>(i);
    // Round(i * minorLength / n), halves away from the first end.
    const auto offset = static_cast<std::int64_t>(
        (2 * ui * minorLength + n) / (2 * static_cast<unsigned __int128>(n)));
    const std::int64_t minor = minor0 + minorStep * offset;
    // The minor axis is checked at each step, as lo and hi limit only the major one. A pattern gap
    // also ends the run.
    if (minor < 0 || minor >= minorExtent || !PatternOn(style, static_cast<std::uint64_t>(i))) {
      close();
      continue;
    }
    const std::int64_t major = major0 + majorStep * i;
    if (open && minor == runMinor && major == runLast + majorStep) {
      runLast = major;
      continue;
    }
    close();
    open = true;
    runMinor = minor;
    runFirst = runLast = major;
  }
  // The last run is still open if the loop ended on a drawn pixel.
  close();
}

}  // namespace veldar
