/*
 * Writes message boxes, stop reasons and the final result to the error stream, each behind a
 * prefix that tells its kind.
 */
#include "setup/headless.h"

namespace veldar {

std::string_view BoxKindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Information: return "info";
    case BoxKind::Warning: return "warning";
    case BoxKind::Error: return "error";
    case BoxKind::Plain: return "message";
  }
  // Reached by a value outside the enumerators, which the switch lets through.
  return "message";
}

void HeadlessMain::ShowBox(BoxKind kind, std::string_view text) {
  err_ << BoxKindName(kind) << ": " << text << '\n';
}

void HeadlessStops::RunStopped(const StopReason& why) {
  err_ << "stop: " << StopReasonText(why, engine_.Pnl.Method) << '\n';
}

void HeadlessGraph::ShowFinalResult(std::string_view, double, std::string_view text) {
  err_ << "result: " << text << '\n';
}

}  // namespace veldar
