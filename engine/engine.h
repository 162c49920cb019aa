// The solver engine: the run object, the method states, the step driver with its stop test,
// the run preparation, the six methods (each a visualised and a silent step), the status line,
// the sequential and comparison modes and the table writers. It talks to its windows only
// through the ports of engine/ports.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/guarded.h"
#include "engine/ports.h"
#include "engine/run.h"
#include "engine/tables.h"

namespace veldar {

// "Hasil Akhir : hampiran akar " + name + " =" + the value in 10 characters with 4 decimals.
std::string FinalResultText(std::string_view name, double x);
// The end of a direct iteration judged divergent: "Hasil Akhir : proses divergen, " + name +
// " =" + the value as above + " bukan hampiran akar".
std::string DivergentResultText(std::string_view name, double x);

class Engine final : private FaultSink {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Ports left null are served by silent stand-ins. Both are refused (false, nothing changes)
  // while a step is in progress: the step still talks to the ports it started with.
  bool SetPorts(MainPort* main, GraphPort* graph, TableWindowPort* table,
                TableWindowPort* table6, ChartPort* chart);
  // Told of every table row; null: nobody.
  bool SetIterateObserver(IterateObserver* observer);
  IterateObserver& Iterates() const { return *iterates_; }
  MainPort& Main() const { return *main_; }
  GraphPort& Graph() const { return *graph_; }

  // --- Run object and method states ---
  TPNL Pnl;
  std::array<BracketState, 3> Bracket;  // by method: mtBagidua, mtRegulaFalsi, mtModRegulaFalsi
  PointState Direct;
  PointState Newton;
  SecantState Secant;
  MrfState Mrf;
  DivergenceSamples VisualSamples{};                // the three visualised bracketing steps
  std::array<DivergenceSamples, 3> SemuaSamples{};  // the side-by-side bracketing steps
  std::array<double, 4> ConvergenceHistory{};       // x0, x1, x2 of direct iteration at 1..3
  bool DirectDivergent = false;  // this run's direct iteration was judged "Divergen"
  TMetode SeqMethod = mtBagidua;                    // the method running within mtBerurutan
  double SamplingStep = 0;                          // the root-interval search's step
  bool BracketMarksRemoved = false;

  IterationTable Table;
  ComparisonTables Table6;
  ErrorChart Chart;

  // TPNL's defaults and the program-wide values beside it.
  void SetDefaults();
  // The data part of creating the four run windows: the table's format and grid, the
  // comparison grids' headings, the chart's pause and bars.
  void RunWindowsCreated();

  // --- Evaluation of the current function (Pnl.FunctionNo, Pnl.GChoice) ---
  double EvalF(double x, bool guarded);
  double EvalDF(double x);
  double EvalG(double x, bool guarded);
  double GuardedOp(TGuardedOp op, double a, double b, bool showMessage);
  // The texts of f(x) and g(x) as the captions show them: typed or from the catalogue.
  std::string FunctionLabel() const;
  std::string GLabel() const;

  // --- Step driver and stop test ---
  // Exactly one step of the current run while Pnl.Running; never re-entered.
  void IdleStep();
  bool InStep() const { return inStep_; }
  // The method whose step runs: in mtBerurutan SeqMethod, otherwise Pnl.Method.
  TMetode CurrentMethod() const {
    return Pnl.Method == mtBerurutan ? SeqMethod : Pnl.Method;
  }
  bool ContinueIteration(double a, double b, double prev, double nw, std::uint8_t r);
  void StopWithMessage(std::string_view msg);
  void CheckDivergence(double x, std::uint8_t i, DivergenceSamples& samples);
  // Ends the run with its final result in the graph window; the text says whether x
  // approximates a root.
  void ShowFinalResult(std::string_view name, double x);
  // The start command: the commands go to the started state, then Running := true.
  void Mulai1Click();
  // The counter R of the method that runs (in mtBerurutan of SeqMethod, in mtSemua Bagidua's).
  std::uint8_t RunningCounter() const;

  // --- Run preparation ---
  void StartMethod(TMetode m);
  void StartBracketing(TMetode m);
  void CheckInitialInterval();
  void StartSequential();
  void StartComparison();
  // Prepares the run again from the start values in Pnl, by its method.
  void PrepareRun();

  // --- The six methods ---
  void BisectionStep();
  void RegulaFalsiStep();
  void ModRegulaFalsiStep();
  void DirectIterationStep();
  void NewtonStep();
  void SecantStep();
  void BisectionCompareStep();
  void RegulaFalsiCompareStep();
  void ModRegulaFalsiCompareStep();
  void DirectIterationCompareStep();
  void NewtonCompareStep();
  void SecantCompareStep();
  void ComparisonStep();  // one step of mtSemua
  void JudgeConvergence();

