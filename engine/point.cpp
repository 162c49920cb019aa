// The step that the point methods share: a new iterate from the method's update, its row, the
// status line, the method's picture, then the stop test.
#include <string>

#include "engine/engine.h"

namespace veldar {

void ResetFromX0(Engine& e, const MethodEntry& m) { ResetPointState(e.PointOf(m.id), e.Pnl); }

void ResetFromTwoPoints(Engine& e, const MethodEntry& m) {
  SecantState& s = e.PointOf(m.id);
  s.R = 0;
  s.X = e.Pnl.X0;
  s.XPrev = e.Pnl.XMinus1;
}

void Engine::PointStep(const MethodEntry& m, const PointSteps& steps) {
  stepping_ = m.id;
  SecantState& s = PointOf(m.id);
  steps.update(*this, s);
  if (Pnl.ErrorStop) return;
  PutRunPointRow(m.id, static_cast<std::int8_t>(s.R), s.X, s.XPrev);
  ShowIterateStatus();
  if (steps.draw) steps.draw(*this, s);
  if (ContinueIteration(s.XPrev, s.X, s.XPrev, s.X, s.R)) return;
  EndVisualisedRun(m.id, s.X, s.R);
}

void Engine::PointCompareStep(const MethodEntry& m, const PointSteps& steps) {
  stepping_ = m.id;
  SecantState& s = PointOf(m.id);
  steps.update(*this, s);
  CompareStopTest(s.XPrev, s.X, s.XPrev, s.X, s.R);
}

// A mark below the axis when x lies far enough from the previous iterate on screen, otherwise a
// passing note above the axis. A pointer blinks over it either way.
void Engine::MarkNewIterate(double xPrev, double x, std::uint8_t r) {
  GraphPort& g = *graph_;
  const std::string name = "x" + std::to_string(r);
  if (ScreenGapOk(g.ScreenX(xPrev), g.ScreenX(x))) {
    g.AddMark(static_cast<std::uint8_t>(r + 1), x, -15.0 / g.ScaleY(), name);
    g.BlinkPointer(x, 0.0, pdDown, 6);
  } else {
    g.PlaceNote(x, 55.0 / g.ScaleY(), name);
    g.BlinkPointer(x, 0.0, pdDown, 6);
    g.PlaceNote(static_cast<double>(g.Width()) / g.ScaleY(),
                static_cast<double>(g.Height()) / g.ScaleY(), "");
  }
  // The ordinate of the new point, from one pixel above the axis to the curve.
  g.AddLine(x, 1.0 / g.ScaleY(), x, EvalF(x, false), psDot, clWhite, pmCopy);
}

}  // namespace veldar
