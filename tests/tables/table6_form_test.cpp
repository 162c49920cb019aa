// The comparison tables window: six captioned grids at their places, each scrolling in its box.
#include <QLabel>
#include <QScrollBar>

#include "tests/tables/fixture.h"

namespace veldar {
namespace {

using Table6FormTest = ResultWindowsTest;

// What one grid of the window must look like. The column count includes the row labels, whether
// they are a fixed column or an ordinary one.
struct GridCase {
  TMetode method;
  const char* caption;
  QPoint captionAt;
  QRect grid;
  bool fixedColumn;
  int firstWidth;
  int columns;
  const char* firstHeading;  // of the column after the row labels
};

TEST_F(Table6FormTest, SixCaptionedGridsAtTheirPlaces) {
  const GridCase cases[] = {
      {mtBagidua, "Metode Bagidua", {136, 8}, {24, 32, 360, 128}, true, 39, 9, "   ar"},
      {mtRegulaFalsi, "Metode Regula Falsi", {122, 176}, {24, 200, 360, 128}, true, 39, 9,
       "   ar"},
      {mtModRegulaFalsi, "Metode Regula Falsi yg Dimodifikasi", {58, 344}, {24, 368, 360, 128},
       true, 40, 9, "   ar"},
      {mtLelaranLangsung, "Metode Lelarang Langsung", {430, 8}, {412, 32, 260, 128}, false, 38, 5,
       "   xr"},
      {mtNewtonRaphson, "Metode Newton-Raphson", {442, 176}, {412, 200, 260, 128}, false, 39, 5,
       "   xr"},
      {mtSecant, "Metode Secant", {486, 344}, {412, 368, 260, 128}, false, 40, 5, "   xr"},
  };
  // The window is brought out of its minimised state and its events are handled first, so that the
  // geometry and scroll ranges below are those of a laid-out window.
  table6Frame->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(table6->windowTitle(), "Tabel Perbandingan");
  EXPECT_EQ(table6->size(), QSize(693, 515));
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(table6->Caption(c.method)->text(), c.caption);
    EXPECT_EQ(table6->Caption(c.method)->pos(), c.captionAt);
    const GridView& view = *table6->Grid(c.method);
    const QAbstractItemModel& model = *view.model();
    EXPECT_EQ(view.geometry(), c.grid);
    // The heading row is the model's header and no data row, so 51 grid rows give 50 model rows.
    EXPECT_EQ(model.rowCount(), 50) << "51 rows with the heading row";
    EXPECT_EQ(view.verticalHeader()->isHidden(), !c.fixedColumn);
    // A fixed column moves into the vertical header and drops out of the model: 9 columns become
    // 8. Without one the labels stay in model column 0 and all 5 columns count.
    EXPECT_EQ(model.columnCount(), c.fixedColumn ? c.columns - 1 : c.columns);
    const int firstCell = c.fixedColumn ? 0 : 1;
    // The heading of the row labels follows them: it is the corner text beside a fixed column, and
    // otherwise the heading of model column 0.
    EXPECT_EQ(c.fixedColumn ? view.Model().CornerText()
                            : model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              "  r");
    EXPECT_EQ(model.headerData(firstCell, Qt::Horizontal, Qt::DisplayRole).toString(),
              c.firstHeading);
    EXPECT_EQ(view.FirstColumnWidth(), c.firstWidth);
    EXPECT_EQ(view.columnWidth(firstCell), 100);
    EXPECT_EQ(view.rowHeight(0), 20);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0) << "the rows scroll in the box";
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "the columns scroll in the box";
  }
}

// Clearing the grids empties every data row and keeps the headings and the column widths.
TEST_F(Table6FormTest, ClearGridsEmptiesTheDataRowsAndMinimises) {
  Prepare(mtBerurutan, 2);
  Start();
  Step(3);
  // Checks that there is a row to clear. On grids that were still empty the checks below would
  // pass without ClearGrids doing anything.
  ASSERT_EQ(engine.Table6.Grids[mtBagidua].Cell(0, 1), " 0");
  table6Frame->showNormal();
  // Indexed by the method's enum value, so mtBagidua has to be 0 and the widths have to follow the
  // enum's order.
  const int firstWidths[] = {39, 39, 40, 38, 39, 40};
  engine.ClearGrids();
  QCoreApplication::processEvents();
  EXPECT_TRUE(table6Frame->isMinimized());
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    SCOPED_TRACE(m);
    const GridView& view = *table6->Grid(static_cast<TMetode>(m));
    // The first line break is also the last character, so the text is exactly one line.
    EXPECT_EQ(ShownText(view).find('\n'), ShownText(view).size() - 1) << "only the headings";
    EXPECT_EQ(view.FirstColumnWidth(), firstWidths[m]);
  }
}

}  // namespace
}  // namespace veldar
