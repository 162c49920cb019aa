// Whole runs in the real windows, driven with keys and the mouse as a student drives them: F3,
// the method, function and start values typed into the parameter dialog, "&Terus", F9, a pause
// and a resume, the end of the run, reset, "Tutup Semua Jendela" and the dialog once more. Each
// run must give what `veldar --tabel` gives for the same options (its grids, its boxes in order,
// its final results) and the status bar the engine's own run records.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/statuspanel.h"
#include "catalogue/functions.h"
#include "graph/graph_form.h"
#include "setup/batch.h"
#include "setup/headless.h"
#include "setup/inputform.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"
#include "tests/app/support.h"
#include "tests/engine/fakes.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

using testing::Commands;
using testing::Control;
using testing::RecordingBoxes;
using testing::RunEventsUntil;
using testing::Type;
using testing::WhileModal;

// A start field of the dialog and the batch option that fills it for the method.
struct Start {
  const char* control;
  const char* option;
  const char* text;
};

struct RunCase {
  const char* name;
  const char* metode;       // as typed into the method box
  int fn;
  int gx;                   // 0: the method takes no g(x)
  std::vector<Start> starts;
  const char* n;            // the iteration count, or null for error bounds
  const char* e1;           // null: unchecked
  const char* e2;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// What `veldar --tabel` prints for the case: stdout, and its stderr lines.
struct BatchRun {
  std::string out;
  std::vector<std::string> err;
};

std::vector<std::string> BatchOptions(const RunCase& c) {
  std::vector<std::string> o = {"--metode", c.metode, "--fungsi", std::to_string(c.fn)};
  if (c.gx) o.insert(o.end(), {"--gx", std::to_string(c.gx)});
  for (const Start& s : c.starts) o.insert(o.end(), {s.option, s.text});
  if (c.n) o.insert(o.end(), {"--n", c.n});
  if (c.e1) o.insert(o.end(), {"--e1", c.e1});
  if (c.e2) o.insert(o.end(), {"--e2", c.e2});
  return o;
}

BatchRun Batch(const RunCase& c) {
  std::vector<std::string> args = {"veldar", "--tabel"};
  for (const std::string& o : BatchOptions(c)) args.push_back(o);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  RunBatch(static_cast<int>(argv.size()), argv.data(), out, err);
  return {out.str(), Lines(err.str())};
}

// The engine's run of the same options on recording windows: the status bar after the
// preparation and at the end.
struct EngineRun {
  std::string prepared[7];
  std::string ended[7];
  std::string kState;
  std::string methodCaption;
};

EngineRun RunOnTheEngine(const RunCase& c) {
  testing::RecordingMain main;
  testing::RecordingGraph graph;
  Engine engine;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  std::ostringstream err;
  PrepareTabelRun(engine, BatchOptions(c), err, [&engine] { engine.RunWindowsCreated(); });
  EngineRun r;
  for (int i = 1; i <= 6; ++i) r.prepared[i] = main.status[i];
  engine.Mulai1Click();
  while (engine.Pnl.Running) engine.IdleStep();
  for (int i = 1; i <= 6; ++i) r.ended[i] = main.status[i];
  r.kState = main.kState == "(unset)" ? "" : main.kState;
  r.methodCaption = main.methodCaption;
  return r;
}

class RunsEndToEndTest : public ::testing::TestWithParam<RunCase> {
 protected:
  RunsEndToEndTest() : form(&boxes, DataFolder(QStringLiteral(VELDAR_DATA_DIR))) {
    form.resize(1280, 800);
    form.show();
    Activate();
  }

  // The main window takes the keyboard, as a window manager gives it back when a dialog over
  // it closes (the offscreen platform leaves the closed dialog the active window).
  void Activate() {
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form, static_cast<Qt::Key>(key), modifiers);
  }

