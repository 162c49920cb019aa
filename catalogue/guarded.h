// Guarded arithmetic and the small numeric utilities shared by the whole program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veldar {

// Stands for an undefined or overflowing result.
inline constexpr double FaultValue = 1.7e150;
// Stands for a result that underflowed.
inline constexpr double UnderflowValue = 5e-150;

// goLog10 and goPow serve typed functions: the common logarithm and the general power a^b.
enum TGuardedOp : std::uint8_t { goSqrt = 0, goDiv = 1, goMul = 2, goLn = 3, goLog10 = 4, goPow = 5 };

// The four floating-point faults, told apart by explicit tests of operands and results.
enum class FpFault : std::uint8_t { None, Underflow, Overflow, ZeroDivide, Invalid };

// Receives the faults of guarded operations whose message switch is on. The run decides
// whether a fault stops it (only while it is running).
class FaultSink {
 public:
  virtual void GuardedFault(FpFault fault) = 0;

 protected:
  ~FaultSink() = default;
};

// The fault of a / b (None when the quotient is a normal number or an exact zero), with the
// quotient itself in `result` when there is no fault.
FpFault DivisionFault(double a, double b, double& result);

// a op b; on a fault the fallback value (UnderflowValue or FaultValue), and the fault goes to
// `sink` when showMessage is true and sink is not null.
double GuardedOp(TGuardedOp op, double a, double b, bool showMessage, FaultSink* sink);

// |x| < 1e-15.
bool NearZero(double x);

// The one fixed-point text of the program: `decimals` digits after the point, right-aligned
// to `width` by blanks, never cut; 18 significant digits; exponent form from 1e36 on.
std::string RealToStr(double x, std::uint8_t width, std::uint8_t decimals);

// 1.0 multiplied n times by x; n <= 0 gives 1.0.
double PowerN(double x, std::int16_t n);

// 1 multiplied n times by base, wrapping like a 32-bit integer register.
std::int32_t IntPower(std::uint8_t base, std::uint8_t n);

void SwapReal(double& a, double& b);

// 15 <= |p - q| <= 2000: two screen positions far enough apart for a label or arrow between
// them, and not so far that one of them is off any screen.
bool ScreenGapOk(std::int32_t p, std::int32_t q);

// Rounds to the nearest integer, ties to even, saturating at the 32-bit range (NaN gives 0).
std::int32_t RoundInt32(double x);

// The value as a 48-bit real holds it (the type of the search step): a 40-bit significand,
// rounded to nearest.
double RoundToReal48(double x);

// Waits at least ms milliseconds without processing any events. It sleeps instead of spinning.
void Delay(std::int32_t ms);

// A monotonic millisecond clock.
std::uint32_t TimerNow();

}  // namespace veldar
