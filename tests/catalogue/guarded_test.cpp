/*
 * Pins down the arithmetic, rounding and clock helpers of guarded.h with exact expected values. A
 * table of operands feeds one parameterised test, which runs each row with reporting on, with
 * reporting off and without a sink; the returned value must be the same each time. Plain tests
 * cover what an equality on that table can't show, such as the sign of a zero, and the helpers for
 * powers, screen gaps and rounding. The clock tests really wait, so they compare elapsed time with
 * bounds instead of exact values.
 */
#include "catalogue/guarded.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/catalogue/recording_sink.h"

namespace veldar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

struct OpCase {
  const char* name;
  TGuardedOp op;
  // Square root and logarithm use only a. Their rows put 0 in b, except the one that passes NaN
  // there to show that b has no influence.
  double a, b;
  // Compared with ==, so a NaN can't stand here and a zero matches either sign.
  double expected;
  // None means that the sink must stay empty; any other fault must arrive exactly once.
  FpFault fault;
};

// The rows sit on the borders between faults. A nonzero number over 0 is ZeroDivide, but 0 over 0
// is Invalid. 1e300 / 1e-300 would be 1e600, beyond a double, hence Overflow. 1e-308 / 3 is about
// 3.3e-309: not zero, but below the smallest normal double, and that already counts as Underflow.
// A zero that comes from a zero operand or an infinite divisor is exact and no fault.
const OpCase kOpCases[] = {
    {"DivByZero", goDiv, 1, 0, FaultValue, FpFault::ZeroDivide},
    {"DivByMinusZero", goDiv, -1, -0.0, FaultValue, FpFault::ZeroDivide},
    {"ZeroByZero", goDiv, 0, 0, FaultValue, FpFault::Invalid},
    {"DivPlain", goDiv, 6, 3, 2, FpFault::None},
    {"DivZeroNumerator", goDiv, 0, 5, 0, FpFault::None},
    {"DivOverflow", goDiv, 1e300, 1e-300, FaultValue, FpFault::Overflow},
    {"DivUnderflowToZero", goDiv, 1e-300, 1e300, UnderflowValue, FpFault::Underflow},
    {"DivUnderflowToSubnormal", goDiv, 1e-308, 3, UnderflowValue, FpFault::Underflow},
    {"DivByInfinityIsExactZero", goDiv, 1, kInf, 0, FpFault::None},
    {"InfinityByInfinity", goDiv, kInf, kInf, FaultValue, FpFault::Invalid},
    {"DivNanNumerator", goDiv, kNan, 1, FaultValue, FpFault::Invalid},
    {"DivNanDivisor", goDiv, 1, kNan, FaultValue, FpFault::Invalid},
    {"MulPlain", goMul, 2, 3, 6, FpFault::None},
    {"MulOverflow", goMul, -1e200, 1e200, FaultValue, FpFault::Overflow},
    {"MulUnderflow", goMul, 1e-200, 1e-200, UnderflowValue, FpFault::Underflow},
    {"MulSubnormal", goMul, 5e-324, 1, UnderflowValue, FpFault::Underflow},
    {"MulByZero", goMul, 0, 5, 0, FpFault::None},
    {"ZeroTimesInfinity", goMul, 0, kInf, FaultValue, FpFault::Invalid},
    {"SqrtPlain", goSqrt, 4, 0, 2, FpFault::None},
    {"SqrtIgnoresB", goSqrt, 4, kNan, 2, FpFault::None},
    {"SqrtNegative", goSqrt, -4, 0, FaultValue, FpFault::Invalid},
    {"SqrtNan", goSqrt, kNan, 0, FaultValue, FpFault::Invalid},
    {"LnOne", goLn, 1, 0, 0, FpFault::None},
    {"LnZero", goLn, 0, 0, FaultValue, FpFault::ZeroDivide},
    {"LnMinusZero", goLn, -0.0, 0, FaultValue, FpFault::ZeroDivide},
    {"LnNegative", goLn, -1, 0, FaultValue, FpFault::Invalid},
    {"LnInfinity", goLn, kInf, 0, FaultValue, FpFault::Overflow},
    {"UnknownOperation", static_cast<TGuardedOp>(7), 1, 1, FaultValue, FpFault::Invalid},
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the row as
// raw bytes.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class GuardedOpCase : public ::testing::TestWithParam<OpCase> {};

TEST_P(GuardedOpCase, FallbackAndMessage) {
  const OpCase& c = GetParam();
  RecordingSink shown;
  EXPECT_EQ(GuardedOp(c.op, c.a, c.b, true, &shown), c.expected);
  // Comparing the whole list catches a fault reported twice as well as a wrong one.
  EXPECT_EQ(shown.faults, c.fault == FpFault::None ? Faults() : Faults{c.fault});

  // A fresh sink, since the first may already hold a fault.
  RecordingSink silent;
  EXPECT_EQ(GuardedOp(c.op, c.a, c.b, false, &silent), c.expected);
  EXPECT_TRUE(silent.faults.empty());
  EXPECT_EQ(GuardedOp(c.op, c.a, c.b, true, nullptr), c.expected);

  // DivisionFault returns the fault and hands the quotient back by reference. The start value -1
  // is no fault-free row's result, so the second check also shows that the quotient was written.
  if (c.op == goDiv) {
    double quotient = -1;
    EXPECT_EQ(DivisionFault(c.a, c.b, quotient), c.fault);
    if (c.fault == FpFault::None) {
      EXPECT_EQ(quotient, c.expected);
    }
  }
}

// The row's name becomes part of the test's name, so names in the table must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Guarded, GuardedOpCase, ::testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuardedOp, SquareRootOfMinusZeroKeepsItsSign) {
  RecordingSink sink;
  const double r = GuardedOp(goSqrt, -0.0, 0, true, &sink);
  EXPECT_EQ(r, 0.0);
  // -0.0 == 0.0 is true, so only the sign bit tells the two apart.
  EXPECT_TRUE(std::signbit(r));
  EXPECT_TRUE(sink.faults.empty());
}

