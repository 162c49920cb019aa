// Axes, ticks, the curve and clipped lines, read back from the buffer.
#include "tests/graph/graph_fixture.h"
#include "tests/support/equations.h"

namespace veldar {
namespace {

class AxesTest : public GraphTest {
 protected:
  // Only the axes on a black plot area.
  void AxesAlone() {
    form.ClearPlot();
    form.DrawAxes();
  }
  // Only the curve, with the origin of the current view.
  void CurveAlone() {
    form.DrawAxes();
    form.ClearPlot();
    form.DrawCurve(pmCopy);
  }
  bool AnyLit(QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (Pixel(x, y) != clBlack) return true;
      }
    }
    return false;
  }
};

TEST_F(AxesTest, VerticalAxisAtColumn300FromRow20To330) {
  AxesAlone();
  EXPECT_EQ(CountInColumn(300, 20, 330, clWhite), 310);
  EXPECT_EQ(Pixel(300, 19), clBlack);
  EXPECT_EQ(Pixel(300, 335), clBlack);
  // The arrow stroke at the positive end.
  EXPECT_EQ(Pixel(305, 25), clWhite);
  EXPECT_EQ(Pixel(309, 29), clWhite);
}

TEST_F(AxesTest, TicksOfTheVerticalAxisAtScale50) {
  AxesAlone();
  for (int row : {205, 255, 305, 155, 105, 55}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Pixel(298, row), clWhite);
    EXPECT_EQ(Pixel(299, row), clWhite);
    if (row != 205) {  // 205 is the x axis
      EXPECT_EQ(Pixel(297, row), clBlack);
    }
    EXPECT_TRUE(AnyLit(QRect(310, row - 5, 12, 14)));  // its number, right of the axis
  }
  EXPECT_EQ(Pixel(298, 5), clBlack);    // the upward loop stops above row 40
  EXPECT_EQ(Pixel(298, 230), clBlack);  // nothing between ticks
  EXPECT_FALSE(AnyLit(QRect(310, 0, 20, 15)));
}

TEST_F(AxesTest, TicksOfTheHorizontalAxisAtScale50) {
  AxesAlone();
  for (int col = 50; col <= 550; col += 50) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Pixel(col, 206), clWhite);
    EXPECT_EQ(Pixel(col, 207), clWhite);
    if (col != 300) {  // 300 is the y axis
      EXPECT_EQ(Pixel(col, 208), clBlack);
    }
  }
  EXPECT_EQ(Pixel(49, 206), clBlack);
  EXPECT_EQ(Pixel(0, 206), clBlack);  // the leftward loop stops below column 20
  // The x axis and its arrow stroke.
  EXPECT_EQ(Pixel(20, 205), clWhite);
  EXPECT_EQ(Pixel(579, 205), clWhite);
  EXPECT_EQ(Pixel(575, 210), clWhite);
}

TEST_F(AxesTest, TicksAtScale3AreThirtySixPixelsApart) {
  form.SetScaleY(3);
  AxesAlone();
  for (int row : {205, 241, 277, 313, 169, 133, 97, 61}) EXPECT_EQ(Pixel(298, row), clWhite);
  EXPECT_EQ(Pixel(298, 223), clBlack);
  EXPECT_EQ(Pixel(298, 25), clBlack);
}

TEST_F(AxesTest, AxisOutsideTheBoxIsDrawnDashDotAlongTheEdge) {
  form.SetCenterX(500);
  form.SetCenterY(500);
  AxesAlone();
  // Column 20 from row 20, four on, two off, one on, two off.
  const TColor expected[] = {clWhite, clWhite, clWhite, clWhite, clBlack,
                             clBlack, clWhite, clBlack, clBlack};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Pixel(20, 20 + i), expected[i]) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Pixel(20 + 9 + i, 330), expected[i]) << i;
  EXPECT_EQ(CountInColumn(300, 21, 330, clWhite), 0);
  EXPECT_TRUE(AnyLit(QRect(5, 20, 10, 14)));  // the letter "y" at (5, 20)
  EXPECT_FALSE(AnyLit(QRect(0, 0, 20, 19)));
}

TEST_F(AxesTest, ClippedSegmentsOfTheEdgeCases) {
  form.ClearPlot();
  form.DrawClippedLine(-100, 100, 700, 100, psSolid, clYellow, pmCopy);
  EXPECT_EQ(Pixel(19, 100), clBlack);
  EXPECT_EQ(Pixel(20, 100), clYellow);
  EXPECT_EQ(Pixel(579, 100), clYellow);
  EXPECT_EQ(Pixel(580, 100), clBlack);  // the end pixel is left out
  form.DrawClippedLine(100, -50, 100, 1000, psSolid, clYellow, pmCopy);
  EXPECT_EQ(CountInColumn(100, 0, 400, clYellow), 310);
  EXPECT_EQ(Pixel(100, 20), clYellow);
  EXPECT_EQ(Pixel(100, 329), clYellow);
}

TEST_F(AxesTest, SteepCurveIsJoinedByVerticalRuns) {
  // f(x) = x^2 - 2x - 3 at 10 pixels per unit across and 100 up: column 330 is x = 3, where
  // f = 0 (row 205); column 331 is x = 3.1 (row 164), column 332 x = 3.2 (row 121).
  form.SetScaleX(10);
  form.SetScaleY(100);
  CurveAlone();
  EXPECT_EQ(CountInColumn(330, 0, 400, clLime), 205 - 165 + 1);
  EXPECT_EQ(Pixel(330, 205), clLime);
  EXPECT_EQ(Pixel(330, 165), clLime);
  EXPECT_EQ(Pixel(330, 164), clBlack);  // the fill stops one pixel short of the next point
  EXPECT_EQ(Pixel(331, 164), clLime);
  EXPECT_EQ(CountInColumn(331, 0, 400, clLime), 164 - 122 + 1);
}

TEST_F(AxesTest, CurveBreaksAtAPole) {
  // f(x) = 1/x - 0.61 at one pixel per unit upward: column 299 (x = -0.02) lies at row 256,
  // column 300 is the pole, column 301 (x = 0.02) at row 156.
  engine.Pnl.FunctionNo = 9;
  form.SetScaleY(1);
  CurveAlone();
  EXPECT_EQ(Pixel(299, 256), clLime);
  EXPECT_EQ(Pixel(301, 156), clLime);
  EXPECT_EQ(CountInColumn(299, 0, 400, clLime), 1);
  EXPECT_EQ(CountInColumn(300, 0, 400, clLime), 0);
}

struct CurveCase {
  const char* what;
  TMetode method;
  TMetode seqMethod;
  bool g;  // the curve of g(x) with the line y = x, otherwise the curve of f(x) alone
};

// Wherever the staircase of direct iteration is drawn, between y = x and the curve of g.
TEST_F(AxesTest, DirectIterationDrawsGAndTheIdentityLine) {
  const CurveCase cases[] = {
      {"direct iteration", mtLelaranLangsung, mtBagidua, true},
      {"its stage of Berurutan", mtBerurutan, mtLelaranLangsung, true},
      {"the Newton-Raphson stage of Berurutan", mtBerurutan, mtNewtonRaphson, false},
      {"Newton-Raphson", mtNewtonRaphson, mtLelaranLangsung, false},
  };
  engine.Pnl.GChoice = 1;  // g(x) = sqrt(2x + 3)
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine.Pnl.Method = c.method;
    engine.SeqMethod = c.seqMethod;
    form.ResetGraphContent();
    CurveAlone();
    QLabel* l1 = form.CaptionLabel(1);
    if (!c.g) {
      // f(-1) = 0 on the axis; nothing of g and no y = x.
      EXPECT_EQ(Pixel(250, 205), clLime);
      EXPECT_EQ(Pixel(500, 39), clBlack);
      EXPECT_EQ(Pixel(350, 155), clBlack);
      EXPECT_FALSE(l1->isVisible());
      continue;
    }
    // g(4) = 3.317: column 500, row 39; g(1) = 2.236: column 350, row 93; g(-1) = 1.
    EXPECT_EQ(Pixel(500, 39), clLime);
    EXPECT_EQ(Pixel(350, 93), clLime);
    EXPECT_EQ(Pixel(250, 155), clLime);
    EXPECT_NE(Pixel(250, 205), clLime);
    // y = x from the bottom of the box to its top, through (1, 1) at (350, 155).
    EXPECT_EQ(Pixel(350, 155), clWhite);
    EXPECT_EQ(Pixel(176, 329), clWhite);
    EXPECT_EQ(Pixel(484, 21), clWhite);
    EXPECT_EQ(Text(l1), "Y=x");
    EXPECT_TRUE(l1->isVisible());
    // At the line's upper end x = y = 3.7, where f > 0: the label's top 15 pixels below it.
    EXPECT_EQ(l1->y(), form.ScreenY(3.7) + 15);
    EXPECT_EQ(l1->x(), 485 - l1->width() / 2);
  }
}

// The curves are those of the run's equation, whatever the function the run object names: f, and
// for direct iteration g.
TEST_F(AxesTest, TheCurveIsTheRunsEquations) {
  for (TMetode method : {mtBagidua, mtLelaranLangsung}) {
    SCOPED_TRACE(MethodText(method));
    engine.Pnl.Method = method;
    engine.Pnl.FunctionNo = 5;
    engine.Pnl.GChoice = 1;
    CurveAlone();
    const QImage catalogue = Snapshot();
    engine.Pnl.FunctionNo = 1;
    testing::FixedEquation equation(5, 1);
    engine.SetEquation(&equation);
    CurveAlone();
    EXPECT_EQ(Snapshot(), catalogue);
    if (method == mtBagidua) {
      EXPECT_GT(equation.calls, 500) << "an f for each column of the plot";
    }
    engine.SetEquation(nullptr);
  }
}

TEST_F(AxesTest, OrdinateIsDottedFromTheAxisToTheCurve) {
  form.ClearPlot();
  form.DrawOrdinate(4, clWhite);  // f(4) = 5: rows 205 up to 0, clipped at 20
  EXPECT_EQ(Pixel(500, 205), clWhite);
  EXPECT_EQ(Pixel(500, 204), clBlack);
  EXPECT_EQ(Pixel(500, 202), clWhite);
  EXPECT_EQ(Pixel(500, 19), clBlack);
}

}  // namespace
}  // namespace veldar
