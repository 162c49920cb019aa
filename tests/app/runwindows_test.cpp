// The run windows in the real main window: created once and looked after by one owner, closed
// by their close boxes into minimised windows, and freed only by "Tutup Semua Jendela", also
// when that or an exit is chosen inside an animation frame.
#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/statuspanel.h"
#include "app/stepdriver.h"
#include "forms/zoom.h"
#include "graph/graph_form.h"
#include "setup/optionform.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"
#include "tests/app/support.h"

namespace veldar {
namespace {

using testing::Commands;
using testing::RecordingBoxes;
using testing::RunEventsUntil;

// A bisection run of the defaults in the real main window, prepared as a confirmation prepares it.
class RunWindowsTest : public testing::RunInMainWindowTest {};

constexpr RunWindow kKinds[] = {rwGraph, rwTable, rwTable6, rwChart};

const char* KindName(RunWindow kind) {
  switch (kind) {
    case rwGraph: return "graph";
    case rwTable: return "table";
    case rwTable6: return "table6";
    case rwChart: return "chart";
  }
  return "";
}

TEST_F(RunWindowsTest, TheRegistryCreatesTheWindowsOnceAndAttachesThem) {
  EXPECT_EQ(form.OpenWindows(), 15);
  TGraphForm* first = graph();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(form.Runs().Table(), nullptr);
  ASSERT_NE(form.Runs().Table6(), nullptr);
  ASSERT_NE(form.Runs().Chart(), nullptr);
  EXPECT_EQ(&form.engine().Graph(), static_cast<GraphPort*>(first));
  EXPECT_EQ(form.Runs().Frame(rwGraph)->size(), QSize(600, 400));
  // Windows of a fixed size sit in frames that hold them.
  for (RunWindow kind : {rwTable6, rwChart}) {
    SCOPED_TRACE(KindName(kind));
    QMdiSubWindow* frame = form.Runs().Frame(kind);
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(frame->size(), frame->widget()->size().grownBy(frame->contentsMargins()));
    frame->resize(900, 700);
    EXPECT_EQ(frame->size(), frame->widget()->size().grownBy(frame->contentsMargins()));
  }
  // In the order the windows were created: table, graph, chart, comparison tables, and the
  // convergence view, hidden until it is asked for.
  QList<QMdiSubWindow*> created;
  for (RunWindow kind : {rwTable, rwGraph, rwChart, rwTable6}) created << form.Runs().Frame(kind);
  created << form.Runs().ConvergenceFrame();
  EXPECT_EQ(form.ClientArea()->subWindowList(QMdiArea::CreationOrder), created);
  EXPECT_FALSE(form.Runs().ConvergenceFrame()->isVisible());
  EXPECT_EQ(&form.engine().Iterates(),
            static_cast<IterateObserver*>(form.Runs().Convergence()));
  form.CreateRunWindows();
  EXPECT_EQ(graph(), first) << "a later confirmation reuses the windows";
  EXPECT_EQ(form.ClientArea()->subWindowList().size(), 5);
}

// By RunWindow: graph, table, table6, chart.
const char* const kIdleCaptions[kRunWindowCount] = {"fungsi f(x) = ..", "Tabel Lelaran",
                                                    "Tabel Perbandingan", "Kemangkusan antar Metode"};

struct ModeLooks {
  TMetode method;
  bool live[kRunWindowCount];  // by RunWindow: graph, table, table6, chart
};

// Each confirmation makes every window live or idle by the run's mode; an idle window is
// disabled and minimised under its own name.
TEST_F(RunWindowsTest, TheModeGivesEachWindowItsLook) {
  const ModeLooks modes[] = {
      {mtSemua, {false, true, false, true}},
      {mtBerurutan, {true, false, true, false}},
      {mtSecant, {true, true, false, false}},
  };
  for (const ModeLooks& mode : modes) {
    form.engine().Pnl.Method = mode.method;
    form.CreateRunWindows();
    QApplication::processEvents();
    for (RunWindow kind : kKinds) {
      SCOPED_TRACE(std::string(KindName(kind)) + " in mode " + std::to_string(mode.method));
      QMdiSubWindow* frame = form.Runs().Frame(kind);
      EXPECT_EQ(frame->isEnabled(), mode.live[kind]);
      if (!mode.live[kind]) {
        EXPECT_TRUE(frame->isMinimized());
        EXPECT_EQ(frame->windowTitle(), kIdleCaptions[kind]) << "the minimised window says what it is";
      }
    }
    EXPECT_EQ(form.Runs().Frame(rwTable)->windowTitle(), "Tabel Lelaran");
    EXPECT_EQ(form.Runs().Frame(rwTable6)->windowTitle(), "Tabel Perbandingan");
    if (mode.live[rwGraph]) {
      EXPECT_FALSE(form.Runs().Frame(rwGraph)->isMinimized());
    }
    if (mode.live[rwChart]) {
      EXPECT_FALSE(form.Runs().Frame(rwChart)->isMinimized());
    }
  }
}

// Every run window's close box minimises it and frees nothing, at rest and while a step
// animates in it; the run goes on.
TEST_F(RunWindowsTest, TheCloseBoxMinimisesAtRest) {
  for (RunWindow kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    QPointer<RunWindowFrame> frame = form.Runs().Frame(kind);
    ASSERT_FALSE(frame.isNull());
    frame->showNormal();
    QApplication::processEvents();
    frame->close();
    QApplication::processEvents();
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_EQ(form.OpenWindows(), 15);
    EXPECT_EQ(form.ClientArea()->subWindowList().size(), 5);
  }
}

// The title bar's close box, in the frame's own pixels.
QPoint CloseBoxOf(const QMdiSubWindow& frame) {
  QStyleOptionTitleBar bar;
  bar.initFrom(&frame);
  bar.subControls = QStyle::SC_All;
  bar.titleBarFlags = frame.windowFlags();
  bar.titleBarState = frame.windowState();
  bar.rect = QRect(0, 0, frame.width(),
                   frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame));
  return frame.style()
      ->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, &frame)
      .center();
}

