// The table writers: the iteration table (one method, or the combined modes' methods side by
// side), the grids of the sequential mode, and the bars of the error chart.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

constexpr std::string_view kPlaceholder = "  -";

std::string RowLabel(std::string_view blanks, int r) {
  std::string text(blanks);
  text += std::to_string(r);
  return text;
}

// The heading row of the text table: one cell per TAB-separated part.
void WriteHeadings(TextGrid& grid, TextKey headings) {
  const std::string_view row = Say(headings);
  int col = 0;
  for (std::size_t start = 0;;) {
    const std::size_t tab = row.find('\t', start);
    grid.SetCell(col++, 0, row.substr(start, tab - start));
    if (tab == std::string_view::npos) return;
    start = tab + 1;
  }
}

int ColumnsOf(TextKey headings) {
  const std::string_view row = Say(headings);
  return 1 + static_cast<int>(std::count(row.begin(), row.end(), '\t'));
}

// The comparison table: the counter, then each method's absolute and each one's relative error.
constexpr int kComparisonColumns = 1 + 2 * static_cast<int>(CombinedMethodCount);

// The sequential grids keep width 10 and 5 decimals, whatever the options say.
constexpr std::uint8_t kGridWidth = 10;
constexpr std::uint8_t kGridDecimals = 5;

}  // namespace

// A faulting division shows the fault value and the run goes on.
double ShownRelativeError(double prev, double now) {
  return std::fabs(GuardedOp(goDiv, prev - now, now, false, nullptr));
}

Engine::RowFormat Engine::TableRows() {
  return {CurrentMethod(), Table.SG, Table.NumberWidth, Table.NumberDecimals, "      ", true};
}

Engine::RowFormat Engine::GridRows(TMetode m) {
  return {m, Table6.Grid(m), kGridWidth, kGridDecimals, " ", false};
}

// Every row the engine writes is told to the iterate observer, also one the grid is too short
// to show: the view counts the iterations the method made.
void Engine::TellRow(const RowFormat& f, std::int8_t r, double x, double xPrev) {
  const Iterate iterate{f.method, r, x, xPrev};
  iterates_->IteratesWritten({&iterate, 1});
}

Engine::RowFormat Engine::RunRows(TMetode m) {
  return Pnl.Method == mtBerurutan ? GridRows(m) : TableRows();
}

// A number in the row format; the last column of row 1 shows "  -" instead.
void Engine::PutCell(const RowFormat& f, std::uint8_t col, std::uint8_t row, double value) {
  if (col == f.grid.ColCount() - 1 && row == 1)
    f.grid.SetCell(col, row, kPlaceholder);
  else
    f.grid.SetCell(col, row, RealToStr(value, f.width, f.decimals));
}

// The row of iteration r: the interval and c, f at the three points (at the ends the stored
// values when given), the width and the relative change of c. Cells are written, and f
// evaluated, column by column: the guarded f(c) may stop the run in the middle of the row.
void Engine::PutBracketCells(const RowFormat& f, std::int8_t r, double a, double b, double cPrev,
                             double c, const StoredEnds* stored) {
  const auto row = static_cast<std::uint8_t>(r + 1);
  f.grid.SetCell(0, row, RowLabel(f.labelBlanks, r));
  PutCell(f, 1, row, a);
  PutCell(f, 2, row, c);
  PutCell(f, 3, row, b);
  PutCell(f, 4, row, stored ? stored->fa : EvalF(a, false));
  PutCell(f, 5, row, EvalF(c, true));
  PutCell(f, 6, row, stored ? stored->fb : EvalF(b, false));
  PutCell(f, 7, row, std::fabs(a - b));
  PutCell(f, 8, row, ShownRelativeError(cPrev, c));
  TellRow(f, r, c, cPrev);
}

// The point x_r at grid row `row` with f(x) and its change from xPrev; row 1 has no change.
void Engine::PutPointCells(const RowFormat& f, std::uint8_t row, std::int8_t r, double x,
                           double xPrev) {
  f.grid.SetCell(0, row, RowLabel(f.labelBlanks, r));
  PutCell(f, 1, row, x);
  PutCell(f, 2, row, EvalF(x, true));
  if (row == 1) {
    if (f.dashedFirstPointRow) {
      f.grid.SetCell(3, row, kPlaceholder);
      f.grid.SetCell(4, row, kPlaceholder);
    }
  } else {
    PutCell(f, 3, row, std::fabs(xPrev - x));
    PutCell(f, 4, row, ShownRelativeError(xPrev, x));
  }
  TellRow(f, r, x, xPrev);
}

// The row of iteration R, before the interval is updated; a method with stored end values
// shows them where the others show f(a) and f(b).
void Engine::PutBracketStateRow(const MethodEntry& m, const BracketState& s) {
  const StoredEnds ends{Mrf.FA, Mrf.FB};
  PutBracketCells(RunRows(m.id), static_cast<std::int8_t>(s.R), s.A, s.B, s.CPrev, s.C,
                  m.storedEnds ? &ends : nullptr);
}

// --- Iteration table ---

// The columns and headings of the run's method (Berurutan keeps the table as it is), and rows
// for N iterations plus the method's start rows, or 50 under an error bound.
void Engine::PrepareTable() {
  TextGrid& sg = Table.SG;
  Table.DefaultColWidth = 10 * Table.NumberWidth;
  const MethodEntry& m = MethodOf(Pnl.Method);
  if (m.tableHeadings != TextKey::None)
    sg.SetColCount(ColumnsOf(m.tableHeadings));
  else if (m.id == mtSemua)
    sg.SetColCount(kComparisonColumns);
  Table.MaxTableWidth =
      static_cast<std::int16_t>(sg.ColCount() * (Table.DefaultColWidth + 2) + 32);
  int rows = 50;
  if (Pnl.StopCondition == kbJumlahLelaran) rows = Pnl.N + m.rowsBeyondN;
  sg.SetRowCount(rows);
  ClearTable();
  table_->Minimise();
}

void Engine::ClearTable() {
  Table.SG.Clear();
  const MethodEntry& m = MethodOf(Pnl.Method);
  if (m.tableHeadings != TextKey::None) {
    Table.SG.SetColCount(ColumnsOf(m.tableHeadings));
    WriteHeadings(Table.SG, m.tableHeadings);
  } else if (m.id == mtSemua) {
    Table.SG.SetColCount(kComparisonColumns);
    WriteComparisonHeadings();
  }
}

// The counter, then each method's absolute and each one's relative error, made once for the
// language they are in.
void Engine::WriteComparisonHeadings() {
  static std::array<std::string, kComparisonColumns> headings;
  static Language madeIn = Language::Count;
  if (madeIn != CurrentLanguage()) {
    madeIn = CurrentLanguage();
    headings[0] = Say(TextKey::ComparisonCounterHeading);
    const auto methods = CombinedMethods();
    const std::size_t n = methods.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view name = Say(MethodOf(methods[i]).shortName);
      headings[1 + i] = Say(TextKey::ComparisonAbsoluteHeading, {{"method", name}});
      headings[1 + n + i] = Say(TextKey::ComparisonRelativeHeading, {{"method", name}});
    }
  }
  for (int col = 0; col < kComparisonColumns; ++col) Table.SG.SetCell(col, 0, headings[col]);
}

void Engine::PutNumber(std::uint8_t col, std::uint8_t row, double value) {
  PutCell(TableRows(), col, row, value);
}

void Engine::PutBracketRow(std::int8_t r, double a, double b, double cPrev, double c) {
  PutBracketCells(TableRows(), r, a, b, cPrev, c, nullptr);
}

void Engine::PutModBracketRow(std::int8_t r, double a, double b, double cPrev, double c,
                              double fa, double fb) {
  const StoredEnds ends{fa, fb};
  PutBracketCells(TableRows(), r, a, b, cPrev, c, &ends);
}

// A table whose method starts at r = -1 (the secant's x_1) has its rows one lower.
void Engine::PutPointRow(std::int8_t r, double x, double xPrev) {
  const int firstRow = IsKnownMethod(Pnl.Method) ? MethodOf(Pnl.Method).firstRow : 0;
  const auto row = static_cast<std::uint8_t>(r + 1 - firstRow);
  PutPointCells(TableRows(), row, r, x, xPrev);
}

// One row of the combined modes' methods side by side, at the row of the first one's counter.
// A bracketing method's error is its interval width and the relative change of c, a point
// method's the change of x.
void Engine::PutComparisonRow() {
  const auto methods = CombinedMethods();
  const int n = static_cast<int>(methods.size());
  const std::uint8_t row = CounterOf(methods[0]);
  // Each method's iterate and the one before it, as its row of the convergence view has them.
  std::array<Iterate, CombinedMethodCount> iterates;
  for (int i = 0; i < n; ++i) {
    const TMetode m = methods[i];
    if (IsBracketing(m)) {
      const BracketState& s = BracketOf(m);
      iterates[i] = {m, s.R - 1, s.C, s.CPrev};
    } else {
      const PointState& s = PointOf(m);
      iterates[i] = {m, s.R, s.X, s.XPrev};
    }
  }
  Table.SG.SetCell(0, row, RowLabel("      ", row - 1));
  for (int i = 0; i < n; ++i) {
    const TMetode m = methods[i];
    const double absolute = IsBracketing(m) ? std::fabs(BracketOf(m).A - BracketOf(m).B)
                                            : std::fabs(iterates[i].xPrev - iterates[i].x);
    PutNumber(static_cast<std::uint8_t>(1 + i), row, absolute);
  }
  if (row > 1) {
    for (int i = 0; i < n; ++i)
      PutNumber(static_cast<std::uint8_t>(1 + n + i), row,
                ShownRelativeError(iterates[i].xPrev, iterates[i].x));
  }
  if (row >= Table.SG.RowCount()) return;
  // A bracketing state has counted the step that made its c, a point state the step that made
  // its x: c belongs to iteration R - 1, x to iteration R.
  iterates_->IteratesWritten(iterates);
}

// The row of a point method goes to the iteration table, or in the sequential mode to the
// method's grid of the comparison tables.
void Engine::PutRunPointRow(TMetode m, std::int8_t r, double x, double xPrev) {
  if (Pnl.Method == mtBerurutan)
    PutGridPointRow(m, r, x, xPrev);
  else
    PutPointRow(r, x, xPrev);
}

// --- Comparison tables of the sequential mode ---

void Engine::WriteGridHeadings() {
  for (TMetode m : CombinedMethods()) WriteHeadings(Table6.Grid(m), MethodOf(m).gridHeadings);
}

void Engine::ClearGrids() {
  for (TextGrid& grid : Table6.Grids) grid.ClearRowsFrom(1);
  table6_->Minimise();
}

namespace {
bool HasGrid(TMetode m) {
  const auto all = CombinedMethods();
  return std::find(all.begin(), all.end(), m) != all.end();
}
}  // namespace

void Engine::PutGridNumber(TMetode m, std::uint8_t col, std::uint8_t row, double value) {
  if (!HasGrid(m)) return;
  PutCell(GridRows(m), col, row, value);
}

void Engine::PutGridBracketRow(TMetode m, std::int8_t r, double a, double b, double cPrev,
                               double c) {
  if (!HasGrid(m)) return;
  PutBracketCells(GridRows(m), r, a, b, cPrev, c, nullptr);
}

void Engine::PutGridModBracketRow(std::int8_t r, double a, double b, double cPrev, double c,
                                  double fa, double fb) {
  const StoredEnds ends{fa, fb};
  PutBracketCells(GridRows(mtModRegulaFalsi), r, a, b, cPrev, c, &ends);
}

void Engine::PutGridPointRow(TMetode m, std::int8_t r, double x, double xPrev) {
  if (!HasGrid(m)) return;
  const auto row = static_cast<std::uint8_t>(r + 1 - MethodOf(m).firstRow);
  PutPointCells(GridRows(m), row, r, x, xPrev);
}

// --- Error chart ---

void Engine::ResetChart() {
  for (auto& series : Chart.Values) series.fill(100.0f);
  chart_->Repaint();
}

// Both bars of every method: the error times 100, cut at 100 (a bracketing method's below
// 99.999, a point method's up to it). The relative bars change only from the second common step
// on.
void Engine::ShowErrors() {
  auto bar = [](double v, bool inclusive) {
    return static_cast<float>((inclusive ? v <= 99.999 : v < 99.999) ? v : 100.0);
  };
  const auto methods = CombinedMethods();
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const TMetode m = methods[i];
    if (IsBracketing(m)) {
      const BracketState& s = BracketOf(m);
      Chart.Values[0][i] = bar(std::fabs(s.A - s.B) * 100, false);
      if (s.R > 1)
        Chart.Values[1][i] =
            bar(std::fabs(GuardedOp(goDiv, s.CPrev - s.C, s.C, true)) * 100, false);
    } else {
      const PointState& s = PointOf(m);
      Chart.Values[0][i] = bar(std::fabs(s.XPrev - s.X) * 100, true);
      if (s.R > 1)
        Chart.Values[1][i] =
            bar(std::fabs(GuardedOp(goDiv, s.XPrev - s.X, s.X, true)) * 100, true);
    }
  }
  chart_->Repaint();
  chart_->Pause(Chart.ChartDelay * 200);
}

}  // namespace veldar
