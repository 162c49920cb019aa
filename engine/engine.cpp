/*
 * Sets up the engine so that it runs with no window attached, and changes what it is connected to:
 * ports, iterate observer, equation, or the whole run of another engine. The constructor and the
 * setters put a silent port wherever none is given, so the port pointers can be used without a
 * null test. Replacing ports, observer or run is refused while a step is in progress. Guarded
 * arithmetic passes the engine itself as the sink, so a fault comes back to it and ends a running
 * run.
 */
#include "engine/engine.h"

#include <stdexcept>
#include <string>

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
  return Say(TextKey::FinalResult, {{"name", name}, {"value", RealToStr(x, 10, 4)}});
}

std::string DivergentResultText(std::string_view name, double x) {
  return Say(TextKey::DivergentResult, {{"name", name}, {"value", RealToStr(x, 10, 4)}});
}

std::string_view GuardedFaultMessage(FpFault fault) {
  switch (fault) {
    case FpFault::Underflow: return Say(TextKey::GuardedUnderflow);
    case FpFault::Overflow: return Say(TextKey::GuardedOverflow);
    case FpFault::ZeroDivide: return Say(TextKey::GuardedZeroDivide);
    case FpFault::Invalid: return Say(TextKey::GuardedInvalid);
    case FpFault::None: break;
  }
  return {};
}

Engine::Engine()
    : Direct(records_[mtLelaranLangsung].point),
      Newton(records_[mtNewtonRaphson].point),
      Secant(records_[mtSecant].point),
      main_(&silentMain),
      graph_(&silentGraph),
      table_(&silentTable),
      table6_(&silentTable),
      chart_(&silentChart),
      iterates_(&silentIterates) {
  SetDefaults();
}

bool Engine::TakeRunFrom(const Engine& o) {
  if (inStep_ || o.inStep_) return false;
  // The array is assigned in place, so Direct, Newton and Secant still refer to this engine's own
  // records afterwards.
  records_ = o.records_;
  Pnl = o.Pnl;
  Mrf = o.Mrf;
  VisualSamples = o.VisualSamples;
  ConvergenceHistory = o.ConvergenceHistory;
  DirectDivergent = o.DirectDivergent;
  DirectOscillating = o.DirectOscillating;
  SeqMethod = o.SeqMethod;
  SamplingStep = o.SamplingStep;
  BracketMarksRemoved = o.BracketMarksRemoved;
  LastStop = o.LastStop;
  StepsTaken = o.StepsTaken;
  Table = o.Table;
  // The assignment above brings the other engine's observer along; without this, changes here
  // would be reported to the watcher of the other run.
  Table.SG.SetObserver(nullptr);
  Table6 = o.Table6;
  for (TextGrid& grid : Table6.Grids) grid.SetObserver(nullptr);
  Chart = o.Chart;
  // An equation built on the other engine's run object would keep reading that engine's Pnl and
  // dangle once it is gone, so it is exchanged for the one over this Pnl. An equation set from
  // outside is shared as it is.
  equation_ = o.equation_ == &o.runObject_ ? &runObject_ : o.equation_;
  stepping_ = o.stepping_;
  return true;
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

void Engine::SetEquation(const Equation* equation) {
  equation_ = equation ? equation : &runObject_;
}

std::string Engine::FunctionLabel() const { return std::string(equation_->FText()); }

std::string Engine::GLabel() const { return std::string(equation_->GText()); }

void Engine::SetDefaults() {
  Pnl.SetDefaults();
  BracketMarksRemoved = false;
  SamplingStep = RoundToReal48(0.01);
}

void Engine::NoRecord(TMetode m) {
  throw std::out_of_range("no record of that kind for the method " + std::to_string(int{m}));
}

std::uint8_t Engine::CounterOf(TMetode m) const {
  // A combined mode has no record of its own: it fails the first test, and PointOf then throws.
  return IsBracketing(m) ? BracketOf(m).R : PointOf(m).R;
}


double Engine::GuardedOp(TGuardedOp op, double a, double b, bool showMessage) {
  // The qualification is needed: the bare name would find this member again and not the free
  // function.
  return veldar::GuardedOp(op, a, b, showMessage, this);
}

// A guarded fault stops only a running run; during preparation it stays silent.
void Engine::GuardedFault(FpFault fault) {
  if (!Pnl.Running) return;
  StopReason why = ReasonAt(StopKind::Fault, RunningCounter());
  // ReasonAt knows nothing of the fault, so it is added before the reason is passed on.
  why.fault = fault;
  StopWithError(GuardedFaultMessage(fault), why);
}

TableWindowPort& Engine::TableOfRun() const {
  return Pnl.Method == mtBerurutan ? *table6_ : *table_;
}

}  // namespace veldar
