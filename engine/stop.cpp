/*
 * Turns a StopReason record into a sentence for the user. StopReasonText lets ReasonOnly pick the
 * text by kind, then adds the method's name in the combined modes; StopNumber formats the numbers
 * that were compared. No stop rule is tested again here, so the record must already hold the
 * fields its kind uses, such as width and e1 for E1Met.
 */
#include "engine/stop.h"

#include <cmath>
#include <cstdio>

#include "engine/methods.h"
#include "engine/texts.h"

namespace veldar {
namespace {

// Invalid and None leave the switch and share the general text, as would a value outside the enum.
std::string FaultText(FpFault fault) {
  switch (fault) {
    case FpFault::ZeroDivide: return std::string(Say(TextKey::StopFaultZeroDivide));
    case FpFault::Overflow: return std::string(Say(TextKey::StopFaultOverflow));
    case FpFault::Underflow: return std::string(Say(TextKey::StopFaultUnderflow));
    case FpFault::Invalid:
    case FpFault::None: break;
  }
  return std::string(Say(TextKey::StopFaultInvalid));
}

std::string E1Text(const StopReason& why, bool bracketing) {
  return Say(bracketing ? TextKey::StopE1Interval : TextKey::StopE1Points,
             {{"r", why.r}, {"p", why.r - 1}, {"value", StopNumber(why.width)},
              {"bound", StopNumber(why.e1)}});
}

// A bracketing method's relative change is that of c_(r-1) from c_(r-2).
std::string E2Text(const StopReason& why, bool bracketing) {
  // With why.r = 5 a bracketing method names points 4 and 3, a point method 5 and 4.
  const int r = bracketing ? why.r - 1 : why.r;
  return Say(bracketing ? TextKey::StopE2Bracket : TextKey::StopE2Points,
             {{"r", r}, {"p", r - 1}, {"value", StopNumber(why.change)},
              {"bound", StopNumber(why.e2)}});
}

std::string ReasonOnly(const StopReason& why) {
  const bool bracketing = IsBracketing(why.method);
  switch (why.kind) {
    // The empty string marks a run that has not stopped; StopReasonText relies on it.
    case StopKind::None: return {};
    case StopKind::E1Met: return E1Text(why, bracketing);
    case StopKind::E2Met: return E2Text(why, bracketing);
    case StopKind::BothMet:
      return Say(TextKey::StopBoth, {{"e1", E1Text(why, bracketing)}, {"e2", E2Text(why, bracketing)}});
    case StopKind::NReached: return Say(TextKey::StopN, {{"n", why.n}});
    case StopKind::Cap50: return std::string(Say(TextKey::StopCap50));
    case StopKind::Fault: return FaultText(why.fault);
    case StopKind::Diverged: return Say(TextKey::StopDiverged, {{"value", StopNumber(why.value)}});
    case StopKind::JudgedDivergent:
      return Say(TextKey::StopJudgedDivergent,
                 {{"kind", Say(why.oscillating ? TextKey::KindOscillating : TextKey::KindMonotone)},
                  {"r", why.r}});
    case StopKind::NearZero:
      return Say(TextKey::StopNearZero, {{"r", why.r}, {"value", StopNumber(why.value)}});
  }
  return {};
}

}  // namespace

std::string StopNumber(double v) {
  // For example, 5e-7 becomes 5.0E-07, while 9.5e-6 stays 0.0000095. Zero, infinities and NaN fail
  // this test and go to RealToStr.
  if (v != 0 && std::fabs(v) < 1e-6 && std::isfinite(v)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1E", v);
    return text;
  }
  std::string text = RealToStr(v, 1, 7);
  // The exponent form keeps a blank where a sign could stand.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string StopReasonText(const StopReason& why, TMetode runMethod) {
  std::string reason = ReasonOnly(why);
  // Emptiness is tested before wrapping, so None stays empty in the combined modes instead of
  // yielding a method name with no reason.
  if (reason.empty() || !IsCombined(runMethod)) return reason;
  return Say(TextKey::StopInMethod, {{"method", MethodText(why.method)}, {"reason", reason}});
}

}  // namespace veldar
