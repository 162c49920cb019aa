// The convergence log: what the row writers tell it in every mode, the function points, and
// the observed order of convergence of runs on x^2 - 2x - 3 (roots -1 and 3).
#include "engine/convergence.h"

#include <cmath>

#include "catalogue/guarded.h"
#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

class ConvergenceTest : public EngineTest {
 protected:
  ConvergenceLog log;
  ConvergenceTest() { engine.SetIterateObserver(&log); }

  const ConvergenceTrack& Track(TMetode m) const {
    const ConvergenceTrack* t = log.TrackOf(m);
    EXPECT_NE(t, nullptr) << MethodText(m);
    static const ConvergenceTrack none{mtBagidua};
    return t ? *t : none;
  }
};

// Every run ends at the root 3 or stops at exact round-off; N = 25 takes each into round-off.
struct OrderCase {
  RunSetup run;
  double p;
  // Newton: on this f the error obeys e' = e^2 / (4 + 2e) exactly, and a change lags its error
  // by one step; at the last three changes above round-off (0.049, 6.1e-4, 9.3e-8) both move p
  // by less than 0.006. Secant: p from three changes is the ratio of consecutive sums of
  // logarithms, which approaches the golden ratio 1.618 like ratios of Fibonacci numbers; six
  // steps in it is within 0.05. Bisection: the midpoints are exact binary fractions, each change
  // exactly half the one before, so p is exactly 1. Regula falsi and direct iteration: their
  // changes above 1e-14 |x| carry a round-off of at most 1.5 % each, which with ratios of 1/5
  // and 1/3 moves p by at most 0.04.
  double tolerance;
};

TEST_F(ConvergenceTest, ObservedOrderOfRuns) {
  const OrderCase cases[] = {
      {{.method = mtNewtonRaphson, .x0 = 5, .n = 25}, 2.0, 0.01},
      {{.method = mtSecant, .x0 = 5, .x_1 = 2.5, .n = 25}, 1.618, 0.1},
      {{.method = mtBagidua, .a0 = 0.5, .b0 = 4, .n = 25}, 1.0, 0.0},
      {{.method = mtRegulaFalsi, .a0 = 0.5, .b0 = 4, .n = 25}, 1.0, 0.05},
      {{.method = mtLelaranLangsung, .x0 = 5, .n = 25, .gx = 1}, 1.0, 0.05},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(MethodText(c.run.method));
    Prepare(c.run);
    Run();
    const std::optional<double> p = ObservedOrder(Track(c.run.method).changes);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, c.p, c.tolerance);
  }
}

TEST_F(ConvergenceTest, FunctionPointsOfFiveIterations) {
  const struct {
    TMetode method;
    int points;
  } cases[] = {
      {mtBagidua, 7},          // a0, b0 and five midpoints
      {mtRegulaFalsi, 7},      // a0, b0 and five chord points
      {mtModRegulaFalsi, 7},   // the halved end values are stored, not evaluated
      {mtLelaranLangsung, 5},  // g at x0 .. x4
      {mtNewtonRaphson, 5},    // f and f' at x0 .. x4
      {mtSecant, 6},           // f at x_-1, x0 .. x4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MethodText(c.method));
    Prepare({.method = c.method, .x0 = 5, .n = 5});
    Run();
    EXPECT_EQ(Track(c.method).Iterations(), 5);
    EXPECT_EQ(FunctionPoints(c.method, Track(c.method).Iterations()), c.points);
  }
  EXPECT_EQ(FunctionPoints(mtBagidua, 0), 0) << "no iteration, no point";
}

TEST_F(ConvergenceTest, ChangesAreThoseOfTheIterates) {
  Prepare({.method = mtBagidua, .a0 = 0.5, .b0 = 4, .n = 3});
  Run();
  // c0 = 2.25, c1 = 3.125, c2 = 2.6875: c0 has no change.
  const auto& changes = Track(mtBagidua).changes;
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].r, 1);
  EXPECT_EQ(changes[0].absolute, 0.875);
  EXPECT_EQ(changes[0].relative, 0.875 / 3.125);
  EXPECT_EQ(changes[1].x, 2.6875);

  // The secant's first row is x_-1; its second already has a change, |x0 - x_-1|.
  Prepare({.method = mtSecant, .x0 = 5, .x_1 = 2.5, .n = 1});
  ASSERT_EQ(Track(mtSecant).changes.size(), 1u);
  EXPECT_EQ(Track(mtSecant).changes[0].r, 0);
  EXPECT_EQ(Track(mtSecant).changes[0].absolute, 2.5);
}

