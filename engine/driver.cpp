// The step driver, the common stop test, the reasons a run stops and the ends of a run.
#include <cmath>

#include "engine/engine.h"

namespace veldar {
namespace {

// The stop test's own fault texts (they differ from the guarded operations' texts).
std::string_view StopTestMessage(FpFault fault) {
  switch (fault) {
    case FpFault::Overflow: return Say(TextKey::StopTestOverflow);
    case FpFault::Underflow: return Say(TextKey::StopTestUnderflow);
    case FpFault::ZeroDivide: return Say(TextKey::StopTestZeroDivide);
    case FpFault::Invalid: return Say(TextKey::StopTestInvalid);
    case FpFault::None: break;
  }
  return {};
}

// Marks the engine busy for the duration of one step.
class StepScope {
 public:
  explicit StepScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~StepScope() { flag_ = false; }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void Engine::IdleStep() {
  // Animations and message boxes inside a step process events; a step is never entered twice.
  if (!Pnl.Running || inStep_) return;
  StepScope scope(inStep_);
  ++StepsTaken;
  const MethodEntry& m = MethodOf(CurrentMethod());
  stepping_ = m.id;
  if (m.step) m.step(*this, m);
}

StopReason Engine::ReasonAt(StopKind kind, int r) const {
  StopReason why;
  why.kind = kind;
  why.method = stepping_;
  why.r = r;
  why.e1 = Pnl.E1;
  why.e2 = Pnl.E2;
  why.n = Pnl.N;
  return why;
}

// The relative change |(new - prev) / prev| is formed only under the stop conditions that use
// it, so that a previous value of exactly 0 does not stop a run that tests only the interval
// width or the iteration count.
StopReason Engine::StopTest(double a, double b, double prev, double nw, std::uint8_t r) {
  const TKondisiBerhenti condition = Pnl.StopCondition;
  double e = 0;
  if (condition == kbRelatif || condition == kbMutlakRelatif) {
    double quotient = 0;
    const FpFault fault = DivisionFault(nw - prev, prev, quotient);
    if (fault != FpFault::None && Pnl.Running) {
      StopReason why = ReasonAt(StopKind::Fault, r);
      why.fault = fault;
      StopWithError(StopTestMessage(fault), why);
    } else {
      e = std::fabs(quotient);
    }
  }
  // A run switched off during this step (a fault, a pause) performs no end-of-run actions.
  if (!Pnl.Running) return {};
  const double width = std::fabs(a - b);
  // Comparisons with a value that is not a number count as met, so that they end the run.
  const bool e1Met = !(width > Pnl.E1);
  const bool e2Met = !(e > Pnl.E2);
  StopKind kind = StopKind::None;
  switch (condition) {
    case kbMutlak:
      if (e1Met) kind = StopKind::E1Met;
      else if (r >= 50) kind = StopKind::Cap50;
      break;
    case kbRelatif:
      if (e2Met) kind = StopKind::E2Met;
      else if (r >= 50) kind = StopKind::Cap50;
      break;
    case kbMutlakRelatif:
      if (e1Met && e2Met) kind = StopKind::BothMet;
      else if (e1Met) kind = StopKind::E1Met;
      else if (e2Met) kind = StopKind::E2Met;
      else if (r >= 50) kind = StopKind::Cap50;
      break;
    case kbJumlahLelaran:
      if (r >= static_cast<std::uint16_t>(Pnl.N))
        kind = DirectDivergent && MethodOf(stepping_).iteratesG ? StopKind::JudgedDivergent
                                                                : StopKind::NReached;
      break;
  }
  if (kind == StopKind::None) return {};
  StopReason why = ReasonAt(kind, r);
  why.width = width;
  why.change = e;
  why.oscillating = DirectOscillating;
  return why;
}

bool Engine::ContinueIteration(double a, double b, double prev, double nw, std::uint8_t r) {
  const StopReason why = StopTest(a, b, prev, nw, r);
  if (!why.Stops()) return true;
  RecordStop(why);
  return false;
}

void Engine::StopWithMessage(std::string_view msg) {
  if (Pnl.Running) StopWithError(msg, ReasonAt(StopKind::Fault, RunningCounter()));
}

void Engine::StopWithError(std::string_view msg, const StopReason& why) {
  Pnl.Running = false;
  Pnl.ErrorStop = true;
  RecordStop(why);
  main_->ShowBox(BoxKind::Error, msg);
  main_->SetUiAborted();
}

void Engine::RecordStop(const StopReason& why) {
  LastStop = why;
  iterates_->RunStopped(why);
  if (Pnl.Method != mtBerurutan)
    table_->ShowStopReason(Say(TextKey::StopShown, {{"reason", StopReasonText(why, Pnl.Method)}}));
}

void Engine::ClearStop() {
  LastStop = {};
  table_->ShowStopReason("");
}

// Records |f(c_i)| for the first five points. At the fifth the run stops as divergent when
// |f(c)| grew over the five as a whole, above the fourth and above the first, as it does towards
// a pole; a growth from one point to the next alone is common in a converging bracket.
void Engine::CheckDivergence(double x, std::uint8_t i, DivergenceSamples& samples) {
  if (i > 4 || !Pnl.Running) return;
  samples.at(i) = std::fabs(EvalF(x, false));
  if (i == 4 && samples[4] > samples[3] && samples[4] > samples[0]) {
    StopReason why = ReasonAt(StopKind::Diverged, i);
    why.value = samples[4];
    StopWithError(Say(TextKey::Diverging), why);
  }
}

void Engine::ShowFinalResult(std::string_view name, double x) {
  Pnl.Running = false;
  // A direct iteration judged divergent has ended far from any root: its last iterate is no
  // approximation.
  const bool divergent = MethodOf(CurrentMethod()).iteratesG && DirectDivergent;
  graph_->ShowFinalResult(name, x,
                          divergent ? DivergentResultText(name, x) : FinalResultText(name, x));
  main_->SetUiFinished();
}

void Engine::Mulai1Click() {
  main_->SetUiStarted();
  Pnl.Running = true;
}

std::uint8_t Engine::RunningCounter() const {
  const TMetode m = CurrentMethod();
  if (!IsKnownMethod(m)) return 0;
  if (IsCombined(m)) return CounterOf(CombinedMethods().front());
  return CounterOf(m);
}

// The end of a visualised method whose stop test said stop: the final result c_index or
// x_index, then in the sequential mode the hand-over to the next method, otherwise the closing
// box.
void Engine::EndVisualisedRun(TMetode m, double x, int index) {
  const MethodEntry& entry = MethodOf(m);
  Pnl.Running = false;
  ShowFinalResult(std::string(entry.resultSymbol) + std::to_string(index), x);
  TMetode next = m;
  if (Pnl.Method == mtBerurutan && NextCombinedMethod(m, next)) {
    HandOver(m, next);
    return;
  }
  main_->ShowBox(BoxKind::Information, Say(TextKey::RunFinished));
  // The last method of the sequence shows the filled comparison tables. A run of that method
  // on its own leaves them as they are: idle, they would come up blank over its graph.
  if (Pnl.Method == mtBerurutan && entry.inCombinedModes && !NextCombinedMethod(m, next))
    table6_->ShowNormal();
}

}  // namespace veldar
