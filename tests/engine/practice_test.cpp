// The exercise mode's questions: what the next step computes, found on a copy of the run, with
// the method's formula and this step's numbers as the hint; answers and their score.
#include "engine/practice.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/run_setup.h"

namespace veldar {
namespace {

void Steps(Engine& engine, int count) {
  engine.Mulai1Click();
  for (int i = 0; i < count; ++i) engine.IdleStep();
}

std::vector<std::string> Cells(const Engine& engine) {
  std::vector<std::string> cells;
  auto add = [&cells](const TextGrid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) cells.push_back(grid.Cell(c, r));
  };
  add(engine.Table.SG);
  for (const TextGrid& grid : engine.Table6.Grids) add(grid);
  return cells;
}

// A copy of a run goes on as the run itself: the same step on both writes the same rows and
// leaves the same records, in every mode and after any number of steps.
TEST(TakeRunFrom, TheCopyGoesOnAsTheRunItself) {
  for (TMetode m : {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi, mtLelaranLangsung, mtNewtonRaphson,
                    mtSecant, mtBerurutan, mtSemua}) {
    for (int before : {0, 1, 3, 6}) {
      SCOPED_TRACE(std::string(MethodText(m)) + " after " + std::to_string(before) + " steps");
      RunSetup setup;
      setup.method = m;
      setup.x0 = 4;
      setup.n = 4;
      Engine run;
      ConfirmRun(run, setup);
      Steps(run, before);
      if (!run.Pnl.Running) continue;
      Engine copy;
      ASSERT_TRUE(copy.TakeRunFrom(run));
      run.IdleStep();
      copy.IdleStep();
      EXPECT_EQ(Cells(copy), Cells(run));
      EXPECT_EQ(copy.Pnl.Running, run.Pnl.Running);
      EXPECT_EQ(copy.StepsTaken, run.StepsTaken);
      EXPECT_EQ(copy.SeqMethod, run.SeqMethod);
      EXPECT_EQ(copy.Chart.Values, run.Chart.Values);
      EXPECT_EQ(copy.LastStop.kind, run.LastStop.kind);
      for (TMetode k : CombinedMethods()) {
        EXPECT_EQ(copy.CounterOf(k), run.CounterOf(k)) << MethodText(k);
      }
    }
  }
}

struct QuestionCase {
  const char* what;
  RunSetup setup;
  int before;  // steps taken before the question
  const char* name;
  double value;
  const char* valueHint;
  bool asksHalf;
  bool keepsLeft;
};

RunSetup RunOf(TMetode m, double a0, double b0, double x0, double x_1, std::uint8_t gx = 1) {
  RunSetup s;
  s.method = m;
  s.a0 = a0;
  s.b0 = b0;
  s.x0 = x0;
  s.x_1 = x_1;
  s.gx = gx;
  return s;
}

TEST(NextPracticeQuestion, AsksForWhatTheNextStepComputes) {
  const QuestionCase cases[] = {
      {"bisection, c0", RunOf(mtBagidua, 0.5, 4, 3, 2.5), 0, "c0", 2.25,
       "c0 = (a0 + b0) / 2 = (0.50000 + 4.00000) / 2", true, false},
      {"bisection, c1", RunOf(mtBagidua, 0.5, 4, 3, 2.5), 1, "c1", 3.125,
       "c1 = (a1 + b1) / 2 = (2.25000 + 4.00000) / 2", true, true},
      {"regula falsi", RunOf(mtRegulaFalsi, 0.5, 4, 3, 2.5), 0, "c0", 2.0,
       "c0 = b0 - f(b0) (b0 - a0) / (f(b0) - f(a0)) = 4.00000 - (5.00000) (4.00000 - 0.50000) / "
       "((5.00000) - (-3.75000))",
       true, false},
      // The second chord goes through the stored value Fb = f(b1) / 2, not through f(b1).
      {"modified regula falsi, stored ends", RunOf(mtModRegulaFalsi, 0.5, 4, 3, 2.5), 1, "c1",
       4 - 2.5 * 2 / 5.5,
       "c1 = b1 - Fb (b1 - a1) / (Fb - Fa) = 4.00000 - (2.50000) (4.00000 - 2.00000) / "
       "((2.50000) - (-3.00000))",
       true, true},
      {"direct iteration", RunOf(mtLelaranLangsung, 0.5, 4, 4, 2.5), 0, "x1", std::sqrt(11.0),
       "x1 = g(x0) = AKAR(2x[r]+3) dengan x[r] = 4.00000", false, false},
      {"Newton-Raphson", RunOf(mtNewtonRaphson, 0.5, 4, 4, 2.5), 0, "x1", 4 - 5.0 / 6,
       "x1 = x0 - f(x0) / f'(x0) = 4.00000 - (5.00000) / (6.00000)", false, false},
      {"secant", RunOf(mtSecant, 0.5, 4, 2, 1), 0, "x1", 5,
       "x1 = x0 - f(x0) (x0 - x_1) / (f(x0) - f(x_1)) = 2.00000 - (-3.00000) (2.00000 - 1.00000) / "
       "((-3.00000) - (-4.00000))",
       false, false},
      // c0 = 3 is the root itself: the special case keeps no half.
      {"bisection at the root", RunOf(mtBagidua, 2, 4, 3, 2.5), 0, "c0", 3,
       "c0 = (a0 + b0) / 2 = (2.00000 + 4.00000) / 2", false, false},
      // Berurutan with N = 6: Bagidua's six steps, then Regula Falsi's first.
      {"Berurutan after the hand-over", RunOf(mtBerurutan, 0.5, 4, 4, 2.5), 6, "c0", 2.0,
       "c0 = b0 - f(b0) (b0 - a0) / (f(b0) - f(a0)) = 4.00000 - (5.00000) (4.00000 - 0.50000) / "
       "((5.00000) - (-3.75000))",
       true, false},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    ConfirmRun(engine, c.setup);
    Steps(engine, c.before);
    const std::vector<std::string> cells = Cells(engine);
    const std::uint32_t steps = engine.StepsTaken;
    const std::optional<PracticeQuestion> q = NextPracticeQuestion(engine);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->name, c.name);
    EXPECT_DOUBLE_EQ(q->value, c.value);
    EXPECT_EQ(q->valueHint, c.valueHint);
    EXPECT_EQ(q->asksHalf, c.asksHalf);
    if (c.asksHalf) {
      EXPECT_EQ(q->keepsLeft, c.keepsLeft);
    }
    EXPECT_EQ(q->decimals, 5);
    EXPECT_EQ(Cells(engine), cells) << "the run itself is as it was";
    EXPECT_EQ(engine.StepsTaken, steps);
    // The step then computes what was asked.
    engine.IdleStep();
    const double computed = IsBracketing(q->method) ? engine.BracketOf(q->method).C
                                                    : engine.PointOf(q->method).X;
    EXPECT_EQ(computed, q->value);
  }
}

