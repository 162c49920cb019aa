// The two modes that combine the methods of CombinedMethods(): one after another (Berurutan)
// and side by side (Semua).
#include "engine/engine.h"

namespace veldar {

// Announces the next method of the sequence and starts it at once, from the same start values.
void Engine::HandOver(TMetode from, TMetode next) {
  main_->ShowBox(BoxKind::Plain, Say(MethodOf(from).handOver));
  SeqMethod = next;
  StartMethod(SeqMethod);
  Mulai1Click();
}

// The stop test of a silent step: the first method whose test says stop ends the whole
// comparison.
void Engine::CompareStopTest(double a, double b, double prev, double nw, std::uint8_t r) {
  if (ContinueIteration(a, b, prev, nw, r)) return;
  Pnl.Running = false;
  main_->SetUiFinished();
}

// The silent steps, then one table row and one chart update. A step in which a fault or the
// divergence stop ended the run writes neither: its states no longer belong to one iteration.
void Engine::ComparisonStep() {
  const bool errorBefore = Pnl.ErrorStop;
  for (TMetode id : CombinedMethods()) {
    const MethodEntry& m = MethodOf(id);
    m.silentStep(*this, m);
  }
  if (Pnl.ErrorStop && !errorBefore) return;
  PutComparisonRow();
  ShowErrors();
}

}  // namespace veldar