  // F3, then the case typed into the dialog and "&Terus" clicked.
  void ConfirmInTheDialog(const RunCase& c) {
    WhileModal(
        [&](QWidget& dialog) {
          ASSERT_EQ(&dialog, &form.InputForm());
          QComboBox* metode = Control<QComboBox>(dialog, "CBMetode");
          Type(metode, QString::fromLatin1(c.metode));
          QTest::keyClick(metode, Qt::Key_Tab);  // leaving the box lists the method's functions
          Type(Control<QComboBox>(dialog, "CBFungsi"), QString::fromLatin1(FunctionText(c.fn)));
          if (c.gx) Type(Control<QComboBox>(dialog, "CBGx"), QString::fromLatin1(GText(c.fn, c.gx)));
          for (const Start& s : c.starts) Type(Control<QWidget>(dialog, s.control), QString::fromLatin1(s.text));
          if (c.n) {
            Control<QRadioButton>(dialog, "RBIterate")->click();
            Type(Control<QSpinBox>(dialog, "SEnIterate"), QString::fromLatin1(c.n));
          } else {
            Control<QRadioButton>(dialog, "RBError")->click();
            for (auto [check, edit, text] : {std::tuple{"CBE1", "EE1", c.e1}, std::tuple{"CBE2", "EE2", c.e2}}) {
              if (text) Type(Control<QWidget>(dialog, edit), QString::fromLatin1(text));
            }
            // Unchecking a bound that the case leaves out; the other one stays checked.
            for (auto [check, text] : {std::pair{"CBE1", c.e1}, std::pair{"CBE2", c.e2}}) {
              auto* box = Control<QAbstractButton>(dialog, check);
              if (box->isChecked() != (text != nullptr)) QTest::mouseClick(box, Qt::LeftButton);
            }
          }
          QTest::mouseClick(Control<QAbstractButton>(dialog, "OKBtn"), Qt::LeftButton);
        },
        [&] { Key(Qt::Key_F3); });
    Activate();
    // The tests run without the animations' and the chart's pauses.
    if (TGraphForm* graph = form.Runs().Graph()) graph->SetZeroDelay(true);
    form.engine().Chart.ChartDelay = 0;
  }

  bool Ended() { return !form.engine().Pnl.Running && !form.InStep() && !form.Driver().StepDue(); }

  // The grids of the run as the table windows copy them ("Salin Tabel").
  std::string CopiedTables() {
    auto copy = [](GridView* view) {
      view->CopyTableAction()->trigger();
      return QGuiApplication::clipboard()->text().toStdString();
    };
    if (form.engine().Pnl.Method != mtBerurutan) return copy(form.Runs().Table()->SG);
    std::string out;
    TTable6Form* tables = form.Runs().Table6();
    for (int m = mtBagidua; m <= mtSecant; ++m) {
      out += tables->Caption(static_cast<TMetode>(m))->text().toStdString() + "\n";
      out += copy(tables->Grid(static_cast<TMetode>(m))) + "\n";
    }
    return out;
  }

  // From now on the comment panel is read at every box, to find the final results that the
  // batch line prints before the boxes that follow them.
  void ReadCommentsAtBoxes() {
    commentAtBox.resize(boxes.boxes.size());
    boxes.onShow = [this] {
      TGraphForm* graph = form.Runs().Graph();
      commentAtBox.push_back(graph && graph->isEnabled() ? graph->CommentPanel()->text() : QString());
    };
  }

  // The boxes shown, but the one at `skip`, as the batch line's stderr lines.
  std::vector<std::string> BoxLines(std::size_t skip = SIZE_MAX) const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < boxes.boxes.size(); ++i) {
      if (i == skip) continue;
      const QString& comment = i < commentAtBox.size() ? commentAtBox[i] : QString();
      if (comment.startsWith(QStringLiteral("Hasil Akhir")) &&
          (shown.empty() || shown.back() != "result: " + comment.toStdString()))
        shown.push_back("result: " + comment.toStdString());
      shown.push_back(std::string(BoxKindName(boxes.boxes[i].kind)) + ": " +
                      boxes.boxes[i].text.toStdString());
    }
    return shown;
  }

  std::vector<std::string> StatusTexts() {
    std::vector<std::string> out;
    for (const QLabel* label : form.Panel1->L) out.push_back(label->text().toStdString());
    return out;
  }

  RecordingBoxes boxes;
  TMainForm form;
  std::vector<QString> commentAtBox;
};