TEST(NextPracticeQuestion, TheHalfHintShowsTheSigns) {
  Engine engine;
  ConfirmRun(engine, {});
  Steps(engine, 0);
  const std::optional<PracticeQuestion> q = NextPracticeQuestion(engine);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->halfHint,
            "f(a0) = -3.75000, f(c0) = -2.43750, f(b0) = 5.00000: akar ada di setengah selang yang "
            "ujung-ujungnya berlainan tanda");
  EXPECT_EQ(HalfAnswer(*q), "[c, b]");
  EXPECT_EQ(ValueAnswer(*q), "c0 = 2.25000");
}

TEST(NextPracticeQuestion, NoQuestionWithoutANewPoint) {
  struct Case {
    const char* what;
    RunSetup setup;
    bool running;
  };
  const Case cases[] = {
      {"the run is off", RunOf(mtBagidua, 0.5, 4, 3, 2.5), false},
      {"Semua draws no point", RunOf(mtSemua, 0.5, 4, 4, 2.5), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    ConfirmRun(engine, c.setup);
    engine.Pnl.Running = c.running;
    EXPECT_FALSE(NextPracticeQuestion(engine));
  }
  // A step that faults before its point: Newton at the flat x0 = 0 of x^10 - 1.
  RunSetup flat = RunOf(mtNewtonRaphson, 0.5, 4, 0, 2.5);
  flat.fn = 2;
  Engine engine;
  ConfirmRun(engine, flat);
  Steps(engine, 0);
  EXPECT_FALSE(NextPracticeQuestion(engine));
  EXPECT_FALSE(engine.Pnl.ErrorStop) << "the run itself has not faulted yet";
}

// Within half a unit of the table's last decimal: 3.125 is 3.12 or 3.13 with two decimals.
TEST(IsRightAnswer, WithinHalfAUnitOfTheLastDecimal) {
  PracticeQuestion q;
  q.value = 3.125;
  q.decimals = 2;
  for (double right : {3.12, 3.13, 3.125, 3.1299}) EXPECT_TRUE(IsRightAnswer(right, q)) << right;
  for (double wrong : {3.11, 3.14, 3.1, -3.125}) EXPECT_FALSE(IsRightAnswer(wrong, q)) << wrong;
  q.value = 2.25;
  q.decimals = 5;
  EXPECT_TRUE(IsRightAnswer(2.250004, q));
  EXPECT_FALSE(IsRightAnswer(2.250006, q));
}

TEST(PracticeScore, CountsFirstTriesByKindAndForgetsStepsTakenBack) {
  PracticeScore score;
  score.Record(1, PracticeKind::NewValue, true);
  score.Record(1, PracticeKind::Half, false);
  score.Record(2, PracticeKind::NewValue, false);
  score.Record(2, PracticeKind::Half, true);
  score.Record(3, PracticeKind::NewValue, true);
  EXPECT_EQ(score.Asked(PracticeKind::NewValue), 3);
  EXPECT_EQ(score.Right(PracticeKind::NewValue), 2);
  EXPECT_EQ(score.Asked(PracticeKind::Half), 2);
  EXPECT_EQ(score.Right(PracticeKind::Half), 1);
  score.DropFrom(2);
  EXPECT_EQ(score.Asked(PracticeKind::NewValue), 1);
  EXPECT_EQ(score.Asked(PracticeKind::Half), 1);
  // A step answered again counts once, as answered last.
  score.Record(1, PracticeKind::Half, true);
  EXPECT_EQ(score.Asked(PracticeKind::Half), 1);
  EXPECT_EQ(score.Right(PracticeKind::Half), 1);
}

}  // namespace
}  // namespace veldar
