// The three bracketing methods: bisection, regula falsi and modified regula falsi. They share
// one step sequence, visualised and silent; each brings its new-point formula, drawing, end
// update and texts in its steps record.
#include <cmath>
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// c = (a + b) / 2.
double Midpoint(Engine& e, const BracketState& s) {
  return e.GuardedOp(goDiv, s.A + s.B, 2.0, true);
}

// c = b - f(b) (b - a) / (f(b) - f(a)), the chord's crossing with the x axis.
double ChordPoint(Engine& e, const BracketState& s) {
  const double numerator = e.EvalF(s.B, true) * (s.B - s.A);
  const double denominator = e.EvalF(s.B, true) - e.EvalF(s.A, true);
  return s.B - e.GuardedOp(goDiv, numerator, denominator, true);
}

// c = b - Fb (b - a) / (Fb - Fa): the chord through the stored end values.
double StoredChordPoint(Engine& e, const BracketState& s) {
  const double numerator = (s.B - s.A) * e.Mrf.FB;
  const double denominator = e.Mrf.FB - e.Mrf.FA;
  return s.B - e.GuardedOp(goDiv, numerator, denominator, true);
}

// The end whose f has the sign of f(c) is replaced; a zero product replaces a.
EndUpdate SplitEndUpdate(Engine& e, BracketState& s, bool guardedA) {
  const double fa = e.EvalF(s.A, guardedA);
  if (fa * e.EvalF(s.C, true) >= 0) {
    s.A = s.C;
    return {true, false};
  }
  s.B = s.C;
  return {false, false};
}

// The end update of modified regula falsi: when the same end is kept twice in a row, its stored
// value is halved so that the chord turns and the end is eventually released.
EndUpdate MrfEndUpdate(Engine& e, BracketState& s, bool guardedFA) {
  MrfState& mrf = e.Mrf;
  EndUpdate u{};
  if (e.EvalF(s.C, true) * mrf.FA < 0) {
    s.B = s.C;
    mrf.FB = e.EvalF(s.B, true);
    u.side = false;
    u.halved = mrf.FB * mrf.FCPrev > 0;
    if (u.halved) mrf.FA = mrf.FA / 2.0;
  } else {
    s.A = s.C;
    mrf.FA = e.EvalF(s.A, guardedFA);
    u.side = true;
    u.halved = mrf.FA * mrf.FCPrev > 0;
    if (u.halved) mrf.FB = mrf.FB / 2.0;
  }
  if (u.halved) {
    ++mrf.Halvings;
  } else {
    mrf.Repeat = s.R;
    mrf.Halvings = 0;
  }
  return u;
}

void MrfKeepPoint(Engine& e, const BracketState& s) { e.Mrf.FCPrev = e.EvalF(s.C, true); }

void ExplainBisection(Engine& e, const BracketState& s, const std::string& r) {
  GraphPort& g = e.Graph();
  g.SetComment(Say(TextKey::BisectionComment), true);
  g.ConvergePointers(g.ScreenX(s.A), g.ScreenX(s.B));
  g.ShowNewPoint(s.R, s.C, 0.0, Say(TextKey::BisectionNote, {{"r", r}}));
}

// The chord from (a, fa) to (b, fb) blinks, a pointer slides down it to its crossing with the
// x axis, the new point is marked and the chord erased. Nothing is drawn for a bracket too
// narrow (or too wide) on screen; the answer says whether the chord was shown.
bool ShowChord(Engine& e, const BracketState& s, const std::string& r, double fa, double fb) {
  GraphPort& g = e.Graph();
  g.SetComment(Say(TextKey::ChordCaption, {{"r", r}}), false);
  if (!ScreenGapOk(g.ScreenX(s.B), g.ScreenX(s.A))) return false;
  g.BlinkLine(s.A, fa, s.B, fb, psSolid, clYellow, 5);
  g.SetComment(Say(TextKey::ChordComment), true);
  g.SlidePointer(s.B, fb, s.C, 0.0);
  g.ShowNewPoint(s.R, s.C, 0.0, Say(TextKey::ChordNote));
  g.DrawLine(s.A, fa, s.B, fb, psSolid, clYellow, pmXor);
  return true;
}

void ExplainRegulaFalsi(Engine& e, const BracketState& s, const std::string& r) {
  ShowChord(e, s, r, e.EvalF(s.A, false), e.EvalF(s.B, false));
}

// The chord runs through the stored end values, so after a halving it does not end on the curve.
void ExplainModRegulaFalsi(Engine& e, const BracketState& s, const std::string& r) {
  // The retained-end note of an earlier step disappears.
  if (ShowChord(e, s, r, e.Mrf.FA, e.Mrf.FB)) e.Graph().PlaceLabel(0.0, 0.0, 3, "");
}

constexpr BracketSteps kBisection{&Midpoint, &ExplainBisection, &SplitEndUpdate, nullptr};
constexpr BracketSteps kRegulaFalsi{&ChordPoint, &ExplainRegulaFalsi, &SplitEndUpdate, nullptr};
constexpr BracketSteps kModRegulaFalsi{&StoredChordPoint, &ExplainModRegulaFalsi, &MrfEndUpdate,
                                       &MrfKeepPoint};

}  // namespace

void ResetInterval(Engine& e, const MethodEntry& m) { ResetBracketState(e.BracketOf(m.id), e.Pnl); }

void ResetIntervalAndStoredEnds(Engine& e, const MethodEntry& m) {
  ResetInterval(e, m);
  e.ResetMrfState();
}

