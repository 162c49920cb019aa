// The commands in which the student works a run by hand: the worksheet of the prepared run.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "setup/worksheet.h"
#include "tests/app/support.h"
#include "tests/support/shell_command.h"

namespace veldar {
namespace {

namespace fs = std::filesystem;
using testing::RunEventsUntil;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "veldar_learning_XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

std::string PdfText(const std::string& pdf) {
  return veldar::testing::RunCommand("pdftotext -raw '" + pdf + "' -").out;
}

class WorksheetCommandTest : public testing::RunInMainWindowTest {
 protected:
  // The save dialog answers with `path` (nothing: cancelled) and counts its openings.
  void SaveTo(std::optional<std::string> path) {
    form.SetSaveDialog([this, path](QWidget*, const QString&, const QStringList& filters,
                                    const QString& suffix) -> std::optional<SaveChoice> {
      ++asked;
      EXPECT_EQ(suffix, QStringLiteral("pdf"));
      EXPECT_EQ(filters, QStringList{QStringLiteral("Dokumen PDF (*.pdf)")});
      if (!path) return std::nullopt;
      return SaveChoice{QString::fromStdString(*path), 0};
    });
  }

  void RunToItsEnd() {
    form.Mulai1Click();
    RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  }

  ScratchFolder folder;
  int asked = 0;
};

TEST_F(WorksheetCommandTest, IsThereForAPreparedRunThatStandsStill) {
  QAction* command = form.LembarKerja1;
  EXPECT_EQ(command->text(), QStringLiteral("&Cetak Lembar Kerja..."));
  EXPECT_EQ(form.EksekusiMetode1->actions().back(), command);
  EXPECT_TRUE(command->isEnabled()) << "prepared";
  form.Mulai1Click();
  EXPECT_FALSE(command->isEnabled()) << "running";
  form.Hentikan1Click();
  EXPECT_TRUE(command->isEnabled()) << "paused";
  form.SetUiAborted();
  EXPECT_FALSE(command->isEnabled()) << "aborted";
  form.engine().Pnl.Running = false;
  RunEventsUntil([&] { return !form.InStep(); });
  form.TutupJendelaClick();
  EXPECT_FALSE(command->isEnabled()) << "no run windows";
}

// Made after the run was worked to its end, the worksheet is the one of the run as it was
// prepared: the verdict "divergent" of a direct iteration cut its run object's stop condition
// to four iterations, but the exercise asks for the six the student was given.
TEST_F(WorksheetCommandTest, SavesTheWorksheetOfTheRunAsItWasPrepared) {
  Engine& engine = form.engine();
  engine.Pnl.Method = mtLelaranLangsung;
  engine.Pnl.GChoice = 3;
  engine.Pnl.X0 = 2.5;
  engine.PrepareRun();
  const TPNL prepared = engine.Pnl;
  RunToItsEnd();
  ASSERT_EQ(engine.Pnl.N, 4) << "the verdict changed the run object";

  const std::string pdf = folder.File("lembar.pdf");
  SaveTo(pdf);
  boxes.boxes.clear();
  form.LembarKerja1->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(boxes.boxes.empty());
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Kondisi berhenti : jumlah lelaran N = 6"), std::string::npos) << text;

  std::string expected;
  ASSERT_FALSE(WorksheetPdf({RecordRun(prepared)}, expected));
  const std::string batch = folder.File("batch.pdf");
  std::ofstream(batch, std::ios::binary) << expected;
  EXPECT_EQ(text, PdfText(batch));
}

TEST_F(WorksheetCommandTest, ACancelledDialogSavesNothingAFailedSaveSaysWhy) {
  SaveTo(std::nullopt);
  form.LembarKerja1->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(boxes.boxes.empty());

  const std::string pdf = folder.File("no/folder/lembar.pdf");
  SaveTo(pdf);
  form.LembarKerja1->trigger();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(boxes.boxes[0].text.startsWith(
      QStringLiteral("Lembar kerja tidak dapat disimpan ke ") + QString::fromStdString(pdf) + " : "))
      << boxes.boxes[0].text.toStdString();
  EXPECT_FALSE(fs::exists(pdf));
}

// The worksheet uses the table's number format of the window.
TEST_F(WorksheetCommandTest, NumbersHaveTheTablesDecimals) {
  form.engine().Table.NumberDecimals = 3;
  const std::string pdf = folder.File("lembar.pdf");
  SaveTo(pdf);
  form.LembarKerja1->trigger();
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("0 0.500 2.250 4.000 -3.750 -2.438 5.000 3.500 -"), std::string::npos) << text;
  EXPECT_NE(text.find("dengan 3 angka di belakang"), std::string::npos);
}

}  // namespace
}  // namespace veldar
