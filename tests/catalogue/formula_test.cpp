// Typed formulas against the catalogue: the same operations in the same order give the same
// doubles and the same faults; the derivative; the guarded arithmetic of typed functions.
#include "catalogue/formula.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/functions.h"
#include "tests/catalogue/computed_forms.h"
#include "tests/catalogue/recording_sink.h"

namespace veldar {
namespace {

std::shared_ptr<const Formula> Read(const char* text, FormulaRole role = FormulaRole::F) {
  std::string error;
  auto f = Formula::Read(text, role, error);
  EXPECT_TRUE(f) << text << ": " << error;
  return f;
}

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// A grid over the interesting part of the line and the points where the formulas change
// behaviour: domain ends, poles, overflowing exponentials, tiny and huge arguments.
std::vector<double> Points() {
  std::vector<double> xs;
  for (int i = 0; i <= 2400; ++i) xs.push_back(-12 + i * 0.01);
  for (double x : {0.0, -0.0, 1.0, 2.0, 2.2, -1.5, 4.2, 447.2135955, -447.2135955,
                   447.21359549995794, 500.0, -500.0, 709.8, 710.0, -710.0, -745.2, 1e3, -1e3,
                   1e155, -1e155, 1e200, -1e200, 1e308, 5e-324, 1e-310, 1e-160, -1e-17})
    xs.push_back(x);
  return xs;
}

// --- Each catalogue function typed in the form it is computed ---

class ComputedFormTest : public testing::TestWithParam<ComputedForm> {};

TEST_P(ComputedFormTest, GivesTheCataloguesValuesAndFaults) {
  const ComputedForm& c = GetParam();
  const auto f = Read(c.f);
  const auto df = c.df ? Read(c.df, FormulaRole::DF) : nullptr;
  ASSERT_TRUE(f);
  for (const double x : Points()) {
    for (const bool guarded : {false, true}) {
      RecordingSink expected, got;
      const double want = EvalF(c.fn, x, guarded, &expected);
      const double have = f->Eval(x, guarded, &got);
      EXPECT_TRUE(Same(want, have)) << "x = " << x << " guarded " << guarded << ": " << want
                                    << " vs " << have;
      EXPECT_EQ(expected.faults, got.faults) << "x = " << x << " guarded " << guarded;
    }
    if (df) {
      RecordingSink expected, got;
      const double want = EvalDF(c.fn, x, &expected);
      const double have = df->EvalDerivative(x, &got);
      EXPECT_TRUE(Same(want, have)) << "f' at x = " << x << ": " << want << " vs " << have;
      EXPECT_EQ(expected.faults, got.faults) << "f' at x = " << x;
    }
  }
}

// The functions that have a derivative in the catalogue.
std::vector<ComputedForm> WithDerivative() {
  std::vector<ComputedForm> out;
  for (const ComputedForm& c : kComputedForms)
    if (c.df) out.push_back(c);
  return out;
}

class DerivedTest : public testing::TestWithParam<ComputedForm> {};

TEST_P(DerivedTest, DerivativeAgreesWithTheCatalogues) {
  const ComputedForm& c = GetParam();
  const auto f = Read(c.f);
  const Derivative d = Derive(*f);
  ASSERT_TRUE(d.formula) << d.error;
  for (double x = -4; x <= 4; x += 0.125) {
    if (c.fn == 9 && x == 0) continue;  // the pole
    const double want = EvalDF(c.fn, x, nullptr);
    EXPECT_NEAR(d.formula->EvalDerivative(x, nullptr), want, 1e-9 * std::max(1.0, std::fabs(want)))
        << d.text << " at " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ComputedFormTest, testing::ValuesIn(kComputedForms));
INSTANTIATE_TEST_SUITE_P(Catalogue, DerivedTest, testing::ValuesIn(WithDerivative()));

// --- The g(x) variants typed in the form they are computed ---

// Where a typed g follows the rule of every typed formula and the catalogue's variant does
// not. The comparison leaves these points out; KnownDifferences shows each.
struct Exception {
  std::uint8_t fn, variant;
  bool guarded;
  bool (*at)(double x);
  bool valuesOnly;  // the faults differ everywhere in this mode, the values do not
};

const Exception kExceptions[] = {
    // The catalogue takes this root untrapped, so an infinite argument faults only at the end,
    // after the sign; typed, the root itself faults and the sign applies to FaultValue.
    {14, 2, true, [](double x) { return x > 709; }, false},
    // An untrapped logarithm of 0: the catalogue's -infinity is an overflow, a typed ln(0) the
    // division by zero of GuardedOp.
    {14, 3, true, [](double x) { return 3 * x * x == 0; }, false},
    // Unguarded, the catalogue makes its trapped-only division by zero undefined (+1e7); a
    // typed division falls back to FaultValue and goes on: 1 - 1.7e150 is -1e7.
    {16, 2, false, [](double x) { return x == 2.2; }, false},
    // The catalogue's "always trapped" divisions report their faults in unguarded evaluations
    // too; a typed formula reports faults only when guarded.
    {16, 3, false, [](double) { return true; }, true},
    {16, 4, false, [](double) { return true; }, true},
    // The catalogue tests x < 0; typed, 1 + x is exactly 1 for these x and ln(1) = 0.
    {20, 1, false, [](double x) { return x < 0 && 1 + x == 1; }, false},
};

const Exception* ExceptionAt(const ComputedG& c, bool guarded, double x) {
  for (const Exception& e : kExceptions)
    if (e.fn == c.fn && e.variant == c.variant && e.guarded == guarded && e.at(x)) return &e;
  return nullptr;
}

class ComputedGTest : public testing::TestWithParam<ComputedG> {};

TEST_P(ComputedGTest, GivesTheCataloguesValuesAndFaults) {
  const ComputedG& c = GetParam();
  const auto g = Read(c.g, FormulaRole::G);
  ASSERT_TRUE(g);
  for (const double x : Points()) {
    for (const bool guarded : {false, true}) {
      const Exception* e = ExceptionAt(c, guarded, x);
      if (e && !e->valuesOnly) continue;
      RecordingSink expected, got;
      const double want = EvalG(c.fn, c.variant, x, guarded, &expected);
      const double have = g->Eval(x, guarded, &got);
      EXPECT_TRUE(Same(want, have)) << "x = " << x << " guarded " << guarded << ": " << want
                                    << " vs " << have;
      if (!e) {
        EXPECT_EQ(expected.faults, got.faults) << "x = " << x << " guarded " << guarded;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ComputedGTest, testing::ValuesIn(kComputedGs));

struct Difference {
  const char* name;
  std::uint8_t fn, variant;
  double x;
  bool guarded;
  double catalogue, typed;
  Faults catalogueFaults, typedFaults;
};

void PrintTo(const Difference& d, std::ostream* os) { *os << d.name; }

class KnownDifferences : public testing::TestWithParam<Difference> {};

TEST_P(KnownDifferences, AreWhatTheExceptionsSay) {
  const Difference& d = GetParam();
  const ComputedG* form = nullptr;
  for (const ComputedG& c : kComputedGs)
    if (c.fn == d.fn && c.variant == d.variant) form = &c;
  ASSERT_TRUE(form);
  EXPECT_TRUE(ExceptionAt(*form, d.guarded, d.x));
  RecordingSink expected, got;
  EXPECT_EQ(EvalG(d.fn, d.variant, d.x, d.guarded, &expected), d.catalogue);
  EXPECT_EQ(Read(form->g, FormulaRole::G)->Eval(d.x, d.guarded, &got), d.typed);
  EXPECT_EQ(expected.faults, d.catalogueFaults);
  EXPECT_EQ(got.faults, d.typedFaults);
}

const Difference kDifferences[] = {
    {"G14v2InfiniteRoot", 14, 2, 710, true, FaultValue, -FaultValue, {FpFault::Overflow}, {FpFault::Overflow}},
    {"G14v3LogOfZero", 14, 3, 0, true, FaultValue, FaultValue, {FpFault::Overflow}, {FpFault::ZeroDivide}},
    {"G16v2PoleUnguarded", 16, 2, 2.2, false, 1e7, -1e7, {}, {}},
    {"G16v3PoleUnguarded", 16, 3, 1, false, -1e7, -1e7, {FpFault::ZeroDivide}, {}},
    {"G16v4PoleUnguarded", 16, 4, 0, false, -1e7, -1e7, {FpFault::ZeroDivide}, {}},
    {"G20v1BelowZero", 20, 1, -1e-17, false, 1e7, 0, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, KnownDifferences, testing::ValuesIn(kDifferences));

// --- The display texts, typed as they are shown ---

enum class Reading { Identical, LastDigits, Different, Unreadable };

struct DisplayText {
  std::uint8_t fn, variant;  // variant 0: f(x)
  Reading reading;
  const char* why;
  double undefinedAt = std::nan("");  // where only one of the two is undefined, as `why` says
};

void PrintTo(const DisplayText& d, std::ostream* os) {
  *os << "function " << int(d.fn) << " variant " << int(d.variant);
}

const DisplayText kDisplayTexts[] = {
    {1, 0, Reading::LastDigits, "x^2-2x-3 is x*x-2x-3, computed (x-2)x-3"},
    {2, 0, Reading::Identical, ""},
    {3, 0, Reading::Different, "the label's 0,001 x^2; the catalogue computes 0.01 x*x (domain 447.2)"},
    {4, 0, Reading::LastDigits, "-x^3-x-2, computed (-x)(x*x+1)-2"},
    {5, 0, Reading::Identical, ""},
    {6, 0, Reading::LastDigits, "the expanded polynomial, computed by Horner's rule"},
    {7, 0, Reading::LastDigits, "x^2-4x+5, computed (x-2)(x-2)+1"},
    {8, 0, Reading::LastDigits,
     "667.38(...)/x, computed (667.38/x)(...); at x = 0 the label's 0/0 faults where 667.38/0 * 0 "
     "gives -40",
     0},
    {9, 0, Reading::LastDigits, "(1-0.61x)/x, computed 1/x-0.61"},
    {10, 0, Reading::Identical, "x*x*sin(x) and sin(x)(x*x) are one product of the same factors"},
    {11, 0, Reading::Identical, ""},
    {12, 0, Reading::Identical, ""},
    {13, 0, Reading::Identical, "tg is sin/cos, as computed"},
    {14, 0, Reading::LastDigits, "3x^2 is 3(x*x), computed (3x)x"},
    {15, 0, Reading::LastDigits, "the expanded polynomial, computed by Horner's rule"},
    {16, 0, Reading::Unreadable, "the label opens one bracket more than it closes"},
    {17, 0, Reading::LastDigits, "x^2-3x+e^x-2, computed e^x+(x-3)x-2"},
    {18, 0, Reading::Identical, ""},
    {19, 0, Reading::Identical, ""},
    {20, 0, Reading::Identical, ""},
    {21, 0, Reading::Identical, ""},
    {1, 1, Reading::Identical, ""},
    {1, 2, Reading::Identical, ""},
    {1, 3, Reading::Identical, ""},
    {4, 1, Reading::Identical, "-(x*x*x) and (-x)*x*x round alike"},
    {5, 1, Reading::Identical, ""},
    {5, 2, Reading::Identical, ""},
    {7, 1, Reading::Different, "the label's -5; the catalogue computes (x*x+5)/4"},
    {9, 1, Reading::Identical, ""},
    {9, 2, Reading::Identical, ""},
    {11, 1, Reading::Identical, ""},
    {11, 2, Reading::Identical, ""},
    {14, 1, Reading::Identical, ""},
    {14, 2, Reading::Identical, ""},
    {14, 3, Reading::LastDigits, "ln 3x^2 is ln(3(x*x)), computed ln((3x)x)"},
    {16, 1, Reading::LastDigits, "3.69(1-x)AKAR/AKAR, computed AKAR/AKAR*3.69*(1-x)"},
    {16, 2, Reading::Different, "the label's x^2 and product; the catalogue computes 1-x*AKAR/(3.69*AKAR)"},
    {16, 3, Reading::Unreadable, "the label closes one bracket more than it opens"},
    {16, 4, Reading::LastDigits, "13.6161(1-x)^2(...)/(2x^2), computed 13.6161((1-x)(1-x)(...))/(2x*x)"},
    {17, 1, Reading::Unreadable, "the label lacks its opening bracket"},
    {17, 2, Reading::Different, "ln without brackets takes -x^2 only; the catalogue's ln covers the sum"},
    {17, 3, Reading::Identical, ""},
    {17, 4, Reading::Identical, ""},
    {20, 1, Reading::Different, "ln without brackets takes 1 only; the catalogue computes AKAR(ln(1+x))"},
    {20, 2, Reading::Identical, ""},
};

class DisplayTextTest : public testing::TestWithParam<DisplayText> {};

TEST_P(DisplayTextTest, ReadsAsTheTableSays) {
  const DisplayText& d = GetParam();
  const std::string text(d.variant == 0 ? FunctionText(d.fn) : GText(d.fn, d.variant));
  std::string error;
  const auto f = Formula::Read(text, d.variant == 0 ? FormulaRole::F : FormulaRole::G, error);
  Reading reading = Reading::Identical;
  if (!f) {
    reading = Reading::Unreadable;
  } else {
    for (int i = 0; i <= 2000 && reading != Reading::Different; ++i) {
      const double x = -10 + i * 0.01;
      const double want = d.variant == 0 ? EvalF(d.fn, x, false, nullptr)
                                         : EvalG(d.fn, d.variant, x, false, nullptr);
      const double have = f->Eval(x, false, nullptr);
      if (Same(want, have) || x == d.undefinedAt) continue;
      const bool wantUndefined = std::fabs(want) >= 1e7, haveUndefined = std::fabs(have) >= 1e7;
      if (wantUndefined && haveUndefined) continue;
      const bool close = !wantUndefined && !haveUndefined &&
                         std::fabs(want - have) <= 1e-9 * std::max(1.0, std::fabs(want));
      reading = close ? Reading::LastDigits : Reading::Different;
    }
  }
  EXPECT_EQ(reading, d.reading) << text << " (" << d.why << ") " << error;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DisplayTextTest, testing::ValuesIn(kDisplayTexts));

// --- Guarded arithmetic of typed functions ---

struct GuardedCase {
  const char* name;
  const char* formula;
  double x;
  bool guarded;
  double expected;
  Faults faults;
};

void PrintTo(const GuardedCase& c, std::ostream* os) { *os << c.name; }

class TypedGuardedTest : public testing::TestWithParam<GuardedCase> {};

TEST_P(TypedGuardedTest, FaultsAndLimits) {
  const GuardedCase& c = GetParam();
  RecordingSink sink;
  const double v = Read(c.formula)->Eval(c.x, c.guarded, &sink);
  EXPECT_EQ(v, c.expected);
  EXPECT_EQ(sink.faults, c.faults);
}

constexpr FpFault kZeroDivide = FpFault::ZeroDivide;
constexpr FpFault kInvalid = FpFault::Invalid;
constexpr FpFault kOverflow = FpFault::Overflow;
constexpr FpFault kUnderflow = FpFault::Underflow;

const GuardedCase kGuardedCases[] = {
    {"DivisionByZero", "1/x", 0, true, FaultValue, {kZeroDivide}},
    {"DivisionByZeroUnguarded", "1/x", 0, false, 1e7, {}},
    {"ZeroOverZero", "x/x", 0, true, FaultValue, {kInvalid}},
    {"FallbackGoesOn", "(2/x)*(x-x)-40", 0, false, -40, {}},
    {"DivisionUnderflow", "1/x", 1e308, true, UnderflowValue, {kUnderflow}},
    {"WrittenDivisorIsPlain", "x/3", 1e-308, true, 1e-308 / 3, {}},
    {"WrittenZeroDivisorIsGuarded", "x/0", 1, true, FaultValue, {kZeroDivide}},
    {"RootOfNegative", "AKAR(x)", -1, true, FaultValue, {kInvalid}},
    {"RootOfNegativeUnguarded", "AKAR(x)-5", -1, false, 1e7, {}},
    {"LnOfZero", "ln(x)", 0, true, FaultValue, {kZeroDivide}},
    {"LnOfNegativeUnguarded", "-ln(x)", -1, false, 1e7, {}},
    {"Log10", "log(x)", 1000, true, 3, {}},
    {"Log10OfZero", "log(x)", 0, true, FaultValue, {kZeroDivide}},
    {"PowerOfNegativeBase", "x^0.5", -4, true, FaultValue, {kInvalid}},
    {"PowerOfZeroNegative", "x^(-0.5)", 0, true, FaultValue, {kZeroDivide}},
    {"WholeNegativePowerDivides", "x^-2", 0, true, FaultValue, {kZeroDivide}},
    {"WholePowerOfNegativeBase", "x^3", -2, true, -8, {}},
    {"ExpOverflow", "e^x", 1000, true, FaultValue, {kOverflow}},
    // An overflowing exponential is undefined: +1e7 whatever the sign around it.
    {"ExpOverflowUnguarded", "-e^x", 1000, false, 1e7, {}},
    {"ProductOverflow", "x*x", 1e200, true, FaultValue, {kOverflow}},
    {"ProductOverflowUnguarded", "-x*x", 1e200, false, -1e7, {}},
    {"InfinityMinusInfinity", "x*x-x*x", 1e200, true, FaultValue, {kInvalid}},
    {"TangentAtItsPole", "tg(x)", 3.141592653589793 / 2, true, std::tan(3.141592653589793 / 2), {}},
    {"NotFiniteArgument", "x", std::numeric_limits<double>::infinity(), true, FaultValue, {kInvalid}},
    {"NotFiniteArgumentUnguarded", "x", std::numeric_limits<double>::quiet_NaN(), false, 1e7, {}},
};

INSTANTIATE_TEST_SUITE_P(Typed, TypedGuardedTest, testing::ValuesIn(kGuardedCases));

TEST(TypedDerivative, IsLimitedAndReportsItsFaults) {
  RecordingSink sink;
  EXPECT_EQ(Read("10x^9", FormulaRole::DF)->EvalDerivative(100, &sink), 1e10);
  // -1/0 falls back to +FaultValue, as the catalogue's f' of function 9 does.
  EXPECT_EQ(Read("-1/(x*x)", FormulaRole::DF)->EvalDerivative(0, &sink), 1e10);
  EXPECT_EQ(sink.faults, Faults{kZeroDivide});
}

// --- The order of operations: what muParser would regroup ---

struct OrderCase {
  const char* formula;
  double x;
  double (*computed)(double);
};

const OrderCase kOrderCases[] = {
    {"x*0.1*0.3", 3, [](double x) { return x * 0.1 * 0.3; }},
    {"0.1*x*0.3", 3, [](double x) { return 0.1 * x * 0.3; }},
    {"x+0.1+0.2", 0.3, [](double x) { return x + 0.1 + 0.2; }},
    {"3*x*x", 1.1, [](double x) { return 3 * x * x; }},
    {"3x^2", 1.1, [](double x) { return 3 * (x * x); }},
    {"x^10", 1.1, [](double x) { return PowerN(x, 10); }},
    {"(x+1)^3", 0.1, [](double x) { return (x + 1) * (x + 1) * (x + 1); }},
    {"2x+3", 0.7, [](double x) { return 2 * x + 3; }},
    {"x^2.5", 1.3, [](double x) { return std::pow(x, 2.5); }},
    {"2^x", 0.3, [](double x) { return std::pow(2, x); }},
};

TEST(TypedOrder, IsTheWrittenOrder) {
  for (const OrderCase& c : kOrderCases)
    EXPECT_TRUE(Same(Read(c.formula)->Eval(c.x, true, nullptr), c.computed(c.x))) << c.formula;
  // The regrouping would be seen: x*(0.1*0.3) is another double.
  EXPECT_NE(3 * 0.1 * 0.3, 3 * (0.1 * 0.3));
}

// --- The derivative ---

struct DerivativeCase {
  const char* f;
  const char* text;
};

const DerivativeCase kDerivatives[] = {
    {"x^3 - 2x - 5", "3x^2 - 2"},
    {"(x-2)x-3", "2x - 2"},
    {"-x^3-x-2", "-3x^2 - 1"},
    {"e^x-3x", "e^x - 3"},
    {"1/x", "-1/x^2"},
    {"ln(1+x)-x^2", "1/(x+1) - 2x"},
    {"AKAR(2x+3)", "1/AKAR(2x+3)"},
    {"0.5e^(x/3)-sin(x)", "e^(x/3)/6 - cos(x)"},
    {"x*e^(-x)", "e^(-x) - x*e^(-x)"},
    {"x^2*sin(x)", "2x*sin(x) + x^2*cos(x)"},
    {"3x^4+3x^3-16x^2+4x+1", "12x^3 + 9x^2 - 32x + 4"},
    {"log(x)", "1/(ln(10)*x)"},
    {"abs(x)", "x/abs(x)"},
    {"2^x", "ln(2)*2^x"},
    {"pi x", "pi"},
    {"7", "0"},
};

TEST(TypedDerivative, IsSimplifiedAndReadsBackAsEvaluated) {
  for (const DerivativeCase& c : kDerivatives) {
    const Derivative d = Derive(*Read(c.f));
    ASSERT_TRUE(d.formula) << c.f << ": " << d.error;
    EXPECT_EQ(d.text, c.text) << c.f;
    // The text shown is the formula evaluated.
    const auto again = Read(d.text.c_str(), FormulaRole::DF);
    for (double x = 0.25; x < 3; x += 0.25)
      EXPECT_TRUE(Same(again->EvalDerivative(x, nullptr), d.formula->EvalDerivative(x, nullptr)))
          << c.f << " at " << x;
  }
}

TEST(TypedDerivative, UndefinedConstantsAreNamed) {
  for (const char* f : {"x/0", "x+ln(0)", "x*0^0"}) {
    const Derivative d = Derive(*Read(f));
    EXPECT_FALSE(d.formula) << f;
    EXPECT_EQ(d.error, "Turunan f(x) tidak dapat dibentuk: bagian tetapnya tidak terdefinisi") << f;
  }
}

TEST(TypedDerivative, HugeConstantPowersStayUnworked) {
  // 9^9^9 is never worked out: the power stands in the derivative as written.
  const Derivative d = Derive(*Read("9^9^9*x"));
  ASSERT_TRUE(d.formula) << d.error;
  EXPECT_EQ(d.text, "9^(9^9)");
}

// Powers whose numbers GiNaC would raise exactly, found by the fuzzing run: the base's own
// numbers grow with the exponent. Each ends at once, in a derivative or one message.
TEST(TypedDerivative, PowersOfNumbersWithinTheBaseStayUnworked) {
  struct Case {
    const char* f;
    const char* text;  // the derivative, or "" for a refusal
  };
  const Case cases[] = {
      {"AKAR(AKAR(3.7))^(10)^(10)*x", "3.7^(0.25*10^10)"},
      {"(2x)^(10^10)", ""},
      {"(2x)^10000000000", ""},
      {"(((2x)^60)^60)^60", ""},
      {"log(e^(AKAR(AKAR(3.7))^(10)^(10)/((pi)*sin(3.7)))^exp(-(ln(3.7/0)^(AKAR(pi)))))", ""},
      {"(2x)^3", "24x^2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    const auto f = Read(c.f);
    ASSERT_TRUE(f);
    const Derivative d = Derive(*f);
    if (*c.text) {
      ASSERT_TRUE(d.formula) << d.error;
      EXPECT_EQ(d.text, c.text);
    } else if (!d.formula) {
      EXPECT_EQ(d.error.rfind("Turunan f(x) tidak dapat dibentuk: ", 0), 0u) << d.error;
    }
  }
}

TEST(TypedDerivative, TypedOneIsComparedWithTheDerivedOne) {
  const auto derived = Derive(*Read("x^3-2x-5")).formula;
  double where = 0;
  EXPECT_FALSE(DerivativesDiffer(*Read("3x^2-2", FormulaRole::DF), *derived, 0.5, 4, where));
  EXPECT_FALSE(DerivativesDiffer(*Read("3*x*x-2", FormulaRole::DF), *derived, 0.5, 4, where));
  EXPECT_TRUE(DerivativesDiffer(*Read("3x^2", FormulaRole::DF), *derived, 0.5, 4, where));
  // They agree at x = 0.5 and differ from the next compared point on; the ends may come in
  // either order.
  EXPECT_TRUE(DerivativesDiffer(*Read("3x^2-2x-1", FormulaRole::DF), *derived, 4, 0.5, where));
  EXPECT_EQ(where, 0.5 + 3.5 / 6);
}

}  // namespace
}  // namespace veldar
