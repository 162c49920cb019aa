// The solver engine: the run object, the method states, the step driver with its stop test,
// the run preparation, the methods of the registry (each a visualised and a silent step), the
// status line, the sequential and comparison modes and the table writers. It evaluates through
// the run's equation and talks to its windows only through the ports of engine/ports.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/guarded.h"
#include "engine/equation.h"
#include "engine/methods.h"
#include "engine/ports.h"
#include "engine/run.h"
#include "engine/steps.h"
#include "engine/stop.h"
#include "engine/tables.h"
#include "engine/texts.h"

namespace veldar {

// "Hasil Akhir : hampiran akar " + name + " =" + the value in 10 characters with 4 decimals.
std::string FinalResultText(std::string_view name, double x);
// The end of a direct iteration judged divergent: "Hasil Akhir : proses divergen, " + name +
// " =" + the value as above + " bukan hampiran akar".
std::string DivergentResultText(std::string_view name, double x);
// The message box of a guarded operation's fault (each begins with one blank); empty for None.
std::string_view GuardedFaultMessage(FpFault fault);

class Engine final : private FaultSink {
  // What each method keeps of a run, by method id; a method uses the record of its kind.
  struct MethodRecords {
    BracketState bracket;
    SecantState point;
    DivergenceSamples semuaSamples{};  // the divergence watch of its silent steps
  };
  std::array<MethodRecords, MethodCapacity> records_{};

 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Ports left null are served by silent stand-ins. Both are refused (false, nothing changes)
  // while a step is in progress: the step still talks to the ports it started with.
  bool SetPorts(MainPort* main, GraphPort* graph, TableWindowPort* table,
                TableWindowPort* table6, ChartPort* chart);
  // Told of every table row and of every stop; null: nobody.
  bool SetIterateObserver(IterateObserver* observer);
  IterateObserver& Iterates() const { return *iterates_; }
  MainPort& Main() const { return *main_; }
  GraphPort& Graph() const { return *graph_; }

  // The bracketing records by method, checked: Bracket[mtBagidua].
  class BracketRecords {
   public:
    explicit BracketRecords(Engine& engine) : engine_(engine) {}
    BracketState& operator[](TMetode m) const { return engine_.BracketOf(m); }

   private:
    Engine& engine_;
  };

  // --- Run object and method states ---
  TPNL Pnl;
  BracketRecords Bracket{*this};
  PointState& Direct;
  PointState& Newton;
  SecantState& Secant;
  MrfState Mrf;
  DivergenceSamples VisualSamples{};           // the visualised bracketing steps
  std::array<double, 4> ConvergenceHistory{};  // x0, x1, x2 of direct iteration at 1..3
  bool DirectDivergent = false;  // this run's direct iteration was judged "Divergen"
  bool DirectOscillating = false;  // and its verdict's kind was "berosilasi"
  TMetode SeqMethod = mtBagidua;  // the method running within mtBerurutan
  double SamplingStep = 0;        // the root-interval search's step
  bool BracketMarksRemoved = false;
  StopReason LastStop;  // why the run stopped last; kind None while it has not
  // The steps performed since the run was prepared: what taking the run back one step replays.
  std::uint32_t StepsTaken = 0;

  // The record of method m, checked: m must be a known method of that kind.
  BracketState& BracketOf(TMetode m) {
    if (!IsBracketing(m)) NoRecord(m);
    return records_[m].bracket;
  }
  const BracketState& BracketOf(TMetode m) const {
    if (!IsBracketing(m)) NoRecord(m);
    return records_[m].bracket;
  }
  SecantState& PointOf(TMetode m) {
    if (!IsPointMethod(m)) NoRecord(m);
    return records_[m].point;
  }
  const SecantState& PointOf(TMetode m) const {
    if (!IsPointMethod(m)) NoRecord(m);
    return records_[m].point;
  }
  DivergenceSamples& SemuaSamplesOf(TMetode m) {
    if (!IsKnownMethod(m)) NoRecord(m);
    return records_[m].semuaSamples;
  }
  // The counter R of method m's record.
  std::uint8_t CounterOf(TMetode m) const;

  IterationTable Table;
  ComparisonTables Table6;
  ErrorChart Chart;

  // TPNL's defaults and the program-wide values beside it.
  void SetDefaults();
  // The whole state of another engine's run (run object, method records, tables, chart, the
  // counters and the equation), to go on with it here: a step done on the copy shows what the
  // next step of the other will do. The ports and observers stay this engine's; the grids'
  // watchers are left behind. Refused (false) while either is in a step.
  bool TakeRunFrom(const Engine& other);
  // The data part of creating the four run windows: the table's format and grid, the
  // comparison grids' headings, the chart's pause and bars.
  void RunWindowsCreated();

