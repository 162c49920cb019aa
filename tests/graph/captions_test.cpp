// Caption labels, the note, the comment panel and the method pictures.
#include <string>

#include "tests/graph/graph_fixture.h"

namespace veldar {
namespace {

// Reads the texts and marks that a run leaves on the form. Unless a test changes them, the start
// values are a0 = 0.5 and b0 = 4 with f(x) = x^2 - 2x - 3 at 50 pixels per unit, so x = 0 is
// column 300 and y = 0 is row 205.
class CaptionsTest : public GraphTest {
 protected:
  // Slots 1, 2, 3 and 5 have a label; slot 4 keeps only an anchor, so its label must not be read.
  QLabel* L(std::uint8_t slot) { return form.CaptionLabel(slot); }
  // Looks for one exact colour, so white axes do not count as yellow text. QRect's bottom() and
  // right() are the last row and column inside, hence the <= in both loops.
  bool LitIn(QRect area, TColor color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (Pixel(x, y) == color) return true;
      }
    }
    return false;
  }
  // Counted up by the frame hooks. Each test gets a fixture object of its own, so it starts at
  // zero.
  int frames = 0;
};

TEST_F(CaptionsTest, LabelTopGoesBelowWhereTheCurveIsAbove) {
  struct Case {
    std::uint8_t slot;
    double x;
    int top;
  };
  // f(4) = 5 > 0: 15 pixels below the axis; f(0.5) = -3.75: 25 pixels above it; the c label
  // always below.
  const Case cases[] = {{1, 4, 220}, {1, 0.5, 180}, {2, 4, 220}, {2, 0.5, 180}, {5, 0.5, 220}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " at " + std::to_string(c.x));
    form.PlaceLabel(c.x, 0, c.slot, "a0");
    EXPECT_EQ(L(c.slot)->y(), c.top);
    EXPECT_EQ(L(c.slot)->x(), form.ScreenX(c.x) - L(c.slot)->width() / 2);
    EXPECT_TRUE(L(c.slot)->isVisible());
  }
  // LabelTop answers in graph units with y upward, so the pixel distance is divided by the scale:
  // -0.3 is 15 pixels below the axis (row 220), 0.5 is 25 above it (row 180).
  EXPECT_DOUBLE_EQ(form.LabelTop(1, 4, 0), -15.0 / 50);
  EXPECT_DOUBLE_EQ(form.LabelTop(1, 0.5, 0), 25.0 / 50);
}

TEST_F(CaptionsTest, L3HasItsTopLeftCornerAtTheAnchorAndSlot4OnlyAnAnchor) {
  form.PlaceLabel(1, 1, 3, "Fa=1/2  f(a0)");
  EXPECT_EQ(L(3)->pos(), QPoint(350, 155));
  EXPECT_EQ(Text(L(3)), "Fa=1/2  f(a0)");
  const QPoint l1 = L(1)->pos();
  form.PlaceLabel(2, 3, 4, "x");
  EXPECT_DOUBLE_EQ(form.Anchor(4).X, 2);
  EXPECT_DOUBLE_EQ(form.Anchor(4).Y, 3);
  // Slot 4 must leave the labels alone: neither the place of label 1 nor the text of label 3 may
  // change.
  EXPECT_EQ(L(1)->pos(), l1);
  EXPECT_EQ(Text(L(3)), "Fa=1/2  f(a0)");
}

TEST_F(CaptionsTest, SetLabelCaptionKeepsThePlaceAndGivesTheWidth) {
  form.PlaceLabel(1, 1, 3, "Fa");
  const int w = form.SetLabelCaption(3, "Fa=1/4  f(a2)");
  EXPECT_GT(w, 40);
  EXPECT_EQ(L(3)->width(), w);
  EXPECT_EQ(L(3)->pos(), QPoint(350, 155));
  // There is no label in slot 4 to measure, so the width is 0.
  EXPECT_EQ(form.SetLabelCaption(4, "x"), 0);
}

