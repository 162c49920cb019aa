// Why a run stopped: the rule of the stop test that ended it, or the fault, the divergence or
// the special case that ended it sooner, with the numbers the rule compared.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/guarded.h"
#include "engine/run.h"

namespace veldar {

enum class StopKind : std::uint8_t {
  None,             // not stopped
  E1Met,            // |a - b| <= E1
  E2Met,            // the relative change <= E2
  BothMet,          // both bounds met at once
  NReached,         // N iterations done
  Cap50,            // 50 iterations done under an error bound not yet met
  Fault,            // a numeric fault in a guarded operation or in the stop test
  Diverged,         // |f(c4)| above |f(c3)| and |f(c0)|: the divergence watch
  JudgedDivergent,  // direct iteration judged divergent, cut off after its fourth iteration
  NearZero,         // |f(c)| < 1e-15: the special case of the bracketing methods
};

struct StopReason {
  StopKind kind = StopKind::None;
  TMetode method = mtBagidua;  // whose stop test or step ended the run
  // The counter after the iteration: for a bracketing method the interval [a_r, b_r] the stop
  // test saw and the point c_(r-1); for a point method the iterate x_r.
  int r = 0;
  double width = 0;   // |a - b| (E1)
  double change = 0;  // the relative change (E2)
  double e1 = 0;
  double e2 = 0;
  int n = 0;
  FpFault fault = FpFault::None;
  double value = 0;          // |f(c4)| of the divergence watch, |f(c)| of the special case
  bool oscillating = false;  // the divergent verdict's kind

  bool Stops() const { return kind != StopKind::None; }
};

// The reason in words and numbers, such as "|x5 - x4| = 0.0000095 <= E1 = 0.0000100"; in the
// combined modes (runMethod Berurutan or Semua) it names the method first.
std::string StopReasonText(const StopReason& why, TMetode runMethod);

// A number of a stop reason: seven decimals, or an exponent form for what seven decimals would
// show as zero.
std::string StopNumber(double v);

}  // namespace veldar