// The bound of 1e-15 is exclusive and applies to the magnitude: -9e-16 is near zero, -1e-15 is
// not. NaN is not near zero either.
TEST(Utilities, NearZero) {
  EXPECT_FALSE(NearZero(1e-15));
  EXPECT_FALSE(NearZero(-1e-15));
  EXPECT_TRUE(NearZero(-9e-16));
  EXPECT_TRUE(NearZero(0));
  EXPECT_FALSE(NearZero(kNan));
  EXPECT_FALSE(NearZero(-kInf));
}

TEST(Utilities, ScreenGapOk) {
  // The distance counts in either order and must lie from 15 to 2000 inclusive. The two extreme
  // integers are 4294967295 apart, more than an int32 can hold.
  const struct {
    std::int32_t p, q;
    bool ok;
  } cases[] = {
      {100, 114, false}, {100, 115, true},         {114, 100, false},
      {0, 2000, true},   {0, 2001, false},         {-1000, 1000, true},
      {kMinInt, kMaxInt, false}, {kMaxInt, kMinInt, false}, {kMaxInt, kMaxInt - 15, true},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenGapOk(c.p, c.q), c.ok) << c.p << ", " << c.q;
}

TEST(Utilities, PowerN) {
  EXPECT_EQ(PowerN(2, 0), 1);
  EXPECT_EQ(PowerN(-2, 3), -8);
  // A negative exponent multiplies nothing and gives 1, not 1/32.
  EXPECT_EQ(PowerN(2, -5), 1);
  EXPECT_EQ(PowerN(0.5, 10), 1.0 / 1024);
  EXPECT_EQ(PowerN(-1, 32767), -1);
  EXPECT_EQ(PowerN(1e40, 10), kInf);
  // Repeated multiplication, not a library power: 1.1 * 1.1 * 1.1 in that order.
  EXPECT_EQ(PowerN(1.1, 3), 1.1 * 1.1 * 1.1);
}

