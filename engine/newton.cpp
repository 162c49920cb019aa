// Newton-Raphson, drawn as the tangent at x_r and its crossing with the x axis.
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// x_(r+1) = x_r - f(x_r) / f'(x_r). At an exact root the quotient is 0 without a division, so
// that a run that has found the root is not ended by a 0/0 fault; a zero derivative elsewhere
// is the guarded division's fault.
void UpdateNewton(Engine& e, SecantState& s) {
  s.XPrev = s.X;
  const double f = e.EvalF(s.XPrev, true);
  const double df = e.EvalDF(s.XPrev);
  const double q = f == 0 ? 0.0 : e.GuardedOp(goDiv, f, df, true);
  s.X = s.XPrev - q;
  ++s.R;
}

void DrawTangent(Engine& e, const SecantState& s) {
  GraphPort& g = e.Graph();
  g.SetComment(SayNumber(TextKey::TangentComment, s.R - 1), false);
  const double f = e.EvalF(s.XPrev, false);
  g.BlinkLine(s.XPrev, f, s.X, 0.0, psSolid, clYellow, 6);
  g.AddLine(s.XPrev, f, s.X, 0.0, psSolid, clYellow, pmCopy);
  g.SlidePointer(s.XPrev, f, s.X, 0.0);
  g.SetComment(Say(TextKey::CrossingComment), false);
  e.MarkNewIterate(s.XPrev, s.X, s.R);
}

constexpr PointSteps kNewton{&UpdateNewton, &DrawTangent};

}  // namespace

void NewtonStep(Engine& e, const MethodEntry& m) { e.PointStep(m, kNewton); }
void NewtonCompareStep(Engine& e, const MethodEntry& m) { e.PointCompareStep(m, kNewton); }

}  // namespace veldar
