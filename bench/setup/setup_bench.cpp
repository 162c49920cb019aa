// The root-interval search's list, of a catalogue and of a typed function: the search fills its
// grid and the sampling window shows it, up to its first paint, for the most rows the search
// lists. Runs on the platform QT_QPA_PLATFORM names (offscreen when it is not set).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/silent_ports.h"
#include "setup/parameters.h"
#include "setup/samplingform.h"

namespace veldar {
namespace {

// `rows` rows in the grid: the heading, and f(x) sampled at steps of 0.01: function 1, or the
// typed x^3 - 2x - 5, read from the function box as the search reads it.
void SamplingList(benchmark::State& state, const char* typed) {
  const int rows = static_cast<int>(state.range(0));
  SilentMain main;
  Engine engine;
  engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);
  ParameterLogic dialog(engine);
  ParameterFields f;
  dialog.FormActivate(f);
  if (typed) f.fungsi = typed;
  f.ea0 = FieldText(0);
  f.eb0 = FieldText((rows - 2) * engine.SamplingStep);
  TSamplingForm form;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    SamplingClick(dialog, f, form.Grid(), [&form] {
      form.ListFilled();
      form.show();
      form.repaint();
    });
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (form.Grid().RowCount() != rows) state.SkipWithError("another row count");
    form.close();
  }
}
BENCHMARK_CAPTURE(SamplingList, catalogue, nullptr)
    ->Name("SamplingList")
    ->Arg(19999)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SamplingList, typed, "x^3 - 2x - 5")
    ->Name("TypedSampling")
    ->Arg(19999)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldar
