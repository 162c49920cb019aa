// The curve of the graph window evaluates f unguarded once per pixel column, and every table
// cell and status label goes through RealToStr.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "catalogue/functions.h"
#include "catalogue/guarded.h"

namespace veldar {
namespace {

constexpr int kColumns = 1920;

// One unguarded sweep of f over 1920 columns from x = -10 to 10; the argument is the function.
void BM_EvalFSweep(benchmark::State& state) {
  const auto fn = static_cast<std::uint8_t>(state.range(0));
  std::array<double, kColumns> xs;
  for (int i = 0; i < kColumns; ++i) xs[i] = -10 + 20.0 * i / (kColumns - 1);
  for (auto _ : state) {
    double sum = 0;
    for (double x : xs) sum += EvalF(fn, x, false, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_EvalFSweep)->DenseRange(1, FunctionCount)->Unit(benchmark::kMicrosecond);

// One table cell in the default format, for a spread of magnitudes.
void BM_RealToStr(benchmark::State& state) {
  const double values[] = {0.0, 2.6875, -0.00001, 123.456789, 1.7e150, 0.1, 1234567.5, 3.0};
  std::size_t length = 0;
  for (auto _ : state) {
    for (double v : values) length += RealToStr(v, 10, 5).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * std::size(values));
}
BENCHMARK(BM_RealToStr);

}  // namespace
}  // namespace veldar

BENCHMARK_MAIN();
