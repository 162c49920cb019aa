// Whole runs of the six methods on the recording windows: iterates, rows, messages, the command
// state they end in and how many iterations they took.
#include <algorithm>
#include <cmath>

#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

using Texts = std::vector<std::string>;

// Drives whole runs of the single methods through fake windows and compares the exact texts, calls
// and numbers they leave behind. Most tests follow one order: Prepare sets up the run and its
// start display, Run steps it to its end and returns the number of steps, and then the table,
// graph, message boxes and engine records are read. Where the state in the middle of a run
// matters, Mulai1Click and IdleStep are called by hand instead. The fakes keep recording for a
// whole test, so a test that prepares several runs clears what it compares exactly. The expected
// numbers come mostly from f(x) = x^2-2x-3, which has a root at 3.
constexpr const char* kDone = "Proses lelaran selesai !";
constexpr const char* kSpecial = "Kasus khusus : f(cr1) sangat dekat ke akar. Lelaran Dihentikan !";
// The leading space here and in kInvalid is part of the compared text. The relative stop test
// reports its zero division with another wording, so the two sources of that fault can be told
// apart.
constexpr const char* kZeroDivide = " Pembagian dengan bilangan nol. Proses dihentikan !";
constexpr const char* kInvalid = " Operasi bilangan real tak sah. Proses dihentikan !";

class MethodTest : public EngineTest {
 protected:
  // A column of the table from row 1 down to its last written row.
  Texts Column(int col) const {
    Texts out;
    // The grid can have more rows than the run has filled: with n = 3 it is prepared with 5 rows,
    // yet three points are tabulated. The loop therefore ends at the first empty cell as well as
    // at RowCount, and the size of the result counts the rows written.
    for (int row = 1; row < engine.Table.SG.RowCount() && !Cell(col, row).empty(); ++row)
      out.push_back(Cell(col, row));
    return out;
  }
};

TEST_F(MethodTest, BisectionHalvesTheIntervalThatHoldsTheRoot) {
  // f(2.25) = -2.4375 has the sign of f(0.5), so a moves to 2.25. f(3.125) = 0.515625 then moves
  // b, and f(2.6875) < 0 moves a again, which leaves [2.6875, 3.125].
  Prepare({.method = mtBagidua, .n = 3});
  EXPECT_EQ(main.transitions, Texts{"ready"});
  EXPECT_EQ(engine.Table.SG.RowCount(), 5);
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(Row(1), (Texts{"      0", "   0.50000", "   2.25000", "   4.00000", "  -3.75000",
                           "  -2.43750", "   5.00000", "   3.50000", "  -"}));
  // Column 7 is the width of the interval the step started from, 4 - 2.25 = 1.75. Column 8 is the
  // change relative to the new point, (3.125 - 2.25) / 3.125 = 0.28, which is why the first row
  // has a dash there.
  EXPECT_EQ(Row(2), (Texts{"      1", "   2.25000", "   3.12500", "   4.00000", "  -2.43750",
                           "   0.51563", "   5.00000", "   1.75000", "   0.28000"}));
  EXPECT_EQ(Column(2), (Texts{"   2.25000", "   3.12500", "   2.68750"}));
  const BracketState& s = engine.Bracket[mtBagidua];
  // R counts the points computed while their labels start at c0, so after three steps the last
  // point is c2.
  EXPECT_EQ(s.R, 3);
  EXPECT_EQ(s.A, 2.6875);
  EXPECT_EQ(s.B, 3.125);
  EXPECT_EQ(graph.finalResult, "Hasil Akhir : hampiran akar c2 =    2.6875");
  EXPECT_EQ(main.BoxTexts(), Texts{kDone});
  EXPECT_EQ(main.LastTransition(), "finished");
  EXPECT_FALSE(engine.Pnl.ErrorStop);
  // After c0 the left end moved: the interval kept is [2.25, 4], labelled a1 and b1.
  EXPECT_EQ(graph.Calls("ShowChosenInterval").front(), "ShowChosenInterval a 1 2.25 4");
  EXPECT_EQ(graph.Calls("ShowNewPoint").front(),
            "ShowNewPoint 0 Titik tengah selang [a0,b0] 2.25 0");
  EXPECT_EQ(graph.Calls("ConvergePointers").front(), "ConvergePointers 325 500");
}

