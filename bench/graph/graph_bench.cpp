// The graph window's costs: the full redraw of a bisection picture (with a catalogue and with a
// typed function) and of a full open-method
// picture, an XOR pointer, repaints of part and all of the window, a whole 500-pixel slide at
// the default speed with the CPU it takes, and how soon a pause ends a blink. Runs on the
// platform QT_QPA_PLATFORM names (offscreen when it is not set).
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/cpu.h"
#include "engine/engine.h"
#include "graph/graph_form.h"

namespace veldar {
namespace {

// A shown graph window of the size with the picture of a bisection run after its first step
// (x^2 - 2x - 3 on [0.5, 4]): both ordinates, the tick of c0, the end and point labels.
struct BisectionPicture {
  BisectionPicture(int width, int height) : form(engine) {
    form.resize(width, height);
    form.show();
    QCoreApplication::processEvents();
    form.SetZeroDelay(true);
    form.SetLineCount(3);
    form.ShowBracketStart();
    engine.Pnl.Running = true;
    form.ShowNewPoint(0, 2.25, 0, "Titik tengah selang [a0,b0]");
    form.ShowChosenInterval(true, 2.25, 4, "1",
                            "Selang yang mengandung akar dipilih untuk lelaran berikutnya");
    form.RedrawGraph();
    Settle(50);
  }
  Engine engine;
  TGraphForm form;
};

void RedrawGraph(benchmark::State& state, int width, int height) {
  BisectionPicture p(width, height);
  for (auto _ : state) {
    p.form.RedrawGraph();
    benchmark::DoNotOptimize(p.form.Buffer().constBits());
  }
}
BENCHMARK_CAPTURE(RedrawGraph, 600x400, 600, 400)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RedrawGraph, 1920x1080, 1920, 1080)->Unit(benchmark::kMicrosecond);

// The same picture with the curve of a typed f(x) = x^3 - 2x - 5, evaluated through the
// formula module at every column.
void TypedRedraw(benchmark::State& state, int width, int height) {
  BisectionPicture p(width, height);
  std::string error;
  p.engine.Pnl.TypedF = Formula::Read("x^3 - 2x - 5", FormulaRole::F, error);
  if (!p.engine.Pnl.TypedF) {
    state.SkipWithError(error.c_str());
    return;
  }
  p.form.RedrawGraph();
  for (auto _ : state) {
    p.form.RedrawGraph();
    benchmark::DoNotOptimize(p.form.Buffer().constBits());
  }
}
BENCHMARK_CAPTURE(TypedRedraw, 600x400, 600, 400)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypedRedraw, 1920x1080, 1920, 1080)->Unit(benchmark::kMicrosecond);

// A shown 600 x 400 window with the picture of a long Newton-Raphson run on x^2 - 2x - 3: the
// stored-line store nearly full (tangents, ordinates, arrow heads) and 50 marks.
struct OpenMethodPicture {
  static constexpr int kStoredLines = TGraphForm::LineSlots - 5;
  static constexpr int kMarks = 50;

  OpenMethodPicture() : form(engine) {
    form.resize(600, 400);
    form.show();
    QCoreApplication::processEvents();
    form.SetZeroDelay(true);
    engine.Pnl.Method = mtNewtonRaphson;
    form.ShowNewtonStart();
    for (int i = 0; form.LineCount() <= kStoredLines; ++i) {
      const double x = -4.5 + 0.05 * i;
      const double y = engine.EvalF(x, false);
      switch (i % 3) {
        case 0:  // a tangent across the plot
          form.AddLine(x - 2, y - 2 * (2 * x - 2), x + 2, y + 2 * (2 * x - 2), psSolid, clYellow,
                       pmCopy);
          break;
        case 1:  // an ordinate
          form.AddLine(x, 1.0 / 50, x, y, psDot, clWhite, pmCopy);
          break;
        default:
          form.AddArrowHead(x, 0, pdUp);
      }
    }
    for (int i = 2; i <= kMarks; ++i) {  // mark 1 is x0
      form.AddMark(static_cast<std::uint8_t>(i), -5 + 0.2 * i, -15.0 / 50,
                   "x" + std::to_string(i % 10));
    }
    form.RedrawGraph();
    Settle(50);
  }
  Engine engine;
  TGraphForm form;
};

