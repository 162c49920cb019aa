// The iteration table window: its grid over the engine's table, its geometry, its buttons.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "forms/panel.h"
#include "tests/tables/fixture.h"

namespace veldar {
namespace {

using TableFormTest = ResultWindowsTest;

// The grid, the stop line under it and the panel as the window is created, and the two buttons
// centred 24 pixels apart.
void ExpectLayout(const TTableForm& t, QSize outer) {
  EXPECT_EQ(t.SG->geometry(), QRect(14, 14, outer.width() - 31, outer.height() - 59 - 22 - 58));
  EXPECT_EQ(t.Reason->geometry(), QRect(14, 14 + t.SG->height(), t.SG->width(), 22));
  EXPECT_EQ(t.Panel->geometry(), QRect(14, 14 + t.SG->height() + 22, t.SG->width(), 59));
  const int left = t.Panel->width() / 2 - (2 * 145 + 24) / 2;
  EXPECT_EQ(t.FormatAngka->geometry(), QRect(left, 12, 145, 37));
  EXPECT_EQ(t.Minimasi->geometry(), QRect(left + 145 + 24, 12, 145, 37));
}

TEST(TableForm, IsCreatedWithItsGridAndPanelInPlace) {
  Engine engine;
  TTableForm t(engine);
  t.show();
  EXPECT_EQ(t.windowTitle(), "Tabel Lelaran");
  EXPECT_EQ(t.FormatAngka->text(), "&Format Angka");
  EXPECT_EQ(t.Minimasi->text(), "&Minimasi");
  EXPECT_EQ(t.size(), QSize(410, 401));
  ExpectLayout(t, t.size());
  EXPECT_EQ(t.SG->geometry(), QRect(14, 14, 379, 262));
}

// A table window freed after a new one was made over the same grid (freed later, once the step
// that closed it has returned) leaves the new window following the grid.
TEST(TableForm, AWindowFreedLateLeavesItsSuccessorFollowingTheGrid) {
  Engine engine;
  auto old = std::make_unique<TTableForm>(engine);
  TTableForm successor(engine);
  old.reset();
  QSignalSpy changed(&successor.SG->Model(), &QAbstractItemModel::dataChanged);
  engine.Table.SG.SetCell(2, 3, "   1.50000");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].value<QModelIndex>(), successor.SG->Model().index(2, 1));
}

struct SizeCase {
  const char* what;
  QSize requested;
  QSize held;  // 0: MaxTableWidth
};

// FormResize holds the frame's outer size to 400 .. MaxTableWidth wide and at least 200 high.
TEST_F(TableFormTest, FormResizeHoldsTheOuterSizeToItsLimits) {
  Prepare(mtBagidua);
  tableFrame->showNormal();
  QCoreApplication::processEvents();
  const int widest = engine.Table.MaxTableWidth;
  ASSERT_EQ(widest, 9 * 102 + 32);
  const SizeCase cases[] = {
      {"too narrow", {399, 300}, {400, 300}},
      {"narrowest", {400, 300}, {400, 300}},
      {"too wide", {widest + 1, 300}, {widest, 300}},
      {"far too wide", {5000, 300}, {widest, 300}},
      {"too low", {500, 150}, {500, 200}},
      {"a size between", {777, 555}, {777, 555}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    tableFrame->resize(c.requested);
    QCoreApplication::processEvents();
    EXPECT_EQ(tableFrame->size(), c.held);
    ExpectLayout(*table, c.held);
  }
}

// A narrow number format makes MaxTableWidth smaller than 400; the window then stays 400 wide
// instead of being sent back and forth between the two limits.
TEST_F(TableFormTest, ALimitBelowFourHundredLeavesTheWindowFourHundredWide) {
  engine.Table.NumberWidth = 5;
  Prepare(mtNewtonRaphson);
  ASSERT_EQ(engine.Table.MaxTableWidth, 5 * 52 + 32);
  tableFrame->showNormal();
  QCoreApplication::processEvents();
  tableFrame->resize(500, 300);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(tableFrame->size(), QSize(400, 300));
}

TEST_F(TableFormTest, ColumnsAreTenTimesTheNumberWidthAndRowsTwentyHigh) {
  Prepare(mtSemua);
  GridView& sg = *table->SG;
  EXPECT_EQ(sg.model()->columnCount(), 12);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(sg.columnWidth(c), 100) << c;
  EXPECT_EQ(sg.FirstColumnWidth(), 100);
  EXPECT_EQ(sg.rowHeight(0), 20);
  EXPECT_EQ(sg.horizontalHeader()->height(), 20);
}

// A new width applies to the cells written from then on, the columns follow at the next
// preparation of the table.
TEST_F(TableFormTest, AWidthChangedDuringARunWidensLaterCellsAndTheColumnsAtTheNextRun) {
  Prepare(mtBagidua);
  Start();
  Step();
  engine.Table.NumberWidth = 12;
  Step();
  const GridModel& model = table->SG->Model();
  EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "   0.50000");
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "     2.25000");
  EXPECT_EQ(table->SG->columnWidth(0), 100);
  EXPECT_EQ(table->SG->FirstColumnWidth(), 100);

  engine.Pnl.Running = false;
  engine.PrepareRun();
  EXPECT_EQ(table->SG->columnWidth(0), 120);
  EXPECT_EQ(table->SG->columnWidth(7), 120);
  EXPECT_EQ(table->SG->FirstColumnWidth(), 120);
}