// The midpoint of [2, 4] is 3, where f is 0. The run ends before a half is chosen, so A and B keep
// their start values, and no final result line is written. It still counts as finished rather than
// aborted, with ErrorStop off.
TEST_F(MethodTest, BisectionStopsAtAnExactRootWithTheSpecialCase) {
  Prepare({.method = mtBagidua, .a0 = 2, .b0 = 4});
  EXPECT_EQ(Run(), 1);
  const BracketState& s = engine.Bracket[mtBagidua];
  EXPECT_EQ(s.R, 1);
  EXPECT_EQ(s.C, 3);
  EXPECT_EQ(s.A, 2);
  EXPECT_EQ(s.B, 4);
  EXPECT_EQ(main.BoxTexts(), Texts{kSpecial});
  EXPECT_EQ(main.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(main.LastTransition(), "finished");
  EXPECT_TRUE(graph.Calls("ShowChosenInterval").empty());
  EXPECT_TRUE(graph.finalResult.empty());
  EXPECT_FALSE(engine.Pnl.ErrorStop);
}

// -x^3 - x - 2 on [-2, 2]: c0 = 0, then c1 = -1 is an exact root. A previous value of 0 does
// not stop the run with a division message.
TEST_F(MethodTest, AMidpointAtZeroIsNoFaultOfTheCountingStopTest) {
  // f(0) = -2 differs in sign from f(-2) = 8, so [-2, 0] is kept and its midpoint is -1. A change
  // taken relative to the previous point would divide by c0 = 0 here.
  Prepare({.method = mtBagidua, .fn = 4, .a0 = -2, .b0 = 2});
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(engine.Bracket[mtBagidua].C, -1);
  EXPECT_EQ(main.BoxTexts(), Texts{kSpecial});
  EXPECT_FALSE(engine.Pnl.ErrorStop);
}

constexpr const char* kDivergence = "Nilai f(cr) divergen. Kemungkinan menuju titik singular";

// Bracketing runs to the divergence watch at the fifth point. It stops only a run whose |f(c4)|
// exceeds both |f(c3)| and |f(c0)|: the pole of tan x at pi/2 in [1.4, 2] (and in [1.2, 1.8]),
// not converging bisections whose |f(c)| rises from c3 to c4.
struct WatchCase {
  TMetode method;
  std::uint8_t fn;
  double a0, b0;
  // True when the run must be ended by the watch at the fifth point, false when it must reach its
  // full six iterations.
  bool stops;
};

// The first row rises from 0.06 to 0.18 at the end but stays below the 1.57 of c0, so it must go
// on. Bisecting tan x on [1.4, 2] gives |f(c)| of about 7.7, 48, 18, 60 and 489: the last exceeds
// both the fourth and the first, so that run stops.
const WatchCase kWatchCases[] = {
    {mtBagidua, 8, 12, 16, false},  // |f(c0..c4)| = 1.57, 0.42, 0.55, 0.06, 0.18
    {mtBagidua, 10, 2, 4, false},
    {mtBagidua, 5, -1, 1, false},
    {mtBagidua, 11, 0, 1, false},
    {mtBagidua, 9, 0.5, 4, false},
    {mtBagidua, 13, 1.4, 2, true},
    {mtRegulaFalsi, 13, 1.4, 2, true},
    {mtModRegulaFalsi, 13, 1.2, 1.8, true},
};

// Names the table row in a failure report, since all the cases run through the same assertions.
std::string WatchTrace(const WatchCase& c) {
  return std::string(MethodText(c.method)) + ", function " + std::to_string(c.fn) + " on [" +
         std::to_string(c.a0) + ", " + std::to_string(c.b0) + "]";
}

TEST_F(MethodTest, DivergenceWatchStopsOnlyAGrowthOverTheFivePoints) {
  for (const WatchCase& c : kWatchCases) {
    SCOPED_TRACE(WatchTrace(c));
    // One fixture serves all the cases, so boxes, transitions and the result text of the previous
    // case would otherwise fail the exact comparisons below.
    main.boxes.clear();
    main.transitions.clear();
    graph.finalResult.clear();
    Prepare({.method = c.method, .fn = c.fn, .a0 = c.a0, .b0 = c.b0});
    ASSERT_EQ(main.transitions, Texts{"ready"});
    if (c.stops) {
      // Stopped after the fifth c is computed, before its row.
      EXPECT_EQ(Run(), 5);
      EXPECT_EQ(main.BoxTexts(), Texts{kDivergence});
      EXPECT_EQ(main.LastTransition(), "aborted");
      EXPECT_TRUE(engine.Pnl.ErrorStop);
      // The fifth point was computed but not tabulated, so the table holds one row fewer than the
      // steps Run counted.
      EXPECT_EQ(Column(2).size(), 4u);
      EXPECT_TRUE(graph.finalResult.empty());
    } else {
      EXPECT_EQ(Run(), 6);
      EXPECT_EQ(main.BoxTexts(), Texts{kDone});
      EXPECT_FALSE(engine.Pnl.ErrorStop);
      EXPECT_EQ(graph.finalResult.rfind("Hasil Akhir : hampiran akar c5 =", 0), 0u);
    }
  }
}

// The side-by-side steps of Semua keep samples of their own and stop the same way.
TEST_F(MethodTest, DivergenceWatchOfTheSilentSteps) {
  for (const WatchCase& c : kWatchCases) {
    SCOPED_TRACE(WatchTrace(c));
    main.boxes.clear();
    Prepare({.method = mtSemua, .fn = c.fn, .a0 = c.a0, .b0 = c.b0});
    engine.Mulai1Click();
    int done = 0;
    const MethodEntry& method = MethodOf(c.method);
    // The steps are called directly here, past the engine's own idle loop. The cap of 6 ends the
    // converging cases, which show no closing message; the watch ends the others by clearing
    // Running.
    while (engine.Pnl.Running && done < 6) {
      method.silentStep(engine, method);
      ++done;
    }
    EXPECT_EQ(done, c.stops ? 5 : 6);
    EXPECT_EQ(engine.Pnl.ErrorStop, c.stops);
    EXPECT_EQ(main.BoxTexts(), c.stops ? Texts{kDivergence} : Texts{});
    // The stopping call is counted in done, but it leaves R at 4: the counter does not advance for
    // a point the watch rejects.
    EXPECT_EQ(engine.Bracket[c.method].R, c.stops ? 4 : 6);
  }
}

// c0 = 4 - 5 * 3.5 / 8.75 = 2, then c1 = 4 - 5 * 2 / 8 = 2.75. The chord of this convex function
// meets the axis left of the root, so a is replaced in each step while b stays at 4.
TEST_F(MethodTest, RegulaFalsiKeepsTheConvexEnd) {
  Prepare({.method = mtRegulaFalsi, .n = 3});
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(Column(2), (Texts{"   2.00000", "   2.75000", "   2.94737"}));
  EXPECT_EQ(engine.Bracket[mtRegulaFalsi].B, 4);
  EXPECT_EQ(graph.finalResult, "Hasil Akhir : hampiran akar c2 =    2.9474");
  // The chord blinks five times from (a, f(a)) to (b, f(b)) and is erased again.
  EXPECT_EQ(graph.Calls("BlinkLine").front(), "BlinkLine 5 0.5 -3.75 4 5");
  EXPECT_EQ(graph.Calls("DrawLine xor").front(), "DrawLine xor 0.5 -3.75 4 5");
  EXPECT_EQ(graph.Calls("SlidePointer").front(), "SlidePointer 4 5 2 0");
}

// Under the absolute bound the fixed end keeps |a - b| above 1: the run is ended by the
// near-zero test, after 24 points, short of the cap of 50 iterations.
TEST_F(MethodTest, RegulaFalsiUnderTheAbsoluteBoundEndsWithoutMeetingIt) {
  Prepare({.method = mtRegulaFalsi, .stop = kbMutlak});
  EXPECT_EQ(Run(), 24);
  const BracketState& s = engine.Bracket[mtRegulaFalsi];
  // The points approach 3 from the left while b stays at 4, so the width shrinks towards 1 and not
  // towards 0. An absolute bound on the width cannot end such a run.
  EXPECT_GT(std::fabs(s.A - s.B), 0.99);
  EXPECT_EQ(s.B, 4);
  EXPECT_EQ(s.R, 24);
  EXPECT_EQ(main.BoxTexts(), Texts{kSpecial});
  EXPECT_FALSE(engine.Pnl.ErrorStop);
}

TEST_F(MethodTest, RegulaFalsiUnderTheRelativeBoundEndsWhenTheChangeIsSmall) {
  Prepare({.method = mtRegulaFalsi, .stop = kbRelatif, .e2 = 1e-3});
  Run();
  const BracketState& s = engine.Bracket[mtRegulaFalsi];
  // The relative bound looks at the change between successive points, divided by the previous one.
  // It can therefore be met although the interval itself stays wide.
  EXPECT_LE(std::fabs((s.C - s.CPrev) / s.CPrev), 1e-3);
  EXPECT_LT(s.R, 50);
  EXPECT_EQ(main.BoxTexts(), Texts{kDone});
}

// The stored end values: halved when the same end is kept twice in a row.
TEST_F(MethodTest, ModifiedRegulaFalsiHalvesTheRetainedEnd) {
  graph.view.ScaleX = 255;  // wide enough on screen for the notes
  Prepare({.method = mtModRegulaFalsi, .n = 5});
  EXPECT_EQ(engine.Mrf.FA, -3.75);
  EXPECT_EQ(engine.Mrf.FB, 5);
  // The previous value starts as f(a0). A first point on a's side thus already counts as a repeat,
  // and FB is halved in the very first step.
  EXPECT_EQ(engine.Mrf.FCPrev, -3.75);
  engine.Mulai1Click();
  // Stepped by hand and stopped one short of n = 5, so the stored values can be read while the run
  // is still open.
  for (int i = 0; i < 4; ++i) engine.IdleStep();
  // c0 = 2 replaces a and halves FB to 2.5, so c1 = 4 - 2.5 * 2 / 5.5 = 3.09091. There f = 0.37190
  // replaces b, and the change of side means no halving. c2 and c3 both fall on a's side, so the
  // fourth step halves FB to 0.18595.
  EXPECT_EQ(Column(2), (Texts{"   2.00000", "   3.09091", "   2.97059", "   2.99934"}));
  // Row 2 shows the end values of step 1: FA = f(2) = -3 and the halved FB = 2.5.
  EXPECT_EQ(Cell(4, 2), "  -3.00000");
  EXPECT_EQ(Cell(6, 2), "   2.50000");
  EXPECT_EQ(engine.Mrf.Repeat, 2);
  EXPECT_NEAR(engine.Mrf.FB, 0.185950, 1e-6);
  const Texts notes = graph.Calls("PlaceLabel 3 F");
  ASSERT_EQ(notes.size(), 4u) << "two placements for each of the two halvings";
  EXPECT_EQ(notes[0].substr(0, 26), "PlaceLabel 3 Fb=1/2  f(b0)");
  EXPECT_EQ(notes[2].substr(0, 26), "PlaceLabel 3 Fb=1/2  f(b2)");
  EXPECT_EQ(graph.Calls("BlinkPointer 2 6").size(), 2u);
  EXPECT_EQ(graph.Calls("BlinkLine").front(), "BlinkLine 5 0.5 -3.75 4 5");
  // The second chord ends at the stored 2.5 above b = 4, not on the curve at f(4) = 5, because the
  // drawing has to show the line the step really used.
  EXPECT_EQ(graph.Calls("BlinkLine")[1], "BlinkLine 5 2 -3 4 2.5");
}

// c0 is about -0.118 with f about -1.88, which replaces b. Its sign differs from the starting
// previous value f(-2) = 8, so FA must stay as it is. This is the counterpart of the first step in
// the test above, where the halving happens at once.
TEST_F(MethodTest, ModifiedRegulaFalsiFirstReplacingBDoesNotHalve) {
  // -x^3 - x - 2 on [-2, 0.5]: f(-2) = 8, f(0.5) = -2.625; c0 falls on b's side.
  Prepare({.method = mtModRegulaFalsi, .fn = 4, .a0 = -2, .b0 = 0.5, .n = 1});
  const double fb = engine.Mrf.FB;
  Run();
  EXPECT_EQ(engine.Mrf.Repeat, 0);
  EXPECT_EQ(engine.Mrf.FA, 8) << "not halved";
  EXPECT_NE(engine.Mrf.FB, fb);
  EXPECT_EQ(engine.Bracket[mtModRegulaFalsi].A, -2);
}

// x1 equals x0, so the absolute change is 0 and the bound is met after one step. Row 1 holds the
// start value, which has no errors yet, and so iterate 1 stands in row 2.
TEST_F(MethodTest, NewtonFromARootStopsAfterOneIteration) {
  Prepare({.method = mtNewtonRaphson, .x0 = 3, .stop = kbMutlak});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Row(2), (Texts{"      1", "   3.00000", "   0.00000", "   0.00000", "   0.00000"}));
  EXPECT_EQ(Row(1), (Texts{"      0", "   3.00000", "   0.00000", "  -", "  -"}));
  EXPECT_EQ(graph.finalResult, "Hasil Akhir : hampiran akar x1 =    3.0000");
  EXPECT_EQ(main.BoxTexts(), Texts{kDone});
}

