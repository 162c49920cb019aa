// Facts about the test functions that the book states: where their roots lie (the sign changes
// of the program's own root-interval search, each narrowed down) and where the g(x) variants
// have their fixed points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veldar::book {

struct FoundRoot {
  double x;
  std::string text;  // as the program shows the result: 4 decimals
};

// The roots of function fn inside the window of its picture: the sign changes that the
// root-interval search lists, each halved down to the last bit. A sign change where f does not
// vanish (a pole) is left out.
const std::vector<FoundRoot>& RootsInView(std::uint8_t fn);

struct FixedPoint {
  double x;
  double slope;    // g'(x), by a central difference
  bool rootOfF;    // f(x) = 0 there, so the fixed point is a root of the function
};

// The fixed points of g(x) of function fn, variant `variant`, inside the function's window.
std::vector<FixedPoint> FixedPoints(std::uint8_t fn, std::uint8_t variant);

}  // namespace veldar::book
