// Taking a table away: the grid's context menu copies cells or the whole grid and saves it as
// CSV; the chart's saves or copies its picture. A save that fails keeps the file it would have
// replaced.
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "tests/support/failing_disk.h"
#include "tests/tables/fixture.h"

namespace veldar {
namespace {

class ExportTest : public ResultWindowsTest {
 public:
  ExportTest() {
    Prepare(mtBagidua, 3);
    Start();
    RunToEnd();
    main.boxes.clear();
    tableFrame->showNormal();
    QCoreApplication::processEvents();
  }

  // A save dialog that answers with the path and file type, and records what it was asked.
  SaveDialog Answer(QString path, int filter) {
    return [this, path, filter](QWidget*, const QString& title, const QStringList& filters,
                                const QString& suffix) -> std::optional<SaveChoice> {
      asked = {title, filters, suffix};
      return SaveChoice{path, filter};
    };
  }

  QString Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
  }

  struct Asked {
    QString title;
    QStringList filters;
    QString suffix;
  } asked;
  QTemporaryDir dir;
};

TEST_F(ExportTest, TheGridsContextMenu) {
  const QList<QAction*> actions = table->SG->actions();
  ASSERT_EQ(actions.size(), 5) << "and the print commands";
  EXPECT_EQ(actions[0]->text(), "Salin");
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(actions[1]->text(), "Salin Tabel");
  EXPECT_EQ(actions[2]->text(), "Simpan sebagai CSV...");
  EXPECT_TRUE(actions[1]->shortcut().isEmpty());
  EXPECT_TRUE(actions[2]->shortcut().isEmpty());
  EXPECT_EQ(table->SG->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// "Salin" takes the selected cells with the headings of their columns and the labels of their
// rows.
TEST_F(ExportTest, CopyTakesTheSelectionWithItsHeadingsAndRowLabels) {
  GridView& sg = *table->SG;
  const QAbstractItemModel& model = *sg.model();
  sg.selectionModel()->select(QItemSelection(model.index(1, 1), model.index(2, 2)),
                              QItemSelectionModel::Select);
  QApplication::clipboard()->clear();
  area.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  sg.setFocus();
  QTest::keyClick(&sg, Qt::Key_C, Qt::ControlModifier);
  const TextGrid& grid = engine.Table.SG;
  auto line = [&](int row) {
    return grid.Cell(0, row) + "\t" + grid.Cell(2, row) + "\t" + grid.Cell(3, row) + "\n";
  };
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), line(0) + line(2) + line(3));

  // A whole column: its rows below the last written one are left out.
  sg.selectionModel()->select(
      QItemSelection(model.index(0, 0), model.index(model.rowCount() - 1, 0)),
      QItemSelectionModel::ClearAndSelect);
  sg.CopyCells();
  EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 1 + 3);
}

TEST_F(ExportTest, SaveAsCsvWritesEitherFormat) {
  struct Case {
    int filter;
    const char* headings;
    const char* firstRow;
  } cases[] = {
      {0, "r,ar,cr,br,f(ar),f(cr),f(br),GMutlak,GRelatif",
       "0,0.50000,2.25000,4.00000,-3.75000,-2.43750,5.00000,3.50000,-"},
      {1, "r;ar;cr;br;f(ar);f(cr);f(br);GMutlak;GRelatif",
       "0;0,50000;2,25000;4,00000;-3,75000;-2,43750;5,00000;3,50000;-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const QString path = dir.filePath(QStringLiteral("tabel.csv"));
    table->SG->SetSaveDialog(Answer(path, c.filter));
    table->SG->SaveAsCsvAction()->trigger();
    EXPECT_EQ(asked.title, "Simpan Tabel");
    EXPECT_EQ(asked.filters,
              QStringList({"CSV (pemisah koma, titik desimal) (*.csv)",
                           "CSV Indonesia (pemisah titik koma, koma desimal) (*.csv)"}));
    EXPECT_EQ(asked.suffix, "csv");
    const QStringList lines = Read(path).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + 3 + 1) << "three rows, each line ended";
    EXPECT_EQ(lines[0], c.headings);
    EXPECT_EQ(lines[1], c.firstRow);
    EXPECT_TRUE(lines[4].isEmpty());
    EXPECT_TRUE(main.boxes.empty());
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"tabel.csv"}));
}

// A folder that cannot hold files: the box names the file and the system's reason, and no
// file is left behind.
TEST_F(ExportTest, ASaveThatFailsShowsTheBoxAndLeavesNoFile) {
  QFile plain(dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString path = dir.filePath(QStringLiteral("plain/tabel.csv"));
  table->SG->SetSaveDialog(Answer(path, 0));
  table->SG->SaveAsCsv();
  ASSERT_EQ(main.boxes.size(), 1u);
  EXPECT_EQ(main.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(main.boxes[0].text,
            "Tabel tidak dapat disimpan ke " + path.toStdString() + " : Not a directory");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"plain"}));
  EXPECT_EQ(plain.size(), 0);
}