// The graph window's title is clicked (it becomes active), the mouse jumps onto the close box in
// one move, as moves merged while a step animates arrive, and the close box is clicked once:
// the window minimises, at rest and inside an animation frame.
TEST_F(RunWindowsTest, TheCloseBoxTakesTheFirstClickAfterTheTitleWasClicked) {
  for (bool inStep : {false, true}) {
    SCOPED_TRACE(inStep ? "inside an animation frame" : "at rest");
    QPointer<RunWindowFrame> frame = form.Runs().Frame(rwGraph);
    frame->showNormal();
    QApplication::processEvents();
    ASSERT_FALSE(frame->isMinimized());
    bool minimised = false;
    auto clicks = [&] {
      const QPoint title(frame->width() / 2, CloseBoxOf(*frame).y());
      QTest::mouseMove(frame, title);
      QTest::mouseClick(frame, Qt::LeftButton, {}, title);
      QTest::mouseMove(frame, CloseBoxOf(*frame));
      QTest::mouseClick(frame, Qt::LeftButton, {}, CloseBoxOf(*frame));
      minimised = frame->isMinimized();
    };
    if (inStep) {
      framed = false;
      StartWithinFrame(clicks);
      RunEventsUntil([&] { return framed; });
      ASSERT_TRUE(framed);
      form.engine().Pnl.Running = false;
      RunEventsUntil([&] { return !form.InStep(); });
    } else {
      clicks();
    }
    EXPECT_TRUE(minimised);
    EXPECT_EQ(form.OpenWindows(), 15);
  }
}

// "Grafik Konvergensi" brings the view to the front; its close box hides it, and the run it
// follows goes on into it.
TEST_F(RunWindowsTest, TheConvergenceViewOpensFromTheMenuAndClosingHidesIt) {
  QMdiSubWindow* frame = form.Runs().ConvergenceFrame();
  form.activateWindow();
  QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_EQ(form.ClientArea()->activeSubWindow(), frame);

  frame->close();
  QApplication::processEvents();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_EQ(form.ClientArea()->subWindowList().size(), 5);
  form.Mulai1Click();
  RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  const TConvergenceForm& view = *form.Runs().Convergence();
  EXPECT_EQ(view.Log().Tracks().at(0).Iterations(), 6);
  EXPECT_EQ(view.Series(TConvergenceForm::tabAbsolute, mtBagidua)->count(), 5);

  form.GrafikKonvergensiClick();
  QApplication::processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(form.ClientArea()->activeSubWindow(), frame);
}

// During a running Berurutan run the close box is clicked inside an animation frame of a step,
// during a Semua run (no animations) between two steps. The window minimises and stays so, and
// the run goes on.
TEST_F(RunWindowsTest, TheCloseBoxMinimisesDuringARun) {
  for (TMetode mode : {mtBerurutan, mtSemua}) {
    for (RunWindow kind : kKinds) {
      SCOPED_TRACE(std::string(KindName(kind)) + " in mode " + std::to_string(mode));
      Engine& engine = form.engine();
      engine.Pnl.Method = mode;
      engine.Pnl.GChoice = 1;
      form.CreateRunWindows();
      engine.PrepareRun();
      engine.Chart.ChartDelay = 0;
      QPointer<RunWindowFrame> frame = form.Runs().Frame(kind);
      frame->showNormal();
      QApplication::processEvents();

      bool minimisedInRun = false;
      int counterAtClose = -1;
      auto close = [&] {
        frame->close();
        minimisedInRun = frame->isMinimized() && engine.Pnl.Running;
        counterAtClose = engine.RunningCounter();
      };
      framed = false;
      if (mode == mtBerurutan) {
        StartWithinFrame(close);
      } else {
        form.Mulai1Click();
        QTimer::singleShot(0, &form, [&] {
          framed = true;
          close();
        });
      }
      RunEventsUntil([&] {
        return framed && !form.InStep() && engine.RunningCounter() > counterAtClose + 1;
      });
      ASSERT_FALSE(frame.isNull());
      EXPECT_TRUE(minimisedInRun);
      EXPECT_TRUE(frame->isMinimized());
      EXPECT_GT(engine.RunningCounter(), counterAtClose + 1) << "the run goes on";
      engine.Pnl.Running = false;
      RunEventsUntil([&] { return !form.InStep(); });
    }
  }
}

// The end of a Berurutan run shows the six filled tables, in the main window as the run
// windows are there.
TEST_F(RunWindowsTest, ABerurutanRunEndsWithTheComparisonTablesShown) {
  Engine& engine = form.engine();
  engine.Pnl.Method = mtBerurutan;
  engine.Pnl.GChoice = 1;
  engine.Pnl.N = 2;
  form.CreateRunWindows();
  engine.PrepareRun();
  QApplication::processEvents();
  QMdiSubWindow* table6 = form.Runs().Frame(rwTable6);
  ASSERT_TRUE(table6->isMinimized()) << "the run starts with the tables minimised";
  form.Mulai1Click();
  RunEventsUntil([&] { return engine.Pnl.Running == false && !form.InStep() && boxes.boxes.size() >= 6; });
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.back().text, "Proses lelaran selesai !");
  EXPECT_TRUE(table6->isVisible());
  EXPECT_FALSE(table6->isMinimized());
}

// A format set during the program run lasts as long as the table window: created again, it
// starts with width 10 and 5 decimals.
TEST_F(RunWindowsTest, ARecreatedTableIsBackToTheDefaultFormat) {
  Engine& engine = form.engine();
  engine.Table.NumberWidth = 12;
  engine.Table.NumberDecimals = 3;
  engine.PrepareRun();
  ASSERT_EQ(form.Runs().Table()->SG->columnWidth(0), 120);
  form.Mulai1Click();
  form.Hentikan1Click();  // paused: "Tutup Semua Jendela" is available
  form.TutupJendelaClick();
  ASSERT_EQ(form.OpenWindows(), 0);
  form.CreateRunWindows();
  engine.PrepareRun();
  EXPECT_EQ(engine.Table.NumberWidth, 10);
  EXPECT_EQ(engine.Table.NumberDecimals, 5);
  EXPECT_EQ(form.Runs().Table()->SG->columnWidth(0), 100);
  EXPECT_EQ(form.Runs().Table()->SG->FirstColumnWidth(), 100);
}

// "&Format Angka" opens the main window's options dialog.
TEST_F(RunWindowsTest, FormatAngkaOpensTheOptionsDialog) {
  bool optionsShown = false;
  QTimer::singleShot(0, &form, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    optionsShown = modal && modal == &form.OptionForm();
    if (modal) modal->close();
  });
  form.Runs().Table()->FormatAngka->click();
  EXPECT_TRUE(optionsShown);
}

