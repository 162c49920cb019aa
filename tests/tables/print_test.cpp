// The tables on paper: "Cetak..." and "Simpan sebagai PDF..." put the window's table under the
// function and the method; the PDF is read back with poppler's pdfinfo and pdftotext.
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "forms/qtext.h"
#include "tests/tables/fixture.h"

namespace veldar {
namespace {

class PrintTest : public ResultWindowsTest {
 protected:
  // What a poppler tool prints for the file; fails the test when it does not succeed.
  static QString Poppler(const QString& tool, const QString& path) {
    QProcess process;
    // The closing "-" sends the text to standard output, where it is read below; without it
    // pdftotext writes a .txt file beside the PDF. "-layout" keeps cells of one row on one line.
    process.start(tool, tool == "pdftotext" ? QStringList{"-layout", path, "-"} : QStringList{path});
    // Also false when the tool could not be started, so a machine without poppler fails here.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_TRUE(process.waitForFinished(10000)) << tool.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  // "Simpan sebagai PDF..." of the grid into the temporary folder.
  QString SavedPdf(GridView& grid) {
    const QString path = dir.filePath(QStringLiteral("tabel.pdf"));
    // The path is captured by value, so the dialog does not depend on this function's local
    // variable.
    grid.SetSaveDialog([&, path](QWidget*, const QString& title, const QStringList& filters,
                                 const QString& suffix) -> std::optional<SaveChoice> {
      EXPECT_EQ(title, "Simpan PDF");
      EXPECT_EQ(filters, QStringList({"Dokumen PDF (*.pdf)"}));
      EXPECT_EQ(suffix, "pdf");
      return SaveChoice{path, 0};
    });
    // Drops boxes the run itself may have shown, so that the check below sees only those of the
    // save.
    main.boxes.clear();
    grid.SaveAsPdfAction()->trigger();
    EXPECT_TRUE(main.boxes.empty());
    return path;
  }

  QTemporaryDir dir;
};

TEST_F(PrintTest, TheGridsContextMenuEndsWithThePrintCommands) {
  const QList<QAction*> actions = table->SG->actions();
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[3]->text(), "Cetak...");
  EXPECT_EQ(actions[4]->text(), "Simpan sebagai PDF...");
  EXPECT_TRUE(actions[3]->shortcut().isEmpty());
  EXPECT_TRUE(actions[4]->shortcut().isEmpty());
}

TEST_F(PrintTest, APdfOfTheIterationTableShowsTheFunctionAndTheMethod) {
  Prepare(mtNewtonRaphson, 4);
  Start();
  RunToEnd();
  const QString path = SavedPdf(*table->SG);
  const QString info = Poppler("pdfinfo", path);
  // The newline in the pattern keeps "1" from matching a count such as 10.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  const QRegularExpressionMatch size =
      QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)").match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
  const QString text = Poppler("pdftotext", path);
  EXPECT_TRUE(text.contains("f(x) = x^2-2x-3")) << text.toStdString();
  EXPECT_TRUE(text.contains("Metode : Newton-Raphson"));
  // Cell takes the column first: the heading of column 3, then column 1 of row 4. The padding is
  // trimmed because the PDF's text need not repeat it.
  EXPECT_TRUE(text.contains(ToQString(engine.Table.SG.Cell(3, 0)).trimmed()));
  EXPECT_TRUE(text.contains(ToQString(engine.Table.SG.Cell(1, 4)).trimmed()));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"tabel.pdf"}));
}

// "Cetak..." prints in landscape to the printer the dialog chose, here a PDF file.
TEST_F(PrintTest, PrintGoesToThePrinterTheDialogChose) {
  Prepare(mtBagidua, 3);
  Start();
  RunToEnd();
  const QString path = dir.filePath(QStringLiteral("cetak.pdf"));
  // Starts as portrait, so landscape can only come from the printer handed to the dialog.
  QPageLayout::Orientation offered = QPageLayout::Portrait;
  table->SG->SetPrintDialog([&](QPrinter& printer, QWidget*) {
    offered = printer.pageLayout().orientation();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  });
  table->SG->PrintAction()->trigger();
  EXPECT_EQ(offered, QPageLayout::Landscape);
  EXPECT_TRUE(Poppler("pdftotext", path).contains("f(x) = x^2-2x-3    Metode : Bagidua"));

  table->SG->SetPrintDialog([](QPrinter&, QWidget*) { return false; });
  // The first print left this file; it must go, or the check below would find it even though
  // nothing was printed.
  QFile::remove(path);
  table->SG->Print();
  EXPECT_FALSE(QFile::exists(path)) << "a cancelled dialog prints nothing";
}

