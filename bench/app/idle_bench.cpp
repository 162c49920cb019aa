// No idle work: the CPU that the program uses while a prepared run waits for its start, and while
// a run that was paused in the middle of a step waits to be resumed, each over 5 s, as a share
// of one core. Runs the main window on the platform QT_QPA_PLATFORM names (offscreen when it is
// not set); under Xvfb with QT_QPA_PLATFORM=xcb it measures the program as a desktop runs it.
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>

#include "app/mainform.h"
#include "app/program.h"
#include "app/runwindows.h"
#include "bench/support/cpu.h"
#include "forms/datafolder.h"
#include "graph/graph_form.h"
#include "setup/batch.h"
#include "tests/support/recording_boxes.h"


namespace veldar {
namespace {


// The main window with a bisection run of the defaults confirmed, as the dialog confirms it.
struct Program {
  Program() : form(&boxes, DataFolder(FindDataFolder(QCoreApplication::applicationDirPath() + "/.."))) {
    InitApplication();
    ShowMainWindow(form);
    PrepareTabelRun(form.engine(), {}, std::cerr, [this] { form.CreateRunWindows(); });
    Settle(500);
  }
  testing::RecordingBoxes boxes;  // boxes close at once
  TMainForm form;
};

// The CPU of the event loop over `ms` as a share of one core.
void MeasureIdle(benchmark::State& state, int ms) {
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double c0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    Settle(ms);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += CpuSeconds() - c0;
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
}

void IdlePreparedRun(benchmark::State& state) {
  Program p;
  MeasureIdle(state, 5000);
}
BENCHMARK(IdlePreparedRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Paused inside the first animation frame of the first step, at the real speed.
void IdlePausedRun(benchmark::State& state) {
  Program p;
  bool paused = false;
  p.form.Runs().Graph()->SetFrameHook([&] {
    if (paused) return;
    paused = true;
    p.form.Hentikan1Click();
  });
  p.form.Mulai1Click();
  while (!paused || p.form.InStep()) Settle(10);
  if (p.form.engine().Pnl.Running) state.SkipWithError("the run did not pause");
  MeasureIdle(state, 5000);
}
BENCHMARK(IdlePausedRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldar
