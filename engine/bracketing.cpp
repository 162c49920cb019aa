// The three bracketing methods: bisection, regula falsi and modified regula falsi. They share
// one step sequence, visualised and silent; each brings its new-point formula, row, drawing,
// end update and texts in its method record.
#include <cmath>
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

constexpr std::string_view kSpecialCase =
    "Kasus khusus : f(cr1) sangat dekat ke akar. Lelaran Dihentikan !";
constexpr std::string_view kChosenInterval =
    "Selang yang mengandung akar dipilih untuk lelaran berikutnya";

std::string ChordCaption(const std::string& r) {
  return "Tarik garis antara titik (a" + r + ",f(a" + r + ")) dan" + "(b" + r + ",f(b" + r + "))";
}

}  // namespace

// What a bracketing method plugs into the common step, visualised or silent.
struct Engine::BracketMethod {
  double (Engine::*newPoint)(const BracketState& s);
  // The row of iteration R, before the interval is updated.
  void (Engine::*putRow)(const RowFormat& rows, const BracketState& s);
  void (Engine::*explain)(const BracketState& s, const std::string& stepText);
  // The silent step takes f(a) unguarded.
  EndUpdate (Engine::*endUpdate)(BracketState& s, bool guardedA);
  // Keeps f(c) for the next step's end update; may be null.
  void (Engine::*keepPoint)(const BracketState& s);
};

// By method: mtBagidua, mtRegulaFalsi, mtModRegulaFalsi.
const Engine::BracketMethod& Engine::BracketMethodOf(TMetode m) {
  static const BracketMethod kMethods[] = {
      {&Engine::Midpoint, &Engine::PutBracketStateRow, &Engine::ExplainBisection,
       &Engine::SplitEndUpdate, nullptr},
      {&Engine::ChordPoint, &Engine::PutBracketStateRow, &Engine::ExplainRegulaFalsi,
       &Engine::SplitEndUpdate, nullptr},
      {&Engine::StoredChordPoint, &Engine::PutMrfStateRow, &Engine::ExplainModRegulaFalsi,
       &Engine::MrfEndUpdate, &Engine::MrfKeepPoint},
  };
  return kMethods[m];
}

// c = (a + b) / 2.
double Engine::Midpoint(const BracketState& s) { return GuardedOp(goDiv, s.A + s.B, 2.0, true); }

// c = b - f(b) (b - a) / (f(b) - f(a)), the chord's crossing with the x axis.
double Engine::ChordPoint(const BracketState& s) {
  const double numerator = EvalF(s.B, true) * (s.B - s.A);
  const double denominator = EvalF(s.B, true) - EvalF(s.A, true);
  return s.B - GuardedOp(goDiv, numerator, denominator, true);
}

// c = b - Fb (b - a) / (Fb - Fa): the chord through the stored end values.
double Engine::StoredChordPoint(const BracketState& s) {
  const double numerator = (s.B - s.A) * Mrf.FB;
  const double denominator = Mrf.FB - Mrf.FA;
  return s.B - GuardedOp(goDiv, numerator, denominator, true);
}

// The end whose f has the sign of f(c) is replaced; a zero product replaces a.
bool Engine::ReplaceEnd(BracketState& s, bool guardedA) {
  const double fa = EvalF(s.A, guardedA);
  if (fa * EvalF(s.C, true) >= 0) {
    s.A = s.C;
    return true;
  }
  s.B = s.C;
  return false;
}

Engine::EndUpdate Engine::SplitEndUpdate(BracketState& s, bool guardedA) {
  return {ReplaceEnd(s, guardedA), false};
}

