// The table writers: layouts, row counts, row addressing and the number format; the grids'
// notices to their views.
#include <functional>

#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

using Texts = std::vector<std::string>;

// Checks the text that ends up in the grids and the notices a grid sends. The engine tests set the
// panel fields, call PrepareTable to size and head the iteration table, then write rows and read
// the cells back; the comparison grids are filled through calls of their own. The fakes record
// what was asked of them, and some tests compare the last call. The tests at the end use a
// TextGrid alone, with an observer that notes the events in order.
class TableTest : public EngineTest {};

struct LayoutCase {
  TMetode method;
  TKondisiBerhenti stop;
  int cols, rows, maxWidth;
  const char* lastHeading;
};

TEST_F(TableTest, PrepareTableSizesTheGridForTheMethod) {
  // With N = 5 the count gives a heading plus rows for r = 0 to 5, which is 7; the secant has one
  // more for its second start value, which makes 8, and Semua has as many. Under the other stop
  // conditions listed the grid has 50 rows although N is still 5.
  const LayoutCase cases[] = {
      {mtBagidua, kbJumlahLelaran, 9, 7, 950, " GRelatif"},
      {mtModRegulaFalsi, kbMutlak, 9, 50, 950, " GRelatif"},
      {mtNewtonRaphson, kbJumlahLelaran, 5, 7, 542, " GRelatif"},
      {mtSecant, kbJumlahLelaran, 5, 8, 542, " GRelatif"},
      {mtSecant, kbRelatif, 5, 50, 542, " GRelatif"},
      {mtSemua, kbJumlahLelaran, 13, 8, 1358, "GRelatif SEC"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << MethodText(c.method) << ", stop " << int(c.stop));
    engine.Pnl.Method = c.method;
    engine.Pnl.StopCondition = c.stop;
    engine.Pnl.N = 5;
    engine.PrepareTable();
    const TextGrid& sg = engine.Table.SG;
    EXPECT_EQ(sg.ColCount(), c.cols);
    EXPECT_EQ(sg.RowCount(), c.rows);
    EXPECT_EQ(engine.Table.MaxTableWidth, c.maxWidth);
    EXPECT_EQ(sg.Cell(c.cols - 1, 0), c.lastHeading);
    EXPECT_EQ(table.calls.back(), "minimise");
  }
}

TEST_F(TableTest, HeadingsOfTheLayouts) {
  engine.Pnl.Method = mtModRegulaFalsi;
  engine.PrepareTable();
  EXPECT_EQ(Row(0), (Texts{"     r", "   ar", "   cr", "   br", "  Fa", "  f(cr)", "  Fb",
                           " GMutlak", " GRelatif"}));
  engine.Pnl.Method = mtLelaranLangsung;
  engine.PrepareTable();
  EXPECT_EQ(Row(0), (Texts{"       r", "   xr", "  f(xr)", " GMutlak", " GRelatif"}));
  engine.WriteGridHeadings();
  EXPECT_EQ(Row(engine.Table6.Grids[mtModRegulaFalsi], 0),
            (Texts{"  r", "   ar", "   cr", "   br", "    Fa", "  f(cr)", "    Fb", "GMutlak",
                   "GRelatif"}));
  EXPECT_EQ(Row(engine.Table6.Grids[mtSecant], 0),
            (Texts{"  r", "   xr", "  f(xr)", "GMutlak", "GRelatif"}));
  EXPECT_EQ(ComparisonTables::CaptionText(mtLelaranLangsung), "Metode Lelarang Langsung");
}

TEST_F(TableTest, NumbersFollowTheTableFormat) {
  engine.Pnl.Method = mtBagidua;
  engine.PrepareTable();
  engine.Table.NumberWidth = 5;
  engine.Table.NumberDecimals = 1;
  // Width 5 is a minimum: 0.5 is padded to five characters, while 1234.6 takes six and is not cut.
  engine.PutNumber(1, 2, 123.45);
  engine.PutNumber(2, 2, 1234.56);
  // Row 1 is r = 0, which has no iterate before it, so the 99 handed in gives way to a dash.
  engine.PutNumber(8, 1, 99);
  engine.PutNumber(8, 2, 0.5);
  EXPECT_EQ(Cell(1, 2), "123.5");
  EXPECT_EQ(Cell(2, 2), "1234.6");
  EXPECT_EQ(Cell(8, 1), "  -") << "the last column of the first row";
  EXPECT_EQ(Cell(8, 2), "  0.5");
  // The sequential grids keep 10 and 5.
  engine.PutGridNumber(mtBagidua, 1, 2, 12345.678);
  EXPECT_EQ(engine.Table6.Grids[mtBagidua].Cell(1, 2), "12345.67800");
}

