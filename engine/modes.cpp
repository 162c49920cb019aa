// The two modes that combine the six methods: one after another (Berurutan) and side by side
// (Semua).
#include "engine/engine.h"

namespace veldar {

// Announces the next method of the sequence and starts it at once, from the same start values.
void Engine::HandOver(TMetode next) {
  static constexpr std::string_view kTexts[] = {
      "Lelaran Metode Bagidua Selesai, dilanjutkan dengan Metode Regula Falsi.",
      "Lelaran Metode Regula Falsi Selesai, dilanjutkan dengan Metode Regula Falsi yang "
      "Dimodifikasi.",
      "Lelaran Metode Regula Falsi yang DImodifikasi Selesai, dilanjutkan dengan Metode Lelaran "
      "Langsung.",
      "Lelaran Metode Lelaran Langsung Selesai, dilanjutkan dengan Metode Newton-Raphson.",
      "Lelaran Metode Newton-Raphson Selesai, dilanjutkan dengan Metode Secant.",
  };
  main_->ShowBox(BoxKind::Plain, kTexts[next - 1]);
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

// The six silent steps, then one table row and one chart update. A step in which a fault or the
// divergence stop ended the run writes neither: its six states no longer belong to one
// iteration.
void Engine::ComparisonStep() {
  const bool errorBefore = Pnl.ErrorStop;
  BisectionCompareStep();
  RegulaFalsiCompareStep();
  ModRegulaFalsiCompareStep();
  DirectIterationCompareStep();
  NewtonCompareStep();
  SecantCompareStep();
  if (Pnl.ErrorStop && !errorBefore) return;
  PutComparisonRow();
  ShowErrors();
}

}  // namespace veldar