// Semua tells each method's iterates under the method's own counter, so that they equal those
// of the method run alone (the secant's change at r = 0 is a row only a secant run has).
TEST_F(ConvergenceTest, SemuaTellsTheIteratesOfTheSingleRuns) {
  const RunSetup semua{.method = mtSemua, .x0 = 5, .n = 6, .gx = 1};
  Prepare(semua);
  Run();
  ASSERT_EQ(log.Tracks().size(), 6u);
  std::vector<ConvergenceTrack> together = log.Tracks();
  for (const ConvergenceTrack& t : together) {
    SCOPED_TRACE(MethodText(t.method));
    RunSetup alone = semua;
    alone.method = t.method;
    Prepare(alone);
    Run();
    std::vector<std::pair<int, double>> a, b;
    for (const IterateChange& c : t.changes) a.emplace_back(c.r, c.absolute);
    for (const IterateChange& c : Track(t.method).changes)
      if (c.r >= 1) b.emplace_back(c.r, c.absolute);
    EXPECT_EQ(a, b);
    EXPECT_EQ(t.Iterations(), Track(t.method).Iterations());
  }
}

TEST_F(ConvergenceTest, ConfirmationAndResetClearAHandOverDoesNot) {
  Prepare({.method = mtBerurutan, .x0 = 5, .gx = 1});
  Run();
  ASSERT_EQ(log.Tracks().size(), 6u);
  for (const ConvergenceTrack& t : log.Tracks()) {
    SCOPED_TRACE(MethodText(t.method));
    EXPECT_EQ(t.Iterations(), 6);
  }
  engine.PrepareRun();  // what the reset command does
  for (const ConvergenceTrack& t : log.Tracks()) EXPECT_TRUE(t.changes.empty());
  // A refused interval prepares nothing, but the old run is gone.
  Prepare({.method = mtNewtonRaphson, .x0 = 5});
  Run();
  Prepare({.method = mtBagidua, .a0 = 3.5, .b0 = 4});
  ASSERT_EQ(log.Tracks().size(), 1u);
  EXPECT_TRUE(log.Tracks()[0].changes.empty());
}

TEST_F(ConvergenceTest, RowsBeyondTheTablesRowsAreToldAsWell) {
  // 50 iterations, though the table's 50 rows hold only r = 0 .. 48 below the heading.
  Prepare({.method = mtBagidua, .stop = kbMutlak, .e1 = 1e-300});
  Run();
  EXPECT_EQ(engine.Bracket[mtBagidua].R, 50);
  EXPECT_EQ(Track(mtBagidua).Iterations(), 50);
  EXPECT_EQ(Track(mtBagidua).changes.back().r, 49);
}

IterateChange At(int r, double x, double e) { return {r, x, e, e / x}; }

