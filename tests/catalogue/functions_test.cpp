#include "catalogue/functions.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/catalogue/recording_sink.h"

namespace veldar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kAnyFinite = kNan;  // the value is not checked beyond being finite

constexpr FpFault kInvalid = FpFault::Invalid;
constexpr FpFault kZeroDivide = FpFault::ZeroDivide;
constexpr FpFault kOverflow = FpFault::Overflow;

enum class Kind { F, DF, G };

struct EvalCase {
  const char* name;
  Kind kind;
  std::uint8_t fn;
  std::uint8_t variant;
  double x;
  bool guarded;  // EvalDF has no mode
  double expected;
  Faults faults;  // what reaches the sink, in order
};

void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }

double Evaluate(const EvalCase& c, FaultSink* sink) {
  switch (c.kind) {
    case Kind::F:
      return EvalF(c.fn, c.x, c.guarded, sink);
    case Kind::DF:
      return EvalDF(c.fn, c.x, sink);
    case Kind::G:
      return EvalG(c.fn, c.variant, c.x, c.guarded, sink);
  }
  return kNan;
}

const EvalCase kEdgeCases[] = {
    {"F1RootAt3", Kind::F, 1, 0, 3, false, 0, {}},
    {"F1RootAt3Guarded", Kind::F, 1, 0, 3, true, 0, {}},
    {"F1RootAtMinus1", Kind::F, 1, 0, -1, false, 0, {}},
    {"F3OutsideDomain", Kind::F, 3, 0, 500, false, 1e7, {}},
    {"F3OutsideDomainGuarded", Kind::F, 3, 0, 500, true, kAnyFinite, {kInvalid}},
    // Passes the domain test, but 2000 - 0.01x^2 is already just below zero.
    {"F3AtDomainLimit", Kind::F, 3, 0, 447.2135955, false, 1e7, {}},
    {"F9AtZero", Kind::F, 9, 0, 0, false, 1e7, {}},
    {"F9AtZeroGuarded", Kind::F, 9, 0, 0, true, FaultValue - 0.61, {kZeroDivide}},
    {"F8AtZero", Kind::F, 8, 0, 0, false, -40, {}},
    {"F8AtZeroGuarded", Kind::F, 8, 0, 0, true, -40, {kZeroDivide}},
    {"F16OutsideBothRoots", Kind::F, 16, 0, 5, false, 1e7, {}},
    {"F16OutsideBothRootsGuarded", Kind::F, 16, 0, 5, true, kAnyFinite, {kInvalid, kInvalid}},
    {"F16AtPole", Kind::F, 16, 0, 1, false, 1e7, {}},
    {"F16AtPoleGuarded", Kind::F, 16, 0, 1, true, FaultValue - 3.69, {kZeroDivide}},
    {"F2At10", Kind::F, 2, 0, 10, false, 1e7, {}},
    {"F2At10Guarded", Kind::F, 2, 0, 10, true, 9999999999, {}},
    {"F2InfinitePowerLimitedBySign", Kind::F, 2, 0, 1e40, false, 1e7, {}},
    {"F4InfiniteProductLimitedBySign", Kind::F, 4, 0, 1e200, false, -1e7, {}},
    {"F4InfiniteProductGuarded", Kind::F, 4, 0, 1e200, true, FaultValue, {kOverflow}},
    {"F20LogOfZero", Kind::F, 20, 0, -1, false, 1e7, {}},
    {"F20LogOfZeroGuarded", Kind::F, 20, 0, -1, true, FaultValue - 1, {kZeroDivide}},
    {"F20OutsideDomainGuarded", Kind::F, 20, 0, -2, true, FaultValue - 4, {kInvalid}},
    {"F5ExpOverflow", Kind::F, 5, 0, 1000, false, 1e7, {}},
    // An overflowing exponential is undefined, whatever sign the sum would have had.
    {"F21ExpOverflow", Kind::F, 21, 0, 1000, false, 1e7, {}},
    {"F21LargeNegative", Kind::F, 21, 0, 700, false, -1e7, {}},
    {"F21ExpOverflowGuarded", Kind::F, 21, 0, 1000, true, FaultValue, {kOverflow}},
    {"F14InfinityMinusInfinityGuarded", Kind::F, 14, 0, 1e200, true, FaultValue, {kInvalid}},
    {"F1NanArgument", Kind::F, 1, 0, kNan, false, 1e7, {}},
    {"F1NanArgumentGuarded", Kind::F, 1, 0, kNan, true, FaultValue, {kInvalid}},
    {"F5MinusInfinityGuarded", Kind::F, 5, 0, -kInf, true, FaultValue, {kInvalid}},
    {"F0Unknown", Kind::F, 0, 0, 1, false, 1e7, {}},
    {"F22UnknownGuarded", Kind::F, 22, 0, 1, true, FaultValue, {}},

    {"DF1At3", Kind::DF, 1, 0, 3, true, 4, {}},
    {"DF2At100Limited", Kind::DF, 2, 0, 100, true, 1e10, {}},
    {"DF9AtZero", Kind::DF, 9, 0, 0, true, 1e10, {kZeroDivide}},
    {"DF5ExpOverflowLimited", Kind::DF, 5, 0, 1000, true, 1e10, {}},
    {"DF21ExpOverflowLimited", Kind::DF, 21, 0, 1000, true, -1e10, {}},
    {"DF3HasNoDerivative", Kind::DF, 3, 0, 1, true, 0, {}},
    {"DF0Unknown", Kind::DF, 0, 0, 1, true, 0, {}},
    {"DF1NanArgument", Kind::DF, 1, 0, kNan, true, FaultValue, {kInvalid}},

    {"G1V1FixedPoint", Kind::G, 1, 1, 3, true, 3, {}},
    {"G1V2Pole", Kind::G, 1, 2, 2, false, 1e7, {}},
    {"G1V2PoleGuarded", Kind::G, 1, 2, 2, true, FaultValue, {kZeroDivide}},
    {"G7Variant0", Kind::G, 7, 0, 1, false, 1.5, {}},
    {"G7Variant9Guarded", Kind::G, 7, 9, 1, true, 1.5, {}},
    {"G4Variant3", Kind::G, 4, 3, 1, false, -3, {}},
    {"G16V1OutsideDomain", Kind::G, 16, 1, 5, false, 1e7, {}},
    {"G11V2LogOfZero", Kind::G, 11, 2, 0, false, 1e7, {}},
    {"G11V2LogOfZeroGuarded", Kind::G, 11, 2, 0, true, -FaultValue, {kZeroDivide}},
    {"G5V2LogOfZero", Kind::G, 5, 2, 0, false, 1e7, {}},
    {"G5V2LogOfMinusZeroGuarded", Kind::G, 5, 2, -0.0, true, FaultValue, {kZeroDivide}},
    {"G14V3LogOfZero", Kind::G, 14, 3, 0, false, 1e7, {}},
    {"G14V3LogOfZeroGuarded", Kind::G, 14, 3, 0, true, FaultValue, {kOverflow}},
    {"G16V2ZeroDivisor", Kind::G, 16, 2, 2.2, false, 1e7, {}},
    // Always trapped: the message switch is on even when drawing.
    {"G16V3AlwaysTrapped", Kind::G, 16, 3, 1, false, -1e7, {kZeroDivide}},
    {"G16V4AlwaysTrapped", Kind::G, 16, 4, 0, false, -1e7, {kZeroDivide}},
    {"G17V2LogOfZeroGuarded", Kind::G, 17, 2, 1, true, FaultValue, {kZeroDivide}},
    {"G17V3OutsideDomain", Kind::G, 17, 3, -5, false, 1e7, {}},
    {"G20V1OutsideDomainGuarded", Kind::G, 20, 1, -0.5, true, FaultValue, {kInvalid}},
    {"G20V2ExpOverflow", Kind::G, 20, 2, 30, false, 1e7, {}},
    {"G1Variant4Guarded", Kind::G, 1, 4, 1, true, FaultValue, {}},
    {"G1Variant0", Kind::G, 1, 0, 1, false, 1e7, {}},
    {"G2HasNoVariants", Kind::G, 2, 1, 1, false, 1e7, {}},
    {"G16Variant255Guarded", Kind::G, 16, 255, 1, true, FaultValue, {}},
    {"G1V1InfinityGuarded", Kind::G, 1, 1, kInf, true, FaultValue, {kInvalid}},
};

