#include "app/runwindows.h"

#include <QMdiArea>

#include "forms/glyphs.h"
#include "graph/graph_form.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"

namespace veldar {

RunWindows::RunWindows(Engine& engine, MainPort& main, QMdiArea& area, DataFolder data,
                       Hooks hooks)
    : engine_(engine), main_(main), area_(area), data_(std::move(data)), hooks_(std::move(hooks)) {}

RunWindows::~RunWindows() {
  CloseAll();
  for (QPointer<RunWindowFrame>& frame : freeing_) delete frame;
}

void RunWindows::Add(RunWindow kind, QWidget* window, RunWindowFrame::Buttons buttons) {
  frames_[kind] = AddRunWindow(area_, window, buttons);
}

namespace {

template <typename Form>
Form* WindowIn(const QPointer<RunWindowFrame>& frame) {
  return frame ? static_cast<Form*>(frame->widget()) : nullptr;
}

}  // namespace

TGraphForm* RunWindows::Graph() const { return WindowIn<TGraphForm>(frames_[rwGraph]); }
TTableForm* RunWindows::Table() const { return WindowIn<TTableForm>(frames_[rwTable]); }
TTable6Form* RunWindows::Table6() const { return WindowIn<TTable6Form>(frames_[rwTable6]); }
TChartForm* RunWindows::Chart() const { return WindowIn<TChartForm>(frames_[rwChart]); }
TConvergenceForm* RunWindows::Convergence() const {
  return WindowIn<TConvergenceForm>(convergence_);
}

void RunWindows::Create() {
  if (!(open_ & (1u << rwTable))) {
    const QString icons = data_.Path(QStringLiteral("icons"));
    auto* table = new TTableForm(engine_);
    table->SetIconFolder(icons);
    table->SetFormatAngka(hooks_.showOptions);
    table->SetZoom(zoom_);
    Add(rwTable, table, RunWindowFrame::Buttons::MinimiseOnly);
    auto* graph = new TGraphForm(engine_);
    graph->SetIconFolder(icons);
    graph->SetScaleDisplay(hooks_.showScales);
    graph->SetZoom(zoom_);
    Add(rwGraph, graph, RunWindowFrame::Buttons::MinimiseMaximise);
    auto* chart = new TChartForm(engine_);
    chart->SetIconFolder(icons);
    chart->SetZoom(zoom_);
    Add(rwChart, chart, RunWindowFrame::Buttons::MinimiseOnly);
    auto* table6 = new TTable6Form(engine_);
    table6->SetIconFolder(icons);
    table6->SetZoom(zoom_);
    Add(rwTable6, table6, RunWindowFrame::Buttons::MinimiseOnly);
    auto* convergence = new TConvergenceForm(engine_);
    convergence->SetZoom(zoom_);
    convergence->setWindowIcon(ProgramIcon());
    convergence_ = AddRunWindow(area_, convergence, RunWindowFrame::Buttons::MinimiseMaximise,
                                RunWindowFrame::Closing::Hides);
    // Its frame holds it at its created size, the chart at its least.
    convergence_->SettleAt(OuterSizeHolding(*convergence));
    convergence_->setWindowIcon(ProgramIcon());
    engine_.SetPorts(&main_, graph, table, table6, chart);
    engine_.SetIterateObserver(convergence);
    engine_.RunWindowsCreated();
  }
  open_ = 15;
  ShowModeLooks();
}

// Each window is live or idle by the run's mode: Semua compares in the iteration table and the
// chart, Berurutan draws and fills the comparison tables, a single method draws and fills the
// iteration table.
void RunWindows::ShowModeLooks() {
  const TMetode m = engine_.Pnl.Method;
  const bool semua = m == mtSemua;
  const bool berurutan = m == mtBerurutan;
  if (TGraphForm* graph = Graph()) semua ? graph->ShowBlank() : graph->ShowActive();
  if (TTableForm* table = Table()) berurutan ? table->ShowBlank() : table->ShowActive();
  if (TTable6Form* table6 = Table6()) berurutan ? table6->ShowActive() : table6->ShowBlank();
  if (TChartForm* chart = Chart()) semua ? chart->ShowActive() : chart->ShowBlank();
}

void RunWindows::SetZoom(int zoom) {
  zoom_ = zoom;
  if (TTableForm* table = Table()) table->SetZoom(zoom);
  if (TGraphForm* graph = Graph()) graph->SetZoom(zoom);
  if (TChartForm* chart = Chart()) chart->SetZoom(zoom);
  if (TTable6Form* table6 = Table6()) table6->SetZoom(zoom);
  if (TConvergenceForm* convergence = Convergence()) convergence->SetZoom(zoom);
}

void RunWindows::SetQuiet(bool quiet) {
  if (!open_) return;
  TGraphForm* graph = Graph();
  graph->SetQuiet(quiet);
  if (quiet) {
    engine_.SetPorts(&main_, graph, nullptr, nullptr, nullptr);
    return;
  }
  engine_.SetPorts(&main_, graph, Table(), Table6(), Chart());
  Chart()->Repaint();
}

void RunWindows::ShowConvergence() {
  if (TConvergenceForm* convergence = Convergence()) BringToFront(*convergence);
}

bool RunWindows::CloseAll() {
  if (engine_.InStep()) return false;
  engine_.SetIterateObserver(nullptr);
  engine_.SetPorts(&main_, nullptr, nullptr, nullptr, nullptr);
  if (RunWindowFrame* frame = convergence_) {
    convergence_ = nullptr;
    Free(frame);
  }
  for (RunWindow kind : {rwTable, rwTable6, rwChart, rwGraph}) {
    if (RunWindowFrame* frame = frames_[kind]) {
      frames_[kind] = nullptr;
      Free(frame);
    }
  }
  open_ = 0;
  return true;
}

// The command may come from inside one of the windows' own handlers.
void RunWindows::Free(RunWindowFrame* frame) {
  area_.removeSubWindow(frame);
  frame->deleteLater();
  std::erase_if(freeing_, [](const QPointer<RunWindowFrame>& f) { return f.isNull(); });
  freeing_.emplace_back(frame);
}

}  // namespace veldar
