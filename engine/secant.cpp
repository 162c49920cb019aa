// The secant method, drawn as the line through the two latest points to the x axis.
#include <cmath>
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// x_(r+1) = [f(x_r) x_(r-1) - f(x_(r-1)) x_r] / [f(x_r) - f(x_(r-1))]. When f is exactly 0 at
// both points the newer point is kept without a division: the run has found the root. Two
// equal points with f not 0 remain the guarded division's 0/0 fault.
void UpdateSecant(Engine& e, SecantState& s) {
  s.XPrev2 = s.XPrev;
  s.XPrev = s.X;
  const double f1 = e.EvalF(s.XPrev, true);
  const double f0 = e.EvalF(s.XPrev2, true);
  const double numerator = f1 * s.XPrev2 - f0 * s.XPrev;
  const double denominator = e.EvalF(s.XPrev, true) - e.EvalF(s.XPrev2, true);
  if (f1 == 0 && f0 == 0)
    s.X = s.XPrev;
  else
    s.X = e.GuardedOp(goDiv, numerator, denominator, true);
  ++s.R;
}

// The line is drawn from the point farther from the axis (the older one on a tie); when both
// points lie on the same side it is extended to its crossing with the axis, otherwise it is
// the segment between them.
void DrawSecantLine(Engine& e, const SecantState& s) {
  GraphPort& g = e.Graph();
  g.SetComment(Say(TextKey::SecantLineComment, {{"p", s.R - 2}, {"r", s.R - 1}}), false);
  const double fOlder = e.EvalF(s.XPrev2, false);
  const double fNewer = e.EvalF(s.XPrev, false);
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
  g.SetComment(Say(TextKey::CrossingComment), false);
  e.MarkNewIterate(s.XPrev, s.X, s.R);
}

constexpr PointSteps kSecant{&UpdateSecant, &DrawSecantLine};

}  // namespace

void SecantStep(Engine& e, const MethodEntry& m) { e.PointStep(m, kSecant); }
void SecantCompareStep(Engine& e, const MethodEntry& m) { e.PointCompareStep(m, kSecant); }

}  // namespace veldar