// Under a fixed iteration count the grid has N + 2 rows; a row written below them is dropped
// and not shown.
TEST_F(TableFormTest, ARowBeyondTheRowCountIsNotShown) {
  Prepare(mtBagidua, 5);
  const GridModel& model = table->SG->Model();
  ASSERT_EQ(model.rowCount(), 6);
  engine.PutBracketRow(5, 1, 2, 1.5, 1.5);   // grid row 6, the last
  engine.PutBracketRow(6, 1, 2, 1.5, 1.5);   // grid row 7, beyond
  engine.PutBracketRow(40, 1, 2, 1.5, 1.5);
  QCoreApplication::processEvents();
  EXPECT_EQ(model.rowCount(), 6);
  EXPECT_EQ(model.headerData(5, Qt::Vertical, Qt::DisplayRole).toString(), "      5");
  EXPECT_EQ(engine.Table.SG.LastUsedRow(), 6);
}

// A cell shows as much of a long text as its column holds: the text is cut at the column's
// edge, drawn exactly as the same text in a wider column, with no ellipsis.
TEST_F(TableFormTest, ALongTextIsCutAtTheColumnEdge) {
  Prepare(mtBagidua);
  tableFrame->showNormal();
  QCoreApplication::processEvents();
  engine.PutNumber(1, 1, 1234567.5);
  ASSERT_EQ(engine.Table.SG.Cell(1, 1), "1234567.50000");
  GridView& sg = *table->SG;
  const QRect cell = sg.visualRect(sg.model()->index(0, 0)).adjusted(0, 0, -1, -1);
  const QImage narrow = sg.viewport()->grab(cell).toImage();
  sg.setColumnWidth(0, 300);
  QCoreApplication::processEvents();
  const QImage wide = sg.viewport()->grab(cell).toImage();
  EXPECT_EQ(narrow, wide);
}

// The line under the grid says why the run stopped, the stopping method first in Semua; the
// next preparation empties it, and Berurutan, whose rows go to the comparison tables, leaves it.
TEST_F(TableFormTest, TheLineUnderTheGridSaysWhyTheRunStopped) {
  struct Case {
    TMetode method;
    std::int16_t n;
    const char* line;
  };
  const Case cases[] = {
      {mtBagidua, 6, "Berhenti: jumlah lelaran N = 6 tercapai"},
      {mtNewtonRaphson, 3, "Berhenti: jumlah lelaran N = 3 tercapai"},
      {mtSemua, 2, "Berhenti: Bagidua: jumlah lelaran N = 2 tercapai"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MethodText(c.method));
    Prepare(c.method, c.n);
    EXPECT_TRUE(table->Reason->text().isEmpty());
    Start();
    RunToEnd();
    EXPECT_EQ(table->Reason->text(), c.line);
    EXPECT_EQ(table->Reason->toolTip(), c.line);
  }
  Prepare(mtBerurutan, 2);
  Start();
  RunToEnd();
  EXPECT_TRUE(table->Reason->text().isEmpty());
}

TEST_F(TableFormTest, ToggleTableRestoresAndMinimises) {
  Prepare(mtBagidua);
  QCoreApplication::processEvents();
  ASSERT_TRUE(tableFrame->isMinimized()) << "PrepareTable minimises";
  table->ToggleTable();
  EXPECT_FALSE(tableFrame->isMinimized());
  EXPECT_EQ(area.activeSubWindow(), tableFrame);
  table->ToggleTable();
  EXPECT_TRUE(tableFrame->isMinimized());
}

TEST_F(TableFormTest, TheButtonsOpenTheOptionsAndMinimise) {
  int opened = 0;
  table->SetFormatAngka([&] { ++opened; });
  tableFrame->showNormal();
  QCoreApplication::processEvents();
  QTest::mouseClick(table->FormatAngka, Qt::LeftButton);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(tableFrame->isMinimized());
  QTest::mouseClick(table->Minimasi, Qt::LeftButton);
  EXPECT_TRUE(tableFrame->isMinimized());
  EXPECT_EQ(area.subWindowList().size(), 3) << "minimised, not freed";
}

// A row's cells reach the view together: one paint of the grid, however many cells.
TEST_F(TableFormTest, WritingARowPaintsTheViewAtMostOnce) {
  for (TMetode method : {mtBagidua, mtNewtonRaphson, mtSemua}) {
    SCOPED_TRACE(static_cast<int>(method));
    Prepare(method);
    tableFrame->showNormal();
    QCoreApplication::processEvents();
    PaintCounter cells(table->SG->viewport());
    Start();
    Step();
    QCoreApplication::processEvents();
    EXPECT_EQ(cells.count, 1);
    engine.Pnl.Running = false;
  }
}

}  // namespace
}  // namespace veldar
