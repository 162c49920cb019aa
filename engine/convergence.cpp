/*
 * Turns the iterates of a run into changes, an observed order of convergence and the texts that
 * show them. ClearIterates must come first, since it creates the tracks that later rows and stops
 * are matched to by method. Each row then extends or rewinds its track, and the order is worked
 * out on demand from the stored changes.
 */
#include "engine/convergence.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "catalogue/guarded.h"
#include "engine/methods.h"
#include "engine/stop.h"
#include "engine/tables.h"

namespace veldar {
namespace {

constexpr std::string_view kNone = "  -";

// A converging sequence has an order of at least 1. Three changes whose rate slows (modified
// regula falsi between its halvings gives 0.23 or 0.09) show none; 0.95 is 1 at the first
// decimal, which leaves a linear rate the round-off of its changes.
constexpr double kLeastOrder = 0.95;

// The first row of a method holds its first iterate: r = 0, or -1 for the secant's x_-1.
int FirstRow(TMetode m) { return IsKnownMethod(m) ? MethodOf(m).firstRow : 0; }

std::string Chars(double value, std::chars_format format, int precision) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the end pointer. Callers must
  // ask for a format that fits the buffer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

}  // namespace

int ConvergenceTrack::Iterations() const {
  // The starting lastR of -2 would give a negative count, hence the floor at 0. After row 4 a
  // bracketing method has 5 iterations, a point method 4.
  return std::max(0, IsBracketing(method) ? lastR + 1 : lastR);
}

void ConvergenceLog::ClearIterates(TMetode runMethod) {
  tracks_.clear();
  if (IsCombined(runMethod)) {
    for (TMetode m : CombinedMethods()) tracks_.emplace_back(m);
  } else {
    tracks_.emplace_back(runMethod);
  }
}

void ConvergenceLog::IteratesWritten(std::span<const Iterate> row) {
  for (const Iterate& it : row) {
    auto track = std::find_if(tracks_.begin(), tracks_.end(),
                              [&](const ConvergenceTrack& t) { return t.method == it.method; });
    if (track == tracks_.end()) continue;
    // Keeps the changes in ascending order without duplicates: when row 3 follows row 5, changes 3
    // to 5 go before the new change 3 is added.
    if (it.r <= track->lastR)
      std::erase_if(track->changes, [&](const IterateChange& c) { return c.r >= it.r; });
    track->lastR = it.r;
    if (it.r <= FirstRow(it.method)) continue;
    // Two fault values in a row would differ by 0 and look like convergence, so the change is
    // marked as a fault instead.
    const bool fault = std::fabs(it.x) >= FaultValue || std::fabs(it.xPrev) >= FaultValue;
    track->changes.push_back({it.r, it.x, fault ? FaultValue : std::fabs(it.x - it.xPrev),
                              fault ? FaultValue : ShownRelativeError(it.xPrev, it.x)});
  }
}

// The pointer goes into tracks_ and is invalid after the next ClearIterates.
const ConvergenceTrack* ConvergenceLog::TrackOf(TMetode m) const {
  for (const ConvergenceTrack& t : tracks_)
    if (t.method == m) return &t;
  return nullptr;
}

void ConvergenceLog::RunStopped(const StopReason& why) {
  for (ConvergenceTrack& t : tracks_)
    if (t.method == why.method) t.stop = why;
}

int FunctionPoints(TMetode m, int iterations) {
  if (iterations <= 0 || !IsKnownMethod(m)) return 0;
  const MethodEntry& e = MethodOf(m);
  return e.startPoints + e.pointsPerIteration * iterations;
}

// NaN fails both comparisons and is refused too.
bool Plottable(double change) { return change > 0 && change < FaultValue; }

bool AboveRoundOff(const IterateChange& c) {
  // The limit grows with the iterate: 1e-14 for |x| up to 1, 2e-12 at x = 200.
  return Plottable(c.absolute) && c.absolute > 1e-14 * std::max(1.0, std::fabs(c.x));
}

std::optional<std::array<IterateChange, 3>> OrderChanges(
    std::span<const IterateChange> changes) {
  std::array<IterateChange, 3> e{};
  int found = 0;
  for (auto it = changes.rbegin(); it != changes.rend() && found < 3; ++it)
    if (AboveRoundOff(*it)) e[2 - found++] = *it;
  if (found < 3 || !(e[0].absolute > e[1].absolute && e[1].absolute > e[2].absolute))
    return std::nullopt;
  return e;
}

std::optional<double> ObservedOrder(std::span<const IterateChange> changes) {
  const auto e = OrderChanges(changes);
  if (!e) return std::nullopt;
  // Strictly falling changes make both logarithms negative, so the divisor is not 0. Changes 1e-1,
  // 1e-2, 1e-4 give ln(1e-2) / ln(1e-1) = 2.
  const double p = std::log((*e)[2].absolute / (*e)[1].absolute) /
                   std::log((*e)[1].absolute / (*e)[0].absolute);
  if (!std::isfinite(p) || p < kLeastOrder) return std::nullopt;
  return p;
}

std::string ChangeText(std::optional<double> change) {
  return change ? Chars(*change, std::chars_format::scientific, 4) : std::string(kNone);
}

std::string OrderText(std::optional<double> order) {
  return order ? "≈ " + Chars(*order, std::chars_format::fixed, 2) : std::string(kNone);
}

std::string ChangeName(TMetode m) { return IsBracketing(m) ? "|c[r] - c[r-1]|" : "|x[r] - x[r-1]|"; }

std::string OrderTip(TMetode m, std::span<const IterateChange> changes) {
  if (!ObservedOrder(changes)) return {};
  // An observed order implies that OrderChanges has a value for the same changes, so it can be
  // dereferenced here.
  const std::array<IterateChange, 3> e = *OrderChanges(changes);
  const std::string x = IsBracketing(m) ? "c" : "x";
  std::string tip =
      "p = ln(e3/e2) / ln(e2/e1) dari tiga perubahan terakhir di atas galat pembulatan:";
  for (int i = 0; i < 3; ++i) {
    const std::string r = std::to_string(e[i].r);
    const std::string before = std::to_string(e[i].r - 1);
    tip += "\ne" + std::to_string(i + 1) + " = |" + x + "[" + r + "] - " + x + "[" + before +
           "]| = " + ChangeText(e[i].absolute);
  }
  return tip;
}

std::string StopText(const ConvergenceTrack& track) {
  return track.stop.Stops() ? StopReasonText(track.stop, track.method) : std::string(kNone);
}

}  // namespace veldar