// Chosen inside an animation frame, the commands that free or reset the run wait for the step;
// then the windows go, the step never touched them freed, and the reset that was queued behind
// "Tutup Semua Jendela" finds its command gone.
TEST_F(RunWindowsTest, CommandsChosenInsideAFrameThatFreeTheRunWaitForTheStep) {
  QPointer<TGraphForm> window = graph();
  bool freedInsideStep = true;
  StartWithinFrame([&] {
    form.Hentikan1Click();  // the pause makes "Tutup Semua Jendela" available
    form.TutupJendelaClick();
    form.Reset1Click();
    QApplication::processEvents();
    freedInsideStep = window.isNull() || form.OpenWindows() != 15;
  });
  RunEventsUntil([&] { return framed && !form.InStep() && window.isNull(); });
  EXPECT_FALSE(freedInsideStep);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(form.OpenWindows(), 0);
  EXPECT_FALSE(form.engine().Pnl.Running);
  EXPECT_TRUE(form.parameter->isEnabled());
  EXPECT_FALSE(form.Mulai1->isEnabled());
  EXPECT_FALSE(form.Hentikan1->isEnabled()) << "nothing can resume into freed windows";
  EXPECT_FALSE(form.Reset1->isEnabled());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Proses lelaran dihentikan");
}

// A pause and a resume inside a frame start no second step inside the first; the resumed run
// goes on with the next step once the first has returned.
TEST_F(RunWindowsTest, ResumeInsideAFrameStartsNoSecondStepInsideIt) {
  const std::uint8_t& r = form.engine().Bracket[mtBagidua].R;
  int before = -1, after = -1;
  StartWithinFrame([&] {
    before = r;
    form.Hentikan1Click();
    form.Hentikan1Click();
    for (int i = 0; i < 20; ++i) QTest::qWait(1);
    after = r;
  });
  RunEventsUntil([&] { return framed && r >= 2; });
  EXPECT_EQ(after, before);
  EXPECT_GE(r, 2);
  form.engine().Pnl.Running = false;
}

// --- One step at a time ---

struct SingleStepExpect {
  TMetode method;         // the method whose step runs
  int counter;            // its counter afterwards
  const char* commands;   // par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL
  const char* caption;    // of Hentikan1
  const char* box;        // the box the step showed; none when null
};

struct SingleStepCase {
  const char* what;
  TMetode mode;
  std::vector<SingleStepExpect> steps;
};

// Paused as the pause leaves it, with the scale boxes of a visualised run or of Semua; the
// finished states likewise.
constexpr const char* kPausedStates = "EEEEEEEDEEEEE";
constexpr const char* kPausedSemua = "EEEEEEEDEEDEE";
constexpr const char* kFinishedStates = "EDDEEEDDEEEDD";
constexpr const char* kFinishedSemua = "EDDEEEDDEEDDD";

// Each single step, by menu item and by button in turn, runs exactly one step and leaves the
// run paused without the pause's box; nothing runs on until the next command. In Berurutan the
// step that ends a method shows the hand-over box and pauses at the next method's start. The
// step that ends the run leaves the finished states. Runs of two iterations.
TEST_F(RunWindowsTest, ASingleStepRunsOneStepAndPausesInEveryMode) {
  const SingleStepCase cases[] = {
      {"single method",
       mtBagidua,
       {{mtBagidua, 1, kPausedStates, "La&njutkan", nullptr},
        {mtBagidua, 2, kFinishedStates, "He&ntikan", "Proses lelaran selesai !"}}},
      {"Berurutan across a hand-over",
       mtBerurutan,
       {{mtBagidua, 1, kPausedStates, "La&njutkan", nullptr},
        {mtRegulaFalsi, 0, kPausedStates, "La&njutkan",
         "Lelaran Metode Bagidua Selesai, dilanjutkan dengan Metode Regula Falsi."},
        {mtRegulaFalsi, 1, kPausedStates, "La&njutkan", nullptr}}},
      {"Semua",
       mtSemua,
       {{mtSemua, 1, kPausedSemua, "La&njutkan", nullptr},
        {mtSemua, 2, kFinishedSemua, "He&ntikan", nullptr}}},
  };
  for (const SingleStepCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine& engine = form.engine();
    engine.Pnl.Method = c.mode;
    engine.Pnl.GChoice = 1;
    engine.Pnl.N = 2;
    form.CreateRunWindows();
    engine.PrepareRun();
    engine.Chart.ChartDelay = 0;
    graph()->SetZeroDelay(true);
    QApplication::processEvents();
    boxes.boxes.clear();
    int n = 0;
    for (const SingleStepExpect& e : c.steps) {
      SCOPED_TRACE("step " + std::to_string(++n));
      const TextGrid& grid =
          c.mode == mtBerurutan ? engine.Table6.Grids[e.method] : engine.Table.SG;
      const int rowsBefore = grid.LastUsedRow();
      const std::size_t boxesBefore = boxes.boxes.size();
      if (n % 2 == 1) {
        form.Langkah1->trigger();
      } else {
        form.sbLangkah->click();
      }
      EXPECT_TRUE(engine.Pnl.Running) << "the step is due, not run inside the command";
      RunEventsUntil([&] {
        return !engine.Pnl.Running && !form.InStep() && !form.Driver().StepDue();
      });
      for (int i = 0; i < 20; ++i) QTest::qWait(1);  // nothing runs on
      EXPECT_FALSE(engine.Pnl.Running);
      EXPECT_EQ(engine.CurrentMethod(), e.method);
      EXPECT_EQ(engine.RunningCounter(), e.counter);
      if (e.counter > 0) {
        EXPECT_EQ(grid.LastUsedRow(), rowsBefore + 1) << "one row per step";
      }
      EXPECT_EQ(Commands(form), e.commands);
      EXPECT_EQ(form.Hentikan1->text().toStdString(), e.caption);
      ASSERT_EQ(boxes.boxes.size(), boxesBefore + (e.box ? 1 : 0));
      if (e.box) {
        EXPECT_EQ(boxes.boxes.back().text.toStdString(), e.box);
      }
    }
  }
}

