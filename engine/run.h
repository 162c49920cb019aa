// The run object and the per-method state records.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "catalogue/formula.h"

namespace veldar {

// Method of a run: the built-in methods and modes in the method box's order. Methods registered
// at run time take the ids after mtSemua (engine/methods.h).
enum TMetode : std::uint8_t {
  mtBagidua = 0,
  mtRegulaFalsi = 1,
  mtModRegulaFalsi = 2,
  mtLelaranLangsung = 3,
  mtNewtonRaphson = 4,
  mtSecant = 5,
  mtBerurutan = 6,
  mtSemua = 7,
};

enum TKondisiBerhenti : std::uint8_t {
  kbMutlak = 0,
  kbRelatif = 1,
  kbMutlakRelatif = 2,
  kbJumlahLelaran = 3,
};

// Everything that defines a run. Only the parameter dialog changes the fields other than
// Running and ErrorStop (and the verdict of direct iteration, which changes StopCondition and N).
class TPNL {
 public:
  bool Running = false;
  TMetode Method = mtBagidua;
  double E1 = 1e-5;
  double E2 = 1e-5;
  std::int16_t N = 6;
  TKondisiBerhenti StopCondition = kbJumlahLelaran;
  double A0 = 0.5;
  double B0 = 4.0;
  double X0 = 3.0;
  double XMinus1 = 2.5;
  std::uint8_t FunctionNo = 1;
  std::uint8_t GChoice = 0;
  bool ErrorStop = false;
  // A typed f(x) in place of function FunctionNo, with its f'(x) (typed or derived; null when
  // Newton-Raphson has none), and a typed g(x) in place of variant GChoice.
  std::shared_ptr<const Formula> TypedF;
  std::shared_ptr<const Formula> TypedDF;
  std::shared_ptr<const Formula> TypedG;

  // The fields' defaults (GChoice included: 0, not set).
  void SetDefaults() { *this = TPNL{}; }
};

// A bracketing method: the interval [A, B] and the last two points.
struct BracketState {
  std::uint8_t R = 0;  // completed iterations
  double A = 0;
  double B = 0;
  double CPrev = 0;
  double C = 0;
};

// A point method: the newest x and the one before the step.
struct PointState {
  std::uint8_t R = 0;  // completed iterations
  double XPrev = 0;
  double X = 0;
};

// The secant method: a PointState (what the comparison table and chart read) plus the point
// before XPrev.
struct SecantState : PointState {
  double XPrev2 = 0;
};

// The working end values of modified regula falsi.
struct MrfState {
  double FA = 0;
  double FB = 0;
  double FCPrev = 0;
  std::uint8_t Repeat = 0;  // counter of the last step that halved neither end value
  // Halvings of the kept end's value since it was last taken from f: the power of two that
  // the retained-end note shows.
  std::uint8_t Halvings = 0;
};

// |f(c_r)| for r = 0..4, the divergence watch of the bracketing methods.
using DivergenceSamples = std::array<double, 5>;

// R := 0; [A, B] := [A0, B0]; CPrev and C two different small numbers, so that the first
// relative error is defined and very large.
inline void ResetBracketState(BracketState& s, const TPNL& pnl) {
  s.R = 0;
  s.A = pnl.A0;
  s.B = pnl.B0;
  s.CPrev = 1e-10;
  s.C = -4e-10;
}

inline void ResetPointState(PointState& s, const TPNL& pnl) {
  s.X = pnl.X0;
  s.R = 0;
}

// The text of the method as the parameter dialog's method box lists it; empty for an unknown id.
const char* MethodText(TMetode m);

}  // namespace veldar