TEST_F(CaptionsTest, LabelsAndNoteFollowTheirAnchorsWhenTheScaleChanges) {
  engine.Pnl.Method = mtBagidua;
  form.PlaceLabel(1, 0, 1, "a0");
  form.PlaceLabel(1, 1, 3, "Fa=1/2  f(a0)");
  form.PlaceNote(1, 1.1, "Selang dipilih");
  // The note is centred on its anchor and its top lies on it: 1.1 units are 55 pixels, and 205 -
  // 55 = 150.
  EXPECT_EQ(form.Note()->pos(), QPoint(350 - form.Note()->width() / 2, 150));
  form.SetScaleX(100);
  form.SetScaleY(100);
  form.ClearPlot();
  form.RedrawGraph();
  form.RepaintWindow();
  EXPECT_EQ(L(1)->x(), 400 - L(1)->width() / 2);
  // A label's distance from the axis is kept in pixels: f(1) = -4 puts it 25 pixels above, which
  // is 0.25 units at the new scale, so row 180 stays.
  EXPECT_EQ(L(1)->y(), form.ScreenY(0.25));
  EXPECT_EQ(L(3)->pos(), QPoint(400, 105));
  // The note's distance is kept in graph units instead: 1.1 units are now 110 pixels, and 205 -
  // 110 = 95.
  EXPECT_EQ(form.Note()->pos(), QPoint(400 - form.Note()->width() / 2, 95));
  EXPECT_EQ(Text(form.Note()), "Selang dipilih");
}

TEST_F(CaptionsTest, HiddenNoteIsEmpty) {
  form.PlaceNote(1, 1, "Titik belah selang");
  EXPECT_TRUE(form.Note()->isVisible());
  // x = 12 is column 900, beyond the 600 pixel window. Qt does not count a widget as hidden for
  // lying outside its parent, so the form itself has to hide the note.
  form.PlaceNote(600.0 / 50, 400.0 / 50, "");
  EXPECT_FALSE(form.Note()->isVisible());
  EXPECT_TRUE(Text(form.Note()).empty());
}

TEST_F(CaptionsTest, BracketStartDrawsTheOrdinatesAndNamesTheEnds) {
  // The line count is the next free slot, 1 when nothing is stored. With 3, slots 1 and 2 stay
  // reserved for the ordinates of a0 and b0.
  form.SetLineCount(3);
  form.ShowBracketStart();
  EXPECT_EQ(Text(L(1)), "a0");
  EXPECT_EQ(Text(L(2)), "b0");
  EXPECT_EQ(L(1)->y(), 180);  // f(0.5) < 0: above the axis
  EXPECT_EQ(L(2)->y(), 220);  // f(4) > 0: below
  const TGraphLine& a = form.Line(1);
  EXPECT_DOUBLE_EQ(a.X1, 0.5);
  // f(0.5) = 0.25 - 1 - 3 = -3.75.
  EXPECT_DOUBLE_EQ(a.Y2, -3.75);
  EXPECT_EQ(a.Style, psDot);
  EXPECT_EQ(a.Color, clWhite);
  EXPECT_DOUBLE_EQ(form.Line(2).Y2, 5);
  EXPECT_DOUBLE_EQ(form.Line(5).X1, 0);
  EXPECT_DOUBLE_EQ(form.Line(5).Y2, 0);
  // Dotted from the axis down to the edge of the box at a0, up to it at b0.
  EXPECT_EQ(Pixel(325, 208), clWhite);
  // One pixel in three is lit, counted from the axis at row 205: 208 going down, 202 going up.
  // Rows 206 and 203 fall into the gaps.
  EXPECT_EQ(Pixel(325, 206), clBlack);
  EXPECT_EQ(Pixel(500, 202), clWhite);
  EXPECT_EQ(Pixel(500, 203), clBlack);
}