TEST_F(MethodTest, NewtonStaysOnAnExactRootWithoutADivision) {
  // With the default stop by count, the same start runs through all six iterations. Landing on an
  // exact root does not end Newton-Raphson early, unlike the bracketing methods with their special
  // case.
  Prepare({.method = mtNewtonRaphson, .x0 = 3});
  EXPECT_EQ(Run(), 6);
  EXPECT_EQ(engine.Newton.X, 3);
  EXPECT_EQ(main.BoxTexts(), Texts{kDone});
}

TEST_F(MethodTest, NewtonWithAZeroDerivativeShowsTheDivisionFault) {
  Prepare({.method = mtNewtonRaphson, .fn = 2, .x0 = 0});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(main.BoxTexts(), Texts{kZeroDivide});
  EXPECT_EQ(main.LastTransition(), "aborted");
  EXPECT_TRUE(engine.Pnl.ErrorStop);
  // The counter is already 1 when the step faults, so R alone does not tell that a row or a
  // tangent exists for that iterate.
  EXPECT_EQ(engine.Newton.R, 1);
  EXPECT_EQ(engine.Newton.X, -1.7e150);
  EXPECT_TRUE(Cell(0, 2).empty()) << "nothing is tabulated for the faulting step";
  EXPECT_TRUE(graph.Calls("BlinkLine").empty()) << "nor drawn";
}

