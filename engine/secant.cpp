// The secant method, drawn as the line through the two latest points to the x axis.
#include <cmath>
#include <string>

#include "engine/engine.h"

namespace veldar {

// x_(r+1) = [f(x_r) x_(r-1) - f(x_(r-1)) x_r] / [f(x_r) - f(x_(r-1))]. When f is exactly 0 at
// both points the newer point is kept without a division: the run has found the root. Two
// equal points with f not 0 remain the guarded division's 0/0 fault.
void Engine::UpdateSecant() {
  Secant.XPrev2 = Secant.XPrev;
  Secant.XPrev = Secant.X;
  const double f1 = EvalF(Secant.XPrev, true);
  const double f0 = EvalF(Secant.XPrev2, true);
  const double numerator = f1 * Secant.XPrev2 - f0 * Secant.XPrev;
  const double denominator = EvalF(Secant.XPrev, true) - EvalF(Secant.XPrev2, true);
  if (f1 == 0 && f0 == 0)
    Secant.X = Secant.XPrev;
  else
    Secant.X = GuardedOp(goDiv, numerator, denominator, true);
  ++Secant.R;
}

void Engine::SecantStep() {
  UpdateSecant();
  if (Pnl.ErrorStop) return;
  PutRunPointRow(mtSecant, static_cast<std::int8_t>(Secant.R), Secant.X, Secant.XPrev);
  ShowIterateStatus();
  DrawSecantLine();
  if (ContinueIteration(Secant.XPrev, Secant.X, Secant.XPrev, Secant.X, Secant.R)) return;
  EndVisualisedRun(mtSecant, "x" + std::to_string(Secant.R), Secant.X);
}

// The line is drawn from the point farther from the axis (the older one on a tie); when both
// points lie on the same side it is extended to its crossing with the axis, otherwise it is
// the segment between them.
void Engine::DrawSecantLine() {
  GraphPort& g = *graph_;
  const SecantState& s = Secant;
  const std::string k1 = std::to_string(s.R - 2);
  const std::string k2 = std::to_string(s.R - 1);
  g.SetComment("Buat garis melalui titik (x" + k1 + ",f(x" + k1 + ")) dan (x" + k2 + ",f(x" + k2 + "))",
               false);
  const double fOlder = EvalF(s.XPrev2, false);
  const double fNewer = EvalF(s.XPrev, false);
  const bool olderFarther = std::fabs(fOlder) >= std::fabs(fNewer);
  const double p = olderFarther ? s.XPrev2 : s.XPrev;
  const double fp = olderFarther ? fOlder : fNewer;
  const double q = olderFarther ? s.XPrev : s.XPrev2;
  const double fq = olderFarther ? fNewer : fOlder;
  const bool sameSide = fNewer * fOlder > 0;
  const double ex = sameSide ? s.X : q;
  const double ey = sameSide ? 0.0 : fq;
  g.BlinkLine(p, fp, ex, ey, psSolid, clYellow, 6);
  g.AddLine(p, fp, ex, ey, psSolid, clYellow, pmCopy);
  g.SlidePointer(p, fp, s.X, 0.0);
  g.SetComment("Titik potong garis dengan sb x digunakan untuk iterasi berikutnya", false);
  MarkNewIterate(s.XPrev, s.X, s.R);
}

void Engine::SecantCompareStep() {
  UpdateSecant();
  CompareStopTest(Secant.XPrev, Secant.X, Secant.XPrev, Secant.X, Secant.R);
}

}  // namespace veldar
