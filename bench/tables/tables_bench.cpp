// The result windows' costs: an update of the error chart (twelve bar values and the
// synchronous repaint), one row of the iteration table (the engine's row writer and the paint
// of what it changed), with 5, 9 and 13 columns, and one Semua row in the convergence view (a
// point on each of six lines, the axes following, the synchronous repaint of a 600 x 400
// chart). Runs on the platform QT_QPA_PLATFORM names (offscreen when it is not set).
#include <QApplication>
#include <QChartView>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/engine.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tables/table_form.h"
#include "tests/support/paint_counter.h"
#include "tests/support/run_setup.h"

namespace veldar {
namespace {

using PaintCounter = testing::PaintCounter;

void ChartUpdate(benchmark::State& state) {
  Engine engine;
  TChartForm chart(engine);
  engine.SetPorts(nullptr, nullptr, nullptr, nullptr, &chart);
  chart.show();
  QCoreApplication::processEvents();
  PaintCounter paints(chart.ChartFX->viewport());
  int k = 0;
  for (auto _ : state) {
    for (auto& series : engine.Chart.Values)
      for (int i = 0; i < 6; ++i) series[i] = static_cast<float>((k * 7 + i * 13 + series.size()) % 100);
    ++k;
    chart.Repaint();
  }
  state.counters["paints/update"] =
      benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ChartUpdate)->Unit(benchmark::kMicrosecond);

TMetode MethodOf(int columns) {
  return columns == 5 ? mtNewtonRaphson : columns == 9 ? mtBagidua : mtSemua;
}

void TableRow(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  Engine engine;
  TTableForm table(engine);
  engine.SetPorts(nullptr, nullptr, &table, nullptr, nullptr);
  RunSetup run;
  run.method = MethodOf(columns);
  ConfirmRun(engine, run);
  table.showNormal();
  QCoreApplication::processEvents();
  PaintCounter paints(table.SG->viewport());
  int r = 0;
  for (auto _ : state) {
    r = r % 6 + 1;  // rows that the grid holds and the window shows
    switch (engine.Pnl.Method) {
      case mtNewtonRaphson: engine.PutPointRow(static_cast<std::int8_t>(r), 2.5 + r, 3.5 + r); break;
      case mtBagidua: engine.PutBracketRow(static_cast<std::int8_t>(r), 0.5, 4.0 - r * 0.25, 2.0, 2.25); break;
      default:
        engine.Bracket[mtBagidua].R = static_cast<std::uint8_t>(r + 1);
        engine.PutComparisonRow();
        break;
    }
    // The paint of what the row changed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  state.counters["paints/row"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TableRow)->Arg(5)->Arg(9)->Arg(13)->Unit(benchmark::kMicrosecond);

// Rows r = 1 .. 50 of a Semua run whose six changes fall at different rates; a new run every 50
// rows, as the table holds no more.
void ConvergenceAddPoint(benchmark::State& state) {
  Engine engine;
  TConvergenceForm view(engine);
  view.ClearIterates(mtSemua);
  view.View(TConvergenceForm::tabAbsolute)->setFixedSize(TConvergenceForm::ChartSize);
  view.show();
  QCoreApplication::processEvents();
  if (view.View(TConvergenceForm::tabAbsolute)->size() != TConvergenceForm::ChartSize) {
    state.SkipWithError("the chart is not 600 x 400");
    return;
  }
  PaintCounter paints(view.View(TConvergenceForm::tabAbsolute)->viewport());
  int r = 0;
  std::array<Iterate, 6> row{};
  for (auto _ : state) {
    if (r == 50) {
      state.PauseTiming();
      view.ClearIterates(mtSemua);
      r = 0;
      state.ResumeTiming();
    }
    ++r;
    for (int m = 0; m < 6; ++m) {
      const double change = std::pow(0.3 + 0.1 * m, r);
      row[m] = {static_cast<TMetode>(m), r, 3 + change, 3 + change / (0.3 + 0.1 * m)};
    }
    view.IteratesWritten(row);
  }
  state.counters["paints/row"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ConvergenceAddPoint)->Name("ConvergenceAddPoint/600x400")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldar
