#include "catalogue/guarded.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace veldar {

namespace {

// Classifies a op b by its operands and its result, so that the outcome is the same at every
// optimisation level and whatever the state of the floating-point flags.
FpFault Classify(TGuardedOp op, double a, double b, double& result) {
  if (std::isnan(a)) return FpFault::Invalid;
  switch (op) {
    case goSqrt:
      if (a < 0) return FpFault::Invalid;  // -0 is not below zero: sqrt(-0) = -0
      result = std::sqrt(a);
      break;
    case goLn:
      if (a < 0) return FpFault::Invalid;
      if (a == 0) return FpFault::ZeroDivide;  // ln(+-0)
      result = std::log(a);
      break;
    case goLog10:
      if (a < 0) return FpFault::Invalid;
      if (a == 0) return FpFault::ZeroDivide;
      result = std::log10(a);
      break;
    case goPow:
      // A negative base has a real power only for a whole exponent; 0 to a negative power is
      // a division by zero.
      if (std::isnan(b)) return FpFault::Invalid;
      if (a < 0 && b != std::floor(b)) return FpFault::Invalid;
      if (a == 0 && b < 0) return FpFault::ZeroDivide;
      result = std::pow(a, b);
      break;
    case goDiv:
      if (std::isnan(b)) return FpFault::Invalid;
      if (b == 0) return a == 0 ? FpFault::Invalid : FpFault::ZeroDivide;
      result = a / b;
      break;
    case goMul:
      if (std::isnan(b)) return FpFault::Invalid;
      result = a * b;
      break;
    default:
      return FpFault::Invalid;
  }
  if (std::isnan(result)) return FpFault::Invalid;
  if (std::isinf(result)) return FpFault::Overflow;
  // A quotient or product of two non-zero finite numbers that is lost to zero or only kept as
  // a subnormal has underflowed. (A finite number over an infinity is an exact zero.)
  const bool binary = op == goDiv || op == goMul;
  if (binary && a != 0 && b != 0 && std::isfinite(a) && std::isfinite(b) &&
      (result == 0 || !std::isnormal(result)))
    return FpFault::Underflow;
  return FpFault::None;
}

double FallbackValue(FpFault fault) {
  return fault == FpFault::Underflow ? UnderflowValue : FaultValue;
}

}  // namespace

FpFault DivisionFault(double a, double b, double& result) {
  const FpFault fault = Classify(goDiv, a, b, result);
  if (fault != FpFault::None) result = FallbackValue(fault);
  return fault;
}

double GuardedOp(TGuardedOp op, double a, double b, bool showMessage, FaultSink* sink) {
  double result = 0;
  const FpFault fault = Classify(op, a, b, result);
  if (fault == FpFault::None) return result;
  if (showMessage && sink != nullptr) sink->GuardedFault(fault);
  return FallbackValue(fault);
}

bool NearZero(double x) { return std::fabs(x) < 1e-15; }

// ---------------------------------------------------------------------------------------------
// RealToStr

namespace {

constexpr int kSignificant = 18;

// The magnitude reduced to 18 significant digits: value = 0.d[0]d[1]...d[17] * 10^(exp10 + 1),
// i.e. d[0] stands at the place 10^exp10.
struct Digits {
  char d[kSignificant];
  int exp10;
};

// Reads the exponent "e+XX" or "e-XXX" of std::to_chars' scientific form.
int ParseExponent(const char* e, const char* end) {
  int value = 0;
  std::from_chars(e + 2, end, value);
  return e[1] == '-' ? -value : value;
}

// Adds one to the last of the digits d[0..count-1]; false when the carry runs out at the top,
// leaving them all zeros.
bool Increment(char* d, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (d[i] != '9') {
      ++d[i];
      return true;
    }
    d[i] = '0';
  }
  return false;
}

// The exact value of mag (finite, > 0) rounded half away from zero at its 18th digit.
Digits Significant18(double mag) {
  // 19 correctly rounded digits decide the rounding unless the 19th is a 5: the exact value
  // may then lie on either side of the half-way point, and only its full expansion tells.
  char buf[40];
  const auto r19 = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific,
                                 kSignificant);
  const char* text = buf;
  const char* end = r19.ptr;
  // Every double's exact expansion has at most 767 significant digits.
  char exact[800];
  if (buf[kSignificant + 1] == '5') {
    const auto rx = std::to_chars(exact, exact + sizeof exact, mag,
                                  std::chars_format::scientific, 770);
    text = exact;
    end = rx.ptr;
  }
  Digits out;
  out.d[0] = text[0];
  std::memcpy(out.d + 1, text + 2, kSignificant - 1);
  out.exp10 = ParseExponent(std::find(text, end, 'e'), end);
  const char next = text[kSignificant + 1];  // the 19th significant digit
  if (next >= '5' && !Increment(out.d, kSignificant)) {
    out.d[0] = '1';
    ++out.exp10;
  }
  return out;
}

