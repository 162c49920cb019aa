// The view fitted to a run: the span of the start values across the middle of the plot, the
// curve's values over it within the plot's height, on the scale boxes' steps; the span a run
// starts from; and the case that asked for it, function 8 on [12, 16], which the default view
// leaves empty.
#include "graph/fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/geometry.h"

namespace veldar {
namespace {

Viewport Sized(int width, int height, const FittedView& fit = {}) {
  Viewport v;
  v.Width = width;
  v.Height = height;
  v.CenterX = fit.CenterX;
  v.CenterY = fit.CenterY;
  v.ScaleX = fit.ScaleX;
  v.ScaleY = fit.ScaleY;
  v.SetOrigin();
  return v;
}

TEST(FittedView, Function8On12To16IsInSightWhereTheDefaultViewShowsNothing) {
  Engine engine;
  engine.Pnl.FunctionNo = 8;
  engine.Pnl.A0 = 12;
  engine.Pnl.B0 = 16;
  const Viewport standard = Sized(600, 400);
  EXPECT_GT(standard.ScreenX(12), 600 - PlotMargin) << "the default view's plot ends before 12";
  const FittedView fit = FitRun(standard, engine);
  EXPECT_EQ(fit, (FittedView{14, 1, 75, 30}));
  const Viewport fitted = Sized(600, 400, fit);
  EXPECT_EQ(fitted.ScreenX(12), 150);
  EXPECT_EQ(fitted.ScreenX(16), 450);
}

struct SpanCase {
  const char* name;
  TMetode method;
  std::uint8_t fn;
  const char* typed;  // a typed f(x) in place of function fn, or null
  double a0, b0, x_1, x0;
  double lo, hi;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

const SpanCase kSpans[] = {
    {"Interval", mtBagidua, 1, nullptr, 0.5, 4, 0, 0, 0.5, 4},
    {"SecantPointsInEitherOrder", mtSecant, 1, nullptr, 0, 0, 4, 2.5, 2.5, 4},
    {"BerurutanTakesAllFour", mtBerurutan, 1, nullptr, 1, 2, 5, -1, -1, 5},
    // Newton's first step from 4 on x^2-2x-3: 4 - 5/6.
    {"NewtonWithItsFirstStep", mtNewtonRaphson, 1, nullptr, 0, 0, 0, 4, 4 - 5.0 / 6, 4},
    // g(x0) of AKAR(2x+3) at 4.
    {"DirectWithGOfX0", mtLelaranLangsung, 1, nullptr, 0, 0, 0, 4, std::sqrt(11.0), 4},
    // At the top of x^3 - 3x the tangent is flat: x0 alone.
    {"NewtonFlatTangentAlone", mtNewtonRaphson, 0, "x^3-3x", 0, 0, 0, 1, 1, 1},
    // A first step that leaps far away tells nothing of where the run goes.
    {"NewtonLeapAlone", mtNewtonRaphson, 0, "x^3-3x", 0, 0, 0, 1.0001, 1.0001, 1.0001},
};

class RunSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(RunSpanTest, IsTheStartValuesAndTheFirstStepOfALoneX0) {
  const SpanCase& c = GetParam();
  Engine engine;
  TPNL& p = engine.Pnl;
  p.Method = c.method;
  p.FunctionNo = c.fn ? c.fn : 1;
  p.GChoice = 1;
  std::string error;
  if (c.typed) {
    p.TypedF = Formula::Read(c.typed, FormulaRole::F, error);
    p.TypedDF = Derive(*p.TypedF).formula;
  }
  p.A0 = c.a0;
  p.B0 = c.b0;
  p.XMinus1 = c.x_1;
  p.X0 = c.x0;
  double lo = 0, hi = 0;
  RunSpan(engine, lo, hi);
  EXPECT_DOUBLE_EQ(lo, c.lo);
  EXPECT_DOUBLE_EQ(hi, c.hi);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunSpanTest, testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  const char* f;  // typed, as a student enters it
  bool direct;    // the curve is g(x), with y = x
  double lo, hi;
  int width, height;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

const FitCase kFits[] = {
    {"Cubic", "x^3-2x-5", false, 0.5, 4, 600, 400},
    {"CubicLarge", "x^3-2x-5", false, 0.5, 4, 1920, 1080},
    {"FarRight", "(667.38/x)(1-e^(-0.146843x))-40", false, 12, 16, 600, 400},
    {"Narrow", "x^2-2", false, 1.4, 1.5, 600, 400},
    {"Wide", "sin(x)", false, -100, 150, 600, 400},
    {"BelowTheAxis", "-x^2-50", false, -2, 3, 800, 500},
    {"Undefined", "ln(x)", false, -1, 2, 600, 400},
    {"Direct", "(x+2/x)/2", true, 1, 3, 600, 400},
};

class FitViewTest : public testing::TestWithParam<FitCase> {};

// Wherever the start values lie, they come into sight between the plot's left and right fifths,
// and every value of the curve there (that stands for a number) lies within the plot's rows;
// the scales are the scale boxes' and the centres the options dialog's.
TEST_P(FitViewTest, PutsTheSpanAcrossTheMiddleAndTheCurveWithinTheHeight) {
  const FitCase& c = GetParam();
  std::string error;
  const auto formula = Formula::Read(c.f, c.direct ? FormulaRole::G : FormulaRole::F, error);
  ASSERT_TRUE(formula) << error;
  const auto curve = [&](double x) { return formula->Eval(x, false, nullptr); };
  const FittedView fit = FitView(Sized(c.width, c.height), c.lo, c.hi, curve, c.direct);
  const auto steps = ScaleSteps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), fit.ScaleX), steps.end());
  EXPECT_NE(std::find(steps.begin(), steps.end(), fit.ScaleY), steps.end());
  EXPECT_LE(std::abs(fit.CenterX), 1000);
  EXPECT_LE(std::abs(fit.CenterY), 1000);

  const Viewport v = Sized(c.width, c.height, fit);
  const double plot = c.width - 2 * PlotMargin;
  const double left = v.OriginX - 0.3 * plot - 1, right = v.OriginX + 0.3 * plot + 1;
  EXPECT_GE(v.ScreenX(c.lo), left);
  EXPECT_LE(v.ScreenX(c.hi), right);
  // Not lost in the middle either, unless the largest scale is still too small for it.
  if (fit.ScaleX < steps.back()) {
    EXPECT_GE(v.ScreenX(c.hi) - v.ScreenX(c.lo), 0.25 * plot);
  }

  const int top = PlotMargin, bottom = c.height - PlotBottomMargin;
  double ylo = 0, yhi = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double x = c.lo + (c.hi - c.lo) * i / 1000;
    for (double y : {curve(x), c.direct ? x : 0.0}) {
      if (std::fabs(y) >= 1e7) continue;
      ylo = std::min(ylo, y);
      yhi = std::max(yhi, y);
    }
  }
  EXPECT_GE(v.ScreenY(ylo), top) << ylo;
  EXPECT_LE(v.ScreenY(ylo), bottom) << ylo;
  EXPECT_GE(v.ScreenY(yhi), top) << yhi;
  EXPECT_LE(v.ScreenY(yhi), bottom) << yhi;
}

INSTANTIATE_TEST_SUITE_P(Curves, FitViewTest, testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

// Values no scale fits (a pole, a steep rise) take the smallest scale and still show the x
// axis, where the root is; a span no scale fits is centred.
TEST(FittedView, WhatNoScaleFitsKeepsTheAxisInSight) {
  struct Case {
    const char* f;
    double lo, hi;
  };
  for (const Case& c : {Case{"e^x-1000", 0, 10}, Case{"1/(x-1)", 0, 3}, Case{"x*x+5000", 0, 1},
                        Case{"-x*x-5000", 0, 1}}) {
    SCOPED_TRACE(c.f);
    std::string error;
    const auto f = Formula::Read(c.f, FormulaRole::F, error);
    const FittedView fit = FitView(Sized(600, 400), c.lo, c.hi,
                                   [&](double x) { return f->Eval(x, false, nullptr); }, false);
    EXPECT_EQ(fit.ScaleY, 1);
    const Viewport v = Sized(600, 400, fit);
    EXPECT_GE(v.ScreenY(0), PlotMargin);
    EXPECT_LE(v.ScreenY(0), 400 - PlotBottomMargin);
  }
  const FittedView wide =
      FitView(Sized(600, 400), -600, 400, [](double x) { return x / 1000; }, false);
  EXPECT_EQ(wide.ScaleX, 1);
  EXPECT_EQ(wide.CenterX, -100);
}

}  // namespace
}  // namespace veldar