  // --- Evaluation: every f, f' and g of the run goes through its equation ---
  // The run's equation: unless another is set, the one the run object names (its typed f(x)
  // and g(x) where it has them, otherwise catalogue function FunctionNo and variant GChoice).
  const Equation& RunEquation() const { return *equation_; }
  // Null: the run object's again. The equation must outlive its use by the engine.
  void SetEquation(const Equation* equation);
  // The run object's own equation is called directly: the curve asks for f at every column.
  double EvalF(double x, bool guarded) {
    return equation_ == &runObject_ ? runObject_.F(x, guarded, this)
                                    : equation_->F(x, guarded, this);
  }
  double EvalDF(double x) { return equation_->DF(x, this); }
  double EvalG(double x, bool guarded) {
    return equation_ == &runObject_ ? runObject_.G(x, guarded, this)
                                    : equation_->G(x, guarded, this);
  }
  double GuardedOp(TGuardedOp op, double a, double b, bool showMessage);
  // The texts of f(x) and g(x) as the captions show them: the run equation's.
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
  // Why the stop condition ends the run after iteration r; kind None: go on, or the run is off
  // already (stopped by a fault or paused during the step). A fault of the relative change
  // stops the run with the stop test's own message.
  StopReason StopTest(double a, double b, double prev, double nw, std::uint8_t r);
  // True: perform another iteration. A stop is recorded as the run's reason.
  bool ContinueIteration(double a, double b, double prev, double nw, std::uint8_t r);
  void StopWithMessage(std::string_view msg);
  void CheckDivergence(double x, std::uint8_t i, DivergenceSamples& samples);
  // Ends the run with its final result in the graph window; the text says whether x
  // approximates a root.
  void ShowFinalResult(std::string_view name, double x);
  // The start command: the commands go to the started state, then Running := true.
  void Mulai1Click();
  // The counter R of the method that runs (in mtBerurutan of SeqMethod, in mtSemua that of the
  // first combined method, Bagidua).
  std::uint8_t RunningCounter() const;

  // --- Run preparation ---
  void StartMethod(TMetode m);
  void StartBracketing(TMetode m);
  void CheckInitialInterval();
  void StartSequential();
  void StartComparison();
  // Prepares the run again from the start values in Pnl, by its method.
  void PrepareRun();

  // --- The shared steps of the methods (engine/steps.h) ---
  // One animated iteration of a bracketing method, and its silent form for Semua.
  void BracketingStep(const MethodEntry& m, const BracketSteps& steps);
  void BracketingCompareStep(const MethodEntry& m, const BracketSteps& steps);
  // One animated iteration of a point method, and its silent form for Semua.
  void PointStep(const MethodEntry& m, const PointSteps& steps);
  void PointCompareStep(const MethodEntry& m, const PointSteps& steps);
  // The |f(c)| < 1e-15 end of a bracketing step: the box and the finished commands.
  bool EndsAtSpecialCase(const BracketState& s);
  // The new iterate x_r of a point method marked under the axis (or noted above it when it lies
  // too near the previous one), a blinking pointer over it, its ordinate to the curve.
  void MarkNewIterate(double xPrev, double x, std::uint8_t r);
  void ComparisonStep();  // one step of mtSemua
  void JudgeConvergence();
  // The stored end values of modified regula falsi from the start interval.
  void ResetMrfState();

  // --- Status line ---
  void ShowInitialValues(TMetode m);
  void ShowIterateStatus();
  void ShowBracketStatus(TMetode m, BracketState s);
  void ShowPointStatus(TMetode m, PointState s, double xPrev2);

  // --- Iteration table ---
  void PrepareTable();
  void ClearTable();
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
  // Throws std::out_of_range: method m has no record of the kind asked for.
  [[noreturn]] static void NoRecord(TMetode m);

  // Ends a running run by a fault or the divergence watch: the reason, the error box, aborted
  // commands.
  void StopWithError(std::string_view msg, const StopReason& why);
  // A reason of the method whose step runs, at counter r.
  StopReason ReasonAt(StopKind kind, int r) const;
  // Records the reason and tells the iteration table and the iterate observer.
  void RecordStop(const StopReason& why);
  void ClearStop();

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
  void PutBracketStateRow(const MethodEntry& m, const BracketState& s);
  void PutRunPointRow(TMetode m, std::int8_t r, double x, double xPrev);
  void EndVisualisedRun(TMetode m, double x, int index);
  void CompareStopTest(double a, double b, double prev, double nw, std::uint8_t r);
  void HandOver(TMetode from, TMetode next);
  void DrawFixedEndNote(const BracketState& s, bool side);
  TableWindowPort& TableOfRun() const;

  MainPort* main_;
  GraphPort* graph_;
  TableWindowPort* table_;
  TableWindowPort* table6_;
  ChartPort* chart_;
  IterateObserver* iterates_;
  RunObjectEquation runObject_{Pnl};
  const Equation* equation_ = &runObject_;
  bool inStep_ = false;
  TMetode stepping_ = mtBagidua;  // the method whose step runs now (in Semua, each in turn)
};

}  // namespace veldar