class EdgeCase : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EdgeCase, ValueAndFaults) {
  const EvalCase& c = GetParam();
  RecordingSink sink;
  const double value = Evaluate(c, &sink);
  ASSERT_TRUE(std::isfinite(value));
  if (!std::isnan(c.expected)) {
    EXPECT_EQ(value, c.expected);
  }
  EXPECT_EQ(sink.faults, c.faults);
  // Without a sink the faults go nowhere and the value is the same.
  EXPECT_EQ(Evaluate(c, nullptr), value);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EdgeCase, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Function 11, variant 1 converges from 0 to the root of e^-x = x.
TEST(DirectIteration, F11V1ConvergesFromZero) {
  double x = 0;
  for (int i = 0; i < 100; ++i) x = EvalG(11, 1, x, true, nullptr);
  EXPECT_NEAR(x, 0.567143, 1e-6);
}

// Each variant that rearranges f(x) = 0 has the roots of f as fixed points.
TEST(DirectIteration, RootsOfFAreFixedPointsOfG) {
  struct Root {
    std::uint8_t fn;
    std::vector<std::uint8_t> variants;
    double root;
  };
  const Root roots[] = {
      {1, {1, 2, 3}, 3},
      {1, {2, 3}, -1},
      {4, {1}, -1},
      {5, {1, 2}, 0.6190612867359451},
      {5, {1, 2}, 1.5121345516578426},
      {11, {1, 2}, 0.5671432904097838},
      {14, {3}, -0.45896226753694847},
      {14, {3}, 0.9100075724887091},
      {14, {3}, 3.7330790286328144},
      {16, {1, 2, 3}, 0.7069565002448293},
      {17, {1, 4}, -0.390271686160109},
      {17, {1, 3}, 1.4462386859664265},
      {20, {1, 2}, 0.7468817423085286},
  };
  for (const Root& r : roots) {
    EXPECT_NEAR(EvalF(r.fn, r.root, true, nullptr), 0, 1e-12) << "f" << int(r.fn);
    for (std::uint8_t v : r.variants)
      EXPECT_NEAR(EvalG(r.fn, v, r.root, true, nullptr), r.root, 1e-9)
          << "f" << int(r.fn) << " g" << int(v) << " at " << r.root;
  }
}

// Values of each f at two points, from the formulas of the display texts.
TEST(Functions, ValuesAtSamplePoints) {
  struct Sample {
    std::uint8_t fn;
    double at07, at13;
  };
  const Sample samples[] = {
      {1, -3.91, -3.91},
      {2, -0.9717524751, 12.7858491849},
      {3, -0.62511405025467, -0.623266229831848},
      {4, -3.043, -5.497},
      {5, -0.086247292529523, -0.230703332380756},
      {6, -4.267, -3.013},
      {7, 2.69, 1.49},
      {8, 53.1315920934339, 49.2140272181339},
      {9, 0.818571428571429, 0.159230769230769},
      {10, 0.315666666746469, 1.62841333335506},
      {11, -0.20341469620859, -1.02746820696599},
      {12, 0.348952920345128, -0.418494599349168},
      {13, -0.857711619536921, 1.30210244796798},
      {14, 0.543752707470477, -1.40070333238076},
      {15, -2.2907, -5.6807},
      {16, -0.125774459478791, -11.4685713880832},
      {17, -1.59624729252952, -0.540703332380756},
      {18, 4.49847023700896, 2.37655517790846},
      {19, -0.0128165155907903, -0.192363052862106},
      {20, 0.0406282510621704, -0.857090877064896},
      {21, 0.563118041480287, 0.184936074049527},
  };
  for (const Sample& s : samples) {
    EXPECT_NEAR(EvalF(s.fn, 0.7, true, nullptr), s.at07, 1e-9) << "f" << int(s.fn);
    EXPECT_NEAR(EvalF(s.fn, 1.3, true, nullptr), s.at13, 1e-9) << "f" << int(s.fn);
  }
}

// Each derivative agrees with a central difference of its function.
TEST(Functions, DerivativesMatchTheirFunctions) {
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) {
    if ((MethodMask(fn) & (1 << 4)) == 0) continue;
    for (double x : {-1.3, 0.4, 0.7, 2.6}) {
      const double h = 1e-6;
      const double slope =
          (EvalF(fn, x + h, true, nullptr) - EvalF(fn, x - h, true, nullptr)) / (2 * h);
      EXPECT_NEAR(EvalDF(fn, x, nullptr), slope, 1e-5 * std::max(1.0, std::fabs(slope)))
          << "f" << int(fn) << "' at " << x;
    }
  }
}

