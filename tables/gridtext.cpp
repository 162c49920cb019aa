/*
 * Turns a text grid into CSV row by row: a cell is trimmed, then given its decimal comma if the
 * format has one, and quoted last, so that quoting judges the text as it will be written.
 */
#include "tables/gridtext.h"

#include <algorithm>
#include <regex>
#include <string_view>

namespace veldar {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsNumber(std::string_view text) {
  // The whole text has to match: "-1.5e3" and ".5" are numbers, "1.2.3" and "x = 2.5" are not and
  // keep their points.
  static const std::regex number(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  return std::regex_match(text.begin(), text.end(), number);
}

std::string CsvField(std::string_view cell, CsvFormat format) {
  const char separator = format == CsvFormat::Comma ? ',' : ';';
  std::string text(Trimmed(cell));
  if (format == CsvFormat::Indonesian && IsNumber(text)) {
    for (char& c : text)
      if (c == '.') c = ',';
  }
  // Only the format's own separator counts here, so 3,14 stays unquoted between semicolons.
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside the text is doubled: a"b is written as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace

std::string GridCsv(const TextGrid& grid, CsvFormat format) {
  const char separator = format == CsvFormat::Comma ? ',' : ';';
  std::string out;
  for (int row = 0; row <= grid.LastUsedRow(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (col > 0) out += separator;
      out += CsvField(grid.Cell(col, row), format);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace veldar