TEST_F(CaptionsTest, NewPointTicksLabelsAndBlinks) {
  form.SetLineCount(3);
  form.ShowBracketStart();
  engine.Pnl.Running = true;
  const QImage before = Snapshot();
  form.SetFrameHook([&] {
    ++frames;
    EXPECT_EQ(Text(form.Note()), "Titik tengah selang [a0,b0]");
    EXPECT_EQ(form.Note()->y(), 150);  // 55 pixels above the axis
    // x = 2.25 gives 300 + 112.5, and the tie goes to the even column 412.
    EXPECT_EQ(form.Note()->x(), 412 - form.Note()->width() / 2);
  });
  form.ShowNewPoint(0, 2.25, 0, "Titik tengah selang [a0,b0]");
  EXPECT_EQ(frames, 6);
  // The tick fills the three rows just above the axis and ends there, so it can be erased later
  // without touching the axis.
  for (int row : {202, 203, 204}) EXPECT_EQ(Pixel(412, row), clWhite) << row;
  EXPECT_EQ(Pixel(412, 201), clBlack);
  EXPECT_EQ(Text(L(5)), "c0");
  EXPECT_EQ(L(5)->y(), 220);
  EXPECT_TRUE(Text(form.Note()).empty());
  EXPECT_EQ(Pixel(412, 195), before.pixel(412, 195) & 0xFFFFFF);  // the pointer is gone
  // The next point: the tick moves.
  form.SetFrameHook({});
  // The hook had to be cleared before this call, since it expects the first note and column 412.
  form.ShowNewPoint(1, 3.125, 0, "Titik tengah selang [a1,b1]");
  // Only the latest point keeps a tick: the one at column 412 is erased, and 3.125 gives 300 +
  // 156.25, column 456.
  EXPECT_EQ(Pixel(412, 203), clBlack);
  EXPECT_EQ(Pixel(456, 203), clWhite);
  EXPECT_EQ(Text(L(5)), "c1");
}

TEST_F(CaptionsTest, WideChosenIntervalBlinksAndMovesTheEnd) {
  // Bisection of x^2 - 2x - 3 on [0.5, 4]: the first step keeps [2.25, 4], 87.5 pixels wide.
  form.SetLineCount(3);
  form.ShowBracketStart();
  engine.Pnl.Running = true;
  form.SetFrameHook([&] {
    ++frames;
    EXPECT_EQ(Text(form.Note()), "Selang dipilih");
    // The note is centred over the middle of the chosen interval: (2.25 + 4) / 2 = 3.125, column
    // 456.
    EXPECT_EQ(form.Note()->x(), 456 - form.Note()->width() / 2);
    EXPECT_EQ(form.Note()->y(), 150);
    // Each frame toggles the segment by XOR. In blue-green-red order white 0xFFFFFF XOR yellow
    // 0x00FFFF is 0xFF0000, blue; the next frame brings white back. The number of frames must
    // therefore be even, or the segment would stay on the axis.
    EXPECT_EQ(Pixel(430, 205), frames % 2 ? TColor{0x00FF0000} : clWhite);  // white axis XOR yellow
  });
  form.ShowChosenInterval(true, 2.25, 4, "1",
                          "Selang yang mengandung akar dipilih untuk lelaran berikutnya");
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(form.CommentPanel()->text().toStdString(),
            "Selang yang mengandung akar dipilih untuk lelaran berikutnya");
  EXPECT_TRUE(Text(form.Note()).empty());
  EXPECT_DOUBLE_EQ(form.Line(1).X1, 2.25);
  // f(2.25) = 5.0625 - 4.5 - 3 = -2.4375.
  EXPECT_DOUBLE_EQ(form.Line(1).Y2, -2.4375);
  EXPECT_EQ(CountInColumn(325, 206, 330, clWhite), 0);  // the old ordinate is gone
  // The old ordinate began on the axis itself, so erasing it also takes out the axis pixel at row
  // 205, which has to be drawn again.
  EXPECT_EQ(Pixel(325, 205), clWhite);                   // the axis repaired
  EXPECT_EQ(Pixel(412, 208), clWhite);                   // the new one, dotted
  EXPECT_EQ(Pixel(412, 206), clBlack);
  EXPECT_EQ(Pixel(430, 205), clWhite);  // the blinking segment is gone
  EXPECT_EQ(Text(L(1)), "a1");
  EXPECT_EQ(Text(L(2)), "b1");
  // The point c has become the end a1, so its own label would name the same place twice.
  EXPECT_FALSE(L(5)->isVisible());
  EXPECT_EQ(form.LineCount(), 3);
  EXPECT_FALSE(engine.BracketMarksRemoved);
}

TEST_F(CaptionsTest, NarrowChosenIntervalRemovesTheBracketMarksOnce) {
  form.SetLineCount(3);
  form.ShowBracketStart();
  engine.Pnl.Running = true;
  form.SetFrameHook([&] { ++frames; });
  // 2.2 is column 410 and 2.4 is column 420. An interval this narrow does not blink; the dotted
  // ordinates, both labels and the stored lines go instead.
  form.ShowChosenInterval(true, 2.2, 2.4, "5", "Selang yang mengandung akar");  // 10 pixels
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(Pixel(325, 208), clBlack);
  EXPECT_EQ(Pixel(500, 202), clBlack);
  EXPECT_FALSE(L(1)->isVisible());
  EXPECT_FALSE(L(2)->isVisible());
  EXPECT_EQ(form.LineCount(), 1);
  EXPECT_TRUE(engine.BracketMarksRemoved);
  const QImage after = Snapshot();
  // BracketMarksRemoved is set by now, so a further narrow step must leave the buffer exactly as
  // it is. Here false means that the right end moved.
  form.ShowChosenInterval(false, 2.2, 2.3, "6", "Selang yang mengandung akar");
  EXPECT_EQ(form.Buffer(), after);
}

