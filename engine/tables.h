// The text grids behind the iteration table, the comparison tables and the error chart. The
// engine's row writers fill them; the windows only show them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/methods.h"
#include "engine/run.h"

namespace veldar {

// Told of every change of a grid, so that a view can follow it. A reshape (a new column or row
// count, or cells cleared) is announced before the grid changes and reported after it.
class GridObserver {
 public:
  virtual void GridAboutToReshape() = 0;
  virtual void GridReshaped() = 0;
  virtual void CellChanged(int col, int row) = 0;

 protected:
  ~GridObserver() = default;
};

// Debug builds and builds with VELDAR_CHECKS (the sanitizer build) stop at a grid write that
// is a fault of its writer; other builds drop it.
#if !defined(NDEBUG) || defined(VELDAR_CHECKS)
inline constexpr bool kGridChecks = true;
#else
inline constexpr bool kGridChecks = false;
#endif

// A string grid: ColCount x RowCount cells of text. A write at or beyond the row count is
// accepted and dropped, as a grid that does not show the row (a long run's last rows). A write
// outside the columns or above row 0 is a fault of its writer (see kGridChecks).
class TextGrid {
 public:
  TextGrid(int cols = 1, int rows = 1);

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  void SetColCount(int cols);
  void SetRowCount(int rows);

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);

  void Clear();                     // every cell empty
  void ClearRowsFrom(int firstRow);  // cells of the rows firstRow and below empty

  // The last row that holds a non-empty cell, -1 when every cell is empty.
  int LastUsedRow() const;

  void SetObserver(GridObserver* observer) { observer_ = observer; }
  // Stops telling `observer` if it is the one told; an observer set after it stays.
  void RemoveObserver(const GridObserver* observer) {
    if (observer_ == observer) observer_ = nullptr;
  }

 private:
  void Reshape(int cols, int rows);

  int cols_;
  int rows_;
  std::vector<std::string> cells_;  // row-major
  GridObserver* observer_ = nullptr;
};

// The cells of the given rows and columns, each row one line of cells joined by TAB, the cell
// texts exactly as in the grid.
std::string GridLines(const TextGrid& grid, const std::vector<int>& rows,
                      const std::vector<int>& cols);

// The whole grid as `veldar --tabel` prints it: every column of the rows from the heading row
// down to the last row that holds any text.
std::string GridLines(const TextGrid& grid);

// The relative error the tables show: |(prev - now) / now|, divided by the new value.
double ShownRelativeError(double prev, double now);

// The iteration table window's grid and number format.
struct IterationTable {
  TextGrid SG{9, 50};
  std::uint8_t NumberWidth = 10;
  std::uint8_t NumberDecimals = 5;
  std::int32_t DefaultColWidth = 100;  // pixels
  std::int16_t MaxTableWidth = 0;      // the widest the window may become, in pixels
};

// The grids of the comparison tables window, one per method of the combined modes in their
// order (CombinedMethods()), each as wide as its method's grid headings.
struct ComparisonTables {
  static constexpr int GridRows = 51;
  ComparisonTables();
  std::array<TextGrid, CombinedMethodCount> Grids;

  // The grid of method m, checked: m must be one of the combined modes' methods.
  TextGrid& Grid(TMetode m) { return Grids.at(CombinedIndex(m)); }
  const TextGrid& Grid(TMetode m) const { return Grids.at(CombinedIndex(m)); }

  // The caption label above a method's grid, such as "Metode Bagidua".
  static std::string_view CaptionText(TMetode m);
};

// The cells of a heading row as the text table holds it, separated by TAB.
std::vector<std::string_view> HeadingCells(std::string_view row);

// The bars of the error chart: series 0 the absolute errors, series 1 the relative errors;
// point i belongs to the method at place i of CombinedMethods().
struct ErrorChart {
  std::array<std::array<float, CombinedMethodCount>, 2> Values{};
  std::uint8_t ChartDelay = 5;  // pause after each update, in units of 200 ms
};

}  // namespace veldar
