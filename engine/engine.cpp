#include "engine/engine.h"

#include "catalogue/functions.h"
#include "engine/silent_ports.h"

namespace veldar {
namespace {

// The stand-ins for ports that nobody attached.
SilentMain silentMain;
SilentGraph silentGraph;
SilentTable silentTable;
SilentChart silentChart;
SilentIterates silentIterates;

}  // namespace

std::string FinalResultText(std::string_view name, double x) {
  std::string text = "Hasil Akhir : hampiran akar ";
  text += name;
  text += " =";
  text += RealToStr(x, 10, 4);
  return text;
}

std::string DivergentResultText(std::string_view name, double x) {
  std::string text = "Hasil Akhir : proses divergen, ";
  text += name;
  text += " =";
  text += RealToStr(x, 10, 4);
  text += " bukan hampiran akar";
  return text;
}

Engine::Engine()
    : main_(&silentMain),
      graph_(&silentGraph),
      table_(&silentTable),
      table6_(&silentTable),
      chart_(&silentChart),
      iterates_(&silentIterates) {
  SetDefaults();
}

bool Engine::SetPorts(MainPort* main, GraphPort* graph, TableWindowPort* table,
                      TableWindowPort* table6, ChartPort* chart) {
  if (inStep_) return false;
  main_ = main ? main : &silentMain;
  graph_ = graph ? graph : &silentGraph;
  table_ = table ? table : &silentTable;
  table6_ = table6 ? table6 : &silentTable;
  chart_ = chart ? chart : &silentChart;
  return true;
}

bool Engine::SetIterateObserver(IterateObserver* observer) {
  if (inStep_) return false;
  iterates_ = observer ? observer : &silentIterates;
  return true;
}

void Engine::SetDefaults() {
  Pnl.SetDefaults();
  BracketMarksRemoved = false;
  SamplingStep = RoundToReal48(0.01);
}

double Engine::EvalF(double x, bool guarded) {
  if (Pnl.TypedF) return Pnl.TypedF->Eval(x, guarded, this);
  return veldar::EvalF(Pnl.FunctionNo, x, guarded, this);
}

double Engine::EvalDF(double x) {
  if (Pnl.TypedF) return Pnl.TypedDF ? Pnl.TypedDF->EvalDerivative(x, this) : 0;
  return veldar::EvalDF(Pnl.FunctionNo, x, this);
}

double Engine::EvalG(double x, bool guarded) {
  if (Pnl.TypedG) return Pnl.TypedG->Eval(x, guarded, this);
  return veldar::EvalG(Pnl.FunctionNo, Pnl.GChoice, x, guarded, this);
}

std::string Engine::FunctionLabel() const {
  return Pnl.TypedF ? Pnl.TypedF->Text() : std::string(FunctionText(Pnl.FunctionNo));
}

std::string Engine::GLabel() const {
  return Pnl.TypedG ? Pnl.TypedG->Text() : std::string(GText(Pnl.FunctionNo, Pnl.GChoice));
}

double Engine::GuardedOp(TGuardedOp op, double a, double b, bool showMessage) {
  return veldar::GuardedOp(op, a, b, showMessage, this);
}

// A guarded fault stops only a running run; during preparation it stays silent.
void Engine::GuardedFault(FpFault fault) { StopWithMessage(GuardedFaultMessage(fault)); }

TableWindowPort& Engine::TableOfRun() const {
  return Pnl.Method == mtBerurutan ? *table6_ : *table_;
}

}  // namespace veldar