// The last bits of a formula depend on its order of operations; at these points another
// order gives another double.
TEST(Functions, FormulasKeepTheirOrderOfOperations) {
  const double x = 29.071869999999997;
  EXPECT_EQ(EvalF(3, x, false, nullptr),
            std::exp(-0.005 * x) * std::cos(0.05 * std::sqrt(2000 - 0.01 * x * x)) - 0.01);
  const double y = 0.84;
  EXPECT_EQ(EvalF(15, y, false, nullptr), ((((3 * y + 3) * y - 16) * y + 4) * y + 1));
  EXPECT_EQ(EvalDF(19, 1.95, nullptr), std::exp(1.95 / 3) * 0.16666666666666666 - std::cos(1.95));
}

TEST(Catalogue, TextsRoundTrip) {
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) {
    ASSERT_FALSE(FunctionText(fn).empty());
    EXPECT_EQ(FunctionFromText(FunctionText(fn)), fn);
  }
  EXPECT_EQ(FunctionFromText("x^2-2x-3"), 1);
  EXPECT_EQ(FunctionFromText("x^2 - 2x - 3"), NoFunction);
  EXPECT_EQ(FunctionFromText("X^2-2X-3"), NoFunction);
  EXPECT_EQ(FunctionFromText(""), NoFunction);
  EXPECT_TRUE(FunctionText(0).empty());
  EXPECT_TRUE(FunctionText(22).empty());
  EXPECT_EQ(FunctionText(3), "e^(-x/200)cos(0,05*AKAR(2000-0,001x^2))-0.01");
  EXPECT_EQ(GText(17, 1), "x[r]^2+e^x[r]-2)/3");
  EXPECT_EQ(GText(7, 1), "(x[r]^2-5)/4");
}

TEST(Catalogue, MethodMasks) {
  const struct {
    std::uint8_t mask;
    std::vector<std::uint8_t> functions;
  } groups[] = {
      {255, {1, 4, 5, 11, 14, 17}},
      {63, {7, 9}},
      {55, {2, 6, 10, 12, 15, 19, 21}},
      {47, {16, 20}},
      {39, {8, 13, 18}},
      {7, {3}},
  };
  int listed = 0;
  for (const auto& g : groups) {
    for (std::uint8_t fn : g.functions) EXPECT_EQ(MethodMask(fn), g.mask) << "f" << int(fn);
    listed += static_cast<int>(g.functions.size());
  }
  EXPECT_EQ(listed, FunctionCount);
  EXPECT_EQ(MethodMask(0), 0);
  EXPECT_EQ(MethodMask(22), 0);
  EXPECT_EQ(MethodMask(255), 0);
}

// Bit 3 (direct iteration) exactly where there are variants, bit 4 (Newton-Raphson) exactly
// where there is a derivative, bits 6 and 7 only with all six methods.
TEST(Catalogue, MasksAgreeWithVariantsAndDerivatives) {
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) {
    const std::uint8_t mask = MethodMask(fn);
    const std::uint8_t count = GChoiceCount(fn);
    EXPECT_EQ((mask & 8) != 0, count > 0) << "f" << int(fn);
    if (mask & 0xC0) {
      EXPECT_EQ(mask & 0x3F, 0x3F) << "f" << int(fn);
    }
    // A function without a derivative answers 0 at every point.
    const bool derivative = EvalDF(fn, 0.3, nullptr) != 0 || EvalDF(fn, 1.7, nullptr) != 0;
    EXPECT_EQ((mask & 16) != 0, derivative) << "f" << int(fn);
    for (std::uint8_t v = 1; v <= count; ++v)
      EXPECT_FALSE(GText(fn, v).empty()) << "f" << int(fn) << " g" << int(v);
    if (fn != 4 && fn != 7) {
      EXPECT_TRUE(GText(fn, 0).empty()) << "f" << int(fn);
      EXPECT_TRUE(GText(fn, count + 1).empty()) << "f" << int(fn);
    }
  }
  for (std::uint8_t fn : {2, 3, 6, 8, 10, 12, 13, 15, 18, 19, 21})
    EXPECT_EQ(GChoiceCount(fn), 0) << "f" << int(fn);
  EXPECT_EQ(GChoiceCount(0), 0);
  EXPECT_EQ(GChoiceCount(200), 0);
}