  // --- Status line ---
  void ShowInitialValues(TMetode m);
  void ShowIterateStatus();
  void ShowBracketStatus(TMetode m, BracketState s);
  void ShowPointStatus(TMetode m, PointState s, double xPrev2);

  // --- Iteration table ---
  void PrepareTable();
  void ClearTable();
  void WriteBracketHeadings();
  void WritePointHeadings();
  void WriteComparisonHeadings();
  void PutNumber(std::uint8_t col, std::uint8_t row, double value);
  void PutBracketRow(std::int8_t r, double a, double b, double cPrev, double c);
  void PutModBracketRow(std::int8_t r, double a, double b, double cPrev, double c, double fa,
                        double fb);
  void PutPointRow(std::int8_t r, double x, double xPrev);
  void PutComparisonRow();

  // --- Comparison tables ---
  void WriteGridHeadings();
  void ClearGrids();
  void PutGridNumber(TMetode m, std::uint8_t col, std::uint8_t row, double value);
  void PutGridBracketRow(TMetode m, std::int8_t r, double a, double b, double cPrev, double c);
  void PutGridModBracketRow(std::int8_t r, double a, double b, double cPrev, double c, double fa,
                            double fb);
  void PutGridPointRow(TMetode m, std::int8_t r, double x, double xPrev);

  // --- Error chart ---
  void ResetChart();
  void ShowErrors();

 private:
  void GuardedFault(FpFault fault) override;

  // Ends a running run by a fault or the divergence watch: the error box, aborted commands.
  void StopWithError(std::string_view msg);

  // The bracketing step sequence and what each bracketing method plugs into it.
  struct EndUpdate {
    bool side;    // true: a was replaced
    bool halved;  // a stored end value was halved (modified regula falsi)
  };
  struct BracketMethod;
  static const BracketMethod& BracketMethodOf(TMetode m);
  void BracketingStep(TMetode method);
  void BracketingCompareStep(TMetode method);
  bool EndsAtSpecialCase(const BracketState& s);
  double Midpoint(const BracketState& s);
  double ChordPoint(const BracketState& s);
  double StoredChordPoint(const BracketState& s);
  bool ReplaceEnd(BracketState& s, bool guardedA);
  EndUpdate SplitEndUpdate(BracketState& s, bool guardedA);
  EndUpdate MrfEndUpdate(BracketState& s, bool guardedFA);
  void MrfKeepPoint(const BracketState& s);
  void ExplainBisection(const BracketState& s, const std::string& stepText);
  void ExplainRegulaFalsi(const BracketState& s, const std::string& stepText);
  void ExplainModRegulaFalsi(const BracketState& s, const std::string& stepText);
  bool ShowChord(const BracketState& s, const std::string& stepText, double fa, double fb);
  void DrawFixedEndNote(bool side);

  void UpdateDirect();
  void UpdateNewton();
  void UpdateSecant();
  void DrawTangent();
  void DrawSecantLine();
  void MarkNewIterate(double xPrev, double x, std::uint8_t r);

  void ResetMrfState();

  // Where a row goes and how it looks: the iteration table in the options' number format, or a
  // grid of the sequential mode in its fixed one. The row writers below serve both.
  struct RowFormat {
    TMetode method;  // whose iterates the rows hold
    TextGrid& grid;
    const std::uint8_t& width;
    const std::uint8_t& decimals;
    std::string_view labelBlanks;  // before the counter in column 0
    bool dashedFirstPointRow;      // point row 1: "  -" in both error cells, else both empty
  };
  struct StoredEnds {
    double fa, fb;
  };
  RowFormat TableRows();
  RowFormat GridRows(TMetode m);
  RowFormat RunRows(TMetode m);  // the iteration table, or in mtBerurutan the method's grid
  static void PutCell(const RowFormat& f, std::uint8_t col, std::uint8_t row, double value);
  void TellRow(const RowFormat& f, std::int8_t r, double x, double xPrev);
  void PutBracketCells(const RowFormat& f, std::int8_t r, double a, double b, double cPrev,
                       double c, const StoredEnds* stored);
  void PutPointCells(const RowFormat& f, std::uint8_t row, std::int8_t r, double x, double xPrev);
  void PutBracketStateRow(const RowFormat& f, const BracketState& s);
  void PutMrfStateRow(const RowFormat& f, const BracketState& s);
  void PutRunPointRow(TMetode m, std::int8_t r, double x, double xPrev);
  void EndVisualisedRun(TMetode m, std::string_view name, double x);
  void CompareStopTest(double a, double b, double prev, double nw, std::uint8_t r);
  void HandOver(TMetode next);
  TableWindowPort& TableOfRun() const;

  MainPort* main_;
  GraphPort* graph_;
  TableWindowPort* table_;
  TableWindowPort* table6_;
  ChartPort* chart_;
  IterateObserver* iterates_;
  bool inStep_ = false;
};

}  // namespace veldar
