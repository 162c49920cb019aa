// Typed formulas: one evaluation of a typed function (the curve and the search list evaluate
// one per point), and reading and deriving a long formula (the dialog does it per keystroke).
#include <string>

#include <benchmark/benchmark.h>

#include "catalogue/formula.h"
#include "catalogue/functions.h"

namespace veldar {
namespace {

// Function 3 typed as it is computed, evaluated unguarded; the catalogue's own EvalF beside it.
void BM_TypedEval(benchmark::State& state) {
  std::string error;
  const auto f = Formula::Read("e^(-0.005x)cos(0.05AKAR(2000-0.01x*x))-0.01", FormulaRole::F, error);
  double x = 1.25, sum = 0;
  for (auto _ : state) {
    sum += f->Eval(x, false, nullptr);
    x += 1e-7;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_TypedEval)->Name("TypedEval/Function3");

void BM_CatalogueEval(benchmark::State& state) {
  double x = 1.25, sum = 0;
  for (auto _ : state) {
    sum += EvalF(3, x, false, nullptr);
    x += 1e-7;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CatalogueEval)->Name("CatalogueEval/Function3");

// A 200-character formula read, prepared for evaluation and derived.
const std::string k200 =
    "(667.38/x)(1-e^(-0.146843x))-40+3x^4+3x^3-16x^2+4x+1-AKAR(2.1-x/2)/AKAR(1.1-x/2)*3.69*"
    "(1-x)+ln(1+x)-x^2*sin(x)+9.2e^(-x)-tg(0.1x)+0.5e^(x/3)-cos(x)*log(x+2)+abs(x-1)/(x*x+1)"
    "+e^(x*x)/(2+sin(x))-0,25x^3";

void BM_TypedReadDerive(benchmark::State& state) {
  std::string error;
  for (auto _ : state) {
    const auto f = Formula::Read(k200, FormulaRole::F, error);
    const Derivative d = Derive(*f);
    benchmark::DoNotOptimize(d.formula.get());
  }
  state.SetLabel(std::to_string(k200.size()) + " characters");
}
BENCHMARK(BM_TypedReadDerive)->Name("TypedReadDerive/200")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldar

BENCHMARK_MAIN();
