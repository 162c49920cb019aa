// The error chart: its bars follow the engine's values, painted at once, it comes back from its
// minimised state when activated, and its pause answers input.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <chrono>

#include "tests/tables/fixture.h"

namespace veldar {
namespace {

using ChartFormTest = ResultWindowsTest;

std::vector<double> Bars(const TChartForm& chart, int series) {
  std::vector<double> values;
  for (int i = 0; i < chart.Series(series)->count(); ++i) values.push_back(chart.Series(series)->at(i));
  return values;
}

const std::vector<double> kFull(6, 100.0);

// Full bars stand for errors not yet known; the relative bars change from the second common
// step on.
TEST_F(ChartFormTest, TheBarsAfterTheResetAndTheFirstTwoSteps) {
  Prepare(mtSemua);
  EXPECT_EQ(Bars(*chart, 0), kFull);
  EXPECT_EQ(Bars(*chart, 1), kFull);
  Start();
  Step();
  std::vector<double> absolute = Bars(*chart, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(absolute[i], engine.Chart.Values[0][i]) << i;
  }
  EXPECT_EQ(absolute[0], 100.0) << "the first interval [0.5, 4] is wider than 1";
  EXPECT_FLOAT_EQ(absolute[3], 0.0) << "x0 = 3 is the root itself";
  EXPECT_EQ(Bars(*chart, 1), kFull) << "after the first step";
  Step();
  EXPECT_FLOAT_EQ(Bars(*chart, 0)[0], 87.5f) << "|a - b| = 0.875 after two halvings";
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Bars(*chart, 1)[i], engine.Chart.Values[1][i]) << i;
  EXPECT_LT(Bars(*chart, 1)[0], 100.0);
}

TEST_F(ChartFormTest, AnIntervalOfWidthOneHalfGivesFifty) {
  engine.Bracket[mtBagidua] = {1, 1.0, 1.5, 1.2, 1.25};
  engine.ShowErrors();
  EXPECT_FLOAT_EQ(Bars(*chart, 0)[0], 50.0f);
}

// The repaint does not wait for the event loop, and it paints the table row written just
// before as well.
TEST_F(ChartFormTest, RepaintPaintsTheChartAndTheWaitingTableRowAtOnce) {
  Prepare(mtSemua);
  // Side by side, so that both can be seen.
  table6Frame->showMinimized();
  tableFrame->showNormal();
  chartFrame->showNormal();
  QCoreApplication::processEvents();
  tableFrame->move(0, 0);
  chartFrame->move(tableFrame->width(), 0);
  QCoreApplication::processEvents();
  PaintCounter bars(chart->ChartFX->viewport());
  PaintCounter cells(table->SG->viewport());
  PaintCounter labels(table->SG->verticalHeader()->viewport());
  engine.Bracket[mtBagidua].R = 1;
  engine.PutComparisonRow();
  engine.ResetChart();
  EXPECT_EQ(bars.count, 1);
  EXPECT_EQ(cells.count, 1);
  EXPECT_EQ(labels.count, 1);
}

// The pause answers input while it waits: what comes during it is handled inside it. It lasts
// its time while the run runs on, and ends once the run stops during it (a pause given then).
TEST_F(ChartFormTest, ThePauseAnswersInputAndEndsWhenTheRunStops) {
  using std::chrono::milliseconds;
  struct Case {
    const char* what;
    bool stopInside;
  };
  const Case cases[] = {{"the run goes on", false}, {"the run is paused inside it", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.Pnl.Running = true;
    bool handledInside = false;
    QObject input;  // its timer goes with this round
    QTimer::singleShot(20, &input, [&] {
      handledInside = true;
      if (c.stopInside) engine.Pnl.Running = false;
    });
    const milliseconds pause(c.stopInside ? 3000 : 200);
    const auto start = std::chrono::steady_clock::now();
    chart->Pause(static_cast<std::int32_t>(pause.count()));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(handledInside);
    if (c.stopInside) {
      EXPECT_LT(took, pause) << "it ended with the run, before its time";
    } else {
      EXPECT_GE(took, pause);
    }
  }
}

TEST_F(ChartFormTest, ChartAndLegend) {
  const QChart& c = *chart->Chart();
  EXPECT_EQ(chart->windowTitle(), "Kemangkusan antar Metode");
  EXPECT_EQ(chart->size(), QSize(712, 442));
  EXPECT_EQ(chart->ChartFX->size(), QSize(526, 347));
  EXPECT_EQ(c.title(), "Diagram Galat");
  EXPECT_FALSE(c.legend()->isVisible());
  EXPECT_EQ(c.animationOptions(), QChart::NoAnimation);
  const auto* values = qobject_cast<QValueAxis*>(c.axes(Qt::Vertical).front());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->titleText(), "Besar Galat");
  EXPECT_EQ(values->min(), 0);
  EXPECT_EQ(values->max(), 100);
  EXPECT_EQ(values->labelFormat(), "%d");
  auto* methods = qobject_cast<QBarCategoryAxis*>(c.axes(Qt::Horizontal).front());
  ASSERT_NE(methods, nullptr);
  EXPECT_EQ(methods->titleText(), "Jenis Metode");
  EXPECT_EQ(methods->categories(), QStringList({"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(chart->Series(0)->color(), QColor(0, 255, 0));
  EXPECT_EQ(chart->Series(1)->color(), QColor(0, 0, 255));
  EXPECT_EQ(chart->Panel2->palette().color(QPalette::Window), chart->Series(0)->color());
  EXPECT_EQ(chart->Panel3->palette().color(QPalette::Window), chart->Series(1)->color());
  EXPECT_EQ(chart->Panel2->text(), "Gmutlak");
  EXPECT_EQ(chart->Panel3->text(), "GRelatif");
  EXPECT_EQ(chart->GroupBox1->title(), "Legenda");
  QStringList legend;
  for (const QLabel* label : chart->GroupBox1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label != chart->Panel2 && label != chart->Panel3) legend << label->text();
  EXPECT_EQ(legend, QStringList({"1:Bagidua", "2:RegulaFalsi", "3:Regula Falsi", "Termodifikasi",
                                 "4:Lelaran Langsung", "5:Newton-Raphson", "6:Secant"}));
  for (const QLabel* label : chart->GroupBox1->findChildren<QLabel*>())
    EXPECT_LE(label->geometry().right(), chart->GroupBox1->width()) << label->text().toStdString();
}

// A child window that is minimised becomes the active one; the chart comes back only when it is
// activated again.
TEST_F(ChartFormTest, ActivationBringsAMinimisedChartBack) {
  chart->ShowActive();
  chartFrame->showMinimized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(chartFrame->isMinimized());
  area.setActiveSubWindow(tableFrame);
  QCoreApplication::processEvents();
  ASSERT_TRUE(chartFrame->isMinimized());
  area.setActiveSubWindow(chartFrame);
  QCoreApplication::processEvents();
  EXPECT_FALSE(chartFrame->isMinimized());

  chart->ShowBlank();
  area.setActiveSubWindow(tableFrame);
  QCoreApplication::processEvents();
  area.setActiveSubWindow(chartFrame);
  QCoreApplication::processEvents();
  EXPECT_TRUE(chartFrame->isMinimized()) << "a blank chart stays minimised";
}

TEST_F(ChartFormTest, TutupMinimisesAndTheCaptionReachesTheFrame) {
  chart->ShowActive();
  Prepare(mtSemua);
  EXPECT_EQ(chartFrame->windowTitle(), "f(x) = x^2-2x-3");
  QTest::mouseClick(chart->BitBtn1, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->BitBtn1->text(), "&Tutup");
  EXPECT_TRUE(chartFrame->isMinimized());
}

}  // namespace
}  // namespace veldar
