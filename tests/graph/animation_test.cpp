// Stored lines, marks, pointers and the animations, read back from the buffer frame by frame.
#include <QTimer>

#include <chrono>
#include <functional>
#include <limits>
#include <vector>

#include "tests/graph/graph_fixture.h"

namespace veldar {
namespace {

class AnimationTest : public GraphTest {
 protected:
  // Counts frames; `check` sees each frame's number while its figure is on screen.
  void OnFrame(std::function<void(int)> check = {}) {
    frames = 0;
    form.SetFrameHook([this, check] {
      ++frames;
      if (check) check(frames);
    });
  }
  int frames = 0;
};

TEST_F(AnimationTest, PointerOutlineInEachDirection) {
  struct Case {
    std::uint8_t dir;
    std::vector<QPoint> outline;
  };
  const Case cases[] = {
      {pdUp, {{200, 110}, {210, 120}, {205, 120}, {205, 130}, {195, 130}, {195, 120}, {190, 120}}},
      {pdDown, {{200, 90}, {190, 80}, {195, 80}, {195, 70}, {205, 70}, {205, 80}, {210, 80}}},
      {pdLeft, {{210, 100}, {220, 90}, {220, 95}, {230, 95}, {230, 105}, {220, 105}, {220, 110}}},
      {pdRight, {{190, 100}, {180, 90}, {180, 95}, {170, 95}, {170, 105}, {180, 105}, {180, 110}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    form.ClearPlot();
    form.DrawPointer(200, 100, c.dir);
    for (const QPoint& p : c.outline) EXPECT_EQ(Pixel(p.x(), p.y()), clAqua) << p.x() << "," << p.y();
    EXPECT_EQ(Pixel(200, 100), clBlack);  // the point itself stays free
    // A shaft midpoint and an inside pixel.
    EXPECT_EQ(Pixel((c.outline[2].x() + c.outline[3].x()) / 2,
                    (c.outline[2].y() + c.outline[3].y()) / 2),
              clAqua);
  }
}

TEST_F(AnimationTest, PointerDrawnTwiceRestoresThePicture) {
  engine.Pnl.Method = mtSecant;
  form.ShowSecantStart();
  form.ClearPlot();
  form.RedrawGraph();
  const QImage before = Snapshot();
  for (std::uint8_t dir = 0; dir < 4; ++dir) {
    for (QPoint at : {QPoint(300, 205), QPoint(425, 250), QPoint(440, 30)}) {
      form.DrawPointer(at.x(), at.y(), dir);
      EXPECT_NE(form.Buffer(), before);
      form.DrawPointer(at.x(), at.y(), dir);
      EXPECT_EQ(form.Buffer(), before) << static_cast<int>(dir) << " at " << at.x();
    }
  }
}

TEST_F(AnimationTest, PointerOutsideThePlotBoxOrWithoutDirectionDrawsNothing) {
  form.ClearPlot();
  const QImage before = Snapshot();
  form.DrawPointer(20, 100, pdUp);
  form.DrawPointer(200, 330, pdDown);
  form.DrawPointer(200, 100, 4);
  form.DrawPointerAt(1e300, 0, pdDown);
  EXPECT_EQ(form.Buffer(), before);
}

TEST_F(AnimationTest, BlinksLeaveTheFigureByCountOrErasedAfterAnEarlyStop) {
  struct Case {
    const char* what;
    bool line;
    std::uint8_t count;
    int stopAfter;  // frames before the run is paused; 0: never
    bool drawn;
    int frames;
  };
  const Case cases[] = {
      {"pointer, 6", false, 6, 0, false, 6},  {"pointer, 5", false, 5, 0, true, 5},
      {"pointer, paused after 1", false, 6, 1, false, 1},
      {"pointer, paused after 2", false, 6, 2, false, 2},
      {"pointer, paused after 3 of 5", false, 5, 3, false, 3},
      {"line, 5", true, 5, 0, true, 5},       {"line, 6", true, 6, 0, false, 6},
      {"line, paused after 1", true, 5, 1, false, 1},
      {"line, paused after 4", true, 5, 4, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlankAndRun();
    const QImage before = Snapshot();
    OnFrame([&](int frame) {
      if (frame == c.stopAfter) engine.Pnl.Running = false;
    });
    if (c.line) {
      form.BlinkLine(-2, 1, 2, 2, psSolid, clYellow, c.count);
    } else {
      form.BlinkPointer(1, 1, pdDown, c.count);
    }
    EXPECT_EQ(frames, c.frames);
    if (c.drawn) {
      EXPECT_NE(form.Buffer(), before);
      EXPECT_EQ(c.line ? Pixel(200, 155) : Pixel(350, 145), c.line ? clYellow : clAqua);
    } else {
      EXPECT_EQ(form.Buffer(), before);
    }
  }
}

TEST_F(AnimationTest, NothingAnimatesWhileTheRunIsNotRunning) {
  form.ClearPlot();
  const QImage before = Snapshot();
  OnFrame();
  form.BlinkPointer(1, 1, pdDown, 5);
  form.BlinkLine(0, 0, 1, 1, psSolid, clYellow, 5);
  form.SlidePointer(0, 0, 2, 0);
  form.ConvergePointers(100, 200);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(form.Buffer(), before);
}

TEST_F(AnimationTest, ShallowSlideMovesADownPointerAlongTheSegment) {
  BlankAndRun();
  const QImage before = Snapshot();
  OnFrame([&](int i) {
    EXPECT_EQ(Pixel(300 + i, 195), clAqua) << i;  // the tip, 10 pixels above the point
    EXPECT_EQ(Pixel(300 + i - 1, 195), clBlack) << i;
  });
  form.SlidePointer(0, 0, 2, 0);
  EXPECT_EQ(frames, 99);
  EXPECT_EQ(form.Buffer(), before);  // nothing left behind
}

TEST_F(AnimationTest, SteepSlideMovesARightPointerUpward) {
  BlankAndRun();
  const QImage before = Snapshot();
  OnFrame([&](int i) { EXPECT_EQ(Pixel(290, 205 - i), clAqua) << i; });
  form.SlidePointer(0, 0, 0, 2);
  EXPECT_EQ(frames, 99);
  EXPECT_EQ(form.Buffer(), before);
}

TEST_F(AnimationTest, DiagonalSlideFollowsTheSlope) {
  BlankAndRun();
  // 100 across and 50 up: shallow, the row rounded to even.
  OnFrame([&](int i) { EXPECT_EQ(Pixel(300 + i, 195 + RoundInt32(-0.5 * i)), clAqua) << i; });
  form.SlidePointer(0, 0, 2, 1);
  EXPECT_EQ(frames, 99);
}

TEST_F(AnimationTest, SlidesOfAThousandPixelsOrMoreDoNothing) {
  BlankAndRun();
  form.SetScaleX(1);
  OnFrame();
  form.SlidePointer(0, 0, 1000, 0);
  EXPECT_EQ(frames, 0);
  form.SlidePointer(0, 0, 999, 0);  // mostly outside the box: frames without a pointer
  EXPECT_EQ(frames, 998);
}

TEST_F(AnimationTest, PausedSlideStopsAndLeavesNothing) {
  BlankAndRun();
  const QImage before = Snapshot();
  OnFrame([&](int i) {
    if (i == 3) engine.Pnl.Running = false;
  });
  form.SlidePointer(0, 0, 2, 0);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(form.Buffer(), before);
}

TEST_F(AnimationTest, ConvergingPointersMeetInTheMiddle) {
  BlankAndRun();
  const QImage before = Snapshot();
  OnFrame();
  form.ConvergePointers(100, 114);  // 14 apart: too close
  EXPECT_EQ(frames, 0);
  OnFrame([&](int i) {
    EXPECT_EQ(Pixel(100 + i, 195), clAqua) << i;
    EXPECT_EQ(Pixel(200 - i, 195), clAqua) << i;
  });
  form.ConvergePointers(100, 200);
  EXPECT_EQ(frames, 49);  // the last frame shows them at columns 149 and 151
  EXPECT_EQ(form.Buffer(), before);
  OnFrame();
  form.ConvergePointers(200, 100);
  EXPECT_EQ(frames, 0);
}

// The picture is rebuilt in the middle of an animation: repainted, rescaled by the scale boxes,
// or resized so that a pointer that was inside the plot box lies outside it, or the other way
// round. Every figure the animation drew is still erased, and nothing it did not draw appears.
TEST_F(AnimationTest, RebuildDuringAnAnimationLeavesNothingBehind) {
  enum Rebuild { kRepaint, kRescale, kShrink, kGrow };
  struct Case {
    const char* what;
    QSize size;  // of the window when the animation starts
    Rebuild rebuild;
    int atFrame;
    std::function<void(TGraphForm&)> animate;
  };
  const QSize normal(600, 400), small(400, 300);
  const Case cases[] = {
      // Columns 301..399 on row 205; the pointer of frame 90 is at 390, outside after shrinking.
      {"slide, repaint", normal, kRepaint, 10, [](TGraphForm& f) { f.SlidePointer(0, 0, 2, 0); }},
      {"slide, rescale", normal, kRescale, 10, [](TGraphForm& f) { f.SlidePointer(0, 0, 2, 0); }},
      {"slide, shrink", normal, kShrink, 90, [](TGraphForm& f) { f.SlidePointer(0, 0, 2, 0); }},
      // Columns 201..399 on row 155; the pointer of frame 185 (385) is not drawn, and would be
      // inside after growing.
      {"slide, grow", small, kGrow, 185, [](TGraphForm& f) { f.SlidePointer(0, 0, 4, 0); }},
      {"converge, repaint", normal, kRepaint, 20,
       [](TGraphForm& f) { f.ConvergePointers(300, 590); }},
      {"converge, rescale", normal, kRescale, 20,
       [](TGraphForm& f) { f.ConvergePointers(300, 590); }},
      {"converge, shrink", normal, kShrink, 100,
       [](TGraphForm& f) { f.ConvergePointers(300, 590); }},
      {"converge, grow", small, kGrow, 10, [](TGraphForm& f) { f.ConvergePointers(100, 500); }},
      // Phase 1 at (400, 155); after rescaling or shrinking the world point maps elsewhere.
      {"blink pointer, repaint", normal, kRepaint, 1,
       [](TGraphForm& f) { f.BlinkPointer(2, 1, pdDown, 6); }},
      {"blink pointer, rescale", normal, kRescale, 1,
       [](TGraphForm& f) { f.BlinkPointer(2, 1, pdDown, 6); }},
      {"blink pointer, rescale while hidden", normal, kRescale, 2,
       [](TGraphForm& f) { f.BlinkPointer(2, 1, pdDown, 6); }},
      {"blink pointer, shrink", normal, kShrink, 1,
       [](TGraphForm& f) { f.BlinkPointer(2, 1, pdDown, 6); }},
      // (400, 105) is outside the small window's plot box, (500, 155) inside the grown one's.
      {"blink pointer, grow", small, kGrow, 1,
       [](TGraphForm& f) { f.BlinkPointer(4, 1, pdDown, 6); }},
      {"blink line, repaint", normal, kRepaint, 1,
       [](TGraphForm& f) { f.BlinkLine(-2, 1, 2, 2, psSolid, clYellow, 6); }},
      {"blink line, rescale", normal, kRescale, 3,
       [](TGraphForm& f) { f.BlinkLine(-2, 1, 2, 2, psSolid, clYellow, 6); }},
      {"blink line, shrink", normal, kShrink, 1,
       [](TGraphForm& f) { f.BlinkLine(-5, 1, 5, 2, psSolid, clYellow, 6); }},
      {"blink line, grow", small, kGrow, 1,
       [](TGraphForm& f) { f.BlinkLine(-5, 1, 5, 2, psSolid, clYellow, 6); }},
      // Count 5 leaves the chord, which the caller erases afterwards.
      {"blink line of 5, rescale", normal, kRescale, 2,
       [](TGraphForm& f) {
         f.BlinkLine(-2, 1, 2, 2, psSolid, clYellow, 5);
         f.DrawLine(-2, 1, 2, 2, psSolid, clYellow, pmXor);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetScaleX(50);
    form.SetScaleY(50);
    form.resize(c.size);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.Width(), c.size.width());
    engine.Pnl.Running = true;
    form.ClearPlot();
    form.RedrawGraph();
    OnFrame([&](int i) {
      if (i != c.atFrame) return;
      switch (c.rebuild) {
        case kRepaint:
          form.RepaintWindow();
          break;
        case kRescale:  // as the scale boxes do it
          form.SetScaleX(25);
          form.SetScaleY(25);
          form.ClearPlot();
          form.RedrawGraph();
          form.RepaintWindow();
          break;
        case kShrink:
          form.resize(410, 300);
          break;
        case kGrow:
          form.resize(600, 400);
          break;
      }
    });
    c.animate(form);
    EXPECT_GE(frames, c.atFrame);
    const QImage after = Snapshot();
    form.RepaintWindow();  // the picture alone, as it now stands
    const QImage clean = Snapshot();
    ASSERT_EQ(after.size(), clean.size());
    int left = 0;
    for (int y = 0; y < clean.height(); ++y) {
      for (int x = 0; x < clean.width(); ++x) left += after.pixel(x, y) != clean.pixel(x, y);
    }
    EXPECT_EQ(left, 0) << "pixels left behind";
  }
}

// A figure with a coordinate that is no number has no place on screen: it is neither drawn
// nor kept for the next rebuild.
TEST_F(AnimationTest, XorLinesWithoutAPlaceAreDropped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  BlankAndRun();
  form.RedrawGraph();
  const QImage picture = Snapshot();
  for (double v : {nan, inf, -inf}) {
    form.DrawLine(v, 0, 1, 1, psSolid, clYellow, pmXor);
    form.DrawLine(0, 1, 1, v, psSolid, clYellow, pmXor);
    form.BlinkLine(v, v, 1, 1, psSolid, clYellow, 5);
  }
  EXPECT_EQ(form.XorFigureCount(), 0u);
  EXPECT_EQ(form.Buffer(), picture);
}

TEST_F(AnimationTest, FramesKeepTheirScheduleWithRealPauses) {
  BlankAndRun();
  form.SetZeroDelay(false);
  form.SetDelayFactor(1);
  const auto start = std::chrono::steady_clock::now();
  form.SlidePointer(0, 0, 0.6, 0);  // 30 pixels: 29 frames of 1 ms
  const auto slide = std::chrono::steady_clock::now() - start;
  EXPECT_GE(slide, std::chrono::milliseconds(29));
  form.BlinkPointer(1, 1, pdDown, 2);  // two phases of 100 ms
  EXPECT_GE(std::chrono::steady_clock::now() - start - slide, std::chrono::milliseconds(200));
}

// Input is answered while a frame waits, not only between frames. A pause early in a blink
// phase ends the blink then, not at the end of the phase; a new scale there (as the scale boxes
// give it) rebuilds the picture and the blink goes on at its pace. Either way the blink erases
// every figure it drew.
TEST_F(AnimationTest, InputIsAnsweredWhileAFrameWaits) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  enum Input { kPause, kRescale };
  struct Case {
    const char* what;
    bool line;
    Input input;
    std::uint8_t speed;
  };
  const Case cases[] = {
      {"pause, pointer", false, kPause, 10},   {"pause, line", true, kPause, 10},
      {"rescale, pointer", false, kRescale, 1}, {"rescale, line", true, kRescale, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetScaleX(50);
    BlankAndRun();
    form.RedrawGraph();
    form.SetZeroDelay(false);
    form.SetDelayFactor(c.speed);
    const milliseconds phase(100 * c.speed);
    bool handledInside = false;
    QObject input;  // its timer goes with this round
    QTimer::singleShot(phase / 10, &input, [&] {
      handledInside = true;
      if (c.input == kPause) {
        engine.Pnl.Running = false;
      } else {
        form.SetScaleX(30);
        form.ClearPlot();
        form.RedrawGraph();
        form.RepaintWindow();
      }
    });
    const Clock::time_point start = Clock::now();
    if (c.line) {
      form.BlinkLine(-2, 1, 2, 2, psSolid, clYellow, 6);
    } else {
      form.BlinkPointer(1, 1, pdDown, 6);
    }
    const Clock::duration took = Clock::now() - start;
    EXPECT_TRUE(handledInside);
    if (c.input == kPause) {
      EXPECT_LT(took, phase / 2) << "ended well before the first phase's end";
    } else {
      EXPECT_GE(took, 6 * phase) << "six phases at their pace";
    }
    const QImage after = Snapshot();
    form.RepaintWindow();
    EXPECT_EQ(after, form.Buffer()) << "nothing left behind";
  }
}

TEST_F(AnimationTest, ArrowHeadWingsFollowTheirTable) {
  struct Case {
    std::uint8_t dir;
    double x1, y1, x2, y2;  // the two wing points in pixels from the tip
  };
  const Case cases[] = {
      {pdUp, 5, -8, -5, -8}, {pdDown, 5, 8, -5, 8}, {pdLeft, 8, 5, 8, -5}, {pdRight, -8, 5, -8, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    form.SetLineCount(1);
    form.AddArrowHead(1, 1, c.dir);
    ASSERT_EQ(form.LineCount(), 3);
    const TGraphLine& a = form.Line(1);
    const TGraphLine& b = form.Line(2);
    EXPECT_DOUBLE_EQ(a.X1, 1);
    EXPECT_DOUBLE_EQ(a.Y1, 1);
    EXPECT_DOUBLE_EQ(a.X2, 1 + c.x1 / 50);
    EXPECT_DOUBLE_EQ(a.Y2, 1 + c.y1 / 50);
    EXPECT_DOUBLE_EQ(b.X2, 1 + c.x2 / 50);
    EXPECT_DOUBLE_EQ(b.Y2, 1 + c.y2 / 50);
    EXPECT_EQ(a.Color, clYellow);
    EXPECT_EQ(a.Style, psSolid);
    EXPECT_EQ(a.Mode, pmCopy);
  }
  form.SetLineCount(1);
  form.AddArrowHead(1, 1, 4);
  EXPECT_EQ(form.LineCount(), 1);
}

TEST_F(AnimationTest, UpArrowHeadIsDrawnBelowItsTip) {
  form.ClearPlot();
  form.AddArrowHead(1, 1, pdUp);  // tip at (350, 155), wings to (355, 163) and (345, 163)
  EXPECT_EQ(Pixel(350, 155), clYellow);
  EXPECT_EQ(Pixel(354, 161), clYellow);
  EXPECT_EQ(Pixel(346, 161), clYellow);
  EXPECT_EQ(Pixel(350, 160), clBlack);
}

TEST_F(AnimationTest, MarksKeepThreeCharactersAndStopAtTheirLimit) {
  form.ClearPlot();
  form.AddMark(1, 1, 1, "x123");
  EXPECT_EQ(form.Mark(1).Text, "x12");
  EXPECT_EQ(form.MarkCount(), 1);
  bool lit = false;
  for (int y = 155; y < 172; ++y) {
    for (int x = 350; x < 380; ++x) lit = lit || Pixel(x, y) == clYellow;
  }
  EXPECT_TRUE(lit);  // drawn with its top-left corner at the point
  EXPECT_EQ(Pixel(349, 150), clBlack);

  for (int i = 2; i <= 120; ++i) form.AddMark(static_cast<std::uint8_t>(i), 0, 0, "x");
  EXPECT_EQ(form.MarkCount(), 99);
  form.AddMark(0, -3, 2, "x0");  // a slot that does not exist: drawn, not kept
  EXPECT_EQ(form.Mark(0).Text, "");
  form.SetMarkCount(0);
  form.AddMark(2, 0, 0, "x1");
  EXPECT_EQ(form.MarkCount(), 1);
}

TEST_F(AnimationTest, RedrawMarksDrawsTheCountedSlots) {
  form.AddMark(1, 1, 1, "x0");
  form.AddMark(2, -2, 1, "x1");
  form.SetMarkCount(1);
  form.ClearPlot();
  form.RedrawMarks();
  auto litNear = [&](int x0, int y0) {
    for (int y = y0; y < y0 + 17; ++y) {
      for (int x = x0; x < x0 + 20; ++x) {
        if (Pixel(x, y) == clYellow) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(litNear(350, 155));
  EXPECT_FALSE(litNear(200, 155));
}

TEST_F(AnimationTest, MoveLineOverdrawsTheOldPlaceInBlack) {
  form.ClearPlot();
  form.StoreLine(1, 1, 0, 1, 2, psDot, clWhite, pmCopy);
  form.RedrawLines();  // LineCount 1: nothing
  form.SetLineCount(2);
  form.RedrawLines();
  EXPECT_EQ(Pixel(350, 205), clWhite);
  EXPECT_EQ(Pixel(350, 202), clWhite);
  form.MoveLine(form.Line(1), 2, 0, 2, 2);
  EXPECT_EQ(CountInColumn(350, 0, 400, clWhite), 0);
  EXPECT_EQ(Pixel(400, 205), clWhite);
  EXPECT_EQ(Pixel(400, 204), clBlack);
  EXPECT_EQ(Pixel(400, 202), clWhite);
  EXPECT_DOUBLE_EQ(form.Line(1).X1, 2);
  EXPECT_EQ(form.Line(1).Style, psDot);
}

}  // namespace
}  // namespace veldar