// Paused inside a frame and asked for a single step there, the run finishes the step in
// progress without a second one inside it, then makes exactly one more step and pauses.
TEST_F(RunWindowsTest, ASingleStepAskedForInsideAFrameFollowsTheStep) {
  const std::uint8_t& r = form.engine().Bracket[mtBagidua].R;
  int before = -1, after = -1;
  StartWithinFrame([&] {
    before = r;
    form.Hentikan1Click();
    form.Langkah1Click();
    for (int i = 0; i < 20; ++i) QTest::qWait(1);
    after = r;
  });
  RunEventsUntil([&] { return framed && r >= 2 && !form.engine().Pnl.Running && !form.InStep(); });
  for (int i = 0; i < 20; ++i) QTest::qWait(1);
  EXPECT_EQ(after, before);
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(form.engine().Pnl.Running);
  EXPECT_EQ(Commands(form), kPausedStates);
  EXPECT_EQ(form.Hentikan1->text(), "La&njutkan");
  ASSERT_EQ(boxes.boxes.size(), 1u) << "only the pause shows its box";
  EXPECT_EQ(boxes.boxes[0].text, "Proses lelaran dihentikan");
}

// --- Projector view ---

// Logical pixels at which two buffers differ; all of them when their sizes differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
    return a.width() * a.height();
  int differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
  }
  return differ;
}

// The projector view switched on, and off, inside an animation frame of a single step: after
// the step the picture is the one the same step draws from a fresh start with the view already
// switched, every XOR figure of the frame erased where it was drawn. A Newton-Raphson step
// keeps all it draws, so its picture also equals a rebuild of the window; a bisection step's
// tick at c is drawn but never redrawn, so only the fresh run can be its measure. The frame is
// the logical size times the factor, twice on a large screen and less on a laptop's; the
// logical size stays 600 x 400.
TEST_F(RunWindowsTest, TheProjectorViewSwitchedInsideAFrameLeavesAFreshPicture) {
 for (const QSize screen : {QSize(2560, 1600), QSize(1366, 768)}) {
  SCOPED_TRACE(screen.width());
  OnAScreenOf(screen);
  Engine& engine = form.engine();
  // A fresh start of the run in the view given, then one single step; true: the view switches
  // inside the step's first animation frame.
  auto step = [&](bool projector, bool switchInFrame) {
    if (form.TampilanProyektor->isChecked() != projector) form.TampilanProyektor->trigger();
    engine.PrepareRun();
    QApplication::processEvents();
    bool switched = false;
    graph()->SetFrameHook([&] {
      if (!switchInFrame || switched) return;
      switched = true;
      form.TampilanProyektor->trigger();
    });
    form.Langkah1->trigger();
    RunEventsUntil([&] {
      return !engine.Pnl.Running && !form.InStep() && !form.Driver().StepDue();
    });
    EXPECT_EQ(switched, switchInFrame);
    graph()->SetFrameHook({});
    QApplication::processEvents();
    return graph()->Buffer().copy();
  };
  for (const TMetode method : {mtBagidua, mtNewtonRaphson}) {
    engine.Pnl.Method = method;
    form.CreateRunWindows();
    for (const bool on : {true, false}) {
      SCOPED_TRACE(std::to_string(method) + (on ? " on" : " off"));
      const QImage fresh = step(on, false);
      const QImage after = step(!on, true);
      ASSERT_EQ(form.TampilanProyektor->isChecked(), on);
      EXPECT_EQ(engine.RunningCounter(), 1);
      const double factor = form.ProjectorFactor();
      if (screen.width() > 2000) {
        EXPECT_EQ(factor, 2);
      } else {
        EXPECT_LT(factor, 2);
      }
      EXPECT_EQ(after.devicePixelRatio(), on ? factor : 1);
      EXPECT_EQ(DifferingPixels(after, fresh), 0) << "against the fresh run";
      if (method == mtNewtonRaphson) {
        graph()->RepaintWindow();
        EXPECT_EQ(DifferingPixels(after, graph()->Buffer()), 0) << "against a rebuild";
      }
      EXPECT_EQ(form.Runs().Frame(rwGraph)->size(),
                on ? Scaled(QSize(600, 400), factor) : QSize(600, 400));
      EXPECT_EQ(graph()->Width(), 600);
      EXPECT_EQ(graph()->Height(), 400);
    }
  }
 }
}

