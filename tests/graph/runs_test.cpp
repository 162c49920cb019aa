// Whole runs of the six methods, prepared and stepped by the engine, drawn by the real window
// without pauses: every step's picture is built and the final result is shown.
#include <ostream>
#include <string>

#include "tests/graph/graph_fixture.h"
#include "tests/support/run_setup.h"

namespace veldar {
namespace {

struct RunCase {
  const char* name;
  TMetode method;
  double a0, b0, x0, xMinus1;
  const char* result;  // the name of the final approximation
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunTest : public GraphTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunTest, RunsToItsFinalResult) {
  const RunCase& c = GetParam();
  engine.SetPorts(nullptr, &form, nullptr, nullptr, nullptr);
  RunSetup run;
  run.method = c.method;
  run.a0 = c.a0;
  run.b0 = c.b0;
  run.x0 = c.x0;
  run.x_1 = c.xMinus1;
  FillRunObject(engine.Pnl, run);
  const TPNL& p = engine.Pnl;
  int frames = 0;
  form.SetFrameHook([&] { ++frames; });
  engine.PrepareRun();
  EXPECT_FALSE(Text(form.CommentPanel()).empty());  // the start picture explains itself
  engine.Mulai1Click();
  for (int step = 0; step < 60 && p.Running; ++step) engine.IdleStep();
  EXPECT_FALSE(p.Running);
  EXPECT_FALSE(p.ErrorStop);
  EXPECT_GT(frames, 20);
  EXPECT_EQ(Text(form.CaptionLabel(5)), c.result);
  EXPECT_EQ(form.CommentPanel()->text().toStdString().rfind("Hasil Akhir : hampiran akar ", 0),
            0u);
  // A repaint afterwards draws the kept picture again without fail.
  form.RepaintWindow();
  EXPECT_EQ(Pixel(300, 100), clWhite);
}

INSTANTIATE_TEST_SUITE_P(
    SixMethods, RunTest,
    ::testing::Values(RunCase{"Bagidua", mtBagidua, 0.5, 4, 3, 2.5, "c5"},
                      RunCase{"RegulaFalsi", mtRegulaFalsi, 0.5, 4, 3, 2.5, "c5"},
                      RunCase{"ModRegulaFalsi", mtModRegulaFalsi, 0.5, 4, 3, 2.5, "c5"},
                      RunCase{"LelaranLangsung", mtLelaranLangsung, 0.5, 4, 0, 2.5, "x6"},
                      RunCase{"NewtonRaphson", mtNewtonRaphson, 0.5, 4, 4, 2.5, "x6"},
                      RunCase{"Secant", mtSecant, 0.5, 4, 5, 4, "x6"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldar
