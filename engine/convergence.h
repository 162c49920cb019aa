// What the convergence view shows of a run, kept from the iterates the table rows were written
// from: per method its iterations, the change of the iterate from row to row, the points at
// which its arithmetic needed its function, and the order of convergence the changes show.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ports.h"
#include "engine/run.h"
#include "engine/stop.h"

namespace veldar {

// The change of the iterate from iteration r - 1 to r. Both are the fault value where either
// iterate is the fault value (the result of a faulting operation).
struct IterateChange {
  int r;
  double x;         // x[r] (c[r] for a bracketing method)
  double absolute;  // |x[r] - x[r-1]|
  double relative;  // the tables' relative error of x[r]: the fault value where x[r] is 0
};

struct ConvergenceTrack {
  explicit ConvergenceTrack(TMetode m) : method(m) {}

  TMetode method;
  int lastR = -2;  // the counter of the last row told; below every row's counter at first
  std::vector<IterateChange> changes;
  StopReason stop;  // why the method's stop test (or step) ended the run; None while it has not

  // Completed iterations: a bracketing row r holds the point of iteration r + 1 (c0 is the
  // first new point), a point-method row r the iterate after r iterations.
  int Iterations() const;
};

class ConvergenceLog final : public IterateObserver {
 public:
  // One track per method of the run: one for a single method, six for Berurutan and Semua.
  void ClearIterates(TMetode runMethod) override;
  // A row rewritten at or above a method's last row drops the changes from that row on. The
  // first iterate of a method (c0, x0, the secant's x_-1) has no change.
  void IteratesWritten(std::span<const Iterate> row) override;
  // The stop goes to the track of the method that stopped.
  void RunStopped(const StopReason& why) override;

  const std::vector<ConvergenceTrack>& Tracks() const { return tracks_; }
  const ConvergenceTrack* TrackOf(TMetode m) const;

 private:
  std::vector<ConvergenceTrack> tracks_;
};

// The number of distinct points at which the method's arithmetic needs its function in
// `iterations` iterations (none before the first), from its registry entry:
//   bisection, regula falsi, modified regula falsi: f at a0 and b0, then at each new point c
//     (the ends of a later interval are earlier points; the halved end values of the modified
//     method are stored, not evaluated): iterations + 2;
//   direct iteration: g, the function it iterates, at x0 .. x[n-1]; f is not needed: n;
//   Newton-Raphson: f and f' at x0 .. x[n-1], both at the same points: n;
//   secant: f at x_-1, x0 .. x[n-1]: n + 1.
int FunctionPoints(TMetode m, int iterations);

// A change that a logarithmic axis can show: above zero, and below the fault value that stands
// for an undefined or overflowing result.
bool Plottable(double change);

// Above round-off: a plottable change larger than 1e-14 * max(1, |x[r]|).
bool AboveRoundOff(const IterateChange& c);

// The last three absolute changes above round-off, oldest first, when each is smaller than the
// one before: only then can they show an order. None otherwise.
std::optional<std::array<IterateChange, 3>> OrderChanges(std::span<const IterateChange> changes);

// p = ln(e[r+1] / e[r]) / ln(e[r] / e[r-1]) from the OrderChanges; none where there are none
// or p is below 0.95, a rate that slows rather than an order.
std::optional<double> ObservedOrder(std::span<const IterateChange> changes);

// The summary table's texts: a change in exponent form, the order as "≈ 1.62", "  -" for none.
std::string ChangeText(std::optional<double> change);
std::string OrderText(std::optional<double> order);
// Why the track's method stopped, "  -" while it has not (in Semua, for every method but the one
// whose test ended the run).
std::string StopText(const ConvergenceTrack& track);

// What the last change is for the method: "|c[r] - c[r-1]|" for a bracketing method (the table's
// GMutlak there is the interval's width), "|x[r] - x[r-1]|" otherwise.
std::string ChangeName(TMetode m);
// The tool tip of an order: the formula and the three changes it came from, each named with
// its iterations; empty where the changes show no order.
std::string OrderTip(TMetode m, std::span<const IterateChange> changes);

}  // namespace veldar
