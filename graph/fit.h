// The view that fits a run ("Sesuaikan Tampilan"): centre and scales chosen so that the span of
// the start values lies across about the middle 60 % of the plot's width and the curve's values
// over it fit the plot's height. Scales are steps of the tool bar's scale boxes, centres whole
// numbers, as the options dialog sets them. Free of any window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/engine.h"
#include "graph/graph_scales.h"
#include "graph/viewport.h"

namespace veldar {

// The scale boxes' steps, from the smallest.
std::span<const std::int16_t> ScaleSteps();

struct FittedView {
  std::int16_t CenterX = 0;
  std::int16_t CenterY = 0;
  std::int16_t ScaleX = 50;
  std::int16_t ScaleY = 50;

  bool operator==(const FittedView&) const = default;
};

// The largest scale step that puts [lo, hi] within `before` pixels below the reference and
// `after` above it, with a whole centre in -1000..1000 (the one nearest the centre that shares
// the room out evenly). When no step does, the smallest, with `keep` (if given) still in sight.
void FitAxis(double lo, double hi, double before, double after, std::int16_t& center,
             std::int16_t& scale, std::optional<double> keep);

// The view of a window of the size of `view` in which [lo, hi] spans about the middle 60 % of
// the width and the values of `curve` sampled over [lo, hi] (those beyond +-1e7, which stand
// for undefined, left out), together with y = 0 and, when `identity` is set, the line y = x,
// fit the plot's height. Values too far apart for the smallest scale keep the x axis in sight.
FittedView FitView(const Viewport& view, double lo, double hi,
                   const std::function<double(double)>& curve, bool identity);

// The span of the run's start values: [a0, b0], x_1 and x0, all four in Berurutan and Semua;
// a lone x0 with its first iterate (Newton's step, or g(x0)) when that is a number near it.
void RunSpan(const Engine& engine, double& lo, double& hi);

// FitView for the run the engine holds, with the curve the graph window draws for it (g(x) and
// y = x while direct iteration runs).
FittedView FitRun(const Viewport& view, const Engine& engine);

// Sets the fitted view and redraws with the one rebuild of a view change.
void ApplyFittedView(GraphViewSettings& graph, const FittedView& fit);

}  // namespace veldar