// The tables, the charts and the status bar at twice their size in the projector view, and as
// before once it is off again. The tool bar grows to hold the method name.
TEST_F(RunWindowsTest, TheProjectorViewDoublesTheTablesAndTheStatusBar) {
  OnAScreenOf({2560, 1600});
  form.SetMethodCaption("Bagidua");
  form.SetStatus(1, "a0 =    0.50000");
  TTableForm& table = *form.Runs().Table();
  TTable6Form& table6 = *form.Runs().Table6();
  StatusPanel& status = *form.Panel1;
  const std::pair<const char*, std::function<int()>> sizes[] = {
      {"table font", [&] { return table.SG->font().pixelSize(); }},
      {"table row height", [&] { return table.SG->verticalHeader()->defaultSectionSize(); }},
      {"table heading height", [&] { return table.SG->horizontalHeader()->height(); }},
      {"table column width", [&] { return table.SG->horizontalHeader()->defaultSectionSize(); }},
      {"table first column", [&] { return table.SG->FirstColumnWidth(); }},
      {"table button", [&] { return table.FormatAngka->width(); }},
      {"table6 width", [&] { return table6.width(); }},
      {"table6 grid top", [&] { return table6.SGRF->y(); }},
      {"table6 grid width", [&] { return table6.SGNR->width(); }},
      {"table6 first column", [&] { return table6.SGB2->FirstColumnWidth(); }},
      {"table6 caption font", [&] { return table6.LB2->font().pixelSize(); }},
      {"chart width", [&] { return form.Runs().Chart()->width(); }},
      {"chart view height", [&] { return form.Runs().Chart()->ChartFX->height(); }},
      {"status height", [&] { return status.height(); }},
      {"L1 font", [&] { return status.L[0]->font().pixelSize(); }},
      {"L1 height", [&] { return status.L[0]->height(); }},
      {"L4 left", [&] { return status.L[3]->x(); }},
      {"L6 left", [&] { return status.L[5]->x(); }},
      {"LKState left", [&] { return status.LKState->x(); }},
      {"Bevel3 left", [&] { return status.Bevel3->x(); }},
      {"LMetode font", [&] { return form.LMetode->font().pixelSize(); }},
      {"LMetode height", [&] { return form.LMetode->height(); }},
      {"graph comment height", [&] { return graph()->CommentPanel()->height(); }},
      {"convergence summary font",
       [&] { return form.Runs().Convergence()->Summary->font().pixelSize(); }},
      {"convergence chart least width", [&] {
         return form.Runs().Convergence()->View(TConvergenceForm::tabAbsolute)->minimumWidth();
       }},
  };
  std::vector<int> normal;
  for (const auto& [what, size] : sizes) normal.push_back(size());
  form.TampilanProyektor->trigger();
  QApplication::processEvents();
  for (std::size_t i = 0; i < normal.size(); ++i) {
    EXPECT_EQ(sizes[i].second(), 2 * normal[i]) << sizes[i].first;
  }
  EXPECT_EQ(form.Panel2->height(), 60);
  EXPECT_EQ(form.LMetode->geometry().right() + 1, form.Panel2->width() - 10);
  EXPECT_GT(status.L[0]->width(), 0);
  // The table's size limits double: at least 800 x 400.
  RunWindowFrame* tableFrame = form.Runs().Frame(rwTable);
  tableFrame->showNormal();
  QApplication::processEvents();
  tableFrame->resize(500, 300);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(tableFrame->size(), QSize(800, 400));
  // The windows of fixed size, minimised since they were made, hold their new size in frames
  // that hold them once normal.
  for (RunWindow kind : {rwTable6, rwChart}) {
    SCOPED_TRACE(KindName(kind));
    QMdiSubWindow* frame = form.Runs().Frame(kind);
    ASSERT_TRUE(frame->isMinimized());
    frame->showNormal();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(frame->size(), frame->widget()->size().grownBy(frame->contentsMargins()));
  }

  form.TampilanProyektor->trigger();
  QApplication::processEvents();
  for (std::size_t i = 0; i < normal.size(); ++i) {
    EXPECT_EQ(sizes[i].second(), normal[i]) << sizes[i].first << " back";
  }
  EXPECT_EQ(form.Panel2->height(), 37);
}

