// Whole runs on the batch line's windowless ports: 25 iterations of each single method, and a
// comparison run, without animation or pauses.
#include <sstream>

#include <benchmark/benchmark.h>

#include "app/headless.h"
#include "engine/engine.h"

namespace veldar {
namespace {

struct Setup {
  TMetode method;
  std::uint8_t fn;
  std::uint8_t gx;
  double a0, b0, x0, x_1;
};

// e^x - 3x^2 near its root 3.73 changes by more than 1e-15 from one double to the next, so no
// bracketing method ends early by the near-zero test; g(x) = ln 3x^2 converges. The secant
// method converges to two equal points, a 0/0 fault, unless f is exactly 0 there: it runs on
// x^2 - 2x - 3 from its defaults. No comparison run lasts 25 steps (some method always ends it
// first); this one ends after 12, by the secant's equal points.
void WholeRun(benchmark::State& state, Setup s) {
  std::ostringstream err;
  HeadlessMain main(err);
  HeadlessGraph graph(err);
  Engine engine;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  TPNL& p = engine.Pnl;
  p.Method = s.method;
  p.FunctionNo = s.fn;
  p.GChoice = s.gx;
  p.A0 = s.a0;
  p.B0 = s.b0;
  p.X0 = s.x0;
  p.XMinus1 = s.x_1;
  p.StopCondition = kbJumlahLelaran;
  p.N = 25;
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

BENCHMARK_CAPTURE(WholeRun, Bagidua, Setup{mtBagidua, 14, 3, 3, 4, 3.5, 3})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, RegulaFalsi, Setup{mtRegulaFalsi, 14, 3, 3, 4, 3.5, 3})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, ModRegulaFalsi, Setup{mtModRegulaFalsi, 14, 3, 3, 4, 3.5, 3})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, LelaranLangsung, Setup{mtLelaranLangsung, 14, 3, 3, 4, 3.5, 3})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, NewtonRaphson, Setup{mtNewtonRaphson, 14, 3, 3, 4, 3.5, 3})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, Secant, Setup{mtSecant, 1, 1, 0.5, 4, 3, 2.5})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, Semua, Setup{mtSemua, 14, 3, 3, 4, 3.5, 3})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldar

BENCHMARK_MAIN();