// Every command of the table windows that writes a file the user chose, into `path`.
struct SavingCommand {
  const char* what;
  std::function<void(ExportTest&, const QString& path)> save;
  const char* box;  // the error box's text before the file's name
};

const SavingCommand kSavingCommands[] = {
    {"Simpan sebagai CSV...",
     [](ExportTest& t, const QString& path) {
       t.table->SG->SetSaveDialog(t.Answer(path, 1));
       t.table->SG->SaveAsCsvAction()->trigger();
     },
     "Tabel tidak dapat disimpan ke "},
    {"Simpan sebagai PDF...",
     [](ExportTest& t, const QString& path) {
       t.table->SG->SetSaveDialog(t.Answer(path, 0));
       t.table->SG->SaveAsPdfAction()->trigger();
     },
     "Tabel tidak dapat disimpan ke "},
    {"Cetak... to a PDF file",
     [](ExportTest& t, const QString& path) {
       t.table->SG->SetPrintDialog([path](QPrinter& printer, QWidget*) {
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(path);
         return true;
       });
       t.table->SG->PrintAction()->trigger();
     },
     "Tabel tidak dapat disimpan ke "},
    {"the chart's Simpan Gambar...",
     [](ExportTest& t, const QString& path) {
       t.chartFrame->showNormal();
       QCoreApplication::processEvents();
       t.chart->SetSaveDialog(t.Answer(path, 0));
       t.chart->ChartFX->actions()[0]->trigger();
     },
     "Gambar tidak dapat disimpan ke "},
};

const QByteArray kOldFile = "isi lama\n";

// A disk that takes the first bytes of a file and refuses the rest: the box gives the reason
// and the file of that name stays as it was, with nothing beside it.
TEST_F(ExportTest, ASaveTheDiskCutsShortShowsTheBoxAndKeepsTheOldFile) {
  for (const SavingCommand& c : kSavingCommands) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QStringLiteral("lama"));
    ASSERT_TRUE(testing::PutFile(path, kOldFile));
    main.boxes.clear();
    {
      const testing::FileSizeLimit limit(20);
      ASSERT_TRUE(limit.Set());
      c.save(*this, path);
    }
    ASSERT_EQ(main.boxes.size(), 1u);
    EXPECT_EQ(main.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(main.boxes[0].text, c.box + path.toStdString() + " : File too large");
    EXPECT_EQ(testing::FileBytes(path), kOldFile);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"lama"}));
  }
}

// The same on a real disk with no room left.
TEST_F(ExportTest, ASaveOntoAFullDiskShowsTheBoxAndKeepsTheOldFile) {
  const testing::SmallTmpfs disk;
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const QString path = disk.Path(QStringLiteral("lama"));
  ASSERT_TRUE(testing::PutFile(path, kOldFile));
  ASSERT_TRUE(disk.Fill());
  for (const SavingCommand& c : kSavingCommands) {
    SCOPED_TRACE(c.what);
    main.boxes.clear();
    c.save(*this, path);
    ASSERT_EQ(main.boxes.size(), 1u);
    EXPECT_EQ(main.boxes[0].text, c.box + path.toStdString() + " : No space left on device");
    EXPECT_EQ(testing::FileBytes(path), kOldFile);
    EXPECT_EQ(disk.Files(), QStringList({"isi", "lama"}));
  }
}

TEST_F(ExportTest, ACancelledDialogSavesNothing) {
  table->SG->SetSaveDialog(
      [](QWidget*, const QString&, const QStringList&, const QString&) { return std::nullopt; });
  table->SG->SaveAsCsv();
  EXPECT_TRUE(main.boxes.empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportTest, TheChartSavesAndCopiesItsPicture) {
  chartFrame->showNormal();
  QCoreApplication::processEvents();
  const QList<QAction*> actions = chart->ChartFX->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "Simpan Gambar...");
  EXPECT_EQ(actions[1]->text(), "Salin Gambar");

  const QString path = dir.filePath(QStringLiteral("galat.png"));
  chart->SetSaveDialog(Answer(path, 0));
  actions[0]->trigger();
  EXPECT_EQ(asked.title, "Simpan Gambar");
  EXPECT_EQ(asked.filters, QStringList({"Gambar PNG (*.png)"}));
  EXPECT_EQ(asked.suffix, "png");
  const QImage saved(path, "PNG");
  EXPECT_EQ(saved.size(), QSize(526, 347));
  EXPECT_TRUE(main.boxes.empty());

  actions[1]->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(526, 347));
}

}  // namespace
}  // namespace veldar