TEST_F(MethodTest, NewtonDrawsOneTangentPerIteration) {
  Prepare({.method = mtNewtonRaphson, .x0 = 4, .n = 3});
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(graph.Calls("BlinkLine 6").size(), 3u);
  EXPECT_EQ(graph.Calls("AddLine solid").size(), 3u) << "the three tangents";
  // The start value takes row 1, so iterate 3 is found in row 4.
  EXPECT_EQ(Cell(0, 4), "      3");
  EXPECT_EQ(graph.finalResult.substr(0, 31), "Hasil Akhir : hampiran akar x3 ");
  // The first tangent at x0 = 4, f = 5, to x1 = 4 - 5/6.
  EXPECT_EQ(graph.Calls("BlinkLine 6").front(), "BlinkLine 6 4 5 3.16667 0");
  EXPECT_EQ(graph.comment, "Titik potong garis dengan sb x digunakan untuk iterasi berikutnya");
}

// Two start rows, labelled -1 and 0, come before the first computed point, which therefore stands
// in row 3. With f(4) = 5 and f(5) = 12 the step gives 5 - 12 * 1 / 7 = 23/7.
TEST_F(MethodTest, SecantTableStartsWithBothStartValues) {
  Prepare({.method = mtSecant, .x0 = 5, .x_1 = 4, .n = 1});
  EXPECT_EQ(engine.Secant.R, 0);
  EXPECT_EQ(Row(1), (Texts{"      -1", "   4.00000", "   5.00000", "  -", "  -"}));
  EXPECT_EQ(Row(2), (Texts{"      0", "   5.00000", "  12.00000", "   1.00000", "   0.20000"}));
  EXPECT_EQ(engine.Table.SG.RowCount(), 4);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(engine.Secant.X, 23.0 / 7.0);
  EXPECT_EQ(Cell(0, 3), "      1");
  // Both points above the axis: the line runs from (5, 12), farther from the axis, to the
  // crossing.
  EXPECT_EQ(graph.Calls("BlinkLine").front(), "BlinkLine 6 5 12 3.28571 0");
  EXPECT_EQ(main.status[1], "x-1=   4.00000");
  EXPECT_EQ(main.status[2], "x0=   5.00000");
  EXPECT_EQ(main.status[3], "f(x0)=  12.00000");
}

