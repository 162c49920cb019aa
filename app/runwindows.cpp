#include "app/runwindows.h"

#include <QMdiArea>

#include "graph/graph_form.h"

namespace veldar {

RunWindows::RunWindows(Engine& engine, MainPort& main, QMdiArea& area, DataFolder data,
                       Hooks hooks)
    : engine_(engine), main_(main), area_(area), data_(std::move(data)), hooks_(std::move(hooks)) {}

RunWindows::~RunWindows() { CloseAll(); }

RunWindowFrame* RunWindows::Add(RunWindow kind, QWidget* window, RunWindowFrame::Buttons buttons) {
  const QSize outer = window->size();
  auto* frame = new RunWindowFrame(window, buttons);
  area_.addSubWindow(frame);
  frame->SettleAt(outer);
  frames_[kind] = frame;
  return frame;
}

TGraphForm* RunWindows::Graph() const {
  return frames_[rwGraph] ? static_cast<TGraphForm*>(frames_[rwGraph]->widget()) : nullptr;
}

QWidget* RunWindows::Window(RunWindow kind) const {
  return frames_[kind] ? frames_[kind]->widget() : nullptr;
}

void RunWindows::Create() {
  if (!(open_ & (1u << rwTable))) {
    auto* graph = new TGraphForm(engine_);
    graph->SetIconFolder(data_.Path(QStringLiteral("icons")));
    graph->SetScaleDisplay(hooks_.showScales);
    Add(rwGraph, graph, RunWindowFrame::Buttons::MinimiseMaximise);
    engine_.SetPorts(&main_, graph, nullptr, nullptr, nullptr);
    engine_.RunWindowsCreated();
  }
  open_ = 15;
  ShowModeLooks();
}

// Each window is live or idle by the run's mode: the graph window for every mode but Semua.
void RunWindows::ShowModeLooks() {
  const TMetode m = engine_.Pnl.Method;
  if (TGraphForm* graph = Graph()) {
    if (m == mtSemua)
      graph->ShowBlank();
    else
      graph->ShowActive();
  }
}

void RunWindows::CloseAll() {
  engine_.SetPorts(&main_, nullptr, nullptr, nullptr, nullptr);
  for (RunWindow kind : {rwTable, rwTable6, rwChart, rwGraph}) {
    if (RunWindowFrame* frame = frames_[kind]) {
      frames_[kind] = nullptr;
      delete frame;
    }
  }
  open_ = 0;
}

}  // namespace veldar
