// Equations that are not the run object's catalogue function, to show that every evaluation goes
// through the run's equation.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "catalogue/functions.h"
#include "engine/equation.h"

namespace veldar::testing {

// A catalogue function and g(x) variant of its own, whatever the run object names.
class FixedEquation final : public Equation {
 public:
  FixedEquation(std::uint8_t fn, std::uint8_t g) : fn_(fn), g_(g) {}
  double F(double x, bool guarded, FaultSink* sink) const override {
    ++calls;
    return EvalF(fn_, x, guarded, sink);
  }
  double DF(double x, FaultSink* sink) const override { return EvalDF(fn_, x, sink); }
  double G(double x, bool guarded, FaultSink* sink) const override {
    return EvalG(fn_, g_, x, guarded, sink);
  }
  std::string_view FText() const override { return FunctionText(fn_); }
  std::string_view GText() const override { return veldar::GText(fn_, g_); }
  mutable int calls = 0;

 private:
  std::uint8_t fn_, g_;
};

// f(x) = x^2 - 2, f'(x) = 2x and g(x) = (x + 2/x) / 2, whose root and fixed point is the square
// root of 2; a guarded g at 0 reports the division by zero.
class SquareRootOfTwo final : public Equation {
 public:
  double F(double x, bool, FaultSink*) const override { return x * x - 2; }
  double DF(double x, FaultSink*) const override { return 2 * x; }
  double G(double x, bool guarded, FaultSink* sink) const override {
    if (x == 0) {
      if (guarded && sink) sink->GuardedFault(FpFault::ZeroDivide);
      return FaultValue;
    }
    return (x + 2 / x) / 2;
  }
  std::string_view FText() const override { return "x^2-2"; }
  std::string_view GText() const override { return "(x[r]+2/x[r])/2"; }
};

}  // namespace veldar::testing
