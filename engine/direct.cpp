// Direct iteration x = g(x), drawn as the staircase between y = g(x) and y = x, with its
// convergence verdict after the third iteration.
#include <cmath>
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// x_(r+1) = g(x_r), guarded.
void UpdateDirect(Engine& e, SecantState& s) {
  s.XPrev = s.X;
  s.X = e.EvalG(s.XPrev, true);
  ++s.R;
  e.JudgeConvergence();
}

void DrawStaircase(Engine& e, const SecantState& s) {
  // A fault in the row's guarded f ended the run: nothing is drawn.
  if (e.Pnl.ErrorStop) return;
  GraphPort& g = e.Graph();
  const std::string n = std::to_string(s.R);
  const double x = s.X;
  const double xPrev = s.XPrev;
  // The ordinate of the new point, from one pixel above the x axis to the line y = x.
  g.AddLine(x, 1.0 / g.ScaleY(), x, x, psDot, clWhite, pmCopy);
  if (ScreenGapOk(g.ScreenX(xPrev), g.ScreenX(x))) {
    g.AddMark(static_cast<std::uint8_t>(s.R + 1), x, -15.0 / g.ScaleY(), "x" + n);
    // From the curve across to the diagonal ...
    g.AddLine(xPrev, x, x, x, psSolid, clYellow, pmCopy);
    g.BlinkLine(xPrev, x, x, x, psSolid, clYellow, 6);
    g.SetComment(Say(TextKey::StaircaseAcrossComment), false);
    g.SlidePointer(xPrev, x, x, x);
    g.AddArrowHead(x, x, x < xPrev ? pdLeft : pdRight);
    // ... and from the diagonal up or down to the curve, where the next step starts.
    const double gx = e.EvalG(x, false);
    g.AddLine(x, x, x, gx, psSolid, clYellow, pmCopy);
    g.BlinkLine(x, x, x, gx, psSolid, clYellow, 6);
    g.SetComment(Say(TextKey::StaircaseUpComment), false);
    g.SlidePointer(x, x, x, gx);
    g.AddArrowHead(x, gx, gx > x ? pdUp : pdDown);
  }
  g.RedrawGraph();
}

constexpr PointSteps kDirect{&UpdateDirect, &DrawStaircase};

}  // namespace

// From x0, x1, x2: convergent when the second change is smaller than the first (a start that
// is already a fixed point converges), oscillating when x1 lies above or below both
// neighbours. A divergent process is cut off after its fourth iteration.
void Engine::JudgeConvergence() {
  const std::uint8_t r = Direct.R;
  if (r > 3) return;
  ConvergenceHistory[r] = Direct.XPrev;
  if (r < 3) return;
  const double h1 = ConvergenceHistory[1];
  const double h2 = ConvergenceHistory[2];
  const double h3 = ConvergenceHistory[3];
  const bool fixedPoint = h1 == h2 && h2 == h3;
  const bool divergent = !fixedPoint && std::fabs(h2 - h3) >= std::fabs(h1 - h2);
  const bool oscillating = !fixedPoint && (h2 - h1) * (h2 - h3) >= 0;
  const std::string_view kind = Say(oscillating ? TextKey::KindOscillating : TextKey::KindMonotone);
  DirectDivergent = divergent;
  DirectOscillating = oscillating;
  if (divergent) {
    Pnl.StopCondition = kbJumlahLelaran;
    Pnl.N = 4;
  }
  // No step may run while the box is open.
  const bool running = Pnl.Running;
  Pnl.Running = false;
  if (divergent)
    main_->ShowBox(BoxKind::Warning, Say(TextKey::DirectDivergentBox, {{"kind", kind}}));
  else if (Pnl.Method != mtSemua)
    main_->ShowBox(BoxKind::Information, Say(TextKey::DirectConvergentBox, {{"kind", kind}}));
  Pnl.Running = running;
  if (Pnl.Method == mtLelaranLangsung)
    main_->SetKState(
        Say(divergent ? TextKey::KStateDivergent : TextKey::KStateConvergent, {{"kind", kind}}));
}

void DirectIterationStep(Engine& e, const MethodEntry& m) { e.PointStep(m, kDirect); }
void DirectIterationCompareStep(Engine& e, const MethodEntry& m) { e.PointCompareStep(m, kDirect); }

}  // namespace veldar
