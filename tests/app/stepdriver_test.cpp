// The idle-event driver on its own: one step per turn while running, never inside itself.
#include "app/stepdriver.h"

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/support.h"

namespace veldar {
namespace {

using testing::FakeStepper;

struct DriverTest : ::testing::Test {
  DriverTest() { stepper.step = [this] { ++steps; }; }

  FakeStepper stepper;
  bool& running = stepper.running;
  int steps = 0;
  StepDriver driver{stepper};

  void Turns(int n) {
    for (int i = 0; i < n; ++i) QTest::qWait(1);
  }
};

TEST_F(DriverTest, StepsOnlyWhileRunning) {
  driver.Wake();
  Turns(5);
  EXPECT_EQ(steps, 0);
  running = true;
  driver.Wake();
  Turns(5);
  EXPECT_GE(steps, 2) << "it re-arms itself after each step";
  running = false;
  Turns(2);
  const int stopped = steps;
  Turns(5);
  EXPECT_EQ(steps, stopped);
  EXPECT_FALSE(driver.StepDue());
}

TEST_F(DriverTest, OneStepIsDueAtATime) {
  running = true;
  driver.Wake();
  driver.Wake();
  driver.Wake();
  EXPECT_TRUE(driver.StepDue());
  QCoreApplication::processEvents();
  EXPECT_EQ(steps, 1);
}

TEST_F(DriverTest, SuspendedDriverMakesNoSteps) {
  running = true;
  driver.Wake();
  driver.Suspend();
  Turns(5);
  EXPECT_EQ(steps, 0);
  driver.Resume();
  Turns(5);
  EXPECT_GT(steps, 0);
}

TEST_F(DriverTest, DeferredCommandsRunAfterTheStepInOrder) {
  std::vector<int> order;
  stepper.step = [&] {
    driver.Defer([&] { order.push_back(2); });
    driver.Defer([&] { order.push_back(3); });
    order.push_back(1);
    running = false;
  };
  driver.Defer([&] { order.push_back(0); });  // no step in progress: at once
  EXPECT_EQ(order, std::vector<int>{0});
  running = true;
  driver.Wake();
  Turns(3);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(driver.InStep());
}

// A deferred command may free whatever owns the driver (exit, closing the main window): the
// rest of the queue and the re-arming are then left alone.
TEST(StepDriverLifetime, ADeferredCommandMayFreeTheDriver) {
  FakeStepper stepper;
  stepper.running = true;
  bool laterRan = false;
  auto owned = std::make_unique<StepDriver>(stepper);
  StepDriver* driver = owned.get();
  stepper.step = [&] {
    driver->Defer([&] { owned.reset(); });
    driver->Defer([&] { laterRan = true; });
  };
  driver->Wake();
  for (int i = 0; i < 5 && owned; ++i) QTest::qWait(1);
  EXPECT_EQ(owned, nullptr);
  EXPECT_FALSE(laterRan);
}

// A single step: exactly one step, then its hook with the run still running, which pauses it.
// A resume during that step makes it an ordinary run; a pause before it starts drops it; asked
// for inside a step of a running run, it is the step after that one.
TEST_F(DriverTest, StepOnceRunsOneStepThenItsHook) {
  enum Ask { kBefore, kInside };
  struct Case {
    const char* what;
    Ask ask;
    bool resumeInside;
    bool pauseBefore;
    int steps;
    int hooks;
  };
  const Case cases[] = {
      {"alone", kBefore, false, false, 1, 1},
      {"resumed during its step", kBefore, true, false, 3, 0},
      {"paused before its step", kBefore, false, true, 0, 0},
      {"asked for inside a step", kInside, false, false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steps = 0;
    int hooks = 0;
    int inside = 0;
    int hookedAfter = -1;
    const std::function<void()> hook = [&] {
      ++hooks;
      hookedAfter = steps;
      EXPECT_TRUE(running);
      EXPECT_FALSE(driver.InStep());
      running = false;
    };
    stepper.step = [&] {
      EXPECT_EQ(++inside, 1) << "a step inside a step";
      if (++steps == 1) {
        if (c.resumeInside) driver.Wake();
        if (c.ask == kInside) driver.StepOnce(hook);
      }
      if (steps == 3) running = false;
      --inside;
    };
    running = true;
    if (c.ask == kBefore) {
      driver.StepOnce(hook);
    } else {
      driver.Wake();
    }
    if (c.pauseBefore) running = false;
    Turns(10);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(hooks, c.hooks);
    if (hooks > 0) {
      EXPECT_EQ(hookedAfter, c.steps) << "the hook follows the last step";
    }
    running = false;
    Turns(2);
  }
}

TEST_F(DriverTest, EventsProcessedInsideAStepStartNoOtherStep) {
  int depth = 0;
  int deepest = 0;
  stepper.step = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    driver.Wake();  // a resume clicked during the step's frames
    Turns(5);
    if (++steps == 3) running = false;
    --depth;
  };
  running = true;
  driver.Wake();
  Turns(40);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(deepest, 1);
}

}  // namespace
}  // namespace veldar
