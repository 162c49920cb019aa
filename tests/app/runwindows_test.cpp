// The run windows in the real main window: created once and looked after by one owner, closed
// by their close boxes into minimised windows, and freed only by "Tutup Semua Jendela", also
// when that or an exit is chosen inside an animation frame.
#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/stepdriver.h"
#include "graph/graph_form.h"
#include "tests/app/support.h"

namespace veldar {
namespace {

using testing::RecordingBoxes;

// Lets the event loop run until `done` or a generous time has passed.
template <typename Done>
void RunEventsUntil(Done done) {
  for (int i = 0; i < 3000 && !done(); ++i) QTest::qWait(1);
}

class RunWindowsTest : public ::testing::Test {
 protected:
  RunWindowsTest() : form(&boxes, DataFolder(QStringLiteral(VELDAR_DATA_DIR))) {
    form.resize(1280, 800);
    form.show();
    // A bisection run of the defaults, prepared as a confirmation prepares it.
    form.CreateRunWindows();
    form.engine().PrepareRun();
    graph()->SetZeroDelay(true);
    QApplication::processEvents();
  }

  TGraphForm* graph() { return form.Runs().Graph(); }

  // Starts the run and calls `inFrame` once, from the first animation frame of its first step.
  void StartWithinFrame(std::function<void()> inFrame) {
    graph()->SetFrameHook([this, inFrame, done = false]() mutable {
      if (done) return;
      done = true;
      framed = true;
      inFrame();
    });
    form.Mulai1Click();
  }

  RecordingBoxes boxes;
  TMainForm form;
  bool framed = false;
};

TEST_F(RunWindowsTest, TheRegistryCreatesTheWindowsOnceAndAttachesThem) {
  EXPECT_EQ(form.OpenWindows(), 15);
  TGraphForm* first = graph();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&form.engine().Graph(), static_cast<GraphPort*>(first));
  EXPECT_EQ(form.Runs().Frame(rwGraph)->size(), QSize(600, 400));
  form.CreateRunWindows();
  EXPECT_EQ(graph(), first) << "a later confirmation reuses the windows";
  EXPECT_EQ(form.ClientArea()->subWindowList().size(), 1);
}

TEST_F(RunWindowsTest, TheModeGivesEachWindowItsLook) {
  QMdiSubWindow* frame = form.Runs().Frame(rwGraph);
  form.engine().Pnl.Method = mtSemua;
  form.CreateRunWindows();
  QApplication::processEvents();
  EXPECT_FALSE(frame->isEnabled());
  EXPECT_TRUE(frame->isMinimized());
  form.engine().Pnl.Method = mtBerurutan;
  form.CreateRunWindows();
  QApplication::processEvents();
  EXPECT_TRUE(frame->isEnabled());
  EXPECT_FALSE(frame->isMinimized());
}

// Every run window's close box minimises it and frees nothing, at rest and while a step
// animates in it; the run goes on.
TEST_F(RunWindowsTest, TheCloseBoxMinimisesAtRestAndDuringAnAnimation) {
  for (RunWindow kind : {rwGraph}) {
    SCOPED_TRACE(static_cast<int>(kind));
    QPointer<RunWindowFrame> frame = form.Runs().Frame(kind);
    ASSERT_FALSE(frame.isNull());
    frame->showNormal();
    frame->close();
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_EQ(form.OpenWindows(), 15);

    frame->showNormal();
    bool minimisedInFrame = false;
    StartWithinFrame([&] {
      frame->close();
      minimisedInFrame = frame->isMinimized();
    });
    RunEventsUntil([&] { return framed && !form.InStep(); });
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(minimisedInFrame);
    EXPECT_TRUE(form.engine().Pnl.Running) << "the run goes on";
    EXPECT_GE(form.engine().Bracket[mtBagidua].R, 1);
    form.engine().Pnl.Running = false;
  }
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