// Writes the text right-aligned to width into a string, padding with blanks on the left.
std::string Aligned(const char* text, std::size_t length, std::size_t width) {
  const std::size_t pad = width > length ? width - length : 0;
  std::string s(pad + length, ' ');
  std::memcpy(s.data() + pad, text, length);
  return s;
}

}  // namespace

std::string RealToStr(double x, std::uint8_t width, std::uint8_t decimals) {
  if (std::isnan(x)) return Aligned("Nan", 3, width);
  if (std::isinf(x)) return Aligned(x > 0 ? "+Inf" : "-Inf", 4, width);

  const bool negative = x < 0;  // negative zero has no sign
  const double mag = std::fabs(x);
  // Longest text: sign, 37 integer digits (1e36 rounded up from below), point, 255 decimals.
  char buf[300];
  std::size_t n = 0;

  if (mag >= 1e36) {
    const Digits s = Significant18(mag);
    buf[n++] = negative ? '-' : ' ';
    buf[n++] = s.d[0];
    buf[n++] = '.';
    std::memcpy(buf + n, s.d + 1, kSignificant - 1);
    n += kSignificant - 1;
    buf[n++] = 'E';
    buf[n++] = s.exp10 < 0 ? '-' : '+';
    const int e = std::abs(s.exp10);
    buf[n++] = static_cast<char>('0' + e / 1000 % 10);
    buf[n++] = static_cast<char>('0' + e / 100 % 10);
    buf[n++] = static_cast<char>('0' + e / 10 % 10);
    buf[n++] = static_cast<char>('0' + e % 10);
    return Aligned(buf, n, width);
  }

  // The digits kept after rounding at the last shown decimal: d[0..kept-1], d[0] at 10^exp10.
  Digits s{};
  int kept = 0;
  if (mag != 0) {
    s = Significant18(mag);
    // Index of the first digit below the last shown decimal.
    const int cut = s.exp10 + decimals + 1;
    if (cut >= kSignificant) {
      kept = kSignificant;
    } else if (cut >= 0) {
      kept = cut;
      if (s.d[cut] >= '5' && !Increment(s.d, cut)) {
        // All kept digits were nines, or none was kept: a one in the next place up.
        s.d[0] = '1';
        std::fill(s.d + 1, s.d + kSignificant, '0');
        ++s.exp10;
        ++kept;
      }
    }
  }
  if (kept == 0) s.exp10 = 0;  // rounds to zero

  auto digit = [&](int index) { return index >= 0 && index < kept ? s.d[index] : '0'; };
  if (negative) buf[n++] = '-';
  if (s.exp10 < 0) {
    buf[n++] = '0';
  } else {
    for (int i = 0; i <= s.exp10; ++i) buf[n++] = digit(i);
  }
  if (decimals > 0) {
    buf[n++] = '.';
    for (int j = 1; j <= decimals; ++j) buf[n++] = digit(s.exp10 + j);
  }
  return Aligned(buf, n, width);
}

// ---------------------------------------------------------------------------------------------
// Small utilities

double PowerN(double x, std::int16_t n) {
  double result = 1.0;
  for (std::int16_t i = 0; i < n; ++i) result = result * x;
  return result;
}

std::int32_t IntPower(std::uint8_t base, std::uint8_t n) {
  std::uint32_t result = 1;
  for (unsigned i = 0; i < n; ++i) result *= base;
  return static_cast<std::int32_t>(result);
}

void SwapReal(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

bool ScreenGapOk(std::int32_t p, std::int32_t q) {
  const std::int64_t d = std::abs(static_cast<std::int64_t>(p) - q);
  return d >= 15 && d <= 2000;
}

std::int32_t RoundInt32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  // Independent of the current rounding mode: x - floor(x) is exact in this range.
  const double floor = std::floor(x);
  const double fraction = x - floor;
  auto whole = static_cast<std::int64_t>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) ++whole;
  return static_cast<std::int32_t>(whole);
}

double RoundToReal48(double x) {
  if (!std::isfinite(x)) return x;
  // Drop the lowest 13 of the 52 stored significand bits, rounding to nearest, ties to even;
  // a carry runs on into the exponent as it should.
  constexpr std::uint64_t kDropped = 13;
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kDropped) - 1;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t lsb = (bits >> kDropped) & 1;
  const double rounded = std::bit_cast<double>((bits + (kMask >> 1) + lsb) & ~kMask);
  // Near the top of the double range rounding up would overflow: keep the value cut instead.
  return std::isinf(rounded) ? std::bit_cast<double>(bits & ~kMask) : rounded;
}

// ---------------------------------------------------------------------------------------------
// Clock

namespace {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::uint32_t TimerNow() { return static_cast<std::uint32_t>(NowMs()); }

void Delay(std::int32_t ms) {
  // Returns once the millisecond count has passed start + ms; it sleeps until then instead of
  // holding a core.
  const std::int64_t target = NowMs() + ms + 1;
  for (std::int64_t now = NowMs(); now < target; now = NowMs())
    std::this_thread::sleep_until(
        std::chrono::steady_clock::time_point(std::chrono::milliseconds(target)));
}

}  // namespace veldar
