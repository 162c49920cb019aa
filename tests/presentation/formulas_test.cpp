// The formulas the course book prints beside the catalogue's display texts are the ones the
// catalogue computes, and the derivatives it prints are derivatives.
#include <cmath>

#include <gtest/gtest.h>

#include "catalogue/functions.h"
#include "presentation/bookgen/formulas.h"

namespace veldar::book {
namespace {

constexpr int kSamples = 97;

// Points of a function's picture window where f is defined and not clamped.
template <typename Defined>
std::vector<double> SamplePoints(const FunctionNotes& n, Defined defined) {
  std::vector<double> xs;
  for (int i = 0; i <= kSamples; ++i) {
    const double x = n.x0 + (n.x1 - n.x0) * (i + 0.37) / (kSamples + 1);
    if (defined(x)) xs.push_back(x);
  }
  return xs;
}

bool Near(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

TEST(BookFormulas, EveryFunctionIsWrittenOnceInCatalogueOrder) {
  ASSERT_EQ(AllFunctionNotes().size(), FunctionCount);
  for (int fn = 1; fn <= FunctionCount; ++fn) {
    SCOPED_TRACE(fn);
    const FunctionNotes& n = NotesOf(static_cast<std::uint8_t>(fn));
    EXPECT_EQ(n.fn, fn);
    EXPECT_LT(n.x0, n.x1);
    EXPECT_LT(n.y0, 0);  // the x axis is in every picture
    EXPECT_GT(n.y1, 0);
  }
}

TEST(BookFormulas, WrittenFunctionEqualsTheCatalogue) {
  for (const FunctionNotes& n : AllFunctionNotes()) {
    SCOPED_TRACE(n.fn);
    const auto defined = [&](double x) { return std::fabs(EvalF(n.fn, x, false, nullptr)) < 1e6; };
    const std::vector<double> xs = SamplePoints(n, defined);
    ASSERT_GT(xs.size(), kSamples / 2u);
    for (double x : xs) EXPECT_TRUE(Near(n.f(x), EvalF(n.fn, x, false, nullptr), 1e-12)) << x;
  }
}

// A derivative is written exactly for the functions that Newton-Raphson may use, and it is the
// catalogue's EvalDF and the slope of EvalF.
TEST(BookFormulas, WrittenDerivativeEqualsEvalDFAndTheSlopeOfEvalF) {
  for (const FunctionNotes& n : AllFunctionNotes()) {
    SCOPED_TRACE(n.fn);
    const bool newton = (MethodMask(n.fn) >> 4) & 1;
    ASSERT_EQ(n.derivative != nullptr, newton);
    ASSERT_EQ(n.df != nullptr, newton);
    if (!newton) continue;
    const auto defined = [&](double x) {
      return std::fabs(EvalF(n.fn, x, false, nullptr)) < 1e6 && std::fabs(x) > 1e-3;
    };
    for (double x : SamplePoints(n, defined)) {
      const double h = 1e-5 * std::max(1.0, std::fabs(x));
      const double slope =
          (EvalF(n.fn, x + h, false, nullptr) - EvalF(n.fn, x - h, false, nullptr)) / (2 * h);
      EXPECT_TRUE(Near(n.df(x), EvalDF(n.fn, x, nullptr), 1e-12)) << x;
      EXPECT_TRUE(Near(EvalDF(n.fn, x, nullptr), slope, 1e-5)) << x;
    }
  }
}

TEST(BookFormulas, WrittenGEqualsTheCatalogueForEveryVariant) {
  int variants = 0;
  for (int fn = 1; fn <= FunctionCount; ++fn) variants += GChoiceCount(static_cast<std::uint8_t>(fn));
  ASSERT_EQ(AllGNotes().size(), static_cast<std::size_t>(variants));
  for (const GNotes& g : AllGNotes()) {
    SCOPED_TRACE(testing::Message() << int(g.fn) << "/" << int(g.variant));
    ASSERT_LE(g.variant, GChoiceCount(g.fn));
    const auto defined = [&](double x) {
      return std::fabs(EvalG(g.fn, g.variant, x, false, nullptr)) < 1e6 &&
             std::isfinite(g.g(x));
    };
    const std::vector<double> xs = SamplePoints(NotesOf(g.fn), defined);
    ASSERT_FALSE(xs.empty());
    for (double x : xs)
      EXPECT_TRUE(Near(g.g(x), EvalG(g.fn, g.variant, x, false, nullptr), 1e-12)) << x;
  }
}

}  // namespace
}  // namespace veldar::book