// Arguments that reach every branch of the domain tests, the limits and the fault rules.
const double kSpread[] = {0, -0.0, 1, -1, 2, 2.2, 4.2, -1.5, 0.5, 3, 1e-170, -1e-170, 1e-300,
                          5e-324, -5e-324, 447.2135955, -447.2135955, 447.3, 709.7, 710, -745,
                          -746, 1e7, -1e7, 1e20, -1e20, 1e200, -1e200, 1.7976931348623157e308,
                          -1.7976931348623157e308, kInf, -kInf, kNan};

// Nothing infinite or NaN ever leaves an evaluation, for any function, variant and argument.
TEST(Catalogue, NoInfinityOrNanLeaves) {
  for (int fn = 0; fn <= 23; ++fn) {
    const auto f = static_cast<std::uint8_t>(fn == 23 ? 255 : fn);
    for (double x : kSpread) {
      RecordingSink sink;
      for (bool guarded : {false, true}) {
        const double y = EvalF(f, x, guarded, &sink);
        ASSERT_TRUE(std::isfinite(y)) << "f" << fn << " at " << x;
        if (!guarded) {
          ASSERT_LE(std::fabs(y), 1e7) << "f" << fn << " at " << x;
        }
        for (int v = 0; v <= 6; ++v) {
          const double g = EvalG(f, static_cast<std::uint8_t>(v), x, guarded, &sink);
          ASSERT_TRUE(std::isfinite(g)) << "f" << fn << " g" << v << " at " << x;
          if (!guarded) {
            ASSERT_LE(std::fabs(g), 1e7) << "f" << fn << " g" << v << " at " << x;
          }
        }
      }
      const double d = EvalDF(f, x, &sink);
      ASSERT_TRUE(std::isfinite(d)) << "f" << fn << "' at " << x;
      ASSERT_TRUE(std::fabs(d) <= 1e10 || d == FaultValue) << "f" << fn << "' at " << x;
    }
  }
}

// Drawing is silent: unguarded evaluations report nothing, except the two always trapped
// divisions of function 16.
TEST(Catalogue, UnguardedEvaluationsAreSilent) {
  for (std::uint8_t fn = 0; fn <= 22; ++fn) {
    for (double x : kSpread) {
      RecordingSink sink;
      EvalF(fn, x, false, &sink);
      for (std::uint8_t v = 0; v <= 5; ++v)
        if (!(fn == 16 && (v == 3 || v == 4))) EvalG(fn, v, x, false, &sink);
      EXPECT_TRUE(sink.faults.empty()) << "f" << int(fn) << " at " << x;
    }
  }
}

}  // namespace
}  // namespace veldar
