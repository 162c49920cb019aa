// A grid's texts taken away from the window: as TAB-separated lines, the way the batch line
// prints a grid, and as CSV for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "engine/tables.h"

namespace veldar {

// The cells of the given rows and columns, each row one line of cells joined by TAB; the cell
// texts exactly as in the grid.
std::string GridLines(const TextGrid& grid, const std::vector<int>& rows,
                      const std::vector<int>& cols);

// The whole grid as `veldar --tabel` prints it: every column of the rows from the heading row
// down to the last row that holds any text.
std::string GridLines(const TextGrid& grid);

enum class CsvFormat {
  Comma,       // comma between cells, decimal point
  Indonesian,  // semicolon between cells, decimal comma
};

// The rows of GridLines(grid) as CSV lines (CRLF), every cell trimmed of its padding blanks
// and quoted where its text needs it.
std::string GridCsv(const TextGrid& grid, CsvFormat format);

}  // namespace veldar