void RedrawFullPicture(benchmark::State& state) {
  OpenMethodPicture p;
  state.counters["lines"] = p.form.LineCount() - 1;
  state.counters["marks"] = p.form.MarkCount();
  for (auto _ : state) {
    p.form.RedrawGraph();
    benchmark::DoNotOptimize(p.form.Buffer().constBits());
  }
}
BENCHMARK(RedrawFullPicture)->Name("RedrawGraph/full-picture")->Unit(benchmark::kMicrosecond);

// ClearPlot and RedrawGraph: what a new scale costs before the screen is updated.
void ClearPlotRedrawGraph(benchmark::State& state, int width, int height) {
  BisectionPicture p(width, height);
  for (auto _ : state) {
    p.form.ClearPlot();
    p.form.RedrawGraph();
    benchmark::DoNotOptimize(p.form.Buffer().constBits());
  }
}
BENCHMARK_CAPTURE(ClearPlotRedrawGraph, 600x400, 600, 400)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClearPlotRedrawGraph, 1920x1080, 1920, 1080)->Unit(benchmark::kMicrosecond);

void PointerDrawAndErase(benchmark::State& state) {
  BisectionPicture p(600, 400);
  for (auto _ : state) {
    p.form.DrawPointer(300, 150, pdDown);
    p.form.DrawPointer(300, 150, pdDown);
    benchmark::DoNotOptimize(p.form.Buffer().constBits());
  }
}
BENCHMARK(PointerDrawAndErase)->Unit(benchmark::kMicrosecond);

// A repaint copies that part of the buffer to the screen.
void Repaint(benchmark::State& state, QRect part, int width, int height) {
  BisectionPicture p(width, height);
  for (auto _ : state) p.form.repaint(part);
}
BENCHMARK_CAPTURE(Repaint, 40x40, QRect(100, 100, 40, 40), 600, 400)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, 1920x1080, QRect(0, 0, 1920, 1080), 1920, 1080)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A whole slide of 500 pixels at DelayFactor 5 (499 frames of 5 ms): wall time, and the CPU
// the process used in it as a share of one core.
void Slide500(benchmark::State& state) {
  BisectionPicture p(1000, 400);
  p.form.SetZeroDelay(false);
  p.form.SetDelayFactor(5);
  p.engine.Pnl.Running = true;
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double c0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    p.form.SlidePointer(-4, 0, 6, 0);  // 10 units of 50 pixels, shallow
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += CpuSeconds() - c0;
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
}
BENCHMARK(Slide500)->Iterations(3)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A pause asked for in the middle of a blink phase at the default speed (phases of 500 ms): the
// time from the moment it was asked for until the animation has ended.
void PauseMidBlink(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BisectionPicture p(600, 400);
  p.form.SetZeroDelay(false);
  p.form.SetDelayFactor(5);
  const std::chrono::milliseconds half(250);
  for (auto _ : state) {
    p.engine.Pnl.Running = true;
    const Clock::time_point asked = Clock::now() + half;
    QObject input;  // its timer goes with this round
    QTimer::singleShot(half, Qt::PreciseTimer, &input, [&] { p.engine.Pnl.Running = false; });
    p.form.BlinkPointer(1, 1, pdDown, 6);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - asked).count());
  }
}
BENCHMARK(PauseMidBlink)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A shown window with nothing to do.
void IdleWindow(benchmark::State& state) {
  BisectionPicture p(600, 400);
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double c0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    Settle(1000);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += CpuSeconds() - c0;
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
}
BENCHMARK(IdleWindow)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldar
