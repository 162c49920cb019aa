// Preparing a run: state reset, start rows, start picture, captions and status labels.
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

std::string FunctionCaption(const Equation& equation) {
  return Say(TextKey::FunctionCaption, {{"f", equation.FText()}});
}

// Berurutan starts with this method; its caption waits until its interval is accepted.
bool StartsTheSequence(TMetode m) { return CombinedMethods().front() == m; }

}  // namespace

void Engine::RunWindowsCreated() {
  Table.NumberWidth = 10;
  Table.NumberDecimals = 5;
  PrepareTable();
  WriteGridHeadings();
  Chart.ChartDelay = 5;
  ResetChart();
}

void Engine::StartMethod(TMetode id) {
  const MethodEntry& m = MethodOf(id);
  const bool sequential = Pnl.Method == mtBerurutan;
  if (!sequential) PrepareTable();
  graph_->SetLineCount(1);
  graph_->SetMarkCount(0);
  // Every run shows its own bracket until it becomes too narrow.
  BracketMarksRemoved = false;

  if (m.kind == MethodKind::Bracketing) {
    StartBracketing(id);
  } else if (m.kind == MethodKind::Point) {
    m.reset(*this, m);
    const SecantState& s = PointOf(id);
    // A method that starts from two points writes the older one first, at r = -1.
    if (m.firstRow < 0) PutRunPointRow(id, -1, s.XPrev, s.XPrev);
    PutRunPointRow(id, 0, s.X, s.XPrev);
    (graph_->*m.startPicture)();
    if (sequential)
      main_->SetMethodCaption(Say(m.sequenceCaption));
    else
      main_->SetUiReady();
  }

  const Equation& equation = RunEquation();
  graph_->SetCaption(m.iteratesG ? Say(TextKey::FunctionAndGCaption,
                                       {{"f", equation.FText()}, {"g", equation.GText()}})
                                 : FunctionCaption(equation));
  main_->SetKState("");
  ShowInitialValues(id);
  graph_->ClearPlot();
  graph_->RedrawGraph();
  main_->EnableScaleCombos(true);
}

void Engine::StartBracketing(TMetode id) {
  const MethodEntry& m = MethodOf(id);
  graph_->SetComment(Say(TextKey::BracketStartComment), false);
  m.reset(*this, m);
  if (m.startView) m.startView(*graph_);
  if (Pnl.Method == mtBerurutan && !StartsTheSequence(id))
    main_->SetMethodCaption(Say(m.sequenceCaption));
  // Slots 1 and 2 hold the ordinates at the two interval ends.
  graph_->SetLineCount(3);
  (graph_->*m.startPicture)();
  CheckInitialInterval();
}

void Engine::CheckInitialInterval() {
  const double fa = EvalF(Pnl.A0, true);
  const double fb = EvalF(Pnl.B0, true);
  TextKey refusal = TextKey::None;
  if (fa * fb > 0)
    refusal = TextKey::IntervalWithoutRoot;
  else if (NearZero(fa * fb))
    refusal = TextKey::IntervalEndNearRoot;
  if (refusal != TextKey::None) {
    main_->ShowBox(BoxKind::Error, Say(refusal));
    TableOfRun().ShowBlank();
    main_->SetUiAborted();
    return;
  }
  if (Pnl.Method != mtBerurutan) {
    main_->SetUiReady();
  } else if (StartsTheSequence(SeqMethod)) {
    // Later methods of the sequence start at once, without waiting for the user.
    main_->SetUiReady();
    main_->SetMethodCaption(Say(MethodOf(SeqMethod).sequenceCaption));
  }
}

void Engine::StartSequential() {
  SeqMethod = CombinedMethods().front();
  ClearGrids();
  StartMethod(SeqMethod);
}

void Engine::StartComparison() {
  BracketMarksRemoved = false;
  PrepareTable();
  ResetChart();
  for (TMetode id : CombinedMethods()) {
    const MethodEntry& m = MethodOf(id);
    m.reset(*this, m);
  }
  CheckInitialInterval();
  // The status line follows single methods only; the run before leaves nothing in it.
  ShowInitialValues(mtSemua);
  chart_->SetCaption(FunctionCaption(RunEquation()));
  main_->EnableScaleCombos(false);
}

void Engine::PrepareRun() {
  StepsTaken = 0;
  iterates_->ClearIterates(Pnl.Method);
  DirectDivergent = false;
  DirectOscillating = false;
  ClearStop();
  const MethodEntry& m = MethodOf(Pnl.Method);
  if (m.prepare)
    (this->*m.prepare)();
  else
    StartMethod(Pnl.Method);
}

}  // namespace veldar
