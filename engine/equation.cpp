#include "engine/equation.h"

#include "catalogue/functions.h"

namespace veldar {

double CatalogueEquation::F(double x, bool guarded, FaultSink* sink) const {
  return EvalF(run_.FunctionNo, x, guarded, sink);
}

double CatalogueEquation::DF(double x, FaultSink* sink) const {
  return EvalDF(run_.FunctionNo, x, sink);
}

double CatalogueEquation::G(double x, bool guarded, FaultSink* sink) const {
  return EvalG(run_.FunctionNo, run_.GChoice, x, guarded, sink);
}

std::string_view CatalogueEquation::FText() const { return FunctionText(run_.FunctionNo); }

std::string_view CatalogueEquation::GText() const {
  return veldar::GText(run_.FunctionNo, run_.GChoice);
}

}  // namespace veldar
