// Whole runs on the batch line's windowless ports: 25 iterations of each single method, and a
// comparison run, without animation or pauses; and the engine's f as the curve evaluates it.
#include <array>
#include <sstream>

#include <benchmark/benchmark.h>

#include "setup/headless.h"
#include "engine/engine.h"
#include "tests/support/run_setup.h"

namespace veldar {
namespace {

// e^x - 3x^2 near its root 3.73 changes by more than 1e-15 from one double to the next, so no
// bracketing method ends early by the near-zero test; g(x) = ln 3x^2 converges. The secant
// method converges to two equal points, a 0/0 fault, unless f is exactly 0 there: it runs on
// x^2 - 2x - 3 from its defaults. No comparison run lasts 25 steps (some method always ends it
// first); this one ends after 12, by the secant's equal points.
constexpr RunSetup kNearRoot{.fn = 14, .a0 = 3, .b0 = 4, .x0 = 3.5, .x_1 = 3, .n = 25, .gx = 3};
constexpr RunSetup kDefaults{.n = 25};

void WholeRun(benchmark::State& state, TMetode method, RunSetup s) {
  std::ostringstream err;
  HeadlessMain main(err);
  HeadlessGraph graph(err);
  Engine engine;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  TPNL& p = engine.Pnl;
  s.method = method;
  FillRunObject(p, s);
  engine.RunWindowsCreated();
  for (auto _ : state) {
    err.str("");
    engine.PrepareRun();
    p.ErrorStop = false;
    engine.Mulai1Click();
    while (p.Running) engine.IdleStep();
    benchmark::DoNotOptimize(engine.Table.SG.Cell(1, 2).data());
  }
  state.counters["iterations"] = engine.RunningCounter();
}

BENCHMARK_CAPTURE(WholeRun, Bagidua, mtBagidua, kNearRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, RegulaFalsi, mtRegulaFalsi, kNearRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, ModRegulaFalsi, mtModRegulaFalsi, kNearRoot)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, LelaranLangsung, mtLelaranLangsung, kNearRoot)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, NewtonRaphson, mtNewtonRaphson, kNearRoot)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, Secant, mtSecant, kDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, Semua, mtSemua, kNearRoot)->Unit(benchmark::kMicrosecond);

// The engine's f, unguarded, over 1920 columns from x = -10 to 10, as the curve of the graph
// window asks for it; the argument is the function.
void EngineEvalFSweep(benchmark::State& state) {
  constexpr int kColumns = 1920;
  Engine engine;
  engine.Pnl.FunctionNo = static_cast<std::uint8_t>(state.range(0));
  std::array<double, kColumns> xs;
  for (int i = 0; i < kColumns; ++i) xs[i] = -10 + 20.0 * i / (kColumns - 1);
  for (auto _ : state) {
    double sum = 0;
    for (double x : xs) sum += engine.EvalF(x, false);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(EngineEvalFSweep)->Arg(1)->Arg(3)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldar

BENCHMARK_MAIN();
