// The convergence view: its lines are the changes of the iterates the table rows were written
// from, it leaves out what a logarithmic axis cannot show, it paints each row at once, and its
// picture commands draw it again at twice the size.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

#include "catalogue/guarded.h"
#include "forms/picture.h"
#include "forms/zoom.h"
#include "tables/convergence_form.h"
#include "tests/tables/fixture.h"

namespace veldar {
namespace {

class ConvergenceFormTest : public ResultWindowsTest {
 protected:
  ConvergenceFormTest() {
    view = new TConvergenceForm(engine);
    frame = AddRunWindow(area, view, RunWindowFrame::Buttons::MinimiseMaximise,
                         RunWindowFrame::Closing::Hides);
    engine.SetIterateObserver(view);
    frame->showNormal();
    QCoreApplication::processEvents();
  }

  // Prepares a run from x0 = 5 (x_-1 = 2.5), as a confirmation prepares it.
  void PrepareFromFive(TMetode method, std::int16_t n) {
    RunSetup run;
    run.method = method;
    run.n = n;
    run.x0 = 5;
    FillRunObject(engine.Pnl, run);
    engine.PrepareRun();
  }

  std::vector<QPointF> Points(TConvergenceForm::Tab tab, TMetode m) const {
    const QLineSeries* s = view->Series(tab, m);
    if (!s) return {};
    const QList<QPointF> points = s->points();
    return {points.begin(), points.end()};
  }

  QStringList SummaryRow(int row) const {
    QStringList texts;
    for (int col = 0; col < view->Summary->columnCount(); ++col)
      texts << view->Summary->item(row, col)->text();
    return texts;
  }

  TConvergenceForm* view = nullptr;
  RunWindowFrame* frame = nullptr;
};

TEST_F(ConvergenceFormTest, TitlesTabsAxesAndHeadings) {
  EXPECT_EQ(view->windowTitle(), "Grafik Konvergensi");
  ASSERT_EQ(view->Tabs->count(), 2);
  EXPECT_EQ(view->Tabs->tabText(0), "Galat Mutlak");
  EXPECT_EQ(view->Tabs->tabText(1), "Galat Relatif");
  EXPECT_EQ(view->AxisX(TConvergenceForm::tabAbsolute)->titleText(), "Lelaran r");
  EXPECT_EQ(view->AxisY(TConvergenceForm::tabAbsolute)->titleText(), "|x[r] - x[r-1]|");
  EXPECT_EQ(view->AxisY(TConvergenceForm::tabRelative)->titleText(), "|x[r] - x[r-1]| / |x[r]|");
  QStringList headings;
  for (int col = 0; col < view->Summary->columnCount(); ++col)
    headings << view->Summary->horizontalHeaderItem(col)->text();
  EXPECT_EQ(headings,
            QStringList({"Metode", "Lelaran", "Titik f", "|c[r] - c[r-1]|", "Orde p", "Berhenti"}));
  // Created to hold six rows below the chart, and the summary's columns beside each other; fewer
  // rows leave the chart more room.
  PrepareFromFive(mtSemua, 1);
  QCoreApplication::processEvents();
  const QSize created = view->View(TConvergenceForm::tabAbsolute)->size();
  EXPECT_EQ(created.height(), TConvergenceForm::ChartSize.height());
  EXPECT_GE(created.width(), TConvergenceForm::ChartSize.width());
  PrepareFromFive(mtBagidua, 1);
  QCoreApplication::processEvents();
  EXPECT_GT(view->View(TConvergenceForm::tabAbsolute)->height(), TConvergenceForm::ChartSize.height());
}

// One line per method of the run, named as the method box names it, with markers and a legend.
TEST_F(ConvergenceFormTest, OneLinePerMethodOfTheRun) {
  const struct {
    TMetode run;
    std::vector<TMetode> lines;
    const char* change;  // the heading of the last change: the point's, never the interval's
  } cases[] = {
      {mtNewtonRaphson, {mtNewtonRaphson}, "|x[r] - x[r-1]|"},
      {mtRegulaFalsi, {mtRegulaFalsi}, "|c[r] - c[r-1]|"},
      {mtBerurutan,
       {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi, mtLelaranLangsung, mtNewtonRaphson, mtSecant},
       "|c[r] - c[r-1]|\n|x[r] - x[r-1]|"},
      {mtSemua,
       {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi, mtLelaranLangsung, mtNewtonRaphson, mtSecant},
       "|c[r] - c[r-1]|\n|x[r] - x[r-1]|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MethodText(c.run));
    PrepareFromFive(c.run, 3);
    for (int tab : {0, 1}) {
      const QChart* chart = view->View(TConvergenceForm::Tab(tab))->chart();
      ASSERT_EQ(chart->series().size(), static_cast<qsizetype>(c.lines.size()));
      for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const auto* s = static_cast<const QLineSeries*>(chart->series()[i]);
        EXPECT_EQ(s, view->Series(TConvergenceForm::Tab(tab), c.lines[i]));
        EXPECT_EQ(s->name(), QString::fromLatin1(MethodText(c.lines[i])));
        EXPECT_TRUE(s->pointsVisible());
      }
      EXPECT_TRUE(chart->legend()->isVisible());
    }
    EXPECT_EQ(view->Summary->rowCount(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(view->Summary->horizontalHeaderItem(3)->text(), c.change);
    // Each line of the heading fits its column.
    QCoreApplication::processEvents();
    const QHeaderView* headings = view->Summary->horizontalHeader();
    const QFontMetrics face(headings->font());
    const QStringList lines = QString::fromLatin1(c.change).split('\n');
    EXPECT_GE(headings->height(), lines.size() * face.height());
    for (const QString& line : lines)
      EXPECT_GT(headings->sectionSize(3), face.horizontalAdvance(line)) << line.toStdString();
  }
}

// In Semua the open methods' GMutlak cells are their changes: each point, written in the
// table's format, is the cell of its row.
TEST_F(ConvergenceFormTest, SemuaPointsOfTheOpenMethodsAreTheirGMutlakCells) {
  engine.Table.NumberWidth = 15;
  engine.Table.NumberDecimals = 10;
  PrepareFromFive(mtSemua, 6);
  Start();
  RunToEnd();
  const TextGrid& sg = engine.Table.SG;
  for (TMetode m : {mtLelaranLangsung, mtNewtonRaphson, mtSecant}) {
    SCOPED_TRACE(MethodText(m));
    const std::vector<QPointF> points = Points(TConvergenceForm::tabAbsolute, m);
    ASSERT_EQ(points.size(), 6u) << "one per row; none of these changes is zero";
    for (const QPointF& p : points) {
      const int row = static_cast<int>(p.x());
      EXPECT_EQ(RealToStr(p.y(), engine.Table.NumberWidth, engine.Table.NumberDecimals),
                sg.Cell(1 + m, row))
          << "row " << row;
    }
  }
}

TEST_F(ConvergenceFormTest, ZeroChangesAreNotPlotted) {
  // Newton from 5 reaches 3 exactly at r = 7; the changes after it are zero.
  PrepareFromFive(mtNewtonRaphson, 10);
  Start();
  RunToEnd();
  for (int tab : {0, 1}) {
    SCOPED_TRACE(tab);
    view->Tabs->setCurrentIndex(tab);
    const std::vector<QPointF> points = Points(TConvergenceForm::Tab(tab), mtNewtonRaphson);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points.back().x(), 6);
    const QLogValueAxis* y = view->AxisY(TConvergenceForm::Tab(tab));
    EXPECT_GT(y->min(), 0);
    EXPECT_TRUE(std::isfinite(y->max()));
    for (const QPointF& p : points) EXPECT_LE(y->min(), p.y());
  }
  EXPECT_EQ(SummaryRow(0), QStringList({"Newton-Raphson", "10", "10", "0.0000e+00", "≈ 2.00",
                                        "jumlah lelaran N = 10 tercapai"}));
}

// A division by an iterate 0 gives the fault value as the relative error, a faulting step the
// fault value as the iterate: neither is plotted, the rest of the row is.
TEST_F(ConvergenceFormTest, FaultValuesAreNotPlotted) {
  view->ClearIterates(mtNewtonRaphson);
  const Iterate rows[] = {{mtNewtonRaphson, 0, 1.0, 0.0},
                          {mtNewtonRaphson, 1, 0.0, 1.0},
                          {mtNewtonRaphson, 2, FaultValue, 0.0}};
  for (const Iterate& it : rows) view->IteratesWritten({&it, 1});
  EXPECT_EQ(Points(TConvergenceForm::tabAbsolute, mtNewtonRaphson),
            std::vector<QPointF>({QPointF(1, 1.0)}));
  view->Tabs->setCurrentIndex(TConvergenceForm::tabRelative);
  EXPECT_TRUE(Points(TConvergenceForm::tabRelative, mtNewtonRaphson).empty());
  EXPECT_EQ(view->Log().Tracks()[0].changes.size(), 2u) << "both are kept, as the table has them";
}

TEST_F(ConvergenceFormTest, TheSummaryOfAFiveIterationBisection) {
  Prepare(mtBagidua, 5);
  Start();
  RunToEnd();
  // c3 = 2.90625, c4 = 3.015625.
  EXPECT_EQ(SummaryRow(0), QStringList({"Bagidua", "5", "7", "1.0938e-01", "≈ 1.00",
                                        "jumlah lelaran N = 5 tercapai"}));
  EXPECT_EQ(view->Summary->item(0, 4)->toolTip(),
            "p = ln(e3/e2) / ln(e2/e1) dari tiga perubahan terakhir di atas galat pembulatan:\n"
            "e1 = |c[2] - c[1]| = 4.3750e-01\n"
            "e2 = |c[3] - c[2]| = 2.1875e-01\n"
            "e3 = |c[4] - c[3]| = 1.0938e-01");
  EXPECT_EQ(view->AxisX(TConvergenceForm::tabAbsolute)->max(), 4.25);
  EXPECT_DOUBLE_EQ(view->AxisY(TConvergenceForm::tabAbsolute)->min(), 1e-1);
  EXPECT_DOUBLE_EQ(view->AxisY(TConvergenceForm::tabAbsolute)->max(), 1.0);
}

// Modified regula falsi's last three changes shrink at a slowing rate: from them p would be
// 0.232 after six iterations and 0.086 after ten, no order at all.
TEST_F(ConvergenceFormTest, ARateThatSlowsShowsNoOrder) {
  for (std::int16_t n : {6, 10}) {
    SCOPED_TRACE(n);
    Prepare(mtModRegulaFalsi, n);
    Start();
    RunToEnd();
    EXPECT_EQ(view->Summary->item(0, 4)->text(), "  -");
    EXPECT_TRUE(view->Summary->item(0, 4)->toolTip().isEmpty());
  }
  // A row's tip goes with its order.
  PrepareFromFive(mtNewtonRaphson, 6);
  Start();
  RunToEnd();
  EXPECT_FALSE(view->Summary->item(0, 4)->toolTip().isEmpty());
  PrepareFromFive(mtNewtonRaphson, 2);
  EXPECT_TRUE(view->Summary->item(0, 4)->toolTip().isEmpty());
}

// The markers of the last iteration, on the r axis' last tick, lie whole inside the plot.
TEST_F(ConvergenceFormTest, TheLastIterationsPointsAreNotCutAtThePlotsEdge) {
  for (std::int16_t n : {4, 5}) {
    SCOPED_TRACE(n);
    PrepareFromFive(mtSemua, n);
    Start();
    RunToEnd();
    QCoreApplication::processEvents();
    QChart* chart = view->View(TConvergenceForm::tabAbsolute)->chart();
    chart->layout()->activate();
    QLineSeries* newton = view->Series(TConvergenceForm::tabAbsolute, mtNewtonRaphson);
    ASSERT_NE(newton, nullptr);
    const QPointF last = newton->points().back();
    ASSERT_EQ(last.x(), n);  // x[n], on a tick
    const double right = chart->mapToPosition(last, newton).x() + newton->markerSize() / 2 +
                         newton->pen().widthF();
    EXPECT_LT(right, chart->plotArea().right());
  }
}

// Each row is painted before the engine goes on; in Semua before the chart's pause, which
// processes no events.
TEST_F(ConvergenceFormTest, EachRowIsPaintedBeforeTheChartPause) {
  class PauseProbe final : public SilentChart {
   public:
    explicit PauseProbe(const PaintCounter& paints) : paints_(paints) {}
    void Pause(std::int32_t) override { atPause.push_back(paints_.count); }
    std::vector<int> atPause;

   private:
    const PaintCounter& paints_;
  };
  PaintCounter paints(view->View(TConvergenceForm::tabAbsolute)->viewport());
  PauseProbe probe(paints);
  engine.SetPorts(&main, &graph, table, table6, &probe);
  PrepareFromFive(mtSemua, 3);
  QCoreApplication::processEvents();  // as between a confirmation and the start
  paints.count = 0;
  Start();
  RunToEnd();
  EXPECT_EQ(probe.atPause, (std::vector<int>{1, 2, 3}));
}

// The projector view doubles the chart's least size, the faces, the lines and the window; back
// at zoom 1 the window has its size again.
TEST_F(ConvergenceFormTest, TheProjectorViewDoublesTheView) {
  PrepareFromFive(mtSemua, 1);
  QCoreApplication::processEvents();
  const QSize before = frame->size();
  const int cellFace = view->Summary->font().pixelSize();
  view->SetZoom(ProjectorZoom);
  QCoreApplication::processEvents();
  const QChartView* chart = view->View(TConvergenceForm::tabAbsolute);
  EXPECT_EQ(chart->minimumSize(), TConvergenceForm::ChartSize * 2);
  EXPECT_GE(chart->width(), 2 * TConvergenceForm::ChartSize.width());
  EXPECT_GE(chart->height(), 2 * TConvergenceForm::ChartSize.height());
  EXPECT_EQ(view->Summary->font().pixelSize(), 2 * cellFace);
  EXPECT_EQ(view->Series(TConvergenceForm::tabRelative, mtSecant)->markerSize(), 14);
  EXPECT_EQ(view->AxisY(TConvergenceForm::tabAbsolute)->labelsFont().pixelSize(), 22);
  EXPECT_NEAR(frame->width(), 2 * before.width(), 20);
  EXPECT_NEAR(frame->height(), 2 * before.height(), 40);
  view->SetZoom(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->size(), before);
  EXPECT_EQ(view->View(TConvergenceForm::tabAbsolute)->height(),
            TConvergenceForm::ChartSize.height());
}

// Every cell of the summary shows its text whole, the reason a run most often stops included; a
// longer reason is whole in its tool tip.
TEST_F(ConvergenceFormTest, TheSummaryShowsEachTextWhole) {
  for (const auto& [run, n] : {std::pair{mtSemua, 25}, std::pair{mtBerurutan, 25},
                               std::pair{mtNewtonRaphson, 25}}) {
    SCOPED_TRACE(MethodText(run));
    PrepareFromFive(run, static_cast<std::int16_t>(n));
    Start();
    RunToEnd();
    QCoreApplication::processEvents();
    const QFontMetrics cells(view->Summary->font());
    for (int row = 0; row < view->Summary->rowCount(); ++row) {
      for (int col = 0; col < view->Summary->columnCount(); ++col) {
        const QTableWidgetItem* item = view->Summary->item(row, col);
        ASSERT_NE(item, nullptr);
        if (col == 5 && !item->text().startsWith("jumlah lelaran")) continue;
        EXPECT_LT(cells.horizontalAdvance(item->text()), view->Summary->columnWidth(col))
            << row << ", " << col << ": " << item->text().toStdString();
      }
      EXPECT_EQ(view->Summary->item(row, 5)->toolTip(), view->Summary->item(row, 5)->text());
    }
  }
}

TEST_F(ConvergenceFormTest, TheAxisToolTipSaysWhatBracketingMethodsPlot) {
  QChartView* chartView = view->View(TConvergenceForm::tabAbsolute);
  const QRectF plot = chartView->chart()->plotArea();
  auto tipAt = [&](QPointF inChart) {
    const QPoint at = chartView->mapFromScene(chartView->chart()->mapToScene(inChart));
    QHelpEvent help(QEvent::ToolTip, at, chartView->viewport()->mapToGlobal(at));
    QApplication::sendEvent(chartView->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // A tip being hidden stays up a moment: the plot area first.
  EXPECT_TRUE(tipAt(plot.center()).isEmpty());
  EXPECT_EQ(tipAt({plot.left() - 20, plot.center().y()}), TConvergenceForm::AxisHint());
  EXPECT_TRUE(TConvergenceForm::AxisHint().contains("GMutlak"));
}

// "Simpan Gambar 2×..." draws the view again: its picture is not the window's pixels doubled.
TEST_F(ConvergenceFormTest, PicturesAtTheWindowsSizeAndDrawnAgainAtTwice) {
  PrepareFromFive(mtSemua, 6);
  Start();
  RunToEnd();
  QTemporaryDir dir;
  PictureCommands& pictures = view->Pictures();
  const QList<QAction*> actions = view->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Simpan Gambar...");
  EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Simpan Gambar 2×..."));
  EXPECT_EQ(actions[2]->text(), "Salin Gambar");
  EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);

  QString title;
  QStringList filters;
  int answer = 0;
  const QString paths[] = {dir.filePath("1.png"), dir.filePath("2.png")};
  pictures.SetSaveDialog([&](QWidget*, const QString& t, const QStringList& f,
                             const QString&) -> std::optional<SaveChoice> {
    title = t;
    filters = f;
    return SaveChoice{paths[answer++], 0};
  });
  actions[0]->trigger();
  actions[1]->trigger();
  EXPECT_EQ(title, "Simpan Gambar");
  EXPECT_EQ(filters, QStringList({"Gambar PNG (*.png)"}));
  const QImage once(paths[0], "PNG");
  const QImage twice(paths[1], "PNG");
  EXPECT_EQ(once.size(), view->size());
  EXPECT_EQ(twice.size(), view->size() * 2);
  EXPECT_NE(twice.convertToFormat(QImage::Format_RGB32),
            once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(main.boxes.empty());

  actions[2]->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), view->size());
}

}  // namespace
}  // namespace veldar