// Windows made while the projector view is on start at twice their size.
TEST_F(RunWindowsTest, WindowsMadeInTheProjectorViewStartAtTwiceTheirSize) {
  OnAScreenOf({2560, 1600});
  form.TampilanProyektor->trigger();
  form.Runs().CloseAll();
  form.CreateRunWindows();
  form.engine().PrepareRun();
  QApplication::processEvents();
  EXPECT_EQ(form.Runs().Frame(rwGraph)->size(), QSize(1200, 800));
  EXPECT_EQ(graph()->Width(), 600);
  EXPECT_EQ(graph()->Height(), 400);
  EXPECT_EQ(graph()->Buffer().devicePixelRatio(), 2);
  EXPECT_EQ(form.Runs().Table()->SG->horizontalHeader()->defaultSectionSize(), 200);
  EXPECT_EQ(form.Runs().Table6()->size(), TTable6Form::ClientSize * 2);
  EXPECT_EQ(form.Runs().Chart()->size(), TChartForm::ClientSize * 2);
  EXPECT_EQ(form.Runs().Convergence()->Zoom(), 2);
}

// Closing all windows straight from inside a step, not through the command that waits, is
// refused: the windows stay, attached, and the step ends in them. Once it has returned they go.
TEST_F(RunWindowsTest, ClosingAllWindowsIsRefusedInsideAStep) {
  bool closed = true;
  StartWithinFrame([&] {
    closed = form.Runs().CloseAll();
    form.engine().Pnl.Running = false;
  });
  RunEventsUntil([&] { return framed && !form.InStep(); });
  ASSERT_TRUE(framed);
  EXPECT_FALSE(closed);
  EXPECT_EQ(form.OpenWindows(), 15);
  EXPECT_EQ(&form.engine().Graph(), static_cast<GraphPort*>(graph()));
  EXPECT_EQ(form.engine().Bracket[mtBagidua].R, 1) << "the step ended in its windows";
  QPointer<TGraphForm> window = graph();
  EXPECT_TRUE(form.Runs().CloseAll());
  EXPECT_EQ(form.OpenWindows(), 0);
  RunEventsUntil([&] { return window.isNull(); });
  EXPECT_TRUE(window.isNull());
}

TEST_F(RunWindowsTest, ClosingTheMainWindowInsideAFrameWaitsForTheStep) {
  bool visibleAfterClose = false;
  StartWithinFrame([&] {
    form.close();
    visibleAfterClose = form.isVisible();
  });
  RunEventsUntil([&] { return framed && !form.isVisible(); });
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.engine().Pnl.Running);
  EXPECT_FALSE(form.InStep());
}

TEST_F(RunWindowsTest, ExitChosenInsideAFrameQuitsAfterTheStep) {
  bool visibleAfterExit = false;
  StartWithinFrame([&] {
    form.Keluar1Click();
    visibleAfterExit = form.isVisible();
  });
  QTimer guard;  // a program that did not quit fails the test instead of hanging it
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(framed);
  EXPECT_TRUE(visibleAfterExit);
  EXPECT_FALSE(form.InStep());
}

}  // namespace
}  // namespace veldar
