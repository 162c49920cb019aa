// What a method brings to the shared steps: the bracketing methods their new point, picture and
// end update (Engine::BracketingStep), the point methods their update and picture
// (Engine::PointStep). The registry's entries name each method's visualised and silent step.
#pragma once

#include <string>

#include "engine/run.h"

namespace veldar {

class Engine;
struct MethodEntry;

// Which end a bracketing step replaced, and whether it halved a stored end value.
struct EndUpdate {
  bool side;    // true: a was replaced
  bool halved;  // a stored end value was halved (modified regula falsi)
};

struct BracketSteps {
  // c from the interval, guarded.
  double (*newPoint)(Engine& engine, const BracketState& s);
  // The visualised step's picture of the new point c_R; r is R's text.
  void (*explain)(Engine& engine, const BracketState& s, const std::string& r);
  // Replaces an end by c; the silent step takes f(a) unguarded.
  EndUpdate (*endUpdate)(Engine& engine, BracketState& s, bool guardedA);
  // Keeps f(c) for the next step's end update; may be null.
  void (*keepPoint)(Engine& engine, const BracketState& s);
};

struct PointSteps {
  // x_(r+1) from the record, guarded, with R counted; the record's XPrev becomes x_r.
  void (*update)(Engine& engine, SecantState& s);
  // The visualised step's picture of the new iterate; may be null.
  void (*draw)(Engine& engine, const SecantState& s);
};

// The steps of the built-in methods, named by their entries.
void BisectionStep(Engine& engine, const MethodEntry& m);
void BisectionCompareStep(Engine& engine, const MethodEntry& m);
void RegulaFalsiStep(Engine& engine, const MethodEntry& m);
void RegulaFalsiCompareStep(Engine& engine, const MethodEntry& m);
void ModRegulaFalsiStep(Engine& engine, const MethodEntry& m);
void ModRegulaFalsiCompareStep(Engine& engine, const MethodEntry& m);
void DirectIterationStep(Engine& engine, const MethodEntry& m);
void DirectIterationCompareStep(Engine& engine, const MethodEntry& m);
void NewtonStep(Engine& engine, const MethodEntry& m);
void NewtonCompareStep(Engine& engine, const MethodEntry& m);
void SecantStep(Engine& engine, const MethodEntry& m);
void SecantCompareStep(Engine& engine, const MethodEntry& m);

// The resets of a method's record from the run object's start values.
// [a, b] := [a0, b0], R := 0 (ResetBracketState).
void ResetInterval(Engine& engine, const MethodEntry& m);
// The same, and the stored end values f(a0), f(b0) of modified regula falsi.
void ResetIntervalAndStoredEnds(Engine& engine, const MethodEntry& m);
// x := x0, R := 0 (ResetPointState).
void ResetFromX0(Engine& engine, const MethodEntry& m);
// x := x0, the point before it x_1, R := 0.
void ResetFromTwoPoints(Engine& engine, const MethodEntry& m);

}  // namespace veldar