TEST_F(PrintTest, TheComparisonTablesPrintAllSixGridsWithTheirCaptions) {
  Prepare(mtBerurutan, 3);
  engine.Pnl.GChoice = 1;
  // GChoice is changed after Prepare has already prepared the run, so the run is prepared again
  // with it.
  engine.PrepareRun();
  Start();
  RunToEnd();
  // Saving from one grid, SGNR, is enough to bring all the comparison grids into the PDF.
  const QString text = Poppler("pdftotext", SavedPdf(*table6->SGNR));
  EXPECT_TRUE(text.contains("Metode : Berurutan"));
  EXPECT_TRUE(text.contains("g(x) = ")) << "Berurutan iterates a g(x) too";
  // Relies on the methods from mtBagidua to mtSecant having consecutive values.
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    const std::string caption(ComparisonTables::CaptionText(static_cast<TMetode>(m)));
    EXPECT_TRUE(text.contains(QString::fromStdString(caption))) << caption;
  }
  EXPECT_GE(text.count("GRelatif"), 6);
}

// A table longer than a page goes on on the next, under its heading row again.
TEST_F(PrintTest, ALongTableGoesOnUnderItsHeadingRow) {
  // Prepare passes on only a method and n, so a run with another stop rule fills its setup here.
  RunSetup run;
  run.stop = kbMutlak;
  run.e1 = 1e-300;
  FillRunObject(engine.Pnl, run);
  engine.PrepareRun();
  Start();
  RunToEnd();
  // Fixes the table's length first, since the two pages expected below depend on it.
  ASSERT_EQ(engine.Table.SG.LastUsedRow(), 49);
  const QString path = SavedPdf(*table->SG);
  EXPECT_TRUE(Poppler("pdfinfo", path).contains(QRegularExpression("Pages:\\s+2\\n")));
  // The heading occurs once on each of the two pages.
  EXPECT_EQ(Poppler("pdftotext", path).count("GRelatif"), 2);
}

// 13 columns in the widest number format fit an A4 page in landscape; a narrow table keeps
// the full size of the face.
TEST_F(PrintTest, ColumnsFitThePageWidthInLandscape) {
  const struct {
    TMetode method;
    std::uint8_t width, decimals;
    bool shrunk;
  } cases[] = {
      {mtSemua, 15, 10, true},
      {mtSemua, 10, 5, true},
      {mtBagidua, 10, 5, false},
      {mtNewtonRaphson, 15, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << MethodText(c.method) << " " << int(c.width));
    // The number format is set before the run that fills the table.
    engine.Table.NumberWidth = c.width;
    engine.Table.NumberDecimals = c.decimals;
    Prepare(c.method, 5);
    Start();
    RunToEnd();
    // The writer needs a device, but the layout only measures against its page, so a buffer in
    // memory will do.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    const PrintLayout layout = LayOutTable(table->SG->Printed(), writer);
    ASSERT_EQ(layout.columnLefts.size(), 1u);
    // One edge more than there are columns: 13 columns give 14, and the last is the right edge of
    // the table, compared with the page width next.
    EXPECT_EQ(layout.columnLefts[0].size(), engine.Table.SG.ColCount() + 1u);
    EXPECT_LE(layout.columnLefts[0].back(), writer.width());
    // A face below 10 points counts as shrunk.
    EXPECT_EQ(layout.cellFont.pointSizeF() < 10, c.shrunk) << layout.cellFont.pointSizeF();
  }
}

}  // namespace
}  // namespace veldar
