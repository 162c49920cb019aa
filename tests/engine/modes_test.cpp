// The sequential and comparison modes, and pausing a run in the middle of a step.
#include <cmath>
#include <functional>

#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

using Texts = std::vector<std::string>;

class ModeTest : public EngineTest {};

TEST_F(ModeTest, SequentialRunsTheSixMethodsOneAfterAnother) {
  Prepare({.method = mtBerurutan, .gx = 1});
  EXPECT_EQ(main.methodCaption, "Berurutan: Bagidua");
  EXPECT_EQ(main.transitions, Texts{"ready"});
  EXPECT_EQ(Run(), 36);
  EXPECT_EQ(main.BoxTexts(),
            (Texts{"Lelaran Metode Bagidua Selesai, dilanjutkan dengan Metode Regula Falsi.",
                   "Lelaran Metode Regula Falsi Selesai, dilanjutkan dengan Metode Regula Falsi "
                   "yang Dimodifikasi.",
                   "Lelaran Metode Regula Falsi yang DImodifikasi Selesai, dilanjutkan dengan "
                   "Metode Lelaran Langsung.",
                   " Proses metode Lelaran Langsung konvergen monoton",
                   "Lelaran Metode Lelaran Langsung Selesai, dilanjutkan dengan Metode "
                   "Newton-Raphson.",
                   "Lelaran Metode Newton-Raphson Selesai, dilanjutkan dengan Metode Secant.",
                   "Proses lelaran selesai !"}));
  for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(main.boxes[i].kind, BoxKind::Plain);
  EXPECT_EQ(main.boxes[6].kind, BoxKind::Information);
  EXPECT_EQ(main.methodCaption, "Berurutan: Secant");
  EXPECT_EQ(main.LastTransition(), "finished");
  // Each grid holds its method's rows; the iteration table stays untouched.
  const auto& grids = engine.Table6.Grids;
  EXPECT_EQ(grids[mtBagidua].Cell(0, 6), " 5");
  EXPECT_EQ(grids[mtBagidua].Cell(8, 1), "  -");
  EXPECT_EQ(grids[mtLelaranLangsung].Cell(0, 7), " 6");
  EXPECT_TRUE(grids[mtLelaranLangsung].Cell(3, 1).empty()) << "the start row has no errors";
  EXPECT_EQ(grids[mtSecant].Cell(0, 1), " -1");
  EXPECT_EQ(grids[mtSecant].Cell(0, 8), " 6");
  EXPECT_EQ(grids[mtSecant].Cell(3, 2), "   0.50000");
  EXPECT_EQ(engine.Table.SG.Cell(1, 1), "");
  EXPECT_EQ(table6.calls.back(), "normal");
  // "Mulai" is pressed once by the user and once by each hand-over.
  int starts = 0;
  for (const std::string& t : main.transitions) starts += t == "started";
  EXPECT_EQ(starts, 6);
}

TEST_F(ModeTest, SequentialEndsWhereAMethodFails) {
  // x^2 - 2x - 3 on [2, 4]: bisection's first midpoint is the root.
  Prepare({.method = mtBerurutan, .a0 = 2, .b0 = 4, .gx = 1});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(main.BoxTexts(),
            Texts{"Kasus khusus : f(cr1) sangat dekat ke akar. Lelaran Dihentikan !"});
  EXPECT_EQ(engine.SeqMethod, mtBagidua);
  EXPECT_TRUE(engine.Table6.Grids[mtRegulaFalsi].Cell(0, 1).empty());
}

TEST_F(ModeTest, SequentialKeepsTheDivergentVerdictsCountForTheRest) {
  Prepare({.method = mtBerurutan, .x0 = 4, .gx = 3});
  Run();
  EXPECT_EQ(engine.Pnl.N, 4);
  EXPECT_EQ(engine.Newton.R, 4);
  EXPECT_EQ(engine.Secant.R, 4);
  EXPECT_EQ(main.kState, "") << "the status verdict belongs to single runs";
  // Only the direct iteration's stage ends without an approximation.
  ASSERT_EQ(graph.finalResults.size(), 6u);
  EXPECT_EQ(graph.finalResults[3],
            "Hasil Akhir : proses divergen, x4 =18252.4322 bukan hampiran akar");
  for (int stage : {0, 1, 2, 4, 5})
    EXPECT_EQ(graph.finalResults[stage].rfind("Hasil Akhir : hampiran akar ", 0), 0u) << stage;
}

TEST_F(ModeTest, ComparisonStepsTheSixSideBySide) {
  Prepare({.method = mtSemua, .n = 4, .gx = 1});
  EXPECT_FALSE(main.combosEnabled);
  EXPECT_EQ(chart.calls.back(), "caption f(x) = x^2-2x-3");
  EXPECT_EQ(engine.Table.SG.RowCount(), 7);
  for (const auto& series : engine.Chart.Values)
    for (float v : series) EXPECT_EQ(v, 100.0f);
  EXPECT_EQ(Run(), 4);
  EXPECT_EQ(main.LastTransition(), "finished");
  EXPECT_TRUE(main.boxes.empty()) << "a convergent verdict shows nothing in this mode";
  for (TMetode m : {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi}) EXPECT_EQ(engine.Bracket[m].R, 4);
  EXPECT_EQ(engine.Direct.R, 4);
  EXPECT_EQ(engine.Newton.R, 4);
  EXPECT_EQ(engine.Secant.R, 4);
  EXPECT_EQ(Cell(0, 1), "      0");
  EXPECT_EQ(Cell(0, 4), "      3");
  EXPECT_EQ(Cell(1, 1), "   1.75000") << "|a - b| of bisection after its first step";
  EXPECT_TRUE(Cell(7, 1).empty()) << "no relative errors on the first row";
  EXPECT_FALSE(Cell(12, 2).empty());
  EXPECT_TRUE(Cell(0, 5).empty());
  // After four steps bisection's interval is 0.21875 wide: its bar is 21.875.
  EXPECT_FLOAT_EQ(engine.Chart.Values[0][0], 21.875f);
  EXPECT_EQ(chart.calls.back(), "pause 1000");
}

