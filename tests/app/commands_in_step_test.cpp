// The commands chosen while a step of the run is still animating: the options confirmed inside
// an animation frame change the view, the speed and the number format without disturbing the
// step, a new run confirmed in the parameter dialog waits until the step has returned, and a
// pause is answered while a frame waits.
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <chrono>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "graph/graph_form.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "tests/app/support.h"
#include "tests/support/run_setup.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

using testing::Commands;
using testing::Control;
using testing::RunEventsUntil;
using testing::Type;


class CommandsInStepTest : public testing::RunInMainWindowTest {
 protected:
  CommandsInStepTest() { QApplication::setActiveWindow(&form); }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form, static_cast<Qt::Key>(key), modifiers);
  }
  bool Ended() { return !form.engine().Pnl.Running && !form.InStep() && !form.Driver().StepDue(); }

  // The picture redrawn from scratch, with the one drawing of a bisection step that no redraw
  // repeats: the tick of the newest c, which the stored lines do not count.
  QImage RedrawnWithTheTick() {
    graph()->RepaintWindow();
    const TGraphLine tick = graph()->Line(5);
    graph()->DrawLine(tick.X1, tick.Y1, tick.X2, tick.Y2, tick.Style, tick.Color, tick.Mode);
    return graph()->Buffer().copy();
  }
};

// Inside the first frame of the first step the options get a new centre, scales, speed and
// width. The step goes on and ends with the picture that a redraw from scratch gives, no XOR
// figure of its animations left behind; the row of that step keeps its width, the rows after
// it take the new one.
TEST_F(CommandsInStepTest, OptionsConfirmedInsideAFrameApplyWithoutDisturbingTheStep) {
  Engine& engine = form.engine();
  bool confirmedInStep = false;
  QImage afterStep, redrawn;
  StartWithinFrame([&] {
    testing::WhileModal(
        [&](QWidget& dialog) {
          EXPECT_EQ(&dialog, &form.OptionForm());
          Type(Control<QSpinBox>(dialog, "SECenterX"), "1");
          Type(Control<QSpinBox>(dialog, "SECenterY"), "1");
          Type(Control<QSpinBox>(dialog, "SEskalaX"), "30");
          Type(Control<QSpinBox>(dialog, "SEskalaY"), "40");
          Type(Control<QSpinBox>(dialog, "SEDelayFactor"), "3");
          Type(Control<QSpinBox>(dialog, "SEnWidth"), "12");
          QTest::mouseClick(Control<QAbstractButton>(dialog, "OKBtn"), Qt::LeftButton);
          confirmedInStep = form.InStep();
        },
        [&] { Key(Qt::Key_O, Qt::ControlModifier); });
    form.WhenStepReturned([&] {
      afterStep = graph()->Buffer().copy();
      redrawn = RedrawnWithTheTick();
    });
  });
  RunEventsUntil([&] { return framed && Ended(); });
  ASSERT_TRUE(framed);
  EXPECT_TRUE(confirmedInStep);
  ASSERT_FALSE(afterStep.isNull());
  EXPECT_EQ(afterStep, redrawn) << "every XOR figure of the step was erased";

  EXPECT_EQ(engine.Bracket[mtBagidua].R, 6) << "the run went on to its end";
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_EQ(boxes.boxes.back().text, "Proses lelaran selesai !");
  EXPECT_EQ(engine.Table.SG.Cell(1, 1).size(), 10u) << "the row written before the change";
  EXPECT_EQ(engine.Table.SG.Cell(1, 2).size(), 12u) << "the rows after it";
  EXPECT_EQ(graph()->View().CenterX, 1);
  EXPECT_EQ(graph()->ScaleX(), 30);
  EXPECT_EQ(graph()->ScaleY(), 40);
  EXPECT_EQ(graph()->DelayFactor(), 3);
  EXPECT_EQ(engine.Chart.ChartDelay, 3);
  EXPECT_EQ(form.CBxScale->currentText(), "30");
  EXPECT_EQ(form.CByScale->currentText(), "40");
}

// Paused inside a frame, F3 opens the parameter dialog only once the step has returned; the
// new run confirmed there replaces the old one then, and nothing was reset under the step.
TEST_F(CommandsInStepTest, ANewRunConfirmedInsideAFrameWaitsForTheStep) {
  Engine& engine = form.engine();
  bool dialogInStep = true;
  bool preparedInStep = false;
  QTimer watch;  // the dialog, whenever it opens
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != &form.InputForm()) return;
    watch.stop();
    dialogInStep = form.InStep();
    Type(Control<QComboBox>(*modal, "CBMetode"), "Secant");
    QTest::mouseClick(Control<QAbstractButton>(*modal, "OKBtn"), Qt::LeftButton);
  });
  watch.start(0);
  StartWithinFrame([&] {
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_F3);
    QApplication::processEvents();
    preparedInStep = engine.Pnl.Method != mtBagidua || engine.Bracket[mtBagidua].R != 0 ||
                     form.OpenWindows() != 15;
  });
  RunEventsUntil([&] { return framed && !watch.isActive() && Ended(); });
  EXPECT_FALSE(dialogInStep);
  EXPECT_FALSE(preparedInStep);
  EXPECT_EQ(engine.Pnl.Method, mtSecant);
  EXPECT_EQ(engine.Secant.R, 0);
  EXPECT_EQ(engine.Table.SG.ColCount(), 5) << "the secant's table";
  EXPECT_EQ(form.OpenWindows(), 15);
  EXPECT_EQ(Commands(form), "EEDDEEEDDEEEE") << "the new run is prepared";
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Proses lelaran dihentikan");
}

// Ctrl+S early in the first blink phase of a Newton-Raphson step (the tangent, 1 s at speed 10)
// is answered while the phase waits: the pause box is up, and the step has returned, well
// before the phase's end (within its first half).
TEST_F(CommandsInStepTest, APauseInTheMiddleOfABlinkIsAnsweredBeforeThePhaseEnds) {
  using Clock = std::chrono::steady_clock;
  RunSetup newton;
  newton.method = mtNewtonRaphson;
  newton.x0 = 4;
  FillRunObject(form.engine().Pnl, newton);
  form.engine().PrepareRun();
  graph()->SetZeroDelay(false);
  graph()->SetDelayFactor(10);
  const std::chrono::milliseconds phase(1000);
  Clock::time_point phaseStart, boxShown, stepReturned;
  boxes.onShow = [&] { boxShown = Clock::now(); };
  StartWithinFrame([&] {
    phaseStart = Clock::now();
    QTimer::singleShot(phase / 10, &form, [&] {
      Key(Qt::Key_S, Qt::ControlModifier);
      form.WhenStepReturned([&] { stepReturned = Clock::now(); });
    });
  });
  RunEventsUntil([&] { return stepReturned != Clock::time_point(); });
  ASSERT_TRUE(framed);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Proses lelaran dihentikan");
  EXPECT_LT(boxShown, phaseStart + phase / 2);
  EXPECT_LT(stepReturned, phaseStart + phase / 2);
  EXPECT_FALSE(form.engine().Pnl.Running);
  EXPECT_EQ(form.engine().Newton.R, 1) << "the step itself was completed";
}

}  // namespace
}  // namespace veldar
