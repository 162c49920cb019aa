// Placeholders until the catalogue is written; this file goes away then.
#include "catalogue/functions.h"
#include "catalogue/guarded.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace veldar {

// Supplies arithmetic, timing and one fixed problem, f(x) = x^2 - 2x - 3. Selector and fault sink
// parameters are unnamed, so their arguments change no result. f, its derivative, g and the two
// texts describe the same problem and must change together: the root 3 is also a fixed point, g(3)
// = sqrt(9) = 3.
std::string_view GuardedFaultMessage(FpFault) { return {}; }
FpFault DivisionFault(double a, double b, double& r) { r = a / b; return FpFault::None; }
double GuardedOp(TGuardedOp op, double a, double b, bool, FaultSink*) {
  switch (op) {
    case goSqrt: return std::sqrt(a);
    case goDiv: return a / b;
    case goMul: return a * b;
    case goLn: return std::log(a);
  }
  return 0;
}
bool NearZero(double x) { return std::fabs(x) < 1e-15; }
std::string RealToStr(double x, std::uint8_t, std::uint8_t) { return std::to_string(x); }
double PowerN(double x, std::int16_t n) { double r = 1; for (int i = 0; i < n; ++i) r *= x; return r; }
std::int32_t IntPower(std::uint8_t base, std::uint8_t n) { std::uint32_t r = 1; for (int i = 0; i < n; ++i) r *= base; return static_cast<std::int32_t>(r); }
void SwapReal(double& a, double& b) { std::swap(a, b); }
// Widened before the subtraction, so that distant coordinates cannot overflow. Both limits pass:
// 100 and 115 are accepted, 100 and 114 are not.
bool ScreenGapOk(std::int32_t p, std::int32_t q) { long long d = std::llabs(static_cast<long long>(p) - q); return d >= 15 && d <= 2000; }
// NaN and out-of-range values are settled first, because casting them would be undefined. Under
// the default rounding mode ties go to even: 2.5 gives 2.
std::int32_t RoundInt32(double x) { if (std::isnan(x)) return 0; if (x >= 2147483647.0) return 2147483647; if (x <= -2147483648.0) return -2147483647 - 1; return static_cast<std::int32_t>(std::nearbyint(x)); }
double RoundToReal48(double x) { return x; }
void Delay(std::int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms + 1)); }
// The count wraps after 2^32 ms, about 49.7 days; an unsigned difference of two readings survives
// one wrap.
std::uint32_t TimerNow() { return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count()); }

double EvalF(std::uint8_t, double x, bool, FaultSink*) { return (x - 2) * x - 3; }
double EvalDF(std::uint8_t, double x, FaultSink*) { return 2 * x - 2; }
double EvalG(std::uint8_t, std::uint8_t, double x, bool, FaultSink*) { return std::sqrt(2 * x + 3); }
std::string_view FunctionText(std::uint8_t) { return "x^2-2x-3"; }
std::uint8_t FunctionFromText(std::string_view) { return 1; }
std::uint8_t MethodMask(std::uint8_t) { return 255; }
std::uint8_t GChoiceCount(std::uint8_t) { return 3; }
std::string_view GText(std::uint8_t, std::uint8_t) { return "AKAR(2x[r]+3)"; }

}  // namespace veldar