TEST(ObservedOrder, UsesTheLastThreeChangesAboveRoundOff) {
  const struct {
    const char* what;
    std::vector<IterateChange> changes;
    std::optional<double> p;
  } cases[] = {
      {"two changes", {At(1, 3, 1e-1), At(2, 3, 1e-2)}, std::nullopt},
      {"quadratic, then zero and round-off",
       {At(1, 3, 1e-1), At(2, 3, 1e-2), At(3, 3, 1e-4), At(4, 3, 0), At(5, 3, 2e-14)},
       2.0},
      {"the threshold grows with |x|",
       {At(1, 1e3, 1e-2), At(2, 1e3, 1e-4), At(3, 1e3, 1e-8), At(4, 1e3, 5e-12)},
       2.0},
      {"a fault value is no change", {At(1, 3, 1e-1), At(2, 3, FaultValue), At(3, 3, 1e-2)},
       std::nullopt},
      {"equal changes give no order", {At(1, 3, 1e-2), At(2, 3, 1e-2), At(3, 3, 1e-3)},
       std::nullopt},
      {"a change that grows gives no order", {At(1, 3, 1e-2), At(2, 3, 1e-3), At(3, 3, 5e-3)},
       std::nullopt},
      {"an older change that grew is not among the last three",
       {At(1, 3, 1e-3), At(2, 3, 1e-1), At(3, 3, 1e-2), At(4, 3, 1e-4)},
       2.0},
      // Modified regula falsi on x^2 - 2x - 3 from [0.5, 4] at c4 and c5 (from three changes,
      // p = 0.232), and at c8 (0.086): each change smaller, but the rate slows.
      {"a slowing rate gives no order",
       {At(3, 3, 2.875e-2), At(4, 3, 1.278e-3), At(5, 3, 6.202e-4)},
       std::nullopt},
      {"nor does one slowing to round-off",
       {At(6, 3, 1.020e-7), At(7, 3, 3.163e-11), At(8, 3, 1.581e-11)},
       std::nullopt},
      {"a linear rate with round-off in its changes",
       {At(1, 3, 1e-2), At(2, 3, 2e-3), At(3, 3, 4.2e-4)},
       std::log(0.21) / std::log(0.2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> p = ObservedOrder(c.changes);
    ASSERT_EQ(p.has_value(), c.p.has_value());
    if (p) {
      EXPECT_NEAR(*p, *c.p, 1e-12);
    }
  }
}

// The tip names each change by its iterates: c for the bracketing methods, x for the others.
TEST_F(ConvergenceTest, TheOrdersTipNamesItsThreeChanges) {
  Prepare({.method = mtNewtonRaphson, .x0 = 5, .n = 25});
  Run();
  EXPECT_EQ(OrderTip(mtNewtonRaphson, Track(mtNewtonRaphson).changes),
            "p = ln(e3/e2) / ln(e2/e1) dari tiga perubahan terakhir di atas galat pembulatan:\n"
            "e1 = |x[3] - x[2]| = 4.9390e-02\n"
            "e2 = |x[4] - x[3]| = 6.0966e-04\n"
            "e3 = |x[5] - x[4]| = 9.2922e-08");
  Prepare({.method = mtBagidua, .n = 5});
  Run();
  EXPECT_EQ(OrderTip(mtBagidua, Track(mtBagidua).changes),
            "p = ln(e3/e2) / ln(e2/e1) dari tiga perubahan terakhir di atas galat pembulatan:\n"
            "e1 = |c[2] - c[1]| = 4.3750e-01\n"
            "e2 = |c[3] - c[2]| = 2.1875e-01\n"
            "e3 = |c[4] - c[3]| = 1.0938e-01");
  // Modified regula falsi after six iterations shows no order, and so no tip.
  Prepare({.method = mtModRegulaFalsi, .n = 6});
  Run();
  EXPECT_FALSE(ObservedOrder(Track(mtModRegulaFalsi).changes).has_value());
  EXPECT_EQ(OrderTip(mtModRegulaFalsi, Track(mtModRegulaFalsi).changes), "");
}

TEST(ObservedOrder, Texts) {
  EXPECT_EQ(OrderText(std::nullopt), "  -");
  EXPECT_EQ(OrderText(1.99996), "≈ 2.00");
  EXPECT_EQ(OrderText(1.6180), "≈ 1.62");
  EXPECT_EQ(ChangeName(mtModRegulaFalsi), "|c[r] - c[r-1]|");
  EXPECT_EQ(ChangeName(mtSecant), "|x[r] - x[r-1]|");
  EXPECT_EQ(ChangeText(9.2922294e-08), "9.2922e-08");
  EXPECT_EQ(ChangeText(0.0), "0.0000e+00");
  EXPECT_EQ(ChangeText(std::nullopt), "  -");
  EXPECT_FALSE(Plottable(0));
  EXPECT_FALSE(Plottable(FaultValue));
  EXPECT_FALSE(Plottable(std::nan("")));
  EXPECT_TRUE(Plottable(1e-300));
}

}  // namespace
}  // namespace veldar::testing
