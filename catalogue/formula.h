// Typed functions: f(x), f'(x) and g(x) as the user writes them, evaluated as written through
// the catalogue's guarded arithmetic, and f'(x) or g'(x) derived from them.
//
// A typed formula is computed left to right with the operations it shows: "3*x*x" is (3x)x,
// x^n for a whole n is x multiplied n times (PowerN), e^a is the exponential. Division by
// anything but a written non-zero number, square roots, logarithms and general powers go
// through GuardedOp: with its messages when guarded, silently otherwise. Unguarded, a root,
// logarithm or power outside its domain and an exponential that overflows make the whole
// value FaultValue, limited to +-1e7 as every unguarded value is.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalogue/guarded.h"
#include "catalogue/notation.h"

namespace veldar {

// What evaluates a tree: built by the formula module (muParser), which the program loads the
// first time a typed formula is read.
class FormulaEvaluator {
 public:
  virtual ~FormulaEvaluator() = default;
  // The value as computed, before any limit; `undefined` is set when an unguarded
  // evaluation met an operation outside its domain.
  virtual double Raw(double x, bool guarded, FaultSink* sink, bool& undefined) const = 0;
};

class Formula {
 public:
  // Reads and prepares a formula; null with the message in `error` when it cannot be read.
  static std::shared_ptr<const Formula> Read(std::string_view text, FormulaRole role,
                                             std::string& error);
  // A formula from a tree already read (a derivative).
  static std::shared_ptr<const Formula> FromTree(FormulaTree tree, std::string text,
                                                 FormulaRole role, std::string& error);

  const std::string& Text() const { return text_; }
  FormulaRole Role() const { return role_; }
  const FormulaTree& Tree() const { return tree_; }

  // f(x) or g(x) in the two modes of EvalF: guarded, the faults go to `sink` and the value
  // is unlimited; unguarded, silent and limited to +-1e7. Never infinite or NaN.
  double Eval(double x, bool guarded, FaultSink* sink) const;
  // f'(x) as EvalDF computes it: guarded, limited to +-1e10.
  double EvalDerivative(double x, FaultSink* sink) const;

 private:
  Formula() = default;
  std::string text_;
  FormulaRole role_ = FormulaRole::F;
  FormulaTree tree_;
  std::unique_ptr<FormulaEvaluator> evaluator_;
};

// The derivative of a formula, simplified (GiNaC), and its text for the dialog ("3x^2 - 2").
// The derivative is evaluated as that text reads. Null formula and a message when it cannot be
// formed (a function the derivative cannot be written with, a constant that is undefined).
struct Derivative {
  std::shared_ptr<const Formula> formula;
  std::string text;
  std::string error;
};
Derivative Derive(const Formula& f);

// Whether a typed f'(x) differs from the derived one at one of seven points spread evenly over
// [a, b], ends included: by more than 1e-6 relative to the larger value (absolute, below 1).
// `where` is the first such point.
bool DerivativesDiffer(const Formula& typed, const Formula& derived, double a, double b,
                       double& where);

// --- The formula module's entry points (see formula_module.cpp) ---
struct FormulaBackend {
  std::unique_ptr<FormulaEvaluator> (*compile)(const FormulaTree& tree, std::string& error);
  // The simplified derivative of `tree` in x, as a tree of the notation.
  bool (*derive)(const FormulaTree& tree, FormulaTree& derivative, std::string& error);
};

// The module's functions: linked into the program when present, otherwise loaded from the
// module beside it. Null, with the reason in `error`, when the module cannot be loaded.
const FormulaBackend* LoadFormulaBackend(std::string& error);

}  // namespace veldar
