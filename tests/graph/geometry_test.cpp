// The graph window's pixel arithmetic and mapping, without a window.
#include "graph/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "graph/viewport.h"

namespace veldar {
namespace {

// --- Mapping ---------------------------------------------------------------------------------

Viewport DefaultView() {
  // SetOrigin fixes the origin for the size the viewport has at that moment. A later change of
  // Height does not move it, which the KeepXAxisVisible test below depends on.
  Viewport v;
  v.SetOrigin();
  return v;
}

// A screen position is the origin plus the scaled distance, with rows growing downwards: x = 1
// gives 300 + 50 = 350, while y = 1 gives 205 - 50 = 155.
TEST(Viewport, DefaultWindowMapsUnitsToFiftyPixels) {
  const Viewport v = DefaultView();
  EXPECT_EQ(v.OriginX, 300);
  EXPECT_EQ(v.OriginY, 205);
  EXPECT_EQ(v.ScreenX(1), 350);
  EXPECT_EQ(v.ScreenX(-2), 200);
  EXPECT_EQ(v.ScreenY(1), 155);
  EXPECT_EQ(v.ScreenY(-1), 255);
}

TEST(Viewport, TiesRoundToEven) {
  Viewport v = DefaultView();
  // A scale of one pixel per unit puts the halves exactly on a tie. Rounding half up would turn
  // 2.5 into 3 instead of 2.
  v.ScaleX = 1;
  v.ScaleY = 1;
  EXPECT_EQ(v.ScreenX(0.5), v.OriginX);
  EXPECT_EQ(v.ScreenX(1.5), v.OriginX + 2);
  EXPECT_EQ(v.ScreenX(2.5), v.OriginX + 2);
  // The odd origin row shows that the offset is rounded before the origin is applied: rounding 205
  // - 0.5 = 204.5 to even would give 204, not 205.
  EXPECT_EQ(v.ScreenY(0.5), v.OriginY);
  EXPECT_EQ(v.ScreenY(-1.5), v.OriginY + 2);
}

TEST(Viewport, CentreIsDrawnAtTheOrigin) {
  Viewport v = DefaultView();
  // The centre is subtracted before scaling, so x = 0 lands at 300 + (0 - 2) * 50 = 200.
  v.CenterX = 2;
  v.CenterY = -3;
  EXPECT_EQ(v.ScreenX(2), v.OriginX);
  EXPECT_EQ(v.ScreenY(-3), v.OriginY);
  EXPECT_EQ(v.ScreenX(0), 200);  // the picture shifts 100 pixels left
}

TEST(Viewport, FarPointsAreClampedNotOverflowed) {
  const Viewport v = DefaultView();
  // The limits are not symmetric. Unclamped, 1e6 units would be column 50000300 and is cut to
  // HighestColumn, but -1e6 must still map beyond -40000000.
  EXPECT_EQ(v.ScreenX(1e6), Viewport::HighestColumn);
  EXPECT_EQ(v.ScreenX(1e300), Viewport::HighestColumn);
  // Rows share the limits of the columns, and the flipped axis sends a very negative y to the
  // highest one.
  EXPECT_EQ(v.ScreenY(-1e300), Viewport::HighestColumn);
  EXPECT_LT(v.ScreenX(-1e6), -40000000);
  EXPECT_GE(v.ScreenX(-1e300), Viewport::LowestColumn);
  EXPECT_GE(v.ScreenY(1e300), Viewport::LowestColumn);
}

// The row of CenterY is the origin row set for the window's size at the last redraw; only when
// it lies below the plot box of the current height does the centre come back to 0.
TEST(Viewport, KeepXAxisVisibleResetsACentreBelowThePlotBox) {
  struct Case {
    std::int32_t height;  // after the origin was set for a height of 400 (origin row 205)
    std::int16_t centerY;
  };
  // The plot box ends 70 pixels above the window's lower edge. At height 275 that is row 205, the
  // origin row itself, so the centre stays; at 274 it is row 204 and the centre is reset.
  const Case cases[] = {{400, 3}, {275, 3}, {274, 0}, {200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    Viewport v = DefaultView();
    v.CenterY = 3;
    // Height changes after SetOrigin on purpose, so that the origin row still belongs to the old
    // height.
    v.Height = c.height;
    v.KeepXAxisVisible();
    EXPECT_EQ(v.CenterY, c.centerY);
    EXPECT_EQ(v.OriginY, 205);
  }
}

// --- TickSpacing -----------------------------------------------------------------------------

TEST(TickSpacing, FollowsItsTable) {
  struct Case {
    std::int32_t scale, pixels, units;
  };
  // Scales that divide 40 keep ticks 40 pixels apart. Others take a nearby multiple, such as 42
  // for scale 7, which is 6 units per tick. The cases from 22 upwards have one tick per unit, and
  // scale 0 gives 0.
  const Case cases[] = {
      {1, 40, 40}, {2, 40, 20}, {4, 40, 10}, {5, 40, 8},   {8, 40, 5},   {10, 40, 4},
      {20, 40, 2}, {3, 36, 12}, {6, 36, 6},  {9, 36, 4},   {12, 36, 3},  {7, 42, 6},
      {14, 42, 3}, {11, 33, 3}, {13, 39, 3}, {15, 30, 2},  {19, 38, 2},  {21, 42, 2},
      {22, 22, 1}, {50, 50, 1}, {255, 255, 1}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(TickSpacing(c.scale), c.pixels);
    // Scale 0 is a valid argument of TickSpacing but would be a division by zero here.
    if (c.scale > 0) {
      EXPECT_EQ(TickSpacing(c.scale) / c.scale, c.units);
    }
  }
}

// A spacing that is no multiple of the scale would put ticks between whole units. The lower bound
// of 22 keeps neighbouring ticks apart at small scales.
TEST(TickSpacing, IsAlwaysAMultipleOfTheScale) {
  for (std::int32_t s = 1; s <= 255; ++s) {
    EXPECT_EQ(TickSpacing(s) % s, 0) << s;
    EXPECT_GE(TickSpacing(s), 22) << s;
  }
}

// --- Clipping --------------------------------------------------------------------------------

TEST(ClipToPlotBox, EdgeCases) {
  struct Case {
    const char* what;
    PixelSegment in, out;
  };
  // Plot box of a 600 x 400 window: columns 20..580, rows 20..330.
  const Case cases[] = {
      {"horizontal through the box", {-100, 100, 700, 100}, {20, 100, 580, 100}},
      {"vertical through the box", {300, -50, 300, 1000}, {300, 20, 300, 330}},
      {"inside stays", {100, 100, 200, 150}, {100, 100, 200, 150}},
      {"diagonal over the left edge", {0, 100, 100, 200}, {20, 120, 100, 200}},
      {"diagonal over the top edge", {100, 0, 200, 100}, {120, 20, 200, 100}},
      {"second end over the right edge", {500, 100, 700, 300}, {500, 100, 580, 180}},
      {"second end over the bottom edge", {100, 300, 200, 400}, {100, 300, 130, 330}},
      {"first end over the right edge", {700, 300, 500, 100}, {580, 180, 500, 100}},
      {"first end over the bottom edge", {200, 400, 100, 300}, {130, 330, 100, 300}},
      {"crossing the whole box", {0, 0, 1000, 1000}, {20, 20, 330, 330}},
      {"horizontal below the box is not rejected", {-5, 360, 900, 360}, {20, 360, 580, 360}},
  };
  // The cut end moves along the line: from (0, 100) to (100, 200) the slope is 1, so the left edge
  // at column 20 is met at row 100 + 20 = 120. The ends keep their order, so a segment running
  // right to left still does so afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClipToPlotBox(c.in, 600, 400), c.out);
  }
}

// The arithmetic saturates instead of overflowing (the sanitizer build sees any overflow); a
// segment through the box ends on its edges, one outside is pulled onto the edge lines.
TEST(ClipToPlotBox, HugeCoordinatesSaturate) {
  // With these ends a difference such as hi - lo no longer fits in 32 bits. In the steep case
  // through the box, row 20 lies just past the middle of the segment, so the column rounds from
  // slightly over 300.5 to 301.
  const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  const struct {
    const char* what;
    PixelSegment in, out;
  } cases[] = {
      {"far left to the column clamp", {-1000000000, 100, 20000, 101}, {20, 101, 580, 101}},
      {"corner to corner of the range", {lo, lo, hi, hi}, {20, 20, 330, 330}},
      {"the other diagonal, outside", {lo, hi, hi, lo}, {-1, 20, -1, 20}},
      {"steep through the box", {300, lo, 301, hi}, {301, 20, 301, 330}},
      {"steep left of the box", {-1000000000, -1000000000, -999999999, 5}, {18, 330, 20, hi}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClipToPlotBox(c.in, 600, 400), c.out);
  }
}

// --- Pointers --------------------------------------------------------------------------------

TEST(PointerOutline, TipStaysTenPixelsFromThePoint) {
  struct Case {
    std::uint8_t dir;
    PixelPoint tip, p1, p3;
  };
  // Rows grow downwards, so the up pointer lies below its point: tip 10 pixels away, p1 at 20 and
  // p3 at 30. The other directions keep the same distances.
  const Case cases[] = {
      {pdUp, {100, 110}, {110, 120}, {105, 130}},
      {pdDown, {100, 90}, {90, 80}, {95, 70}},
      {pdLeft, {110, 100}, {120, 90}, {130, 95}},
      {pdRight, {90, 100}, {80, 90}, {70, 95}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    std::array<PixelPoint, 8> o;
    ASSERT_TRUE(PointerOutline(100, 100, c.dir, o));
    EXPECT_EQ(o[0], c.tip);
    EXPECT_EQ(o[7], c.tip);  // closed
    EXPECT_EQ(o[1], c.p1);
    EXPECT_EQ(o[3], c.p3);
  }
  std::array<PixelPoint, 8> o;
  // A direction of 4 is refused through the return value, which callers have to check before using
  // the outline.
  EXPECT_FALSE(PointerOutline(100, 100, 4, o));
}

TEST(PointerOutline, DownPointerMatchesItsTable) {
  std::array<PixelPoint, 8> o;
  ASSERT_TRUE(PointerOutline(50, 60, pdDown, o));
  // The head is 20 pixels wide and 10 high, the shaft 10 by 10. The eighth point repeats the tip,
  // so joining neighbours closes the shape.
  const std::array<PixelPoint, 8> expected = {
      {{50, 50}, {40, 40}, {45, 40}, {45, 30}, {55, 30}, {55, 40}, {60, 40}, {50, 50}}};
  EXPECT_EQ(o, expected);
}

TEST(PointerInsidePlotBox, StrictlyInside) {
  // The box spans columns 20 to 580 and rows 20 to 330. A pointer on any of these edges counts as
  // outside.
  EXPECT_TRUE(PointerInsidePlotBox(21, 21, 600, 400));
  EXPECT_TRUE(PointerInsidePlotBox(579, 329, 600, 400));
  EXPECT_FALSE(PointerInsidePlotBox(20, 100, 600, 400));
  EXPECT_FALSE(PointerInsidePlotBox(580, 100, 600, 400));
  EXPECT_FALSE(PointerInsidePlotBox(100, 20, 600, 400));
  EXPECT_FALSE(PointerInsidePlotBox(100, 330, 600, 400));
}

TEST(SlideTooLong, ThousandPixelsOrMore) {
  EXPECT_FALSE(SlideTooLong({0, 0}, {999, 0}));
  EXPECT_TRUE(SlideTooLong({0, 0}, {1000, 0}));
  // The length is the straight distance: 600² + 800² is exactly 1000², while 799 falls just short.
  EXPECT_TRUE(SlideTooLong({0, 0}, {600, 800}));
  EXPECT_FALSE(SlideTooLong({0, 0}, {600, 799}));
  const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  // Each difference is 2^32 - 1, whose square already exceeds a signed 64-bit integer.
  EXPECT_TRUE(SlideTooLong({lo, lo}, {hi, hi}));
}

// --- Rasterising -----------------------------------------------------------------------------

std::set<std::pair<int, int>> Pixels(const std::vector<PixelRun>& runs) {
  // Expands runs into single pixels. A failed insert means two runs overlap, so every test that
  // goes through this helper also checks that no pixel is drawn twice.
  std::set<std::pair<int, int>> pixels;
  for (const PixelRun& r : runs) {
    for (int y = r.Y; y < r.Y + r.H; ++y) {
      for (int x = r.X; x < r.X + r.W; ++x) {
        EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel twice: " << x << "," << y;
      }
    }
  }
  return pixels;
}

std::set<std::pair<int, int>> LinePixels(PixelSegment s, TPenStyle style = psSolid,
                                         int w = 600, int h = 400) {
  // LineRuns appends to the vector, so it starts empty here, and tests that reuse one clear it
  // between calls.
  std::vector<PixelRun> runs;
  LineRuns(s, style, w, h, runs);
  return Pixels(runs);
}

TEST(LineRuns, EndPixelIsLeftOut) {
  EXPECT_EQ(LinePixels({2, 2, 8, 2}), (std::set<std::pair<int, int>>{
                                           {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));
  // The pixel left out is the second end, not the larger coordinate: going up from row 9 to 6
  // drops row 6.
  EXPECT_EQ(LinePixels({2, 9, 2, 6}),
            (std::set<std::pair<int, int>>{{2, 9}, {2, 8}, {2, 7}}));
  EXPECT_EQ(LinePixels({10, 2, 13, 5}),
            (std::set<std::pair<int, int>>{{10, 2}, {11, 3}, {12, 4}}));
  EXPECT_TRUE(LinePixels({5, 5, 5, 5}).empty());
}

TEST(LineRuns, StraightLinesAreSingleRuns) {
  std::vector<PixelRun> runs;
  LineRuns({300, 20, 300, 330}, psSolid, 600, 400, runs);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (PixelRun{300, 20, 1, 310}));
  runs.clear();
  LineRuns({580, 205, 20, 205}, psSolid, 600, 400, runs);
  ASSERT_EQ(runs.size(), 1u);
  // Drawn from right to left, the line omits column 20, so the run starts at 21 and covers 560
  // pixels up to 580. Runs are stored left to right whatever the direction.
  EXPECT_EQ(runs[0], (PixelRun{21, 205, 560, 1}));
}

TEST(LineRuns, EveryStepOfTheMajorAxisHasOnePixel) {
  const PixelSegment cases[] = {{10, 10, 50, 23}, {50, 23, 10, 10}, {10, 10, 23, 50},
                                {23, 50, 10, 10}, {10, 50, 60, 45}, {0, 0, 7, 300}};
  for (const PixelSegment& s : cases) {
    SCOPED_TRACE(::testing::Message() << s.X1 << "," << s.Y1 << " to " << s.X2 << "," << s.Y2);
    const auto pixels = LinePixels(s);
    // The longer axis sets the count: (10, 10) to (50, 23) gives 40 pixels, its second end
    // excluded.
    const int n = std::max(std::abs(s.X2 - s.X1), std::abs(s.Y2 - s.Y1));
    EXPECT_EQ(static_cast<int>(pixels.size()), n);
    EXPECT_TRUE(pixels.count({s.X1, s.Y1}));
    EXPECT_FALSE(pixels.count({s.X2, s.Y2}));
  }
}

TEST(LineRuns, PatternsOfTheStyles) {
  auto row = [](TPenStyle style) {
    std::string s;
    // Eighteen pixels hold six periods of the dot pattern (1 on, 2 off) and two of the dash-dot
    // pattern (4 on, 2 off, 1 on, 2 off).
    const auto pixels = LinePixels({0, 0, 18, 0}, style);
    for (int x = 0; x < 18; ++x) s += pixels.count({x, 0}) ? '#' : '.';
    return s;
  };
  EXPECT_EQ(row(psSolid), "##################");
  EXPECT_EQ(row(psDot), "#..#..#..#..#..#..");
  EXPECT_EQ(row(psDashDot), "####..#..####..#..");
}

TEST(LineRuns, ClippingKeepsThePatternPhase) {
  const auto whole = LinePixels({-40, 10, 100, 10}, psDot, 1000, 1000);
  // Only the clip differs between the two calls. Columns 0 to 49 lie inside both, so a pattern
  // that depended on the clip's size would show there.
  const auto clipped = LinePixels({-40, 10, 100, 10}, psDot, 50, 50);
  for (int x = 0; x < 50; ++x) EXPECT_EQ(whole.count({x, 10}), clipped.count({x, 10})) << x;
}

TEST(LineRuns, FarSegmentsCostOnlyTheirVisiblePart) {
  std::vector<PixelRun> runs;
  LineRuns({-1000000000, 100, 20000, 100}, psSolid, 600, 400, runs);
  ASSERT_EQ(runs.size(), 1u);
  // A segment over a billion pixels long still yields one run, cut to the 600 visible columns.
  EXPECT_EQ(runs[0], (PixelRun{0, 100, 600, 1}));
  runs.clear();
  const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  LineRuns({lo, lo, hi, hi}, psDot, 600, 400, runs);
  for (const PixelRun& r : runs) {
    EXPECT_GE(r.X, 0);
    EXPECT_LT(r.X, 600);
    EXPECT_GE(r.Y, 0);
    EXPECT_LT(r.Y, 400);
  }
  runs.clear();
  // Over columns 0 to 599 this line runs near row 2502, outside the clip's 400 rows, even though
  // its first end is at row 5.
  LineRuns({lo, 5, hi, 5000}, psSolid, 600, 400, runs);  // passes above the clip
  EXPECT_TRUE(runs.empty());
}

TEST(LineRuns, ClosedPolylineTouchesEachPixelOnce) {
  std::array<PixelPoint, 8> o;
  ASSERT_TRUE(PointerOutline(100, 100, pdUp, o));
  std::vector<PixelRun> runs;
  // Each segment leaves out its second end, which the next one draws as its first. The last stops
  // short of the tip, which the first has drawn already, so the seven segments in one vector share
  // no pixel at the corners.
  for (std::size_t i = 1; i < o.size(); ++i) {
    LineRuns({o[i - 1].X, o[i - 1].Y, o[i].X, o[i].Y}, psSolid, 600, 400, runs);
  }
  const auto pixels = Pixels(runs);  // fails on a pixel drawn twice
  EXPECT_TRUE(pixels.count({100, 110}));
  EXPECT_TRUE(pixels.count({110, 120}));
  EXPECT_TRUE(pixels.count({95, 130}));
}

}  // namespace
}  // namespace veldar
