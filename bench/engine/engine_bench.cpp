// Whole runs on the batch line's windowless ports: 25 iterations of each single method, and a
// 25-iteration comparison run, without animation or pauses.
#include <sstream>

#include <benchmark/benchmark.h>

#include "app/headless.h"
#include "engine/engine.h"

namespace veldar {
namespace {

void WholeRun(benchmark::State& state, TMetode method) {
  std::ostringstream err;
  HeadlessMain main(err);
  HeadlessGraph graph(err);
  Engine engine;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  TPNL& p = engine.Pnl;
  p.Method = method;
  p.FunctionNo = 5;  // e^x - 3x: every method, no exact root on the way
  p.GChoice = 1;
  p.A0 = 0;
  p.B0 = 1;
  p.X0 = 0.5;
  p.XMinus1 = 0.25;
  p.StopCondition = kbJumlahLelaran;
  p.N = 25;
  engine.RunWindowsCreated();
  for (auto _ : state) {
    err.str("");
    engine.PrepareRun();
    engine.Mulai1Click();
    while (engine.Pnl.Running) engine.IdleStep();
    benchmark::DoNotOptimize(engine.Table.SG.Cell(1, 2).data());
  }
  state.counters["iterations"] = engine.RunningCounter();
}

BENCHMARK_CAPTURE(WholeRun, Bagidua, mtBagidua)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, RegulaFalsi, mtRegulaFalsi)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, ModRegulaFalsi, mtModRegulaFalsi)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, LelaranLangsung, mtLelaranLangsung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, NewtonRaphson, mtNewtonRaphson)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, Secant, mtSecant)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeRun, Semua, mtSemua)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldar

BENCHMARK_MAIN();