// f(1.5) = 56.665 and f(0.5) = -0.999 have opposite signs, so the segment between the two points
// already crosses the axis. It is drawn as it is, not extended to the new point as in the test
// above.
TEST_F(MethodTest, SecantAcrossTheAxisDrawsTheSegmentBetweenThePoints) {
  Prepare({.method = mtSecant, .fn = 2, .x0 = 1.5, .x_1 = 0.5, .n = 1});
  Run();
  EXPECT_NEAR(engine.Secant.X, 0.51732, 1e-5);
  EXPECT_EQ(graph.Calls("BlinkLine").front(), "BlinkLine 6 1.5 56.665 0.5 -0.999023");
}

// f(3) = 0 makes the first new point 3 again, so from then on both points are equal and the
// formula would be 0 / 0. The run must stay at the root and finish its six iterations without a
// fault.
TEST_F(MethodTest, SecantFromTheDefaultsKeepsTheRootItFound) {
  Prepare({.method = mtSecant});
  EXPECT_EQ(Run(), 6);
  EXPECT_EQ(engine.Secant.X, 3);
  EXPECT_EQ(main.BoxTexts(), Texts{kDone});
  // The line of the first step runs from (2.5, -1.75) to (3, 0): f(x0) f(x_1) = 0.
  EXPECT_EQ(graph.Calls("BlinkLine").front(), "BlinkLine 6 2.5 -1.75 3 0");
  // The idle comparison tables stay where they are, not over the graph.
  EXPECT_EQ(std::count(table6.calls.begin(), table6.calls.end(), "normal"), 0);
}

// Equal points away from a root make both the numerator and the denominator 0, and 0 / 0 is the
// invalid operation. The next test has distinct points with f(2) = f(0) = -3, so a nonzero
// numerator meets a zero denominator and the other message appears.
TEST_F(MethodTest, SecantWithEqualPointsIsTheInvalidOperation) {
  Prepare({.method = mtSecant, .x0 = 2, .x_1 = 2});
  EXPECT_EQ(Row(2), (Texts{"      0", "   2.00000", "  -3.00000", "   0.00000", "   0.00000"}));
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(main.BoxTexts(), Texts{kInvalid});
  EXPECT_TRUE(Cell(0, 3).empty());
}

TEST_F(MethodTest, SecantWithEqualFunctionValuesDividesByZero) {
  Prepare({.method = mtSecant, .x0 = 2, .x_1 = 0});
  Run();
  EXPECT_EQ(main.BoxTexts(), Texts{kZeroDivide});
  EXPECT_TRUE(engine.Pnl.ErrorStop);
}

struct VerdictCase {
  double h1, h2, h3;
  const char* state;
};

// The verdict compares the two successive differences. For 1, 2, 1.5 they are 1 and -0.5: smaller
// in size, so convergent, and of changed sign, so oscillating. Equal nonzero differences, as in 0,
// 1, 2, count as divergent, but a sequence that stands still at 3 counts as convergent.
TEST_F(MethodTest, ConvergenceVerdictFromTheFirstThreeIterates) {
  const VerdictCase cases[] = {
      {1, 2, 2.5, "Konvergen monoton"},  {1, 2, 1.5, "Konvergen berosilasi"},
      {1, 2, 4, "Divergen monoton"},     {1, 2, 0, "Divergen berosilasi"},
      {0, 1, 2, "Divergen monoton"},     {3, 3, 3, "Konvergen monoton"},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.h1 << ", " << c.h2 << ", " << c.h3);
    main.boxes.clear();
    engine.Pnl.Method = mtLelaranLangsung;
    engine.Pnl.StopCondition = kbMutlak;
    engine.Pnl.N = 6;
    engine.Pnl.Running = true;
    const double h[] = {c.h1, c.h2, c.h3};
    // At iteration r the engine holds x(r-1) in XPrev, so three calls feed in x0, x1 and x2. The
    // single box expected afterwards shows that the earlier calls give no verdict of their own.
    for (std::uint8_t r = 1; r <= 3; ++r) {
      engine.Direct.R = r;
      engine.Direct.XPrev = h[r - 1];
      engine.JudgeConvergence();
    }
    EXPECT_EQ(main.kState, c.state);
    EXPECT_TRUE(engine.Pnl.Running) << "the run goes on after the box";
    ASSERT_EQ(main.boxes.size(), 1u);
    const bool divergent = std::string(c.state).rfind("Divergen", 0) == 0;
    EXPECT_EQ(main.boxes[0].kind, divergent ? BoxKind::Warning : BoxKind::Information);
    // A divergent verdict replaces the user's bound by a stop after 4 iterations, so a run that
    // could never meet its bound still ends. A convergent one leaves both settings alone.
    EXPECT_EQ(engine.Pnl.StopCondition, divergent ? kbJumlahLelaran : kbMutlak);
    EXPECT_EQ(engine.Pnl.N, divergent ? 4 : 6);
  }
}