TEST(Utilities, IntPowerWrapsLikeA32BitRegister) {
  EXPECT_EQ(IntPower(2, 5), 32);
  EXPECT_EQ(IntPower(3, 0), 1);
  EXPECT_EQ(IntPower(0, 0), 1);
  EXPECT_EQ(IntPower(10, 9), 1000000000);
  EXPECT_EQ(IntPower(2, 30), 1 << 30);
  EXPECT_EQ(IntPower(2, 31), kMinInt);
  EXPECT_EQ(IntPower(2, 32), 0);
  // Only the low 32 bits remain: 10000000000 - 2 * 4294967296 = 1410065408.
  EXPECT_EQ(IntPower(10, 10), 1410065408);
  EXPECT_EQ(IntPower(255, 255), 8388351);
}

TEST(Utilities, RoundInt32TiesToEvenAndSaturates) {
  // 2147483646.5 is a tie that goes down to the even neighbour. Values beyond the range stop at
  // its ends, and NaN becomes 0.
  const struct {
    double x;
    std::int32_t expected;
  } cases[] = {
      {0.5, 0},           {1.5, 2},          {2.5, 2},          {-0.5, 0},
      {-1.5, -2},         {-2.5, -2},        {2.4999999, 2},    {2.5000001, 3},
      {-7.2, -7},         {-7.7, -8},        {1e10, kMaxInt},   {-1e10, kMinInt},
      {kInf, kMaxInt},    {-kInf, kMinInt},  {kNan, 0},         {2147483646.5, 2147483646},
      {2147483647.4, kMaxInt}, {-2147483647.6, kMinInt}, {-2147483648.0, kMinInt},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundInt32(c.x), c.expected) << c.x;
}

TEST(Utilities, RoundToReal48) {
  EXPECT_EQ(RoundToReal48(0.01), 0.010000000000005116);
  EXPECT_EQ(RoundToReal48(-0.01), -0.010000000000005116);
  // Values with at most 40 significant bits stay as they are.
  for (double x : {0.0, 1.0, 0.5, 3.0, 1099511627775.0, -2.75, 0x1p-1000})
    EXPECT_EQ(RoundToReal48(x), x) << x;
  // Halfway between two 40-bit values: to the even one.
  EXPECT_EQ(RoundToReal48(1 + std::ldexp(1, -40)), 1.0);
  // This lies halfway between 1 + 1 * 2^-39 and 1 + 2 * 2^-39; the second is even, so here the tie
  // goes up.
  EXPECT_EQ(RoundToReal48(1 + 3 * std::ldexp(1, -40)), 1 + std::ldexp(1, -38));
  // Rounding up across a power of two.
  EXPECT_EQ(RoundToReal48(2 - std::ldexp(1, -45)), 2.0);
  // Rounding the largest double up to 40 bits would carry to 2^1024, which is infinity; the result
  // has to stay finite.
  EXPECT_TRUE(std::isfinite(RoundToReal48(std::numeric_limits<double>::max())));
  EXPECT_TRUE(std::isnan(RoundToReal48(kNan)));
  EXPECT_EQ(RoundToReal48(-kInf), -kInf);
}

// A delay of 0 ends at the next millisecond tick; a negative one returns at once (well within
// a second, not after a count read as unsigned).
TEST(Clock, DelayOfZeroWaitsOneTickANegativeOneNone) {
  const std::uint32_t start = TimerNow();
  Delay(0);
  const std::uint32_t afterZero = TimerNow();
  // The unsigned difference stays right even if the counter wraps between the two readings.
  EXPECT_GE(static_cast<std::uint32_t>(afterZero - start), 1u);
  Delay(-5);
  EXPECT_LT(static_cast<std::uint32_t>(TimerNow() - afterZero), 1000u);
}

TEST(Clock, DelayLastsAtLeastItsTime) {
  const auto start = std::chrono::steady_clock::now();
  Delay(20);
  // Measured with the standard steady clock, so the check does not depend on TimerNow.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

TEST(Clock, TimerNowIsMonotonic) {
  const std::uint32_t first = TimerNow();
  Delay(2);
  EXPECT_GE(static_cast<std::uint32_t>(TimerNow() - first), 2u);
}

}  // namespace
}  // namespace veldar