TEST_F(ModeTest, ComparisonDivergentVerdictStopsAllSix) {
  Prepare({.method = mtSemua, .x0 = 4, .n = 10, .gx = 3});
  EXPECT_EQ(Run(), 4);
  EXPECT_EQ(main.BoxTexts(), Texts{" Proses metode Lelaran Langsung kemungkinan divergen monoton. "
                                   "Proses dihentikan pada lelaran 4"});
  EXPECT_EQ(Cell(0, 4), "      3");
}

TEST_F(ModeTest, ComparisonStepWithAFaultWritesNoRow) {
  // Newton from x0 = 1 on x^2 - 2x - 3 meets f' = 0 in its first step.
  Prepare({.method = mtSemua, .x0 = 1, .gx = 1});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(main.BoxTexts(), Texts{" Pembagian dengan bilangan nol. Proses dihentikan !"});
  EXPECT_TRUE(Cell(0, 1).empty());
  EXPECT_EQ(main.LastTransition(), "aborted");
}

// Pausing inside a step's animation lets the step complete; resuming continues with the next
// iteration, so the iterates are those of an uninterrupted run.
TEST_F(ModeTest, PauseAndResumeGiveTheSameIterates) {
  Prepare({.method = mtRegulaFalsi});
  Run();
  const Texts uninterrupted = [&] {
    Texts rows;
    for (int r = 1; r <= 6; ++r) rows.push_back(Cell(2, r));
    return rows;
  }();

  Prepare({.method = mtRegulaFalsi});
  int animations = 0;
  graph.onAnimation = [&] {
    if (++animations == 5) engine.Pnl.Running = false;  // the user presses "Hentikan"
  };
  engine.Mulai1Click();
  while (engine.Pnl.Running) engine.IdleStep();
  EXPECT_LT(engine.Bracket[mtRegulaFalsi].R, 6);
  engine.Pnl.Running = true;  // "Lanjutkan"
  while (engine.Pnl.Running) engine.IdleStep();
  Texts rows;
  for (int r = 1; r <= 6; ++r) rows.push_back(Cell(2, r));
  EXPECT_EQ(rows, uninterrupted);
  EXPECT_EQ(engine.Bracket[mtRegulaFalsi].R, 6);
}

TEST_F(ModeTest, PauseInTheLastStepCostsOneMoreIteration) {
  Prepare({.method = mtBagidua, .n = 3});
  // Three animations a step: the pause comes during the converging pointers of the third.
  int animations = 0;
  graph.onAnimation = [&] {
    if (++animations == 7) engine.Pnl.Running = false;
  };
  engine.Mulai1Click();
  while (engine.Pnl.Running) engine.IdleStep();
  EXPECT_EQ(engine.Bracket[mtBagidua].R, 3);
  EXPECT_TRUE(graph.finalResult.empty()) << "the stop test answered go on while paused";
  graph.onAnimation = nullptr;
  engine.Pnl.Running = true;
  while (engine.Pnl.Running) engine.IdleStep();
  EXPECT_EQ(engine.Bracket[mtBagidua].R, 4);
  EXPECT_EQ(graph.finalResult, "Hasil Akhir : hampiran akar c3 =    2.9063");
}

TEST_F(ModeTest, ResetPreparesTheSameRunAgain) {
  Prepare({.method = mtSecant, .n = 2});
  Run();
  engine.PrepareRun();
  EXPECT_EQ(engine.Secant.R, 0);
  EXPECT_EQ(engine.Secant.X, 3);
  EXPECT_EQ(Cell(0, 3), "") << "the table starts again";
  EXPECT_EQ(main.LastTransition(), "ready");
}

// A bracket too narrow to show takes its ordinates and end labels away until the run ends;
// whatever prepares a run shows the next bracket again.
TEST_F(ModeTest, EveryPreparationShowsTheBracketAgain) {
  const struct {
    const char* what;
    std::function<void()> prepare;
  } cases[] = {
      {"a bisection confirmed", [&] { Prepare({.method = mtBagidua}); }},
      {"its reset", [&] { engine.PrepareRun(); }},
      {"a Newton-Raphson run confirmed", [&] { Prepare({.method = mtNewtonRaphson}); }},
      {"Berurutan confirmed", [&] { Prepare({.method = mtBerurutan, .gx = 1}); }},
      {"the hand-over to regula falsi in Berurutan",
       [&] {
         engine.SeqMethod = mtRegulaFalsi;
         engine.StartMethod(mtRegulaFalsi);
       }},
      {"Semua confirmed", [&] { Prepare({.method = mtSemua, .gx = 1}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine.BracketMarksRemoved = true;  // by a narrow bracket of the run before
    c.prepare();
    EXPECT_FALSE(engine.BracketMarksRemoved);
  }
}

// Semua has no status of its own: the values of the run before go when it is prepared.
TEST_F(ModeTest, ComparisonClearsTheStatusLine) {
  Prepare({.method = mtBagidua, .n = 2});
  Run();
  ASSERT_FALSE(main.status[1].empty());
  Prepare({.method = mtSemua, .n = 2, .gx = 1});
  for (int label = 1; label <= 6; ++label) EXPECT_EQ(main.status[label], "") << "L" << label;
  Run();
  for (int label = 1; label <= 6; ++label) EXPECT_EQ(main.status[label], "") << "L" << label;
}

}  // namespace
}  // namespace veldar::testing
