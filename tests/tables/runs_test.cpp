// Whole runs shown in the windows: every view shows, headings and row labels included, what
// the batch line prints for the same options, and "Salin Tabel" takes exactly that away.
#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include <sstream>

#include "setup/batch.h"
#include "tests/tables/fixture.h"

namespace veldar {
namespace {

// One run to make twice, once in the windows and once by the batch line. The options are string
// literals, so the pointers stay valid for as long as GoogleTest keeps the parameters.
struct RunCase {
  const char* name;
  std::vector<const char*> options;  // after --tabel
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// RunBatch takes its arguments as main does, so the program name and "--tabel" go in front of the
// case's options. An exit code of 2 fails the test and prints what went to err; any other code
// passes.
std::string BatchTables(const RunCase& c) {
  std::vector<const char*> argv = {"veldar", "--tabel"};
  argv.insert(argv.end(), c.options.begin(), c.options.end());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_NE(RunBatch(static_cast<int>(argv.size()), argv.data(), out, err), 2) << err.str();
  return out.str();
}

class RunsTest : public ResultWindowsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunsTest, TheViewsShowWhatTheBatchLinePrints) {
  const RunCase& c = GetParam();
  std::ostringstream err;
  // The engine gets the same options that BatchTables passes later. The ASSERT ends the test here
  // if they are refused, as there would be no run to compare.
  ASSERT_EQ(PrepareTabelRun(engine, std::vector<std::string>(c.options.begin(), c.options.end()),
                            err, [this] { engine.RunWindowsCreated(); }),
            0)
      << err.str();
  Start();
  RunToEnd();
  QCoreApplication::processEvents();

  std::string shown;
  std::string copied;
  // Berurutan fills the six comparison grids instead of the single table. They are joined in enum
  // order as caption, table and one more line break, and this text has to equal the batch output
  // to the last character.
  if (engine.Pnl.Method == mtBerurutan) {
    for (int m = mtBagidua; m <= mtSecant; ++m) {
      GridView& view = *table6->Grid(static_cast<TMetode>(m));
      shown += table6->Caption(static_cast<TMetode>(m))->text().toStdString() + "\n" +
               ShownText(view) + "\n";
      view.CopyTable();
      copied += table6->Caption(static_cast<TMetode>(m))->text().toStdString() + "\n" +
                QApplication::clipboard()->text().toStdString() + "\n";
    }
  } else {
    shown = ShownText(*table->SG);
    table->SG->CopyTable();
    copied = QApplication::clipboard()->text().toStdString();
  }
  const std::string printed = BatchTables(c);
  EXPECT_EQ(shown, printed);
  EXPECT_EQ(copied, printed);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunsTest,
    ::testing::Values(RunCase{"Bagidua", {"--metode", "Bagidua", "--n", "8"}},
                      RunCase{"Secant", {"--metode", "Secant", "--x0", "4", "--x_1", "3.5"}},
                      RunCase{"Berurutan", {"--metode", "Berurutan", "--x0", "4", "--n", "5"}},
                      RunCase{"Semua", {"--metode", "Semua", "--x0", "4"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The end of the last method of a sequence shows the six filled tables together.
TEST_F(ResultWindowsTest, ABerurutanRunEndsWithTheComparisonTablesShown) {
  Prepare(mtBerurutan, 3);
  QCoreApplication::processEvents();
  EXPECT_TRUE(table6Frame->isMinimized()) << "the run starts with the tables minimised";
  Start();
  RunToEnd();
  QCoreApplication::processEvents();
  EXPECT_FALSE(table6Frame->isMinimized());
  // Cell takes the column first, then the row. With N = 3 the label of Secant's last iteration
  // stands in grid row 5.
  EXPECT_EQ(engine.Table6.Grids[mtSecant].Cell(0, 5), " 3");
}

}  // namespace
}  // namespace veldar
