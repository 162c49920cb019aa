#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/guarded.h"

namespace veldar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct TextCase {
  double x;
  int width, decimals;
  const char* text;
};

const TextCase kTextCases[] = {
    {1.5, 10, 4, "    1.5000"},
    {-0.00001, 10, 7, "-0.0000100"},
    {1e30, 10, 5, "1000000000000000020000000000000.00000"},
    {FaultValue, 10, 5, " 1.69999999999999991E+0150"},
    {-FaultValue, 10, 5, "-1.69999999999999991E+0150"},
    {0x1p120, 10, 5, " 1.32922799578491587E+0036"},
    {0x1p120, 5, 1, " 1.32922799578491587E+0036"},
    {0x1p120, 15, 10, " 1.32922799578491587E+0036"},
    {0x1p120, 30, 10, "     1.32922799578491587E+0036"},
    {1e36, 10, 5, " 1.00000000000000004E+0036"},
    {9.999999999999999e35, 10, 5, "999999999999999895000000000000000000.00000"},
    {123.45, 5, 1, "123.5"},
    {1234.56, 5, 1, "1234.6"},
    {12345.678, 10, 5, "12345.67800"},
    {0, 10, 5, "   0.00000"},
    {-0.0, 10, 5, "   0.00000"},
    {-3.25, 10, 5, "  -3.25000"},
    {1234567.5, 10, 5, "1234567.50000"},
    {-1e-9, 10, 5, "  -0.00000"},
    {5e-324, 10, 5, "   0.00000"},
    {-5e-324, 10, 5, "  -0.00000"},
    {0.01, 10, 7, " 0.0100000"},
    {0.5, 10, 5, "   0.50000"},
    {2.6875, 10, 4, "    2.6875"},
    {0.123456789, 12, 7, "   0.1234568"},
    // Half away from zero, also at an exact tie.
    {0.125, 10, 2, "      0.13"},
    {-0.125, 10, 2, "     -0.13"},
    {0.05, 10, 1, "       0.1"},
    {0.95, 10, 1, "       0.9"},
    {9.9999, 10, 2, "     10.00"},
    {999999.9999999, 6, 3, "1000000.000"},
    {2.5, 0, 0, "3"},
    // Rounded first at the 18th digit, then at the last decimal: 59.62204499999999995907...
    {59.622045, 10, 5, "  59.62205"},
    // The 19th digit decides; here the 19 correctly rounded digits end in a 5 that is a 4.
    {2.205842745775582, 0, 17, "2.20584274577558181"},
    {327.8079310257579, 0, 15, "327.807931025757910"},
    // 2^-27 = 7.450580596923828125e-9 exactly: a tie at the 18th digit goes up.
    {0x1p-27, 0, 30, "0.000000007450580596923828130000"},
    {kInf, 10, 5, "      +Inf"},
    {-kInf, 10, 5, "      -Inf"},
    {std::numeric_limits<double>::quiet_NaN(), 10, 5, "       Nan"},
    {kInf, 0, 5, "+Inf"},
};

TEST(RealToStr, Examples) {
  for (const TextCase& c : kTextCases) {
    const auto width = static_cast<std::uint8_t>(c.width);
    const auto decimals = static_cast<std::uint8_t>(c.decimals);
    EXPECT_EQ(RealToStr(c.x, width, decimals), c.text)
        << c.x << " (" << c.width << ", " << c.decimals << ")";
  }
}

TEST(RealToStr, LongestTextsAreWholeAndRightAligned) {
  EXPECT_EQ(RealToStr(1.0, 0, 255), "1." + std::string(255, '0'));
  const std::string big = RealToStr(-9.999999999999999e35, 255, 255);
  EXPECT_EQ(big.size(), 1u + 36 + 1 + 255);
  EXPECT_EQ(big.substr(0, 20), "-9999999999999998950");
  EXPECT_EQ(RealToStr(1.5, 255, 1), std::string(252, ' ') + "1.5");
}

// Slow and plain: the exact decimal expansion of the double, rounded twice with schoolbook
// string arithmetic. Fixed-point form only (|x| < 1e36).
std::string Reference(double x, int width, int decimals) {
  static char buf[1600];
  std::snprintf(buf, sizeof buf, "0%.1100f", std::fabs(x));  // a leading 0 takes a carry
  std::string digits = buf;
  const std::size_t point = digits.find('.');
  digits.erase(point, 1);
  // Rounds half away from zero, keeping digits[0..keep-1] and zeroing the rest.
  auto round_at = [&digits](std::size_t keep) {
    if (keep >= digits.size()) return;
    const bool up = digits[keep] >= '5';
    for (std::size_t i = keep; i < digits.size(); ++i) digits[i] = '0';
    for (std::size_t i = keep; up && i-- > 0;) {
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
    }
  };
  const std::size_t first = digits.find_first_not_of('0');
  if (first != std::string::npos) round_at(first + 18);
  round_at(point + decimals);
  std::string integer = digits.substr(0, point);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  std::string text = (x < 0 ? "-" : "") + integer;
  if (decimals > 0) text += "." + digits.substr(point, decimals);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

TEST(RealToStr, AgreesWithTheExactExpansion) {
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int> exponent(-80, 119);  // 2^-80 .. 2^119 < 1e36
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> decimals(1, 24), width(5, 15);
  for (int i = 0; i < 20000; ++i) {
    // Random significands, and short ones that end exactly on a decimal tie.
    const std::uint64_t significand = (bits(random) >> (i % 2 == 0 ? 11 : 40)) | 1;
    const double x = std::ldexp(static_cast<double>(significand), exponent(random) - 53) *
                     (i % 3 == 0 ? -1 : 1);
    if (!(std::fabs(x) < 1e36)) continue;
    const int w = width(random), d = decimals(random);
    ASSERT_EQ(RealToStr(x, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(d)),
              Reference(x, w, d))
        << std::hexfloat << x << " (" << w << ", " << d << ")";
  }
}

}  // namespace
}  // namespace veldar
