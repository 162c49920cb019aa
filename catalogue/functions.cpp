#include "catalogue/functions.h"

#include <array>
#include <cmath>

namespace veldar {

namespace {

constexpr double kFLimit = 1e7;    // EvalF and EvalG, unguarded
constexpr double kDFLimit = 1e10;  // EvalDF

// Where an operation goes through GuardedOp.
enum class Trap {
  None,         // never: a plain operation
  GuardedOnly,  // in guarded evaluations only (the domain test covers the unguarded ones)
  Both,         // in both modes; silent in unguarded evaluations
  Always,       // in both modes, with the message switch on even in unguarded evaluations
};

// One evaluation of a formula. Untrapped operations that are undefined (an exponential that
// overflows, a root or logarithm outside its domain, a division by zero) are noted, so that an
// unguarded evaluation can return FaultValue for them; a guarded one judges its final result.
class Evaluation {
 public:
  Evaluation(bool guarded, FaultSink* sink) : guarded_(guarded), sink_(sink) {}

  double Exp(double v) {
    const double r = std::exp(v);
    if (std::isinf(r)) undefined_ = true;
    return r;
  }

  double Sqrt(double a, Trap trap) {
    if (Trapped(trap)) return GuardedOp(goSqrt, a, 0, Message(trap), sink_);
    if (!(a >= 0)) undefined_ = true;
    return std::sqrt(a);
  }

  double Ln(double a, Trap trap) {
    if (Trapped(trap)) return GuardedOp(goLn, a, 0, Message(trap), sink_);
    if (!(a > 0)) undefined_ = true;
    return std::log(a);
  }

  double Div(double a, double b, Trap trap) {
    if (Trapped(trap)) return GuardedOp(goDiv, a, b, Message(trap), sink_);
    if (b == 0) undefined_ = true;
    return a / b;
  }

  // The value an evaluation returns, limited to +-limit when unguarded.
  double Finish(double r, double limit) {
    if (guarded_) {
      if (std::isnan(r)) return Fault(FpFault::Invalid);
      if (std::isinf(r)) return Fault(FpFault::Overflow);
      return r;
    }
    if (undefined_ || std::isnan(r)) r = FaultValue;
    return Limit(r, limit);
  }

  // A point outside the domain, or an argument that is not a finite number.
  double Undefined(double limit) {
    return guarded_ ? Fault(FpFault::Invalid) : Limit(FaultValue, limit);
  }

  static double Limit(double r, double limit) {
    if (r > limit) return limit;
    if (r < -limit) return -limit;
    return r;
  }

 private:
  double Fault(FpFault fault) {
    if (sink_ != nullptr) sink_->GuardedFault(fault);
    return FaultValue;
  }

  bool Trapped(Trap trap) const {
    return trap == Trap::Always || trap == Trap::Both || (guarded_ && trap == Trap::GuardedOnly);
  }
  bool Message(Trap trap) const { return guarded_ || trap == Trap::Always; }