TEST_F(CaptionsTest, NarrowIntervalsOfALaterRunRemoveTheMarksAgain) {
  // PrepareRun reaches the form only through this port; the other four stay null.
  engine.SetPorts(nullptr, &form, nullptr, nullptr, nullptr);
  engine.BracketMarksRemoved = true;  // left set by an earlier run
  engine.PrepareRun();
  EXPECT_EQ(Text(L(1)), "a0");
  EXPECT_EQ(form.LineCount(), 3);
  // Had PrepareRun left the flag set, this call would take the marks for already removed and they
  // would stay for the whole run.
  form.ShowChosenInterval(true, 2.2, 2.4, "5", "Selang yang mengandung akar");
  EXPECT_EQ(Pixel(325, 208), clBlack);
  EXPECT_FALSE(L(1)->isVisible());
  EXPECT_EQ(form.LineCount(), 1);
  EXPECT_TRUE(engine.BracketMarksRemoved);
}

TEST_F(CaptionsTest, ChosenIntervalAfterAFaultChangesNothing) {
  form.SetLineCount(3);
  form.ShowBracketStart();
  form.SetComment("Perkecil selang", false);
  // The fault is set after the start picture, and the interval is the wide one that would
  // otherwise move a0 and blink.
  engine.Pnl.ErrorStop = true;
  const QImage before = Snapshot();
  form.ShowChosenInterval(true, 2.25, 4, "1", "Selang yang mengandung akar");
  EXPECT_EQ(form.Buffer(), before);
  EXPECT_EQ(form.CommentPanel()->text().toStdString(), "Perkecil selang");
  EXPECT_EQ(Text(L(1)), "a0");
}

TEST_F(CaptionsTest, SecantStartShowsBothStartValues) {
  form.ClearPlot();
  form.ShowSecantStart();  // x_1 = 2.5, x0 = 3
  EXPECT_EQ(form.CommentPanel()->text().toStdString(),
            "Keadaan awal : x_1 dan x0 adalah tebakan awal");
  EXPECT_EQ(form.LineCount(), 3);
  EXPECT_EQ(form.Line(1).Style, psDot);
  // The ordinate starts one pixel above the axis, at row 204, so its dots fall on 204 and 207. Row
  // 205 is black because ClearPlot took the axis away.
  EXPECT_DOUBLE_EQ(form.Line(1).Y1, 1.0 / 50);
  EXPECT_DOUBLE_EQ(form.Line(1).Y2, -1.75);
  EXPECT_EQ(Pixel(425, 204), clWhite);  // from one pixel above the axis
  EXPECT_EQ(Pixel(425, 205), clBlack);
  EXPECT_EQ(Pixel(425, 207), clWhite);
  // f(3) = 0, so this ordinate runs only from row 204 to the axis at 205 and has a single dot.
  EXPECT_EQ(Pixel(450, 204), clWhite);
  EXPECT_EQ(form.MarkCount(), 2);
  EXPECT_EQ(form.Mark(1).Text, "x_1");
  EXPECT_EQ(form.Mark(2).Text, "x0");
  EXPECT_DOUBLE_EQ(form.Mark(2).Y, -15.0 / 50);
  EXPECT_TRUE(LitIn(QRect(425, 220, 25, 17), clYellow));
  // The rows between the axis and the text's top at 220 stay free.
  EXPECT_FALSE(LitIn(QRect(425, 206, 25, 13), clYellow));
  for (std::uint8_t slot : {1, 2, 3}) EXPECT_FALSE(L(slot)->isVisible());
}