TEST_F(TableTest, RowsBeyondTheRowCountAreNotKept) {
  engine.Pnl.Method = mtNewtonRaphson;
  engine.Pnl.StopCondition = kbJumlahLelaran;
  engine.Pnl.N = 2;
  engine.PrepareTable();
  // N = 2 leaves grid rows 0 to 3, and r goes to row r + 1: r = 3 would need row 4 and is dropped,
  // while r = 2 fills the last row.
  engine.PutPointRow(3, 1, 2);
  EXPECT_EQ(engine.Table.SG.LastUsedRow(), 0);
  engine.PutPointRow(2, 1, 2);
  EXPECT_EQ(engine.Table.SG.LastUsedRow(), 3);
}

TEST_F(TableTest, ClearGridsKeepsTheHeadings) {
  engine.WriteGridHeadings();
  engine.PutGridPointRow(mtNewtonRaphson, 0, 1, 1);
  // After the method come r, x and the x before it. |2 - 1| = 1 is the absolute error, and
  // dividing by the new x gives 1 / 2 = 0.5, whereas the stop reason's text divides by the earlier
  // iterate.
  engine.PutGridPointRow(mtNewtonRaphson, 1, 2, 1);
  EXPECT_EQ(Row(engine.Table6.Grids[mtNewtonRaphson], 1),
            (Texts{" 0", "   1.00000", "  -4.00000", "", ""}));
  EXPECT_EQ(Row(engine.Table6.Grids[mtNewtonRaphson], 2),
            (Texts{" 1", "   2.00000", "  -3.00000", "   1.00000", "   0.50000"}));
  engine.ClearGrids();
  EXPECT_EQ(engine.Table6.Grids[mtNewtonRaphson].LastUsedRow(), 0);
  EXPECT_EQ(table6.calls.back(), "minimise");
}

TEST_F(TableTest, ARelativeErrorDividingByZeroShowsTheFaultValue) {
  engine.Pnl.Method = mtNewtonRaphson;
  engine.PrepareTable();
  engine.Pnl.Running = true;
  // The new x is 0, so the relative error would be 1 / 0; the cell shows the fault value instead.
  engine.PutPointRow(1, 0, 1);
  EXPECT_EQ(Cell(4, 2), " 1.69999999999999991E+0150");
  EXPECT_TRUE(engine.Pnl.Running) << "the table's division shows no message";
}

TEST_F(TableTest, ChartBarsAreTheErrorsTimesAHundredCutAtAHundred) {
  // The absolute bar of a bracketing method is the interval's width: |0 - 0.5| * 100 = 50, and for
  // Regula Falsi 2 * 100 = 200, cut to 100. The relative bar comes from the last two fields, (1.03
  // - 1) / 1.03 * 100 = 2.9126.
  engine.Bracket[mtBagidua] = {1, 0, 0.5, 0, 1};
  engine.Bracket[mtRegulaFalsi] = {2, 0, 2, 1, 1.03};
  engine.Bracket[mtModRegulaFalsi] = {2, 0, 1.5, 1, 1};
  engine.Direct = {2, 1, 1.25};
  engine.Newton = {1, 0, 0.25};
  engine.Secant.R = 2;
  engine.Secant.XPrev = 0;
  engine.Secant.X = 0.4;
  engine.ResetChart();
  engine.ShowErrors();
  const auto& v = engine.Chart.Values;
  EXPECT_FLOAT_EQ(v[0][0], 50);
  EXPECT_FLOAT_EQ(v[1][0], 100) << "the relative bar waits for the second step";
  EXPECT_FLOAT_EQ(v[0][1], 100);
  EXPECT_NEAR(v[1][1], 2.9126, 1e-3);
  EXPECT_FLOAT_EQ(v[0][2], 100);
  EXPECT_FLOAT_EQ(v[0][3], 25);
  EXPECT_FLOAT_EQ(v[1][3], 20);
  EXPECT_FLOAT_EQ(v[0][4], 25);
  EXPECT_FLOAT_EQ(v[1][4], 100);
  EXPECT_FLOAT_EQ(v[0][5], 40);
  EXPECT_EQ(chart.calls.back(), "pause 1000");
}

// Records each notice with the grid's shape and its cell (0, 1) as the view would see them then.
class RecordingObserver final : public GridObserver {
 public:
  explicit RecordingObserver(const TextGrid& grid) : grid_(grid) {}
  Texts events;

  void GridAboutToReshape() override { events.push_back("about " + Seen()); }
  void GridReshaped() override { events.push_back("reshaped " + Seen()); }
  void CellChanged(int col, int row) override {
    events.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
  }

 private:
  // Reads the live grid at the moment of the notice, which is what tells the old shape from the
  // new; a grid cut to its heading row answers the read of cell (0, 1) with empty text.
  std::string Seen() const {
    return std::to_string(grid_.ColCount()) + "x" + std::to_string(grid_.RowCount()) + " " +
           grid_.Cell(0, 1);
  }
  const TextGrid& grid_;
};

struct NoticeCase {
  const char* what;
  std::function<void(TextGrid&)> change;
  Texts events;
};

// A view hears of a reshape before it happens (the grid still as it was) and after it.
TEST(GridObserver, ReshapesAreAnnouncedBeforeAndReportedAfter) {
  // Clear and ClearRowsFrom announce a reshape though the shape stays 3x3, while setting the count
  // the grid already has sends nothing.
  const NoticeCase cases[] = {
      {"more columns", [](TextGrid& g) { g.SetColCount(5); }, {"about 3x3 a", "reshaped 5x3 a"}},
      {"fewer rows", [](TextGrid& g) { g.SetRowCount(1); }, {"about 3x3 a", "reshaped 3x1 "}},
      {"the same count", [](TextGrid& g) { g.SetColCount(3); }, {}},
      {"cleared", [](TextGrid& g) { g.Clear(); }, {"about 3x3 a", "reshaped 3x3 "}},
      {"rows from 2 cleared", [](TextGrid& g) { g.ClearRowsFrom(2); },
       {"about 3x3 a", "reshaped 3x3 a"}},
      {"a cell", [](TextGrid& g) { g.SetCell(1, 2, "x"); }, {"cell 1,2"}},
      {"a cell below the last row", [](TextGrid& g) { g.SetCell(0, 3, "x"); }, {}},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TextGrid grid(3, 3);
    // Written before the observer is attached, so this write is not among the events.
    grid.SetCell(0, 1, "a");
    RecordingObserver view(grid);
    grid.SetObserver(&view);
    c.change(grid);
    EXPECT_EQ(view.events, c.events);
  }
}

// A cell outside the columns, or above the heading row, is a fault of the code that writes it
// (a row of one layout written into a grid of another, say): a build with checks stops there,
// where the test shows it; a release build drops the write and tells no view.
TEST(TextGridDeathTest, AWriteOutsideTheColumnsIsAFault) {
  const struct {
    int col, row;
  } cells[] = {{3, 0}, {5, 1}, {-1, 1}, {0, -1}};
  for (const auto& c : cells) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.col << "," << c.row);
    TextGrid grid(3, 3);
    grid.SetCell(0, 1, "a");
    RecordingObserver view(grid);
    grid.SetObserver(&view);
    if constexpr (kGridChecks) {
      // The write runs in a child process, so its abort does not end the test program.
      EXPECT_DEATH(grid.SetCell(c.col, c.row, "x"), "outside a grid of 3 columns");
    } else {
      grid.SetCell(c.col, c.row, "x");
      EXPECT_TRUE(view.events.empty());
      // Tabs part the columns, and the listing ends with the last used row, so the empty third row
      // does not appear.
      EXPECT_EQ(GridLines(grid), "\t\t\na\t\t\n");
    }
  }
}

}  // namespace
}  // namespace veldar::testing