TEST_P(RunsEndToEndTest, ARunInTheWindowsIsTheBatchLinesRun) {
  const RunCase& c = GetParam();
  const BatchRun batch = Batch(c);
  const EngineRun reference = RunOnTheEngine(c);
  const TMetode method = [&] {
    TMetode m{};
    MethodFromText(c.metode, m);
    return m;
  }();
  const bool semua = method == mtSemua;

  // F3, the dialog, "&Terus": the run is prepared.
  ConfirmInTheDialog(c);
  ASSERT_EQ(form.OpenWindows(), 15);
  ASSERT_EQ(form.engine().Pnl.Method, method);
  EXPECT_EQ(Commands(form), semua ? "EEDDDEEDDEDEE" : "EEDDDEEDDEEEE") << "prepared";
  const std::size_t dialogBoxes = boxes.boxes.size();
  ReadCommentsAtBoxes();

  // F9; a pause with Ctrl+S once the first step has returned; the start button resumes.
  bool pausedBetweenSteps = false;
  std::string pausedCommands;
  QString pausedCaption;
  auto pause = [&] {
    pausedBetweenSteps = !form.InStep() && form.engine().RunningCounter() >= 1;
    Key(Qt::Key_S, Qt::ControlModifier);
    pausedCommands = Commands(form);
    pausedCaption = form.Hentikan1->text();
  };
  Key(Qt::Key_F9);
  EXPECT_EQ(Commands(form).substr(0, 5), "DDEDD") << "started";
  QTimer poll;  // looks in between the events of the run
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (form.InStep()) {
      form.WhenStepReturned(pause);  // inside the first step's animation
      poll.stop();
    } else if (form.engine().RunningCounter() >= 1) {
      pause();  // a Semua step has no animation
      poll.stop();
    }
  });
  poll.start(0);
  RunEventsUntil([&] { return !pausedCommands.empty() && Ended(); });
  ASSERT_FALSE(pausedCommands.empty()) << "the run ended before it could be paused";
  EXPECT_TRUE(pausedBetweenSteps);
  EXPECT_EQ(pausedCommands, semua ? "EEEEEEEDEEDEE" : "EEEEEEEDEEEEE") << "paused";
  EXPECT_EQ(pausedCaption, "La&njutkan");
  ASSERT_GT(boxes.boxes.size(), dialogBoxes);
  EXPECT_EQ(boxes.boxes.back().text, "Proses lelaran dihentikan");
  const std::size_t pauseBox = boxes.boxes.size() - 1;
  QTest::mouseClick(form.sbMulai, Qt::LeftButton);
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan") << "resumed";
  RunEventsUntil([&] { return Ended(); });
  ASSERT_TRUE(Ended());

  // The grids, the boxes in order and the final results, as the batch line has them.
  EXPECT_EQ(CopiedTables(), batch.out);
  EXPECT_EQ(BoxLines(pauseBox), batch.err);
  if (!semua) {
    std::string lastResult;
    for (const std::string& line : batch.err)
      if (line.rfind("result: ", 0) == 0) lastResult = line.substr(8);
    EXPECT_EQ(form.Runs().Graph()->CommentPanel()->text().toStdString(), lastResult);
  }

  // The status bar as the engine's run left it.
  EXPECT_EQ(StatusTexts(), std::vector<std::string>(reference.ended + 1, reference.ended + 7));
  EXPECT_EQ(form.Panel1->LKState->text().toStdString(), reference.kState);
  EXPECT_EQ(form.LMetode->text().toStdString(),
            reference.methodCaption.empty() ? MethodText(method) : reference.methodCaption);
  EXPECT_EQ(Commands(form), semua ? "EDDEEEDDEEDDD" : "EDDEEEDDEEEDD") << "finished";

  // Ctrl+R: prepared again from the start values.
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(form.engine().RunningCounter(), 0);
  EXPECT_EQ(Commands(form), semua ? "EEDDEEEDDEDEE" : "EEDDEEEDDEEEE") << "reset";
  if (method != mtBerurutan) {
    EXPECT_EQ(StatusTexts(), std::vector<std::string>(reference.prepared + 1, reference.prepared + 7));
  }

  // "&Tutup Semua Jendela" from the menu: no run window, no label, no command that needs one.
  Key(Qt::Key_V, Qt::AltModifier);
  QMenu* menu = form.EksekusiMetode1;
  RunEventsUntil([&] { return menu->isVisible(); });
  ASSERT_TRUE(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_T);
  RunEventsUntil([&] { return form.OpenWindows() == 0; });
  EXPECT_EQ(form.OpenWindows(), 0);
  EXPECT_EQ(StatusTexts(), std::vector<std::string>(6));
  EXPECT_TRUE(form.LMetode->text().isEmpty());
  EXPECT_TRUE(form.Panel1->LKState->text().isEmpty());
  EXPECT_EQ(Commands(form), "EDDDDDDDDDDDD") << "closed";

  // F3 again: the dialog shows the run's method; Enter confirms it and the windows come back.
  WhileModal(
      [&](QWidget& dialog) {
        EXPECT_EQ(Control<QComboBox>(dialog, "CBMetode")->currentText(),
                  QString::fromLatin1(MethodText(method)));
        QTest::keyClick(&dialog, Qt::Key_Return);
      },
      [&] { Key(Qt::Key_F3); });
  Activate();
  EXPECT_EQ(form.OpenWindows(), 15);
  EXPECT_EQ(form.engine().Pnl.Method, method);
  EXPECT_EQ(Commands(form), semua ? "EEDDDEEDDEDEE" : "EEDDDEEDDEEEE") << "reopened";
}