TEST_F(CaptionsTest, NewtonStartShowsTheOrdinateAndMark) {
  form.ClearPlot();
  engine.Pnl.X0 = 4;
  form.ShowNewtonStart();
  EXPECT_EQ(form.CommentPanel()->text().toStdString(), "Keadaan awal : x0 adalah tebakan awal");
  EXPECT_EQ(form.LineCount(), 2);
  EXPECT_EQ(Pixel(500, 204), clWhite);
  EXPECT_EQ(Pixel(500, 201), clWhite);
  EXPECT_EQ(form.Mark(1).Text, "x0");
  EXPECT_EQ(form.MarkCount(), 1);
}

TEST_F(CaptionsTest, DirectStartDrawsTheFirstLegWithItsArrow) {
  engine.Pnl.Method = mtLelaranLangsung;
  engine.Pnl.GChoice = 1;  // g(3) = sqrt(9) = 3
  form.ClearPlot();
  form.ShowDirectStart();
  EXPECT_EQ(form.CommentPanel()->text().toStdString(), "Keadaan awal : x0 adalah tebakan awal");
  EXPECT_EQ(form.LineCount(), 4);  // the leg and the two strokes of its arrow head
  // The leg rises from the axis at row 205 to g(3) = 3 at row 55. CountInColumn leaves out its
  // last row, so rows 56 to 204 are counted, 149 in all, without a gap.
  EXPECT_EQ(CountInColumn(450, 56, 205, clYellow), 205 - 56);
  // The strokes of the head end 8 pixels below the tip, at 3 - 0.16 = 2.84 units.
  EXPECT_DOUBLE_EQ(form.Line(2).Y2, 3 - 8.0 / 50);  // tip up, at g(x0)
  EXPECT_EQ(form.Mark(1).Text, "x0");
}

// The result of the run before ("x6" at 3) names no point of the new one.
TEST_F(CaptionsTest, EveryStartPictureHidesTheFinalResultOfTheRunBefore) {
  const struct {
    const char* what;
    void (TGraphForm::*start)();
  } cases[] = {
      {"bracketing", &TGraphForm::ShowBracketStart},
      {"direct iteration", &TGraphForm::ShowDirectStart},
      {"Newton-Raphson", &TGraphForm::ShowNewtonStart},
      {"secant", &TGraphForm::ShowSecantStart},
  };
  engine.Pnl.GChoice = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Shown again for each case, because the start picture before has just hidden it.
    form.ShowFinalResult("x6", 3, FinalResultText("x6", 3));
    ASSERT_TRUE(L(5)->isVisible());
    form.SetLineCount(3);
    (form.*c.start)();
    EXPECT_FALSE(L(5)->isVisible());
    EXPECT_TRUE(Text(L(5)).empty());
    form.RedrawGraph();  // a repaint does not bring it back
    EXPECT_FALSE(L(5)->isVisible());
  }
}

TEST_F(CaptionsTest, FinalResultNamesThePointAndExplains) {
  form.PlaceLabel(1, 1, 3, "Fb=1/2  f(b0)");
  const std::string text = FinalResultText("c2", 2.6875);
  form.ShowFinalResult("c2", 2.6875, text);
  EXPECT_EQ(Text(L(5)), "c2");
  // f(2.6875) is about -1.15, where labels 1 and 2 would go above the axis; the label in slot 5
  // stays below it.
  EXPECT_EQ(L(5)->y(), 220);
  EXPECT_EQ(L(5)->x(), form.ScreenX(2.6875) - L(5)->width() / 2);
  EXPECT_FALSE(L(3)->isVisible());
  EXPECT_EQ(form.CommentPanel()->text().toStdString(), text);
}

TEST_F(CaptionsTest, ResetEmptiesThePictureAndItsTexts) {
  form.PlaceLabel(1, 0, 1, "a0");
  form.PlaceNote(1, 1, "Titik belah selang");
  form.SetComment("Perkecil selang", true);
  form.AddLine(0, 0, 1, 1, psSolid, clYellow, pmCopy);
  form.AddMark(1, 0, 0, "x0");
  form.ResetGraphContent();
  // An empty line store has the count 1, the next free slot, whereas marks are counted from 0.
  EXPECT_EQ(form.LineCount(), 1);
  EXPECT_EQ(form.MarkCount(), 0);
  EXPECT_FALSE(L(1)->isVisible());
  EXPECT_TRUE(Text(form.Note()).empty());
  EXPECT_TRUE(form.CommentPanel()->text().isEmpty());
}

}  // namespace
}  // namespace veldar
