// The table writers: the iteration table (one method, or the six side by side), the six grids
// of the sequential mode, and the bars of the error chart.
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

void WriteRow(TextGrid& grid, int row, std::initializer_list<std::string_view> texts) {
  int col = 0;
  for (std::string_view t : texts) grid.SetCell(col++, row, t);
}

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
  return {m, Table6.Grids[m], kGridWidth, kGridDecimals, " ", false};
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

void Engine::PutBracketStateRow(const RowFormat& f, const BracketState& s) {
  PutBracketCells(f, static_cast<std::int8_t>(s.R), s.A, s.B, s.CPrev, s.C, nullptr);
}

// Modified regula falsi shows its stored end values where the others show f(a) and f(b).
void Engine::PutMrfStateRow(const RowFormat& f, const BracketState& s) {
  const StoredEnds ends{Mrf.FA, Mrf.FB};
  PutBracketCells(f, static_cast<std::int8_t>(s.R), s.A, s.B, s.CPrev, s.C, &ends);
}

// --- Iteration table ---

void Engine::PrepareTable() {
  TextGrid& sg = Table.SG;
  Table.DefaultColWidth = 10 * Table.NumberWidth;
  const TMetode m = Pnl.Method;
  if (IsBracketing(m))
    sg.SetColCount(9);
  else if (m <= mtSecant)
    sg.SetColCount(5);
  else if (m == mtSemua)
    sg.SetColCount(13);
  Table.MaxTableWidth =
      static_cast<std::int16_t>(sg.ColCount() * (Table.DefaultColWidth + 2) + 32);
  int rows = 50;
  if (Pnl.StopCondition == kbJumlahLelaran)
    rows = Pnl.N + ((m == mtSecant || m == mtSemua) ? 3 : 2);
  sg.SetRowCount(rows);
  ClearTable();
  table_->Minimise();
}

void Engine::ClearTable() {
  Table.SG.Clear();
  const TMetode m = Pnl.Method;
  if (IsBracketing(m)) {
    Table.SG.SetColCount(9);
    WriteBracketHeadings();
  } else if (m <= mtSecant) {
    Table.SG.SetColCount(5);
    WritePointHeadings();
  } else if (m == mtSemua) {
    Table.SG.SetColCount(13);
    WriteComparisonHeadings();
  }
}

void Engine::WriteBracketHeadings() {
  const bool mod = Pnl.Method == mtModRegulaFalsi;
  WriteRow(Table.SG, 0,
           {"     r", "   ar", "   cr", "   br", mod ? "  Fa" : "  f(ar)", "  f(cr)",
            mod ? "  Fb" : "  f(br)", " GMutlak", " GRelatif"});
}

void Engine::WritePointHeadings() {
  WriteRow(Table.SG, 0, {"       r", "   xr", "  f(xr)", " GMutlak", " GRelatif"});
}

void Engine::WriteComparisonHeadings() {
  WriteRow(Table.SG, 0,
           {"     r", "GMutlak B2", "GMutlak RF", "GMutlak MRF", "GMutlak LL", "GMutlak NR",
            "GMutlak SEC", "GRelatif B2", "GRelatif RF", "GRelatif MRF", "GRelatif LL",
            "GRelatif NR", "GRelatif SEC"});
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

// A secant table starts with a row for r = -1, so its rows lie one lower.
void Engine::PutPointRow(std::int8_t r, double x, double xPrev) {
  const auto row = static_cast<std::uint8_t>(r + (Pnl.Method == mtSecant ? 2 : 1));
  PutPointCells(TableRows(), row, r, x, xPrev);
}

// One row of the six methods side by side, at the row of Bagidua's counter.
void Engine::PutComparisonRow() {
  const std::uint8_t row = Bracket[mtBagidua].R;
  const PointState* points[] = {&Direct, &Newton, &Secant};
  Table.SG.SetCell(0, row, RowLabel("      ", row - 1));
  for (int i = 0; i < 3; ++i)
    PutNumber(static_cast<std::uint8_t>(1 + i), row, std::fabs(Bracket[i].A - Bracket[i].B));
  for (int i = 0; i < 3; ++i)
    PutNumber(static_cast<std::uint8_t>(4 + i), row, std::fabs(points[i]->XPrev - points[i]->X));
  if (row > 1) {
    for (int i = 0; i < 3; ++i)
      PutNumber(static_cast<std::uint8_t>(7 + i), row,
                ShownRelativeError(Bracket[i].CPrev, Bracket[i].C));
    for (int i = 0; i < 3; ++i)
      PutNumber(static_cast<std::uint8_t>(10 + i), row,
                ShownRelativeError(points[i]->XPrev, points[i]->X));
  }
  if (row >= Table.SG.RowCount()) return;
  // A bracketing state has counted the step that made its c, a point state the step that made
  // its x: c belongs to iteration R - 1, x to iteration R.
  std::array<Iterate, 6> iterates;
  for (int i = 0; i < 3; ++i)
    iterates[i] = {static_cast<TMetode>(i), Bracket[i].R - 1, Bracket[i].C, Bracket[i].CPrev};
  for (int i = 0; i < 3; ++i)
    iterates[3 + i] = {static_cast<TMetode>(3 + i), points[i]->R, points[i]->X, points[i]->XPrev};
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
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    TextGrid& grid = Table6.Grids[m];
    if (m == mtModRegulaFalsi)
      WriteRow(grid, 0,
               {"  r", "   ar", "   cr", "   br", "    Fa", "  f(cr)", "    Fb", "GMutlak",
                "GRelatif"});
    else if (m < mtModRegulaFalsi)
      WriteRow(grid, 0,
               {"  r", "   ar", "   cr", "   br", "  f(ar)", "  f(cr)", "  f(br)", "GMutlak",
                "GRelatif"});
    else
      WriteRow(grid, 0, {"  r", "   xr", "  f(xr)", "GMutlak", "GRelatif"});
  }
}

void Engine::ClearGrids() {
  for (TextGrid& grid : Table6.Grids) grid.ClearRowsFrom(1);
  table6_->Minimise();
}

void Engine::PutGridNumber(TMetode m, std::uint8_t col, std::uint8_t row, double value) {
  if (m > mtSecant) return;
  PutCell(GridRows(m), col, row, value);
}

void Engine::PutGridBracketRow(TMetode m, std::int8_t r, double a, double b, double cPrev,
                               double c) {
  if (m > mtSecant) return;
  PutBracketCells(GridRows(m), r, a, b, cPrev, c, nullptr);
}

void Engine::PutGridModBracketRow(std::int8_t r, double a, double b, double cPrev, double c,
                                  double fa, double fb) {
  const StoredEnds ends{fa, fb};
  PutBracketCells(GridRows(mtModRegulaFalsi), r, a, b, cPrev, c, &ends);
}

void Engine::PutGridPointRow(TMetode m, std::int8_t r, double x, double xPrev) {
  if (m > mtSecant) return;
  const auto row = static_cast<std::uint8_t>(r + (m == mtSecant ? 2 : 1));
  PutPointCells(GridRows(m), row, r, x, xPrev);
}

// --- Error chart ---

void Engine::ResetChart() {
  for (auto& series : Chart.Values) series.fill(100.0f);
  chart_->Repaint();
}

// Both bars of every method: the error times 100, cut at 100. The relative bars change only
// from the second common step on.
void Engine::ShowErrors() {
  auto bar = [](double v, bool inclusive) {
    return static_cast<float>((inclusive ? v <= 99.999 : v < 99.999) ? v : 100.0);
  };
  for (int i = 0; i < 3; ++i) {
    const BracketState& s = Bracket[i];
    Chart.Values[0][i] = bar(std::fabs(s.A - s.B) * 100, false);
    if (s.R > 1)
      Chart.Values[1][i] =
          bar(std::fabs(GuardedOp(goDiv, s.CPrev - s.C, s.C, true)) * 100, false);
  }
  const PointState* points[] = {&Direct, &Newton, &Secant};
  for (int i = 0; i < 3; ++i) {
    const PointState& s = *points[i];
    Chart.Values[0][3 + i] = bar(std::fabs(s.XPrev - s.X) * 100, true);
    if (s.R > 1)
      Chart.Values[1][3 + i] =
          bar(std::fabs(GuardedOp(goDiv, s.XPrev - s.X, s.X, true)) * 100, true);
  }
  chart_->Repaint();
  chart_->Pause(Chart.ChartDelay * 200);
}

}  // namespace veldar
