// Why a run stopped: the stop test names the rule that ended it and the numbers it compared,
// and the fault, the divergence watch and the special case name themselves.
#include <cmath>

#include "engine/convergence.h"
#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

// Runs the engine under many setups and checks the recorded stop in up to three places: the
// engine's LastStop, the iteration table's reason line and the observer's track of a method.
// Prepare sets a run up and Run carries it on, so a test can look at the state between the two.
// The log is attached as iterate observer on construction, before a test prepares anything. The
// last test needs no engine and checks how the compared numbers are written.
class StopTest : public EngineTest {
 protected:
  StopTest() { engine.SetIterateObserver(&log); }
  ConvergenceLog log;
};

struct StopCase {
  const char* what;
  RunSetup run;
  StopKind kind;
  TMetode method;  // whose test or step ended the run
  const char* text;
};

TEST_F(StopTest, EveryWayARunEndsNamesItsReason) {
  // The Newton texts can be followed by hand with f(x) = x^2 - 2x - 3: from 5 the iterates are
  // 3.5, 3.05, 3.0006098 and about 3.0000001, so |x3 - x2| = 0.0493902 still exceeds 0.01, while
  // |x4 - x3| = 0.0006097 is within both 0.01 and 0.001. With two bounds either one ends the run:
  // E2 = 1e-9 is far from met when E1 stops it.
  const StopCase cases[] = {
      {"the count", {.n = 6}, StopKind::NReached, mtBagidua, "jumlah lelaran N = 6 tercapai"},
      {"E1, an interval", {.stop = kbMutlak, .e1 = 1e-3}, StopKind::E1Met, mtBagidua,
       "|a12 - b12| = 0.0008545 <= E1 = 0.0010000"},
      {"E1, two iterates", {.method = mtNewtonRaphson, .x0 = 5, .stop = kbMutlak, .e1 = 1e-3},
       StopKind::E1Met, mtNewtonRaphson, "|x4 - x3| = 0.0006097 <= E1 = 0.0010000"},
      {"E1 of the two bounds",
       {.method = mtNewtonRaphson, .x0 = 5, .stop = kbMutlakRelatif, .e1 = 1e-2, .e2 = 1e-9},
       StopKind::E1Met, mtNewtonRaphson, "|x4 - x3| = 0.0006097 <= E1 = 0.0100000"},
      {"E2, two points of a bracket", {.method = mtRegulaFalsi, .stop = kbRelatif, .e2 = 1e-4},
       StopKind::E2Met, mtRegulaFalsi, "|(c7 - c6) / c6| = 0.0000228 <= E2 = 0.0001000"},
      {"E2, two iterates", {.method = mtSecant, .x0 = 4, .x_1 = 5, .stop = kbRelatif, .e2 = 1e-6},
       StopKind::E2Met, mtSecant, "|(x6 - x5) / x5| = 1.4E-08 <= E2 = 0.0000010"},
      {"both bounds at once",
       {.method = mtNewtonRaphson, .x0 = 5, .stop = kbMutlakRelatif, .e1 = 1e-2, .e2 = 1e-2},
       StopKind::BothMet, mtNewtonRaphson,
       "|x4 - x3| = 0.0006097 <= E1 = 0.0100000 dan |(x4 - x3) / x3| = 0.0002032 <= E2 = "
       "0.0100000"},
      {"the cap of 50", {.method = mtRegulaFalsi, .fn = 10, .a0 = -1, .b0 = 0.5, .stop = kbMutlak},
       StopKind::Cap50, mtRegulaFalsi, "batas 50 lelaran tercapai sebelum batas kesalahan terpenuhi"},
      {"a guarded fault", {.method = mtNewtonRaphson, .fn = 2, .x0 = 0}, StopKind::Fault,
       mtNewtonRaphson, "pembagian dengan nol"},
      {"a fault of the stop test",
       {.method = mtLelaranLangsung, .x0 = 0, .stop = kbRelatif, .gx = 3}, StopKind::Fault,
       mtLelaranLangsung, "pembagian dengan nol"},
      {"the divergence watch", {.fn = 13, .a0 = 1.4, .b0 = 2}, StopKind::Diverged, mtBagidua,
       "|f(c4)| = 486.1110673 melebihi |f(c3)| dan |f(c0)|, kemungkinan menuju titik singular"},
      {"a divergent direct iteration", {.method = mtLelaranLangsung, .x0 = 4, .gx = 3},
       StopKind::JudgedDivergent, mtLelaranLangsung,
       "proses divergen monoton, dihentikan pada lelaran 4"},
      {"the special case", {.a0 = 2, .b0 = 4}, StopKind::NearZero, mtBagidua,
       "|f(c0)| = 0.0000000 < 1E-15, c0 sangat dekat ke akar"},
      {"Semua, the first method's test", {.method = mtSemua, .n = 4}, StopKind::NReached,
       mtBagidua, "Bagidua: jumlah lelaran N = 4 tercapai"},
      {"Semua, the secant's fault",
       {.method = mtSemua, .fn = 14, .a0 = 3, .b0 = 4, .x0 = 3.5, .x_1 = 3, .n = 25, .gx = 3},
       StopKind::Fault, mtSecant, "Secant: operasi bilangan real tak sah"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    main.boxes.clear();
    Prepare(c.run);
    // All cases share one engine, so this also shows that preparing a run wipes the reason left by
    // the case before.
    EXPECT_EQ(engine.LastStop.kind, StopKind::None);
    EXPECT_EQ(table.stopReason, "");
    Run();
    ASSERT_FALSE(engine.Pnl.Running);
    EXPECT_EQ(engine.LastStop.kind, c.kind);
    EXPECT_EQ(engine.LastStop.method, c.method);
    // The run's method decides the prefix: a Semua run puts the name of the ending method in
    // front, as in "Bagidua: ", while a single method goes without.
    const std::string text = StopReasonText(engine.LastStop, engine.Pnl.Method);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(table.stopReason, "Berhenti: " + text);
    const ConvergenceTrack* track = log.TrackOf(c.method);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->stop.kind, c.kind) << "the view's track of the method";
  }
}

