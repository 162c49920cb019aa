/*
 * Chooses at each call between the run's typed functions and the catalogue.
 */
#include "engine/equation.h"

#include "catalogue/functions.h"

namespace veldar {

double RunObjectEquation::DF(double x, FaultSink* sink) const {
  // The catalogue's derivative is no substitute under a typed f, since it belongs to another
  // function.
  if (run_.TypedF) return run_.TypedDF ? run_.TypedDF->EvalDerivative(x, sink) : 0;
  return EvalDF(run_.FunctionNo, x, sink);
}

std::string_view RunObjectEquation::FText() const {
  return run_.TypedF ? std::string_view(run_.TypedF->Text()) : FunctionText(run_.FunctionNo);
}

std::string_view RunObjectEquation::GText() const {
  return run_.TypedG ? std::string_view(run_.TypedG->Text())
                     : veldar::GText(run_.FunctionNo, run_.GChoice);
}

}  // namespace veldar