TEST_F(MethodTest, DirectIterationConvergesMonotonically) {
  Prepare({.method = mtLelaranLangsung, .x0 = 4, .gx = 1});
  EXPECT_EQ(main.kState, "");
  EXPECT_EQ(Run(), 6);
  EXPECT_EQ(main.BoxTexts(), (Texts{" Proses metode Lelaran Langsung konvergen monoton", kDone}));
  EXPECT_EQ(main.kState, "Konvergen monoton");
  EXPECT_EQ(graph.caption, "f(x) = x^2-2x-3 | g(x)=AKAR(2x[r]+3)");
  EXPECT_NEAR(engine.Direct.X, 3, 1e-2);
  // Column 2 holds f of the iterate, not g.
  EXPECT_EQ(Cell(2, 1), "   5.00000");
}

// The verdict sets N to 4 although 3 was asked for, so the run takes one iteration more than
// requested. The iterates 6.5, 19.625, 191.07 and 18252.43 fit g(x) = (x^2 - 3) / 2 from x0 = 4.
TEST_F(MethodTest, DirectIterationDivergingIsCutOffAfterTheFourthIteration) {
  Prepare({.method = mtLelaranLangsung, .x0 = 4, .n = 3, .gx = 3});
  EXPECT_EQ(Run(), 4);
  EXPECT_EQ(main.BoxTexts(),
            (Texts{" Proses metode Lelaran Langsung kemungkinan divergen monoton. Proses "
                   "dihentikan pada lelaran 4",
                   kDone}));
  EXPECT_EQ(engine.Pnl.N, 4);
  EXPECT_EQ(engine.Direct.R, 4);
  // x4 is no approximation of a root, and the result says so.
  EXPECT_EQ(graph.finalResult, "Hasil Akhir : proses divergen, x4 =18252.4322 bukan hampiran akar");
  EXPECT_EQ(graph.Calls("ShowFinalResult"), Texts{"ShowFinalResult x4 18252.4"});
}

// The verdict belongs to the run that gave it: a later run that ends before any verdict (here
// after two iterations) is an approximation again, whether it follows a direct iteration or a
// Semua run judged divergent.
TEST_F(MethodTest, ALaterRunStartsWithoutTheDivergentVerdict) {
  for (TMetode first : {mtLelaranLangsung, mtSemua}) {
    SCOPED_TRACE(MethodText(first));
    Prepare({.method = first, .x0 = 4, .gx = 3});
    Run();
    ASSERT_TRUE(engine.DirectDivergent);
    // n = 2 matters: a run of three iterations would reach a verdict of its own and could hide one
    // left over from the run before.
    Prepare({.method = mtLelaranLangsung, .x0 = 4, .n = 2, .gx = 1});
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(graph.finalResult, FinalResultText("x2", engine.Direct.X));
  }
}

TEST_F(MethodTest, DirectIterationOscillatingTowardsTheFixedPoint) {
  Prepare({.method = mtLelaranLangsung, .fn = 11, .x0 = 0, .gx = 1});
  Run();
  EXPECT_EQ(main.kState, "Konvergen berosilasi");
  EXPECT_FALSE(engine.Pnl.ErrorStop);
}

// The fault arises while g(x0) is computed, before the row is written, and the logarithm of 0 is
// reported as a division by zero.
TEST_F(MethodTest, DirectIterationLogarithmOfZeroFaultsAtOnce) {
  Prepare({.method = mtLelaranLangsung, .fn = 11, .x0 = 0, .gx = 2});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(main.BoxTexts(), Texts{kZeroDivide});
  EXPECT_TRUE(Cell(0, 2).empty());
}

// The relative change x1 - x0 is divided by x0 = 0, and this happens in the stop test, after the
// row. Under the stop by count the same start runs on without a fault, because that test needs no
// such quotient.
TEST_F(MethodTest, StartAtZeroFaultsOnlyUnderARelativeBound) {
  Prepare({.method = mtLelaranLangsung, .x0 = 0, .stop = kbRelatif, .gx = 1});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(main.BoxTexts(), Texts{"Pembagian dengan bilangan nol. Lelaran dihentikan !"});
  EXPECT_TRUE(engine.Pnl.ErrorStop);
  EXPECT_EQ(Cell(0, 2), "      1") << "the row is written before the stop test";

  main.boxes.clear();
  Prepare({.method = mtLelaranLangsung, .x0 = 0, .gx = 1});
  EXPECT_EQ(Run(), 6);
  EXPECT_FALSE(engine.Pnl.ErrorStop);
}