  bool guarded_;
  FaultSink* sink_;
  bool undefined_ = false;
};

// ---------------------------------------------------------------------------------------------
// f(x)

struct FunctionEntry {
  std::string_view text;
  std::uint8_t mask;  // bits of MaskBit
};

constexpr std::array<FunctionEntry, FunctionCount> kFunctions{{
    {"x^2-2x-3", 255},
    {"x^10-1", 55},
    {"e^(-x/200)cos(0,05*AKAR(2000-0,001x^2))-0.01", 7},
    {"-x^3-x-2", 255},
    {"e^x-3x", 255},
    {"x^3+x^2-3x-3", 55},
    {"x^2-4x+5", 63},
    {"667.38(1-e^(-0.146843x))/x-40", 39},
    {"(1-0.61x)/x", 63},
    {"x^2*sin(x)", 55},
    {"(e^(-x))-x", 255},
    {"2(e^(-x))-sin(x)", 55},
    {"tg(x)-x-1", 39},
    {"e^x-3x^2", 255},
    {"3x^4+3x^3-16x^2+4x+1", 55},
    {"(x*AKAR(2.1-0.5x)/((1-x)*AKAR(1.1-0.5x))-3.69", 47},
    {"x^2-3x+e^x-2", 255},
    {"9.2e^(-x)-tg(0.1x)", 39},
    {"0.5e^(x/3)-sin(x)", 55},
    {"ln(1+x)-x^2", 47},
    {"4sin(x)-e^x", 55},
}};

bool ValidFunction(std::uint8_t fn) { return fn >= 1 && fn <= FunctionCount; }

// The unguarded domain test of f: false when x lies outside it.
bool InDomainF(std::uint8_t fn, double x) {
  switch (fn) {
    case 3:
      return !(std::fabs(x) > 447.2135955);
    case 16:
      return !(2.1 - x / 2 < 0 || 1.1 - x / 2 < 0);
    case 20:
      return !(1 + x < 0);
    default:
      return true;
  }
}

// f(x) of function fn (1..21), each formula in the order of its operations. Operands with a
// side effect (a fault report) are computed in sequence, so that faults arrive in that order.
double ComputeF(std::uint8_t fn, double x, Evaluation& e) {
  switch (fn) {
    case 1:
      return (x - 2) * x - 3;
    case 2:
      return PowerN(x, 10) - 1;
    case 3: {
      const double decay = e.Exp(-0.005 * x);
      return decay * std::cos(0.05 * e.Sqrt(2000 - 0.01 * x * x, Trap::GuardedOnly)) - 0.01;
    }
    case 4:
      return (-x) * (x * x + 1) - 2;
    case 5:
      return e.Exp(x) - 3 * x;
    case 6:
      return ((x + 1) * x - 3) * x - 3;
    case 7:
      return (x - 2) * (x - 2) + 1;
    case 8: {
      const double q = e.Div(667.38, x, Trap::Both);
      return q * (1 - e.Exp(-0.146843 * x)) - 40;
    }
    case 9:
      return e.Div(1, x, Trap::Both) - 0.61;
    case 10:
      return std::sin(x) * (x * x);
    case 11:
      return e.Exp(-x) - x;
    case 12:
      return 2 * e.Exp(-x) - std::sin(x);
    case 13:
      return e.Div(std::sin(x), std::cos(x), Trap::Both) - x - 1;
    case 14:
      return e.Exp(x) - 3 * x * x;
    case 15:
      return ((((3 * x + 3) * x - 16) * x + 4) * x + 1);
    case 16: {
      const double numerator = x * e.Sqrt(2.1 - x / 2, Trap::GuardedOnly);
      const double denominator = (1 - x) * e.Sqrt(1.1 - x / 2, Trap::GuardedOnly);
      return e.Div(numerator, denominator, Trap::GuardedOnly) - 3.69;
    }
    case 17:
      return e.Exp(x) + (x - 3) * x - 2;
    case 18: {
      const double decay = 9.2 * e.Exp(-x);
      return decay - e.Div(std::sin(0.1 * x), std::cos(0.1 * x), Trap::Both);
    }
    case 19:
      return 0.5 * e.Exp(x / 3) - std::sin(x);
    case 20:
      return e.Ln(1 + x, Trap::GuardedOnly) - x * x;
    case 21:
      return 4 * std::sin(x) - e.Exp(x);
    default:
      return FaultValue;
  }
}

// Newton-Raphson's bit: exactly the functions with a derivative.
bool HasDerivative(std::uint8_t fn) { return MaskHas(fn, mbNewtonRaphson); }

// f'(x) of a function that has a derivative.
double ComputeDF(std::uint8_t fn, double x, Evaluation& e) {
  switch (fn) {
    case 1:
      return 2 * x - 2;
    case 2:
      return 10 * PowerN(x, 9);
    case 4:
      return -3 * x * x - 1;
    case 5:
      return e.Exp(x) - 3;
    case 6:
      return (3 * x + 2) * x - 3;
    case 7:
      return 2 * x - 4;
    case 9:
      return e.Div(-1, x * x, Trap::Always);
    case 10:
      return (2 * std::sin(x) + x * std::cos(x)) * x;
    case 11:
      return -e.Exp(-x) - 1;
    case 12:
      return -2 * e.Exp(-x) - std::cos(x);
    case 14:
      return e.Exp(x) - 6 * x;
    case 15:
      return ((12 * x + 9) * x - 32) * x + 4;
    case 17:
      return e.Exp(x) + 2 * x - 3;
    case 19:
      return e.Exp(x / 3) * 0.16666666666666666 - std::cos(x);
    case 21:
      return 4 * std::cos(x) - e.Exp(x);
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------------------------
// g(x)

// Functions 4 and 7 have one formula whatever the variant number.
constexpr int Key(int fn, int variant) { return fn << 8 | variant; }

bool AnyVariant(std::uint8_t fn) { return fn == 4 || fn == 7; }

std::string_view VariantText(std::uint8_t fn, std::uint8_t variant) {
  if (AnyVariant(fn)) return fn == 4 ? "-x[r]^3 -2" : "(x[r]^2-5)/4";
  switch (Key(fn, variant)) {
    case Key(1, 1): return "AKAR(2x[r]+3)";
    case Key(1, 2): return "3/(x[r]-2)";
    case Key(1, 3): return "(x[r]^2 -3)/2";
    case Key(5, 1): return "(e^x[r])/3";
    case Key(5, 2): return "ln(3x[r])";
    case Key(9, 1): return "1-0.61x[r]";
    case Key(9, 2): return "(1-x[r])/0.61";
    case Key(11, 1): return "e^-x[r]";
    case Key(11, 2): return "-ln x[r]";
    case Key(14, 1): return "AKAR((e^x[r])/2)";
    case Key(14, 2): return "-AKAR((e^x[r])/2)";
    case Key(14, 3): return "ln 3x[r]^2";
    case Key(16, 1): return "3.69(1-x[r])*AKAR(1.1-x[r]/2)/AKAR(2.1-x[r]/2)";
    case Key(16, 2): return "1-x[r]^2 AKAR(2.1-x[r]/2)/3.69 AKAR(1.1-x[r]/2)";
    case Key(16, 3): return "2.2-x[r]^2 AKAR(2.1-x[r]/2)/(6.80805x[r]^2-2x[r])+1)";
    case Key(16, 4): return "4.2-13.6161(1-x[r])^2 (1.1-x[r]/2)/(2x[r]^2)";
    case Key(17, 1): return "x[r]^2+e^x[r]-2)/3";
    case Key(17, 2): return "ln -x[r]^2+3x[r]-2";
    case Key(17, 3): return "AKAR(3x[r]-e^x[r] +2)";
    case Key(17, 4): return "-AKAR(3x[r]-e^x[r] +2)";
    case Key(20, 1): return "AKAR(ln 1+x[r])";
    case Key(20, 2): return "e^(x[r]^2)-1";
    default: return {};
  }
}

// The unguarded domain test of g: false when x lies outside it.
bool InDomainG(std::uint8_t fn, std::uint8_t variant, double x) {
  switch (fn) {
    case 1:
      return variant != 1 || !(x < -1.5);
    case 5:
    case 11:
      return variant != 2 || !(x < 0);
    case 16:
      return variant > 2 || !(1.1 - x / 2 < 0 || 2.1 - x / 2 < 0);
    case 17:
      if (variant == 2) return !((3 - x) * x - 2 < 0);
      if (variant >= 3) return !(3 * x - std::exp(x) + 2 < 0);
      return true;
    case 20:
      return variant != 1 || !(x < 0);
    default:
      return true;
  }
}

// g(x) of an existing variant, each formula in the order of its operations.
double ComputeG(std::uint8_t fn, std::uint8_t variant, double x, Evaluation& e) {
  if (fn == 4) return (-x) * x * x - 2;
  if (fn == 7) return (x * x + 5) / 4;
  switch (Key(fn, variant)) {
    case Key(1, 1):
      return e.Sqrt(2 * x + 3, Trap::GuardedOnly);
    case Key(1, 2):
      return e.Div(3, x - 2, Trap::Both);
    case Key(1, 3):
      return (x * x - 3) / 2;
    case Key(5, 1):
      return e.Exp(x) / 3;
    case Key(5, 2):
      return e.Ln(3 * x, Trap::GuardedOnly);
    case Key(9, 1):
      return 1 - 0.61 * x;
    case Key(9, 2):
      return (1 - x) / 0.61;
    case Key(11, 1):
      return e.Exp(-x);
    case Key(11, 2):
      return -e.Ln(x, Trap::GuardedOnly);
    case Key(14, 1):
      return e.Sqrt(e.Exp(x) / 2, Trap::None);
    case Key(14, 2):
      return -e.Sqrt(e.Exp(x) / 2, Trap::None);
    case Key(14, 3):
      return e.Ln(3 * x * x, Trap::None);
    case Key(16, 1): {
      const double upper = e.Sqrt(1.1 - x / 2, Trap::GuardedOnly);
      const double lower = e.Sqrt(2.1 - x / 2, Trap::GuardedOnly);
      return e.Div(upper, lower, Trap::GuardedOnly) * 3.69 * (1 - x);
    }
    case Key(16, 2): {
      const double numerator = x * e.Sqrt(2.1 - x / 2, Trap::GuardedOnly);
      const double denominator = 3.69 * e.Sqrt(1.1 - x / 2, Trap::GuardedOnly);
      return 1 - e.Div(numerator, denominator, Trap::GuardedOnly);
    }
    case Key(16, 3):
      return 2.2 - e.Div(x * x * (2.1 - x / 2), 6.80805 * ((x - 2) * x + 1), Trap::Always);
    case Key(16, 4):
      return 4.2 - e.Div(13.6161 * ((1 - x) * (1 - x) * (1.1 - x / 2)), 2 * x * x, Trap::Always);
    case Key(17, 1):
      return (e.Exp(x) + x * x - 2) / 3;
    case Key(17, 2):
      return e.Ln((3 - x) * x - 2, Trap::GuardedOnly);
    case Key(17, 3):
      return e.Sqrt(3 * x - e.Exp(x) + 2, Trap::GuardedOnly);
    case Key(17, 4):
      return -e.Sqrt(3 * x - e.Exp(x) + 2, Trap::GuardedOnly);
    case Key(20, 1):
      return e.Sqrt(e.Ln(1 + x, Trap::GuardedOnly), Trap::GuardedOnly);
    case Key(20, 2):
      return e.Exp(x * x) - 1;
    default:
      return FaultValue;
  }
}

}  // namespace

double EvalF(std::uint8_t fn, double x, bool guarded, FaultSink* sink) {
  if (!ValidFunction(fn)) return guarded ? FaultValue : kFLimit;
  Evaluation e(guarded, sink);
  if (!std::isfinite(x) || (!guarded && !InDomainF(fn, x))) return e.Undefined(kFLimit);
  return e.Finish(ComputeF(fn, x, e), kFLimit);
}

double EvalDF(std::uint8_t fn, double x, FaultSink* sink) {
  if (!HasDerivative(fn)) return 0;
  Evaluation e(true, sink);
  if (!std::isfinite(x)) return e.Undefined(kDFLimit);
  // The limit takes any infinity; only a NaN is left for Finish to report.
  return e.Finish(Evaluation::Limit(ComputeDF(fn, x, e), kDFLimit), kDFLimit);
}

double EvalG(std::uint8_t fn, std::uint8_t variant, double x, bool guarded, FaultSink* sink) {
  // A variant without an entry behaves as a point outside the domain, silently.
  if (VariantText(fn, variant).empty()) return guarded ? FaultValue : kFLimit;
  Evaluation e(guarded, sink);
  if (!std::isfinite(x)) return e.Undefined(kFLimit);
  if (!guarded && !InDomainG(fn, variant, x)) return e.Undefined(kFLimit);
  return e.Finish(ComputeG(fn, variant, x, e), kFLimit);
}

std::string_view FunctionText(std::uint8_t fn) {
  return ValidFunction(fn) ? kFunctions[fn - 1].text : std::string_view{};
}

std::uint8_t FunctionFromText(std::string_view text) {
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn)
    if (kFunctions[fn - 1].text == text) return fn;
  return NoFunction;
}

std::uint8_t MethodMask(std::uint8_t fn) { return ValidFunction(fn) ? kFunctions[fn - 1].mask : 0; }

bool MaskHas(std::uint8_t fn, MaskBit bit) { return (MethodMask(fn) >> bit & 1u) != 0; }

std::uint8_t GChoiceCount(std::uint8_t fn) {
  switch (fn) {
    case 1:
    case 14:
      return 3;
    case 4:
    case 7:
      return 1;
    case 5:
    case 9:
    case 11:
    case 20:
      return 2;
    case 16:
    case 17:
      return 4;
    default:
      return 0;
  }
}

std::string_view GText(std::uint8_t fn, std::uint8_t variant) { return VariantText(fn, variant); }

}  // namespace veldar
