/*
 * Finds the answer to an exercise question by making the run's next step on a copy of the engine
 * and comparing the state before and after it. The question then carries the value, the hints and
 * the kept half, so judging and telling the answer need no engine. The score is a separate list of
 * answers tagged with their step, which lets a step back drop the later ones.
 */
#include "engine/practice.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/methods.h"
#include "engine/texts.h"

namespace veldar {

std::optional<PracticeQuestion> NextPracticeQuestion(const Engine& engine) {
  // Semua steps several methods at once, so there is no single new point to ask for.
  if (!engine.Pnl.Running || engine.Pnl.Method == mtSemua) return std::nullopt;
  Engine copy;
  if (!copy.TakeRunFrom(engine)) return std::nullopt;
  const TMetode m = copy.CurrentMethod();
  const MethodEntry& entry = MethodOf(m);
  PracticeQuestion q;
  q.method = m;
  // Berurutan writes into the comparison tables, whose format is fixed.
  q.decimals = engine.Pnl.Method == mtBerurutan ? 5 : engine.Table.NumberDecimals;
  // Hints use the table's decimals, so their numbers match the rows the student sees. The lambda
  // reads q by reference, so decimals must be set before its first call.
  auto number = [&q](double v) { return RealToStr(v, 1, q.decimals); };

  if (entry.kind == MethodKind::Bracketing) {
    // Copied by value, because the step changes the state that a reference would show.
    const BracketState before = copy.BracketOf(m);
    // A bracketing R is already the number of the c to be made: at R = 0 the step makes c0 from a0
    // and b0.
    const std::string r = std::to_string(before.R);
    const std::string a = "a" + r, b = "b" + r, c = "c" + r;
    // The chord of modified regula falsi goes through the stored end values.
    const double fa = entry.storedEnds ? copy.Mrf.FA : copy.EvalF(before.A, false);
    const double fb = entry.storedEnds ? copy.Mrf.FB : copy.EvalF(before.B, false);
    copy.IdleStep();
    const BracketState& after = copy.BracketOf(m);
    if (copy.Pnl.ErrorStop || after.R == before.R) return std::nullopt;
    q.name = c;
    q.value = after.C;
    q.valueHint = Say(entry.formulaHint, {{"c", c},
                                          {"a", a},
                                          {"b", b},
                                          {"va", number(before.A)},
                                          {"vb", number(before.B)},
                                          {"fa", number(fa)},
                                          {"fb", number(fb)}});
    // The step replaced the end whose f has the sign of f(c); the special case replaces none.
    const bool aMoved = after.A != before.A;
    const bool bMoved = after.B != before.B;
    q.asksHalf = aMoved != bMoved;
    // When b moved, c became the right end: from [2, 3] with c = 2.5 to [2, 2.5] keeps the left
    // half. If neither end moved, asksHalf is false and this flag means nothing.
    q.keepsLeft = bMoved;
    // Takes f itself at the old ends, not the stored values, since the signs decide the half.
    q.halfHint = Say(TextKey::PracticeHalfHint, {{"a", a},
                                                 {"b", b},
                                                 {"c", c},
                                                 {"fa", number(copy.EvalF(before.A, false))},
                                                 {"fb", number(copy.EvalF(before.B, false))},
                                                 {"fc", number(copy.EvalF(after.C, false))}});
    return q;
  }

  const SecantState before = copy.PointOf(m);
  const std::string x = "x" + std::to_string(before.R);
  // A point method's R numbers the x it already has, so the new one is R + 1.
  const std::string next = "x" + std::to_string(before.R + 1);
  // The point before x0 is the start value x_1.
  const std::string previous = before.R == 0 ? "x_1" : "x" + std::to_string(before.R - 1);
  const double fx = copy.EvalF(before.X, false);
  const double fxp = copy.EvalF(before.XPrev, false);
  // The 0 only fills the slot for methods whose formula has no derivative.
  const double dfx = entry.needsDerivative ? copy.EvalDF(before.X) : 0;
  const std::string g = entry.iteratesG ? copy.GLabel() : std::string();
  copy.IdleStep();
  const SecantState& after = copy.PointOf(m);
  if (copy.Pnl.ErrorStop || after.R == before.R) return std::nullopt;
  q.name = next;
  q.value = after.X;
  q.valueHint = Say(entry.formulaHint, {{"new", next},
                                        {"x", x},
                                        {"xp", previous},
                                        {"vx", number(before.X)},
                                        {"vxp", number(before.XPrev)},
                                        {"fx", number(fx)},
                                        {"fxp", number(fxp)},
                                        {"dfx", number(dfx)},
                                        {"g", g}});
  return q;
}

// With 5 decimals and the value 2.250004, the answer 2.25000 is off by 0.000004 and right, while
// 2.25001 is off by 0.000006 and wrong.
bool IsRightAnswer(double answer, const PracticeQuestion& q) {
  // A little more than half a unit, for the binary form of a decimal answer.
  const double half = 0.5 * std::pow(10.0, -q.decimals) * (1 + 1e-9);
  return std::fabs(answer - q.value) <= half;
}

std::string ValueAnswer(const PracticeQuestion& q) {
  return Say(TextKey::PracticeAnswer, {{"name", q.name}, {"value", RealToStr(q.value, 1, q.decimals)}});
}

// Ask only when asksHalf is set; otherwise this names the right half by default.
std::string HalfAnswer(const PracticeQuestion& q) {
  return std::string(Say(q.keepsLeft ? TextKey::PracticeLeftHalf : TextKey::PracticeRightHalf));
}

// Replaces an earlier answer of the same step and kind, so a question asked again counts once.
void PracticeScore::Record(std::uint32_t step, PracticeKind kind, bool right) {
  std::erase_if(answers_, [&](const Answer& a) { return a.step == step && a.kind == kind; });
  answers_.push_back({step, kind, right});
}

// The given step goes too: of answers at steps 2, 3 and 4, DropFrom(3) leaves only step 2.
void PracticeScore::DropFrom(std::uint32_t step) {
  std::erase_if(answers_, [step](const Answer& a) { return a.step >= step; });
}

// Counts right and wrong answers alike, so Right() of the same kind is at most this.
int PracticeScore::Asked(PracticeKind kind) const {
  return static_cast<int>(
      std::count_if(answers_.begin(), answers_.end(), [kind](const Answer& a) { return a.kind == kind; }));
}

int PracticeScore::Right(PracticeKind kind) const {
  return static_cast<int>(std::count_if(answers_.begin(), answers_.end(), [kind](const Answer& a) {
    return a.kind == kind && a.right;
  }));
}

}  // namespace veldar
