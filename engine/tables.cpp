/*
 * Keeps text cells in row-major grids and turns them into TAB-separated lines. Both size setters
 * go through Reshape, which tells an attached observer before and after the cells move, while
 * SetCell reports one cell after storing it. Reads outside a grid give an empty string, so
 * GridLines can take row and column lists as they come. ComparisonTables gets its grid widths by
 * splitting heading texts with HeadingCells.
 */
#include "engine/tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace veldar {

namespace {
const std::string kEmpty;
}

TextGrid::TextGrid(int cols, int rows)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(cols_) * rows_) {}

void TextGrid::Reshape(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  // An unchanged size returns before the observer hears of it.
  if (cols == cols_ && rows == rows_) return;
  if (observer_) observer_->GridAboutToReshape();
  std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
  // Only the overlap survives, and an index depends on the width: going from 3 to 5 columns, cell
  // (1, 2) moves from 2*3+1 = 7 to 2*5+1 = 11.
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r) * cols + c] =
          std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
  cells_ = std::move(cells);
  cols_ = cols;
  rows_ = rows;
  if (observer_) observer_->GridReshaped();
}

void TextGrid::SetColCount(int cols) { Reshape(cols, rows_); }

void TextGrid::SetRowCount(int rows) { Reshape(cols_, rows); }

const std::string& TextGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kEmpty;
  return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void TextGrid::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= cols_) {
    if constexpr (kGridChecks) {
      std::fprintf(stderr, "TextGrid: cell (%d, %d) written outside a grid of %d columns\n", col,
                   row, cols_);
      std::abort();
    }
    return;
  }
  if (row >= rows_) return;
  cells_[static_cast<std::size_t>(row) * cols_ + col] = text;
  if (observer_) observer_->CellChanged(col, row);
}

void TextGrid::Clear() { ClearRowsFrom(0); }

void TextGrid::ClearRowsFrom(int firstRow) {
  firstRow = std::clamp(firstRow, 0, rows_);
  if (observer_) observer_->GridAboutToReshape();
  for (auto it = cells_.begin() + static_cast<std::ptrdiff_t>(firstRow) * cols_; it != cells_.end();
       ++it)
    it->clear();
  if (observer_) observer_->GridReshaped();
}

int TextGrid::LastUsedRow() const {
  for (int r = rows_ - 1; r >= 0; --r)
    for (int c = 0; c < cols_; ++c)
      if (!cells_[static_cast<std::size_t>(r) * cols_ + c].empty()) return r;
  return -1;
}

std::string GridLines(const TextGrid& grid, const std::vector<int>& rows,
                      const std::vector<int>& cols) {
  std::string out;
  for (int row : rows) {
    bool first = true;
    for (int col : cols) {
      if (!first) out += '\t';
      first = false;
      out += grid.Cell(col, row);
    }
    out += '\n';
  }
  return out;
}

std::string GridLines(const TextGrid& grid) {
  // LastUsedRow gives -1 for an empty grid, so there are no rows here and the result is an empty
  // string.
  std::vector<int> rows(static_cast<std::size_t>(grid.LastUsedRow() + 1));
  std::iota(rows.begin(), rows.end(), 0);
  std::vector<int> cols(static_cast<std::size_t>(grid.ColCount()));
  std::iota(cols.begin(), cols.end(), 0);
  return GridLines(grid, rows, cols);
}

std::vector<std::string_view> HeadingCells(std::string_view row) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    const std::size_t tab = row.find('\t', start);
    // Without a further TAB the count is larger than what is left, and substr stops at the end; an
    // empty row thus gives one empty cell.
    cells.push_back(row.substr(start, tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

ComparisonTables::ComparisonTables() {
  for (std::size_t i = 0; i < Grids.size(); ++i) {
    const MethodEntry& m = MethodOf(CombinedMethods()[i]);
    // The headings are only counted, not written: a row of five fields makes five columns of empty
    // cells.
    Grids[i] = TextGrid(static_cast<int>(HeadingCells(Say(m.gridHeadings)).size()), GridRows);
  }
}

std::string_view ComparisonTables::CaptionText(TMetode m) {
  return IsKnownMethod(m) ? Say(MethodOf(m).caption) : std::string_view{};
}

}  // namespace veldar
