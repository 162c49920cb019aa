// Every f, f' and g of a run goes through the run's equation: a run of an equation that is not
// the run object's catalogue function shows that equation's numbers and texts throughout.
#include "engine/equation.h"

#include "tests/engine/fakes.h"
#include "tests/support/equations.h"

namespace veldar::testing {
namespace {

class EquationTest : public EngineTest {
 protected:
  EquationTest() { engine.SetEquation(&root2); }
  ~EquationTest() override { engine.SetEquation(nullptr); }
  SquareRootOfTwo root2;
};

// The run object still names function 1, x^2 - 2x - 3, whose numbers differ everywhere.
TEST_F(EquationTest, EveryMethodRunsOnTheRunsEquation) {
  struct Case {
    TMetode method;
    RunSetup run;
    const char* lastX;  // the last row's iterate
  };
  const Case cases[] = {
      {mtBagidua, {.a0 = 1, .b0 = 2, .n = 20}, "   1.41421"},
      {mtRegulaFalsi, {.a0 = 1, .b0 = 2, .n = 20}, "   1.41421"},
      {mtModRegulaFalsi, {.a0 = 1, .b0 = 2, .n = 20}, "   1.41421"},
      {mtLelaranLangsung, {.x0 = 1, .n = 6}, "   1.41421"},
      {mtNewtonRaphson, {.x0 = 1, .n = 6}, "   1.41421"},
      {mtSecant, {.x0 = 2, .x_1 = 1, .n = 8}, "   1.41421"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MethodText(c.method));
    RunSetup run = c.run;
    run.method = c.method;
    Prepare(run);
    const int column = IsBracketing(c.method) ? 2 : 1;
    Run();
    EXPECT_FALSE(engine.Pnl.ErrorStop) << main.BoxTexts().back();
    EXPECT_EQ(Cell(column, engine.Table.SG.LastUsedRow()), c.lastX);
    EXPECT_EQ(graph.caption.substr(0, 12), "f(x) = x^2-2");
    EXPECT_EQ(graph.finalResult.substr(graph.finalResult.size() - 10), "    1.4142");
  }
}

TEST_F(EquationTest, CaptionsAndStatusLineComeFromIt) {
  Prepare({.method = mtLelaranLangsung, .x0 = 1});
  EXPECT_EQ(graph.caption, "f(x) = x^2-2 | g(x)=(x[r]+2/x[r])/2");
  EXPECT_EQ(main.status[2], "g(x0)=   1.50000");
  Prepare({.method = mtNewtonRaphson, .x0 = 1});
  EXPECT_EQ(main.status[2], "f(x0)=  -1.00000");
  Prepare({.method = mtSemua, .a0 = 1, .b0 = 2, .x0 = 1, .x_1 = 2});
  EXPECT_EQ(chart.calls.back(), "caption f(x) = x^2-2");
  EXPECT_EQ(engine.Mrf.FA, -1) << "the stored end values";
  EXPECT_EQ(engine.Mrf.FB, 2);
}

// A fault the equation reports goes to the engine, which stops the running run with its box.
TEST_F(EquationTest, ItsFaultsStopTheRun) {
  Prepare({.method = mtLelaranLangsung, .x0 = 0});
  Run();
  EXPECT_TRUE(engine.Pnl.ErrorStop);
  EXPECT_EQ(main.BoxTexts().back(), " Pembagian dengan bilangan nol. Proses dihentikan !");
  EXPECT_EQ(engine.LastStop.kind, StopKind::Fault);
}

TEST_F(EquationTest, WithoutItTheCatalogueIsBack) {
  engine.SetEquation(nullptr);
  EXPECT_EQ(engine.EvalF(1, false), -4);
  EXPECT_EQ(engine.RunEquation().FText(), "x^2-2x-3");
  engine.Pnl.FunctionNo = 5;
  EXPECT_EQ(engine.RunEquation().FText(), "e^x-3x") << "it follows the run object";
}

}  // namespace
}  // namespace veldar::testing
