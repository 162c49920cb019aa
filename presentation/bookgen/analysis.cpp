/*
 * Finds sign changes on a grid, narrows each one by halving and drops those that turn out to be
 * jumps. Roots of f start from the text that the batch line's sampling run prints, read back row
 * by row, and are kept per function after the first search. Fixed points are sought directly as
 * zeros of g(x) - x, with the slope of g measured at each one.
 */
#include "presentation/bookgen/analysis.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "setup/batch.h"
#include "catalogue/functions.h"
#include "presentation/bookgen/formulas.h"
#include "presentation/bookgen/html.h"

namespace veldar::book {
namespace {

// A g(x) of this size or more counts as outside g's domain; NaN fails the comparison too.
constexpr double kUnguardedLimit = 1e7;

struct Sample {
  double x;
  bool positive;
};

// The list of the root-interval search over the function's window.
std::vector<Sample> SignList(std::uint8_t fn, const FunctionNotes& n) {
  const std::string a0 = Fixed(n.x0, 7), b0 = Fixed(n.x1, 7);
  // 500 steps over the window, but none longer than 0.5: a window 10 wide gives 0.02, one 1000
  // wide gives 0.5.
  const std::string step = Fixed(std::min(0.5, (n.x1 - n.x0) / 500), 7);
  const std::string f = std::to_string(fn);
  const char* argv[] = {"veldar", "--sampling", "--fungsi", f.c_str(), "--a0", a0.c_str(),
                        "--b0", b0.c_str(), "--selang", step.c_str()};
  std::ostringstream out, err;
  if (RunBatch(10, argv, out, err) != 0)
    throw std::runtime_error("sampling of function " + f + " failed: " + err.str());
  std::vector<Sample> samples;
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);  // the heading row
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    // The sign is looked for from the tab on, so a plus within x would not count.
    samples.push_back({std::stod(line.substr(0, tab)), line.find('+', tab) != std::string::npos});
  }
  return samples;
}

// The root inside a sign change [a, b], halved to the last bit; none when f grows instead of
// vanishing there (a pole).
bool Refine(std::uint8_t fn, double a, double b, FoundRoot& root) {
  const auto positive = [fn](double x) { return EvalF(fn, x, false, nullptr) > 0; };
  const bool positiveA = positive(a);
  for (int k = 0; k < 200; ++k) {
    const double c = (a + b) / 2;
    // No double lies between a and b any more.
    if (c == a || c == b) break;
    (positive(c) == positiveA ? a : b) = c;
  }
  const double x = (a + b) / 2;
  // Beside a pole the last midpoint has a huge f, beside a root a tiny one.
  if (std::fabs(EvalF(fn, x, false, nullptr)) > 1e-6) return false;
  root = {x, Fixed(x, 4)};
  return true;
}

}  // namespace

const std::vector<FoundRoot>& RootsInView(std::uint8_t fn) {
  // References into a std::map stay valid when other functions are added, so a caller may keep the
  // list.
  static std::map<std::uint8_t, std::vector<FoundRoot>> cache;
  const auto known = cache.find(fn);
  if (known != cache.end()) return known->second;
  std::vector<FoundRoot>& roots = cache[fn];
  const std::vector<Sample> samples = SignList(fn, NotesOf(fn));
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i].positive == samples[i - 1].positive) continue;
    const double a = samples[i - 1].x, b = samples[i].x;
    FoundRoot root;
    if (EvalF(fn, a, false, nullptr) == 0)
      root = {a, Fixed(a, 4)};
    else if (!Refine(fn, a, b, root))
      continue;
    roots.push_back(root);
  }
  return roots;
}

std::vector<FixedPoint> FixedPoints(std::uint8_t fn, std::uint8_t variant) {
  const FunctionNotes& n = NotesOf(fn);
  const auto h = [&](double x) { return EvalG(fn, variant, x, false, nullptr) - x; };
  const auto valid = [&](double x) {
    return std::fabs(EvalG(fn, variant, x, false, nullptr)) < kUnguardedLimit;
  };
  std::vector<FixedPoint> points;
  constexpr int kSteps = 2000;
  for (int i = 0; i < kSteps; ++i) {
    double a = n.x0 + (n.x1 - n.x0) * i / kSteps;
    double b = n.x0 + (n.x1 - n.x0) * (i + 1) / kSteps;
    // A window 10 wide has cells of 0.005. A fixed point where g(x) - x touches zero without
    // changing sign is not found, nor are two within one cell.
    if (!valid(a) || !valid(b) || (h(a) > 0) == (h(b) > 0)) continue;
    for (int k = 0; k < 100; ++k) {
      const double c = (a + b) / 2;
      ((h(a) > 0) == (h(c) > 0) ? a : b) = c;
    }
    const double x = (a + b) / 2;
    // A jump of g across the sign change is no fixed point.
    if (!valid(x) || std::fabs(h(x)) > 1e-9 * std::max(1.0, std::fabs(x))) continue;
    // A central difference, or a one-sided one at the edge of g's domain.
    const double d = 1e-6 * std::max(1.0, std::fabs(x));
    const double lo = valid(x - d) ? x - d : x, hi = valid(x + d) ? x + d : x;
    const double slope = (EvalG(fn, variant, hi, false, nullptr) -
                          EvalG(fn, variant, lo, false, nullptr)) / (hi - lo);
    points.push_back({x, slope, std::fabs(EvalF(fn, x, false, nullptr)) < 1e-6});
  }
  return points;
}

}  // namespace veldar::book
