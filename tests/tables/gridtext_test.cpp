// A grid's texts as lines and as CSV fields.
#include <gtest/gtest.h>

#include "tables/gridtext.h"

namespace veldar {
namespace {

// Checks the two text forms of a TextGrid. GridLines keeps the padding of the cells, joins them
// with TABs and stops after the last row with text, so blank row 2 stays and rows 4 and 5 go; a
// grid with no text gives an empty string. GridCsv trims each cell and ends its line with CR LF.
TEST(GridText, LinesRunFromTheHeadingsToTheLastRowWithText) {
  TextGrid grid(3, 6);
  grid.SetCell(0, 0, "  r");
  grid.SetCell(2, 0, " x");
  grid.SetCell(1, 1, "   1.50000");
  grid.SetCell(2, 3, "  -");
  EXPECT_EQ(GridLines(grid), "  r\t\t x\n\t   1.50000\t\n\t\t\n\t\t  -\n");
  // The rows come first, then the columns: row 3 keeps its empty column 0 as the leading TAB.
  EXPECT_EQ(GridLines(grid, {0, 3}, {0, 2}), "  r\t x\n\t  -\n");
  EXPECT_EQ(GridLines(TextGrid(4, 3)), "");
}

struct CsvCase {
  const char* cell;
  const char* comma;       // the field in the comma format
  const char* indonesian;  // in the semicolon format with decimal commas
};

TEST(GridText, CsvFieldsAreTrimmedQuotedAndTakeTheirDecimalMark) {
  // Quotes depend on the format's own separator: "a,b" needs them only with commas, "a;b" only
  // with semicolons.
  const CsvCase cases[] = {
      {"   1.50000", "1.50000", "1,50000"},
      {"  -3.25000", "-3.25000", "-3,25000"},
      {" 1.32922799578491587E+0036", "1.32922799578491587E+0036", "1,32922799578491587E+0036"},
      {"      -1", "-1", "-1"},
      {"  -", "-", "-"},
      {"", "", ""},
      {"    ", "", ""},
      {"  f(ar)", "f(ar)", "f(ar)"},
      {" GMutlak B2", "GMutlak B2", "GMutlak B2"},
      {"a,b", "\"a,b\"", "a,b"},
      {"a;b", "a;b", "\"a;b\""},
      {"say \"x\"", "\"say \"\"x\"\"\"", "\"say \"\"x\"\"\""},
      {"1.2.3", "1.2.3", "1.2.3"},
  };
  for (const CsvCase& c : cases) {
    SCOPED_TRACE(c.cell);
    TextGrid grid(2, 1);
    grid.SetCell(0, 0, "r");
    grid.SetCell(1, 0, c.cell);
    EXPECT_EQ(GridCsv(grid, CsvFormat::Comma), std::string("r,") + c.comma + "\r\n");
    EXPECT_EQ(GridCsv(grid, CsvFormat::Indonesian), std::string("r;") + c.indonesian + "\r\n");
  }
}

}  // namespace
}  // namespace veldar