// A run refused by its initial interval, and one stopped by a fault in its first step: the
// boxes and the table the batch line has, and the commands of the aborted state.
class AbortedRunsTest : public RunsEndToEndTest {};

TEST_P(AbortedRunsTest, AnAbortedRunIsTheBatchLinesRun) {
  const RunCase& c = GetParam();
  const BatchRun batch = Batch(c);
  ReadCommentsAtBoxes();
  ConfirmInTheDialog(c);
  ASSERT_EQ(form.OpenWindows(), 15);
  if (form.Mulai1->isEnabled()) {
    Key(Qt::Key_F9);
    RunEventsUntil([&] { return Ended(); });
  }
  EXPECT_TRUE(form.engine().Pnl.ErrorStop || !form.Mulai1->isEnabled());
  EXPECT_EQ(BoxLines(), batch.err);
  EXPECT_EQ(CopiedTables(), batch.out);
  EXPECT_EQ(Commands(form).substr(0, 9), "EDDDEDDDD") << "aborted";
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan");
}

const RunCase kAbortedRuns[] = {
    {"RejectedInterval", "Bagidua", 1, 0, {{"Ea0", "--a0", "3.5"}, {"Eb0", "--b0", "4"}}, "6",
     nullptr, nullptr},
    {"FaultInTheFirstStep", "Newton-Raphson", 1, 0, {{"Ea0", "--x0", "0"}}, nullptr, nullptr,
     "0.0001"},
};

INSTANTIATE_TEST_SUITE_P(Runs, AbortedRunsTest, ::testing::ValuesIn(kAbortedRuns),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.name);
                         });

const RunCase kRuns[] = {
    {"Bagidua", "bagidua", 1, 0, {{"Ea0", "--a0", "4"}, {"Eb0", "--b0", "0.5"}}, "6", nullptr, nullptr},
    {"RegulaFalsi", "Regula Falsi", 1, 0, {{"Ea0", "--a0", "0.5"}, {"Eb0", "--b0", "4"}}, nullptr,
     nullptr, "0.00001"},
    {"ModRegulaFalsi", "Modifikasi Regula Falsi", 6, 0, {{"Ea0", "--a0", "1"}, {"Eb0", "--b0", "2"}},
     nullptr, "0.00001", "0.00001"},
    {"LelaranLangsung", "Lelaran Langsung", 1, 1, {{"Ea0", "--x0", "4"}}, "6", nullptr, nullptr},
    {"NewtonRaphson", "Newton-Raphson", 11, 0, {{"Ea0", "--x0", "1"}}, nullptr, nullptr, "0.000001"},
    {"Secant", "Secant", 1, 0, {{"Ea0", "--x_1", "0"}, {"Eb0", "--x0", "1"}}, "5", nullptr, nullptr},
    {"Berurutan", "Berurutan", 1, 1,
     {{"Ea0", "--a0", "0.5"}, {"Eb0", "--b0", "4"}, {"Ex_1", "--x_1", "2.5"}, {"Ex0", "--x0", "4"}},
     "4", nullptr, nullptr},
    {"Semua", "Semua", 5, 1,
     {{"Ea0", "--a0", "0"}, {"Eb0", "--b0", "1"}, {"Ex_1", "--x_1", "0"}, {"Ex0", "--x0", "1"}},
     "5", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Runs, RunsEndToEndTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace veldar