// The end update of modified regula falsi: when the same end is kept twice in a row, its stored
// value is halved so that the chord turns and the end is eventually released.
Engine::EndUpdate Engine::MrfEndUpdate(BracketState& s, bool guardedFA) {
  EndUpdate u{};
  if (EvalF(s.C, true) * Mrf.FA < 0) {
    s.B = s.C;
    Mrf.FB = EvalF(s.B, true);
    u.side = false;
    u.halved = Mrf.FB * Mrf.FCPrev > 0;
    if (u.halved) Mrf.FA = Mrf.FA / 2.0;
  } else {
    s.A = s.C;
    Mrf.FA = EvalF(s.A, guardedFA);
    u.side = true;
    u.halved = Mrf.FA * Mrf.FCPrev > 0;
    if (u.halved) Mrf.FB = Mrf.FB / 2.0;
  }
  if (u.halved) {
    ++Mrf.Halvings;
  } else {
    Mrf.Repeat = s.R;
    Mrf.Halvings = 0;
  }
  return u;
}

void Engine::MrfKeepPoint(const BracketState& s) { Mrf.FCPrev = EvalF(s.C, true); }

// |f(c)| < 1e-15 ends the run as found, with its box and without an end update.
bool Engine::EndsAtSpecialCase(const BracketState& s) {
  if (!NearZero(EvalF(s.C, true))) return false;
  Pnl.Running = false;
  main_->ShowBox(BoxKind::Information, kSpecialCase);
  main_->SetUiFinished();
  return true;
}

// One animated iteration of a bracketing method.
void Engine::BracketingStep(TMetode method) {
  const BracketMethod& m = BracketMethodOf(method);
  BracketState& s = Bracket[method];
  s.CPrev = s.C;
  s.C = (this->*m.newPoint)(s);
  CheckDivergence(s.C, s.R, VisualSamples);
  const std::string stepText = std::to_string(s.R);
  const std::string nextText = std::to_string(s.R + 1);
  if (Pnl.ErrorStop) return;

  // The row shows the interval that produced c_R, so it is written before the update.
  (this->*m.putRow)(RunRows(method), s);
  ShowIterateStatus();
  (this->*m.explain)(s, stepText);

  if (EndsAtSpecialCase(s)) {
    ++s.R;
    return;
  }
  const EndUpdate u = (this->*m.endUpdate)(s, true);
  ++s.R;
  if (ContinueIteration(s.A, s.B, s.CPrev, s.C, s.R)) {
    graph_->ShowChosenInterval(u.side, s.A, s.B, nextText, kChosenInterval);
    if (u.halved) DrawFixedEndNote(u.side);
    if (m.keepPoint) (this->*m.keepPoint)(s);
    graph_->RedrawGraph();
    return;
  }
  EndVisualisedRun(method, "c" + std::to_string(s.R - 1), s.C);
}

// One silent iteration of a bracketing method in the comparison mode: the same arithmetic,
// with f(a) taken unguarded in the end update, no row and no drawing.
void Engine::BracketingCompareStep(TMetode method) {
  const BracketMethod& m = BracketMethodOf(method);
  BracketState& s = Bracket[method];
  s.CPrev = s.C;
  s.C = (this->*m.newPoint)(s);
  CheckDivergence(s.C, s.R, SemuaSamples[method]);
  if (Pnl.ErrorStop) return;
  if (!EndsAtSpecialCase(s)) (this->*m.endUpdate)(s, false);
  if (m.keepPoint) (this->*m.keepPoint)(s);
  ++s.R;
  CompareStopTest(s.A, s.B, s.CPrev, s.C, s.R);
}

// --- Bisection ---

void Engine::ExplainBisection(const BracketState& s, const std::string& stepText) {
  graph_->SetComment("Perkecil selang dengan membaginya menjadi dua selang sama besar", true);
  graph_->ConvergePointers(graph_->ScreenX(s.A), graph_->ScreenX(s.B));
  graph_->ShowNewPoint(s.R, s.C, 0.0,
                       "Titik tengah selang [a" + stepText + ",b" + stepText + "]");
}

void Engine::BisectionStep() { BracketingStep(mtBagidua); }

void Engine::BisectionCompareStep() { BracketingCompareStep(mtBagidua); }

// --- Regula falsi and modified regula falsi ---

