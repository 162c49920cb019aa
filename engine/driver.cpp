// The step driver, the common stop test and the ends of a run.
#include <cmath>

#include "engine/engine.h"

namespace veldar {
namespace {

// The stop test's own fault texts (they differ from the guarded operations' texts).
std::string_view StopTestMessage(FpFault fault) {
  switch (fault) {
    case FpFault::Overflow: return "Error : Pembagian bilangan overflow. Lelaran dihentikan !";
    case FpFault::Underflow: return "Error : Pembagian bilangan underflow. Lelaran dihentikan!";
    case FpFault::ZeroDivide: return "Pembagian dengan bilangan nol. Lelaran dihentikan !";
    case FpFault::Invalid: return "Operasi bilangan real invalid. Lelaran dihentikan !";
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
  switch (CurrentMethod()) {
    case mtBagidua: BisectionStep(); break;
    case mtRegulaFalsi: RegulaFalsiStep(); break;
    case mtModRegulaFalsi: ModRegulaFalsiStep(); break;
    case mtLelaranLangsung: DirectIterationStep(); break;
    case mtNewtonRaphson: NewtonStep(); break;
    case mtSecant: SecantStep(); break;
    case mtSemua: ComparisonStep(); break;
    case mtBerurutan: break;
  }
}

// True: perform another iteration. The relative error |(new - prev) / prev| is formed only
// under the stop conditions that use it, so that a previous value of exactly 0 does not stop a
// run that tests only the interval width or the iteration count.
bool Engine::ContinueIteration(double a, double b, double prev, double nw, std::uint8_t r) {
  const TKondisiBerhenti condition = Pnl.StopCondition;
  double e = 0;
  if (condition == kbRelatif || condition == kbMutlakRelatif) {
    double quotient = 0;
    const FpFault fault = DivisionFault(nw - prev, prev, quotient);
    if (fault != FpFault::None)
      StopWithMessage(StopTestMessage(fault));
    else
      e = std::fabs(quotient);
  }
  // A run switched off during this step (a fault, a pause) performs no end-of-run actions.
  if (!Pnl.Running) return true;
  switch (condition) {
    case kbMutlak: return std::fabs(a - b) > Pnl.E1 && r < 50;
    case kbRelatif: return e > Pnl.E2 && r < 50;
    case kbMutlakRelatif: return std::fabs(a - b) > Pnl.E1 && e > Pnl.E2 && r < 50;
    case kbJumlahLelaran: return r < static_cast<std::uint16_t>(Pnl.N);
  }
  return true;
}

void Engine::StopWithMessage(std::string_view msg) {
  if (Pnl.Running) StopWithError(msg);
}

void Engine::StopWithError(std::string_view msg) {
  Pnl.Running = false;
  Pnl.ErrorStop = true;
  main_->ShowBox(BoxKind::Error, msg);
  main_->SetUiAborted();
}

// Records |f(c_i)| for the first five points. At the fifth the run stops as divergent when
// |f(c)| grew over the five as a whole, above the fourth and above the first, as it does towards
// a pole; a growth from one point to the next alone is common in a converging bracket.
void Engine::CheckDivergence(double x, std::uint8_t i, DivergenceSamples& samples) {
  if (i > 4 || !Pnl.Running) return;
  samples[i] = std::fabs(EvalF(x, false));
  if (i == 4 && samples[4] > samples[3] && samples[4] > samples[0])
    StopWithError("Nilai f(cr) divergen. Kemungkinan menuju titik singular");
}

void Engine::ShowFinalResult(std::string_view name, double x) {
  Pnl.Running = false;
  // A direct iteration judged divergent has ended far from any root: its last iterate is no
  // approximation.
  const bool divergent = CurrentMethod() == mtLelaranLangsung && DirectDivergent;
  graph_->ShowFinalResult(name, x,
                          divergent ? DivergentResultText(name, x) : FinalResultText(name, x));
  main_->SetUiFinished();
}

void Engine::Mulai1Click() {
  main_->SetUiStarted();
  Pnl.Running = true;
}

std::uint8_t Engine::RunningCounter() const {
  switch (const TMetode m = CurrentMethod()) {
    case mtBagidua:
    case mtRegulaFalsi:
    case mtModRegulaFalsi: return Bracket[m].R;
    case mtLelaranLangsung: return Direct.R;
    case mtNewtonRaphson: return Newton.R;
    case mtSecant: return Secant.R;
    case mtSemua: return Bracket[mtBagidua].R;
    case mtBerurutan: break;
  }
  return 0;
}

// The end of a visualised method whose stop test said stop: the final result, then in the
// sequential mode the hand-over to the next method, otherwise the closing box.
void Engine::EndVisualisedRun(TMetode m, std::string_view name, double x) {
  Pnl.Running = false;
  ShowFinalResult(name, x);
  if (Pnl.Method == mtBerurutan && m != mtSecant) {
    HandOver(static_cast<TMetode>(m + 1));
    return;
  }
  main_->ShowBox(BoxKind::Information, "Proses lelaran selesai !");
  // The last method of the sequence shows the six filled tables. A single secant run leaves
  // them as they are: idle, they would come up blank over its graph.
  if (m == mtSecant && Pnl.Method == mtBerurutan) table6_->ShowNormal();
}

}  // namespace veldar
