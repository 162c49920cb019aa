// Newton-Raphson, drawn as the tangent at x_r and its crossing with the x axis.
#include <string>

#include "engine/engine.h"

namespace veldar {

// x_(r+1) = x_r - f(x_r) / f'(x_r). At an exact root the quotient is 0 without a division, so
// that a run that has found the root is not ended by a 0/0 fault; a zero derivative elsewhere
// is the guarded division's fault.
void Engine::UpdateNewton() {
  Newton.XPrev = Newton.X;
  const double f = EvalF(Newton.XPrev, true);
  const double df = EvalDF(Newton.XPrev);
  const double q = f == 0 ? 0.0 : GuardedOp(goDiv, f, df, true);
  Newton.X = Newton.XPrev - q;
  ++Newton.R;
}

void Engine::NewtonStep() {
  UpdateNewton();
  if (Pnl.ErrorStop) return;
  PutRunPointRow(mtNewtonRaphson, static_cast<std::int8_t>(Newton.R), Newton.X, Newton.XPrev);
  ShowIterateStatus();
  DrawTangent();
  if (ContinueIteration(Newton.XPrev, Newton.X, Newton.XPrev, Newton.X, Newton.R)) return;
  EndVisualisedRun(mtNewtonRaphson, "x" + std::to_string(Newton.R), Newton.X);
}

// Marks the new iterate x_R: a mark below the axis when it lies far enough from the previous
// one on screen, otherwise a passing note above the axis. A pointer blinks over it either way.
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

void Engine::DrawTangent() {
  GraphPort& g = *graph_;
  const PointState& s = Newton;
  const std::string k = std::to_string(s.R - 1);
  g.SetComment("Buat garis melalui titik (x" + k + ",f(x" + k + ")) dengan gradien = f`(x" + k + ")",
               false);
  const double f = EvalF(s.XPrev, false);
  g.BlinkLine(s.XPrev, f, s.X, 0.0, psSolid, clYellow, 6);
  g.AddLine(s.XPrev, f, s.X, 0.0, psSolid, clYellow, pmCopy);
  g.SlidePointer(s.XPrev, f, s.X, 0.0);
  g.SetComment("Titik potong garis dengan sb x digunakan untuk iterasi berikutnya", false);
  MarkNewIterate(s.XPrev, s.X, s.R);
}

void Engine::NewtonCompareStep() {
  UpdateNewton();
  CompareStopTest(Newton.XPrev, Newton.X, Newton.XPrev, Newton.X, Newton.R);
}

}  // namespace veldar
