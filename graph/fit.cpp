#include "graph/fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/geometry.h"

namespace veldar {
namespace {

constexpr std::int16_t kSteps[] = {1, 2, 5, 10, 20, 30, 50, 75, 100, 150, 200, 250};
constexpr double kWidthShare = 0.6;   // of the plot's width, for the span of the start values
constexpr double kHeightShare = 0.9;  // of the room above and below the reference row
constexpr int kSamples = 200;
constexpr double kUndefined = 1e7;    // an unguarded value this large stands for undefined
constexpr int kCenterLimit = 1000;    // the options dialog's range of the centre

// A span of no width gets one unit either side.
void Widen(double& lo, double& hi) {
  if (hi - lo < 1e-9) {
    lo -= 1;
    hi += 1;
  }
}

}  // namespace

std::span<const std::int16_t> ScaleSteps() { return kSteps; }

void FitAxis(double lo, double hi, double before, double after, std::int16_t& center,
             std::int16_t& scale, std::optional<double> keep) {
  // The centre that leaves the same share of the room on both sides.
  const double even = (hi * before + lo * after) / (before + after);
  for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) {
    const double s = *step;
    // (c - lo) s <= before and (hi - c) s <= after.
    const double first = std::max(std::ceil(hi - after / s), -double(kCenterLimit));
    const double last = std::min(std::floor(lo + before / s), double(kCenterLimit));
    if (first > last) continue;
    center = static_cast<std::int16_t>(std::clamp(std::nearbyint(even), first, last));
    scale = *step;
    return;
  }
  // Too large for the smallest scale: as much of it as the plot shows, around `keep`.
  scale = kSteps[0];
  double c = std::nearbyint(even);
  if (keep) c = std::clamp(c, std::ceil(*keep - after), std::floor(*keep + before));
  center = static_cast<std::int16_t>(std::clamp(c, -double(kCenterLimit), double(kCenterLimit)));
}

FittedView FitView(const Viewport& view, double lo, double hi,
                   const std::function<double(double)>& curve, bool identity) {
  Widen(lo, hi);
  Viewport origin = view;
  origin.SetOrigin();
  FittedView fit;
  const double half = kWidthShare * (origin.Width - 2 * PlotMargin) / 2;
  FitAxis(lo, hi, half, half, fit.CenterX, fit.ScaleX, std::nullopt);

  // The x axis, where the roots are, is always part of the picture.
  double ylo = 0, yhi = 0;
  const auto take = [&](double y) {
    if (!std::isfinite(y) || std::fabs(y) >= kUndefined) return;
    ylo = std::min(ylo, y);
    yhi = std::max(yhi, y);
  };
  for (int i = 0; i <= kSamples; ++i) {
    const double x = lo + (hi - lo) * i / kSamples;
    take(curve(x));
    if (identity) take(x);
  }
  Widen(ylo, yhi);
  const double below = kHeightShare * (origin.Height - PlotBottomMargin - origin.OriginY);
  const double above = kHeightShare * (origin.OriginY - PlotMargin);
  FitAxis(ylo, yhi, below, above, fit.CenterY, fit.ScaleY, 0.0);
  return fit;
}

void RunSpan(const Engine& engine, double& lo, double& hi) {
  const TPNL& p = engine.Pnl;
  const Equation& eq = engine.RunEquation();
  switch (MethodOf(p.Method).starts) {
    case StartValues::Interval:
      lo = p.A0;
      hi = p.B0;
      break;
    case StartValues::TwoPoints:
      lo = p.XMinus1;
      hi = p.X0;
      break;
    case StartValues::IntervalAndPoints:
      lo = std::min({p.A0, p.B0, p.XMinus1, p.X0});
      hi = std::max({p.A0, p.B0, p.XMinus1, p.X0});
      break;
    case StartValues::OnePoint: {
      lo = hi = p.X0;
      double next = std::numeric_limits<double>::quiet_NaN();
      if (UsesGx(p.Method)) {
        next = eq.G(p.X0, false, nullptr);
      } else {
        const double slope = eq.DF(p.X0, nullptr);
        if (slope != 0) next = p.X0 - eq.F(p.X0, false, nullptr) / slope;
      }
      // The first step shows where the run goes; one that leaps far away shows nothing of it.
      if (std::isfinite(next) && std::fabs(next - p.X0) <= 10 * std::max(1.0, std::fabs(p.X0))) {
        lo = std::min(lo, next);
        hi = std::max(hi, next);
      }
      break;
    }
  }
  if (lo > hi) std::swap(lo, hi);
}

FittedView FitRun(const Viewport& view, const Engine& engine) {
  double lo = 0, hi = 0;
  RunSpan(engine, lo, hi);
  const bool direct = engine.CurrentMethod() == mtLelaranLangsung;
  const Equation& eq = engine.RunEquation();
  return FitView(
      view, lo, hi,
      [&](double x) { return direct ? eq.G(x, false, nullptr) : eq.F(x, false, nullptr); },
      direct);
}

void ApplyFittedView(GraphViewSettings& graph, const FittedView& fit) {
  graph.SetCenterX(fit.CenterX);
  graph.SetCenterY(fit.CenterY);
  graph.SetScaleX(fit.ScaleX);
  graph.SetScaleY(fit.ScaleY);
  graph.ClearPlot();
  graph.RedrawGraph();
  graph.RepaintWindow();
}

}  // namespace veldar
