// Placeholders for the engine operations not yet written; this file shrinks to nothing.
#include "engine/engine.h"

namespace veldar {

void Engine::RunWindowsCreated() {}
// Leaves R as it was, which NextPracticeQuestion() takes for a step without a new point: it then
// returns no question.
void Engine::IdleStep() {}
// False means stop: CompareStopTest() then clears Pnl.Running, and PointStep() goes on to
// EndVisualisedRun(). With this body a point method's run ends at its first step, whatever the
// iterates are.
bool Engine::ContinueIteration(double, double, double, double, std::uint8_t) { return false; }
void Engine::StopWithMessage(std::string_view) {}
void Engine::CheckDivergence(double, std::uint8_t, DivergenceSamples&) {}
void Engine::ShowFinalResult(std::string_view, double) {}
// HandOver() calls this after StartMethod(), so the next method's start values and rows are in
// place before Running turns on.
void Engine::Mulai1Click() { main_->SetUiStarted(); Pnl.Running = true; }
std::uint8_t Engine::RunningCounter() const { return 0; }
void Engine::StartMethod(TMetode) {}
void Engine::StartBracketing(TMetode) {}
void Engine::CheckInitialInterval() {}
void Engine::ShowInitialValues(TMetode) {}
void Engine::StartSequential() {}
void Engine::StartComparison() {}
void Engine::PrepareRun() {}
void Engine::BisectionStep() {}
void Engine::RegulaFalsiStep() {}
void Engine::ModRegulaFalsiStep() {}
void Engine::DirectIterationStep() {}
void Engine::NewtonStep() {}
void Engine::SecantStep() {}
void Engine::BisectionCompareStep() {}
void Engine::RegulaFalsiCompareStep() {}
void Engine::ModRegulaFalsiCompareStep() {}
void Engine::DirectIterationCompareStep() {}
void Engine::NewtonCompareStep() {}
void Engine::SecantCompareStep() {}
void Engine::ComparisonStep() {}
void Engine::JudgeConvergence() {}
void Engine::ShowIterateStatus() {}
void Engine::ShowBracketStatus(TMetode, BracketState) {}
void Engine::ShowPointStatus(TMetode, PointState, double) {}
void Engine::PrepareTable() {}
void Engine::ClearTable() {}
void Engine::WriteBracketHeadings() {}
void Engine::WritePointHeadings() {}
void Engine::WriteComparisonHeadings() {}
// The column comes before the row, as in SetCell(); swapped arguments would still compile, both
// being the same type.
void Engine::PutNumber(std::uint8_t, std::uint8_t, double) {}
void Engine::PutBracketRow(std::int8_t, double, double, double, double) {}
// The last two numbers are the end values that the method stores, shown instead of a fresh f(a)
// and f(b).
void Engine::PutModBracketRow(std::int8_t, double, double, double, double, double, double) {}
// The counter is signed because a secant run writes its older start point at r = -1.
void Engine::PutPointRow(std::int8_t, double, double) {}
void Engine::PutComparisonRow() {}
void Engine::WriteGridHeadings() {}
void Engine::ClearGrids() {}
void Engine::PutGridNumber(TMetode, std::uint8_t, std::uint8_t, double) {}
void Engine::PutGridBracketRow(TMetode, std::int8_t, double, double, double, double) {}
void Engine::PutGridModBracketRow(std::int8_t, double, double, double, double, double, double) {}
void Engine::PutGridPointRow(TMetode, std::int8_t, double, double) {}
void Engine::ResetChart() {}
void Engine::ShowErrors() {}

}  // namespace veldar