// The stored end values start as f at the interval's ends, guarded (silent while preparing).
void Engine::ResetMrfState() {
  Mrf.FA = EvalF(Pnl.A0, true);
  Mrf.FB = EvalF(Pnl.B0, true);
  Mrf.FCPrev = Mrf.FA;
  Mrf.Repeat = 0;
  Mrf.Halvings = 0;
}

// |f(c)| < 1e-15 ends the run as found, with its box and without an end update.
bool Engine::EndsAtSpecialCase(const BracketState& s) {
  const double fc = EvalF(s.C, true);
  if (!NearZero(fc)) return false;
  if (Pnl.Running) {
    StopReason why = ReasonAt(StopKind::NearZero, s.R);
    why.value = std::fabs(fc);
    RecordStop(why);
  }
  Pnl.Running = false;
  main_->ShowBox(BoxKind::Information, Say(TextKey::SpecialCase));
  main_->SetUiFinished();
  return true;
}

void Engine::BracketingStep(const MethodEntry& m, const BracketSteps& steps) {
  stepping_ = m.id;
  BracketState& s = BracketOf(m.id);
  s.CPrev = s.C;
  s.C = steps.newPoint(*this, s);
  if (m.watchesDivergence) CheckDivergence(s.C, s.R, VisualSamples);
  const std::string stepText = std::to_string(s.R);
  const std::string nextText = std::to_string(s.R + 1);
  if (Pnl.ErrorStop) return;

  // The row shows the interval that produced c_R, so it is written before the update.
  PutBracketStateRow(m, s);
  ShowIterateStatus();
  steps.explain(*this, s, stepText);

  if (EndsAtSpecialCase(s)) {
    ++s.R;
    return;
  }
  const EndUpdate u = steps.endUpdate(*this, s, true);
  ++s.R;
  if (ContinueIteration(s.A, s.B, s.CPrev, s.C, s.R)) {
    graph_->ShowChosenInterval(u.side, s.A, s.B, nextText, Say(TextKey::ChosenInterval));
    if (u.halved) DrawFixedEndNote(s, u.side);
    if (steps.keepPoint) steps.keepPoint(*this, s);
    graph_->RedrawGraph();
    return;
  }
  EndVisualisedRun(m.id, s.C, s.R - 1);
}

// The same arithmetic, with f(a) taken unguarded in the end update, no row and no drawing.
void Engine::BracketingCompareStep(const MethodEntry& m, const BracketSteps& steps) {
  stepping_ = m.id;
  BracketState& s = BracketOf(m.id);
  s.CPrev = s.C;
  s.C = steps.newPoint(*this, s);
  if (m.watchesDivergence) CheckDivergence(s.C, s.R, SemuaSamplesOf(m.id));
  if (Pnl.ErrorStop) return;
  if (!EndsAtSpecialCase(s)) steps.endUpdate(*this, s, false);
  if (steps.keepPoint) steps.keepPoint(*this, s);
  ++s.R;
  CompareStopTest(s.A, s.B, s.CPrev, s.C, s.R);
}

void BisectionStep(Engine& e, const MethodEntry& m) { e.BracketingStep(m, kBisection); }
void BisectionCompareStep(Engine& e, const MethodEntry& m) {
  e.BracketingCompareStep(m, kBisection);
}
void RegulaFalsiStep(Engine& e, const MethodEntry& m) { e.BracketingStep(m, kRegulaFalsi); }
void RegulaFalsiCompareStep(Engine& e, const MethodEntry& m) {
  e.BracketingCompareStep(m, kRegulaFalsi);
}
void ModRegulaFalsiStep(Engine& e, const MethodEntry& m) { e.BracketingStep(m, kModRegulaFalsi); }
void ModRegulaFalsiCompareStep(Engine& e, const MethodEntry& m) {
  e.BracketingCompareStep(m, kModRegulaFalsi);
}

// The note at the kept end: its stored value is f at a_Repeat (or b_Repeat) divided by 2^k.
// side true: a moved, so b is the kept end.
void Engine::DrawFixedEndNote(const BracketState& s, bool side) {
  const std::string power = std::to_string(IntPower(2, Mrf.Halvings));
  const std::string index = std::to_string(Mrf.Repeat);
  graph_->SetComment(Say(TextKey::FixedEndComment), false);
  if (!ScreenGapOk(graph_->ScreenX(s.B), graph_->ScreenX(s.A))) return;
  const double scaleX = graph_->ScaleX();
  const double up = 15.0 / graph_->ScaleY();
  if (!side) {
    const std::int32_t y = graph_->ScreenY(Mrf.FA);
    if (y <= 30 || y >= 1000) return;
    const std::string text = Say(TextKey::FixedEndA, {{"power", power}, {"r", index}});
    const std::int32_t w = graph_->SetLabelCaption(3, text);
    graph_->PlaceLabel(s.A - (w + 45) / scaleX, Mrf.FA + up, 3, text);
    graph_->BlinkPointer(s.A, Mrf.FA, pdRight, 6);
    graph_->PlaceLabel(s.A - (w + 5) / scaleX, Mrf.FA + up, 3, text);
  } else {
    const std::int32_t y = graph_->ScreenY(Mrf.FB);
    if (y <= 20 || y >= 1000) return;
    const std::string text = Say(TextKey::FixedEndB, {{"power", power}, {"r", index}});
    graph_->PlaceLabel(s.B + 45 / scaleX, Mrf.FB + up, 3, text);
    graph_->BlinkPointer(s.B, Mrf.FB, pdLeft, 6);
    graph_->PlaceLabel(s.B + 5 / scaleX, Mrf.FB + up, 3, text);
  }
}

}  // namespace veldar