// Berurutan: each method's own stop, told to the view as its method ends; the iteration
// table's line is not the sequence's.
TEST_F(StopTest, EachMethodOfTheSequenceHasItsReason) {
  Prepare({.method = mtBerurutan, .n = 3});
  Run();
  for (TMetode m : CombinedMethods()) {
    SCOPED_TRACE(MethodText(m));
    const ConvergenceTrack* track = log.TrackOf(m);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->stop.kind, StopKind::NReached);
    EXPECT_EQ(StopText(*track), "jumlah lelaran N = 3 tercapai");
    // The same stop gains the method's name once it is told for a Berurutan run.
    EXPECT_EQ(StopReasonText(track->stop, mtBerurutan),
              std::string(MethodText(m)) + ": jumlah lelaran N = 3 tercapai");
  }
  EXPECT_EQ(table.stopReason, "");
}

// In Semua only the method whose test ended the run has a reason.
TEST_F(StopTest, SemuaNamesOnlyTheMethodThatEndedIt) {
  Prepare({.method = mtSemua, .n = 2});
  Run();
  // Bagidua is the first of the combined methods, so its count of 2 ends the run and the other
  // five show the dash.
  for (TMetode m : CombinedMethods())
    EXPECT_EQ(StopText(*log.TrackOf(m)),
              m == mtBagidua ? "jumlah lelaran N = 2 tercapai" : "  -") << MethodText(m);
}

// A run paused during its step goes on after the resume; it has no reason until it ends.
TEST_F(StopTest, APauseIsNoStop) {
  Prepare({.n = 3});
  graph.onAnimation = [&] { engine.Pnl.Running = false; };
  Run(1);
  EXPECT_EQ(engine.LastStop.kind, StopKind::None);
  // Left in place, the callback would clear Running again at the next animation.
  graph.onAnimation = nullptr;
  Run();
  EXPECT_EQ(engine.LastStop.kind, StopKind::NReached);
  // r still ends at N = 3, so the pause has not cut the count short.
  EXPECT_EQ(engine.LastStop.r, 3);
}

TEST(StopNumber, SevenDecimalsOrAnExponentForWhatTheyWouldHide) {
  // 3.1e-9 in seven decimals would read 0.0000000, so it gets an exponent, while 1e-6 still shows
  // as 0.0000010 and a true zero stays in decimals. The huge value is written with many digits, so
  // 1.7e150 appears as 1.69999999999999991E+0150.
  const std::pair<double, const char*> cases[] = {
      {0, "0.0000000"},          {9.5e-6, "0.0000095"}, {1e-5, "0.0000100"},
      {3.5, "3.5000000"},        {1e-6, "0.0000010"},   {3.1e-9, "3.1E-09"},
      {-2.5e-12, "-2.5E-12"},    {1.7e150, "1.69999999999999991E+0150"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(StopNumber(v), text) << v;
}

}  // namespace
}  // namespace veldar::testing