// The chord from (a, fa) to (b, fb) blinks, a pointer slides down it to its crossing with the
// x axis, the new point is marked and the chord erased. Nothing is drawn for a bracket too
// narrow (or too wide) on screen; the answer says whether the chord was shown.
bool Engine::ShowChord(const BracketState& s, const std::string& stepText, double fa, double fb) {
  graph_->SetComment(ChordCaption(stepText), false);
  if (!ScreenGapOk(graph_->ScreenX(s.B), graph_->ScreenX(s.A))) return false;
  graph_->BlinkLine(s.A, fa, s.B, fb, psSolid, clYellow, 5);
  graph_->SetComment("Pembelahan selang dilakukan pada titik potong garis dengan Sb. x", true);
  graph_->SlidePointer(s.B, fb, s.C, 0.0);
  graph_->ShowNewPoint(s.R, s.C, 0.0, "Titik belah selang");
  graph_->DrawLine(s.A, fa, s.B, fb, psSolid, clYellow, pmXor);
  return true;
}

void Engine::ExplainRegulaFalsi(const BracketState& s, const std::string& stepText) {
  ShowChord(s, stepText, EvalF(s.A, false), EvalF(s.B, false));
}

// The chord runs through the stored end values, so after a halving it does not end on the curve.
void Engine::ExplainModRegulaFalsi(const BracketState& s, const std::string& stepText) {
  // The retained-end note of an earlier step disappears.
  if (ShowChord(s, stepText, Mrf.FA, Mrf.FB)) graph_->PlaceLabel(0.0, 0.0, 3, "");
}

void Engine::RegulaFalsiStep() { BracketingStep(mtRegulaFalsi); }

void Engine::ModRegulaFalsiStep() { BracketingStep(mtModRegulaFalsi); }

void Engine::RegulaFalsiCompareStep() { BracketingCompareStep(mtRegulaFalsi); }

void Engine::ModRegulaFalsiCompareStep() { BracketingCompareStep(mtModRegulaFalsi); }

// The note at the kept end: its stored value is f at a_Repeat (or b_Repeat) divided by 2^k.
// side true: a moved, so b is the kept end.
void Engine::DrawFixedEndNote(bool side) {
  const BracketState& s = Bracket[mtModRegulaFalsi];
  const std::string power = std::to_string(IntPower(2, Mrf.Halvings));
  const std::string index = std::to_string(Mrf.Repeat);
  graph_->SetComment(
      "Ujung yang tetap, nilai fungsinya dibagi 2 pangkat n, n adalah jumlah pengulangan", false);
  if (!ScreenGapOk(graph_->ScreenX(s.B), graph_->ScreenX(s.A))) return;
  const double scaleX = graph_->ScaleX();
  const double up = 15.0 / graph_->ScaleY();
  if (!side) {
    const std::int32_t y = graph_->ScreenY(Mrf.FA);
    if (y <= 30 || y >= 1000) return;
    const std::string text = "Fa=1/" + power + "  f(a" + index + ")";
    const std::int32_t w = graph_->SetLabelCaption(3, text);
    graph_->PlaceLabel(s.A - (w + 45) / scaleX, Mrf.FA + up, 3, text);
    graph_->BlinkPointer(s.A, Mrf.FA, pdRight, 6);
    graph_->PlaceLabel(s.A - (w + 5) / scaleX, Mrf.FA + up, 3, text);
  } else {
    const std::int32_t y = graph_->ScreenY(Mrf.FB);
    if (y <= 20 || y >= 1000) return;
    const std::string text = "Fb=1/" + power + "  f(b" + index + ")";
    graph_->PlaceLabel(s.B + 45 / scaleX, Mrf.FB + up, 3, text);
    graph_->BlinkPointer(s.B, Mrf.FB, pdLeft, 6);
    graph_->PlaceLabel(s.B + 5 / scaleX, Mrf.FB + up, 3, text);
  }
}

}  // namespace veldar
