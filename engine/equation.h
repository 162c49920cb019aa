// The equation f(x) = 0 that a run solves: f, its derivative f' and the iteration function g of
// direct iteration, with the texts the captions show. Every evaluation the engine and its windows
// make goes through the run's equation (Engine::EvalF, EvalDF, EvalG): the methods, the rows, the
// status line, the curve and the root-interval search. Another kind of function takes the
// run object's by implementing this interface; nothing that evaluates changes.
#pragma once

#include <string_view>

#include "catalogue/functions.h"
#include "catalogue/guarded.h"
#include "engine/run.h"

namespace veldar {

class Equation {
 public:
  // In the two modes of the catalogue's EvalF, EvalDF and EvalG: guarded, the faults go to
  // `sink` and the result is unlimited; unguarded, silent and limited. Called for every pixel
  // column of the curve: never allocates.
  virtual double F(double x, bool guarded, FaultSink* sink) const = 0;
  virtual double DF(double x, FaultSink* sink) const = 0;
  virtual double G(double x, bool guarded, FaultSink* sink) const = 0;
  // The texts after "f(x) = " and "g(x)=" in the captions; g's empty when there is none.
  virtual std::string_view FText() const = 0;
  virtual std::string_view GText() const = 0;

 protected:
  ~Equation() = default;
};

// The equation the run object names, read at each evaluation so that it follows every change of
// the run object: its typed f(x), f'(x) and g(x) where it has them (a typed f without an f' has
// none: 0), otherwise catalogue function FunctionNo and variant GChoice.
class RunObjectEquation final : public Equation {
 public:
  explicit RunObjectEquation(const TPNL& run) : run_(run) {}

  double F(double x, bool guarded, FaultSink* sink) const override {
    if (run_.TypedF) return run_.TypedF->Eval(x, guarded, sink);
    return EvalF(run_.FunctionNo, x, guarded, sink);
  }
  double DF(double x, FaultSink* sink) const override;
  double G(double x, bool guarded, FaultSink* sink) const override {
    if (run_.TypedG) return run_.TypedG->Eval(x, guarded, sink);
    return EvalG(run_.FunctionNo, run_.GChoice, x, guarded, sink);
  }
  std::string_view FText() const override;
  std::string_view GText() const override;

 private:
  const TPNL& run_;
};

}  // namespace veldar
