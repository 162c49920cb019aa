// Whole runs of the six methods, prepared and stepped by the engine, drawn by the real window
// without pauses: every step's picture is built and the final result is shown.
#include <QImage>
#include <QLabel>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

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

// --- The same run twice in one session ---

// What the window shows at one moment: its back buffer, the window as rendered with its labels,
// and every text on it with its place.
struct Shown {
  QImage buffer;
  QImage window;
  std::string texts;
};

struct SessionRun {
  const char* name;
  RunSetup run;
};

// The runs of a session on x^2 - 2x - 3 (roots -1 and 3). The bisection's bracket becomes too
// narrow to show; Newton-Raphson from 0 ends at -1, far from where direct iteration ended. Semua
// comes last: it draws nothing in the graph window, which is inactive while it runs.
const SessionRun kSession[] = {
    {"Bagidua", {.method = mtBagidua}},
    {"RegulaFalsi", {.method = mtRegulaFalsi}},
    {"ModRegulaFalsi", {.method = mtModRegulaFalsi}},
    {"LelaranLangsung", {.method = mtLelaranLangsung, .x0 = 0, .gx = 1}},
    {"NewtonRaphson", {.method = mtNewtonRaphson, .x0 = 0}},
    {"Secant", {.method = mtSecant, .x0 = 5, .x_1 = 4}},
    {"Berurutan", {.method = mtBerurutan, .x0 = 5, .gx = 1}},
    {"Semua", {.method = mtSemua, .x0 = 5, .gx = 1}},
};

void PrintTo(const SessionRun& c, std::ostream* os) { *os << c.name; }

class SameRunTwiceTest : public GraphTest, public ::testing::WithParamInterface<SessionRun> {
 protected:
  SameRunTwiceTest() { engine.SetPorts(nullptr, &form, nullptr, nullptr, nullptr); }

  std::string Describe(const char* name, const QLabel* label) const {
    std::string out = name;
    if (!label->isVisible()) return out + " hidden\n";
    const QPoint at = label->pos();
    return out + " '" + Text(label) + "' at " + std::to_string(at.x()) + "," +
           std::to_string(at.y()) + "\n";
  }

  Shown Now() {
    QCoreApplication::processEvents();
    Shown s{Snapshot(), form.Picture(1), {}};
    for (std::uint8_t slot : {1, 2, 3, 5})
      s.texts += Describe(("L" + std::to_string(slot)).c_str(), form.CaptionLabel(slot));
    s.texts += Describe("note", form.Note());
    s.texts += "comment '" + Text(form.CommentPanel()) + "'\n";
    return s;
  }

  // Prepares the run as a confirmation does and runs it to its end, with what the window
  // showed after the preparation and after every step.
  std::vector<Shown> Run(const RunSetup& run) {
    FillRunObject(engine.Pnl, run);
    engine.PrepareRun();
    std::vector<Shown> shown{Now()};
    engine.Mulai1Click();
    for (int step = 0; step < 400 && engine.Pnl.Running; ++step) {
      engine.IdleStep();
      shown.push_back(Now());
    }
    EXPECT_FALSE(engine.Pnl.Running) << "the run ends";
    return shown;
  }
};

TEST_P(SameRunTwiceTest, DrawsTheSamePicturesAfterRunsOfOtherMethods) {
  const SessionRun& repeated = GetParam();
  const std::vector<Shown> first = Run(repeated.run);
  for (const SessionRun& other : kSession) Run(other.run);
  const std::vector<Shown> second = Run(repeated.run);
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i == 0 ? std::string("the start picture") : "after step " + std::to_string(i));
    EXPECT_EQ(second[i].texts, first[i].texts);
    EXPECT_TRUE(second[i].buffer == first[i].buffer) << "the back buffer differs";
    EXPECT_TRUE(second[i].window == first[i].window) << "the window as shown differs";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Session, SameRunTwiceTest, ::testing::ValuesIn(std::begin(kSession), std::end(kSession) - 1),
    [](const ::testing::TestParamInfo<SessionRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldar
