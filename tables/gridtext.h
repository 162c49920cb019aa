// A grid's texts taken away from the window as CSV for a spreadsheet; the TAB-separated lines
// are the engine's GridLines.
#pragma once

#include <string>
#include <vector>

#include "engine/tables.h"

namespace veldar {

enum class CsvFormat {
  Comma,       // comma between cells, decimal point
  Indonesian,  // semicolon between cells, decimal comma
};

// The rows of GridLines(grid) as CSV lines (CRLF), every cell trimmed of its padding blanks
// and quoted where its text needs it.
std::string GridCsv(const TextGrid& grid, CsvFormat format);

}  // namespace veldar