TEST_F(MethodTest, DirectIterationDrawsTheStaircase) {
  Prepare({.method = mtLelaranLangsung, .x0 = 4, .n = 1, .gx = 1});
  Run();
  // g(4) = AKAR(2 * 4 + 3), the square root of 11, about 3.317. The next value g(x1) is about
  // 3.104, still smaller, which gives the arrow directions expected below.
  const double x1 = std::sqrt(11.0);
  EXPECT_EQ(engine.Direct.X, x1);
  const Texts lines = graph.Calls("AddLine");
  // The start's vertical and arrow, then the ordinate, the two legs and their arrow heads.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(graph.Calls("AddMark 2 x1").size(), 1u);
  EXPECT_EQ(graph.Calls("AddArrowHead 2").size(), 1u) << "x1 < x0: the leg points left";
  EXPECT_EQ(graph.Calls("AddArrowHead 1").size(), 1u) << "g(x1) < x1: the leg points down";
  EXPECT_EQ(graph.Calls("BlinkLine 6").size(), 2u);
}

struct RejectCase {
  double a0, b0;
  const char* message;
};

TEST_F(MethodTest, InitialIntervalWithoutASignChangeIsRejected) {
  // f(3.5) = 2.25 and f(4) = 5 are both positive, so no sign change shows a root. On [3, 4] the
  // end a0 is the root itself, which gets a message of its own. Both are refused during
  // preparation, so no "ready" is ever reported.
  const RejectCase cases[] = {
      {3.5, 4, "Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"},
      {3, 4, "Salah satu ujung selang sangat dekat ke akar fungsi !"},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.message);
    main.boxes.clear();
    main.transitions.clear();
    table.calls.clear();
    Prepare({.method = mtBagidua, .a0 = c.a0, .b0 = c.b0});
    EXPECT_EQ(main.BoxTexts(), Texts{c.message});
    EXPECT_EQ(main.transitions, Texts{"aborted"});
    EXPECT_EQ(table.calls.back(), "blank");
    EXPECT_FALSE(engine.Pnl.Running);
  }
}

TEST_F(MethodTest, StatusLineOfTheFirstBisectionStep) {
  Prepare({.method = mtBagidua});
  EXPECT_EQ(main.status[1], "a0=   0.50000");
  EXPECT_EQ(main.status[2], "c0=?");
  EXPECT_EQ(main.status[5], "f(c0)=?");
  engine.Mulai1Click();
  engine.IdleStep();
  // After the step the line still shows the interval c0 was computed from, [0.5, 4], and not the
  // half kept for the next step. The question marks from the preparation are replaced by c0 and
  // f(c0).
  EXPECT_EQ(main.status[1], "a0=   0.50000");
  EXPECT_EQ(main.status[2], "c0=   2.25000");
  EXPECT_EQ(main.status[3], "b0=   4.00000");
  EXPECT_EQ(main.status[4], "f(a0)=  -3.75000");
  EXPECT_EQ(main.status[5], "f(c0)=  -2.43750");
  EXPECT_EQ(main.status[6], "f(b0)=   5.00000");
}

TEST_F(MethodTest, StatusLineShowsTheStoredEndValuesOfModifiedRegulaFalsi) {
  Prepare({.method = mtModRegulaFalsi});
  engine.Mulai1Click();
  engine.IdleStep();
  engine.IdleStep();
  // These are the values c1 was computed with, the same as in row 2 of the table. The second step
  // has since replaced b, so the stored FB is already a different number.
  EXPECT_EQ(main.status[4], "Fa  -3.00000");
  EXPECT_EQ(main.status[6], "Fb   2.50000") << "the halved value, not f(b)";
}

TEST_F(MethodTest, StatusLineOfThePointMethods) {
  Prepare({.method = mtNewtonRaphson, .x0 = 4});
  EXPECT_EQ(main.status[1], "x0=   4.00000");
  EXPECT_EQ(main.status[2], "f(x0)=   5.00000");
  EXPECT_EQ(main.status[3], "");
  engine.Mulai1Click();
  engine.IdleStep();
  // The line keeps the point the step started from; the new iterate 3.16667 is not shown yet.
  EXPECT_EQ(main.status[1], "x0=   4.00000");
  EXPECT_EQ(main.status[2], "f(x0)=   5.00000");

  Prepare({.method = mtLelaranLangsung, .x0 = 4, .gx = 1});
  EXPECT_EQ(main.status[2], "g(x0)=   3.31662");
  engine.Mulai1Click();
  engine.IdleStep();
  EXPECT_EQ(main.status[2], "G(x0)   3.31662");
}

}  // namespace
}  // namespace veldar::testing
