// The commands in which the student works a run by hand: the worksheet of the prepared run,
// the step back, the start values dragged in the graph window, the exercise mode.
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/statuspanel.h"
#include "engine/practice.h"
#include "graph/graph_form.h"
#include "graph/practice_panel.h"
#include "setup/inputform.h"
#include "setup/worksheet.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tests/app/support.h"
#include "tests/support/shell_command.h"
#include "tests/support/widget_driving.h"
#include "tests/support/scratch_folder.h"

namespace veldar {
namespace {

using testing::ScratchFolder;

namespace fs = std::filesystem;
using testing::RunEventsUntil;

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

// --- Step back ---

// Everything the windows show of a run: the graph window's picture, labels and comment, every
// cell of the tables, the status line, the chart's bars, the convergence view, the commands.
struct Shown {
  QImage graph;
  std::vector<std::string> texts;
  std::vector<std::string> cells;
  std::vector<double> bars;
  QImage convergence;
  std::string commands;

  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << s.commands;
  for (const std::string& text : s.texts) *os << " | " << text;
}

Shown ShownBy(TMainForm& form) {
  QApplication::processEvents();
  Shown s;
  QStringList texts;
  TGraphForm* graph = form.Runs().Graph();
  s.graph = graph->Buffer().copy();
  for (std::uint8_t slot : {1, 2, 3, 5}) {
    const QLabel* label = graph->CaptionLabel(slot);
    // Where a hidden label lies does not show.
    texts << label->text() << QString::number(label->isVisible());
    if (label->isVisible()) texts << QString::number(label->x()) << QString::number(label->y());
  }
  texts << graph->Note()->text() << QString::number(graph->Note()->isVisible())
        << graph->CommentPanel()->text() << graph->windowTitle();
  for (const QLabel* label : form.Panel1->L) texts << label->text();
  texts << form.Panel1->LKState->text() << form.LMetode->text() << form.Hentikan1->text();
  const Engine& engine = form.engine();
  auto cells = [&s](const TextGrid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) s.cells.push_back(grid.Cell(c, r));
  };
  cells(engine.Table.SG);
  for (const TextGrid& grid : engine.Table6.Grids) cells(grid);
  for (int series : {0, 1})
    for (int i = 0; i < form.Runs().Chart()->Series(series)->count(); ++i)
      s.bars.push_back(form.Runs().Chart()->Series(series)->at(i));
  TConvergenceForm* convergence = form.Runs().Convergence();
  s.convergence = convergence->Picture(1);
  for (int r = 0; r < convergence->Summary->rowCount(); ++r)
    for (int c = 0; c < convergence->Summary->columnCount(); ++c)
      if (const QTableWidgetItem* item = convergence->Summary->item(r, c)) texts << item->text();
  for (const QString& text : texts) s.texts.push_back(text.toStdString());
  s.commands = testing::Commands(form) + (form.Mundur1->isEnabled() ? 'E' : 'D') +
               (form.sbMundur->isEnabled() ? 'E' : 'D');
  return s;
}

struct ModeCase {
  const char* name;
  TMetode method;
  std::int16_t n;
  std::uint32_t steps;  // taken before stepping back
};

class StepBackTest : public testing::RunInMainWindowTest,
                     public ::testing::WithParamInterface<ModeCase> {
 protected:
  // The run of the case prepared as Reset prepares it.
  void Prepare() {
    Engine& engine = form.engine();
    engine.Pnl.Method = GetParam().method;
    engine.Pnl.GChoice = 1;
    engine.Pnl.N = GetParam().n;
    engine.Pnl.X0 = 2;  // not the root 3 itself
    engine.Pnl.XMinus1 = 1;
    form.CreateRunWindows();
    engine.PrepareRun();
    engine.Chart.ChartDelay = 0;
    form.Reset1Click();
  }
  void Steps(std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      form.Langkah1Click();
      RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
    }
  }
  void Back() {
    ASSERT_TRUE(form.Mundur1->isEnabled());
    form.Mundur1Click();
    RunEventsUntil([&] { return !form.InStep(); });
  }
};

// r steps and one back show what r - 1 steps show, and so on back to the prepared run.
TEST_P(StepBackTest, RStepsThenBackShowWhatRMinusOneStepsShow) {
  const std::uint32_t r = GetParam().steps;
  Prepare();
  std::vector<Shown> after{ShownBy(form)};
  for (std::uint32_t k = 1; k < r; ++k) {
    Steps(1);
    after.push_back(ShownBy(form));
  }
  Steps(1);
  const std::size_t boxes = this->boxes.boxes.size();
  for (std::uint32_t k = r; k-- > 0;) {
    SCOPED_TRACE("back to " + std::to_string(k) + " steps");
    Back();
    EXPECT_EQ(form.engine().StepsTaken, k);
    EXPECT_FALSE(form.engine().Pnl.Running);
    const Shown back = ShownBy(form);
    EXPECT_TRUE(back.graph == after[k].graph) << "the graph window's picture";
    EXPECT_EQ(back.texts, after[k].texts);
    EXPECT_EQ(back.cells, after[k].cells);
    EXPECT_EQ(back.bars, after[k].bars);
    EXPECT_TRUE(back.convergence == after[k].convergence) << "the convergence view";
    EXPECT_EQ(back.commands, after[k].commands);
  }
  EXPECT_EQ(this->boxes.boxes.size(), boxes) << "no box while stepping back";
  EXPECT_FALSE(form.Mundur1->isEnabled()) << "back at the prepared run";
  EXPECT_FALSE(form.sbMundur->isEnabled());
  // And forward again as before.
  Steps(r);
  Back();
  EXPECT_EQ(ShownBy(form), after[r - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, StepBackTest,
    ::testing::Values(ModeCase{"Bagidua", mtBagidua, 6, 3},
                      ModeCase{"RegulaFalsi", mtRegulaFalsi, 6, 3},
                      ModeCase{"ModifikasiRegulaFalsi", mtModRegulaFalsi, 6, 3},
                      ModeCase{"LelaranLangsung", mtLelaranLangsung, 6, 4},
                      ModeCase{"NewtonRaphson", mtNewtonRaphson, 6, 3},
                      ModeCase{"Secant", mtSecant, 6, 3},
                      // Bagidua's second step hands over to Regula Falsi.
                      ModeCase{"Berurutan", mtBerurutan, 2, 4},
                      ModeCase{"Semua", mtSemua, 4, 3}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class StepBackAfterAPauseTest : public testing::RunInMainWindowTest {
 protected:
  // Bisection with N = 2: the first step, then the second paused inside its first animation
  // (its stop test answers go on, so the run goes on past N).
  void FirstStepsWithAPause() {
    form.engine().Pnl.N = 2;
    form.engine().PrepareRun();
    form.Reset1Click();
    form.Langkah1Click();
    RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
    bool paused = false;
    graph()->SetFrameHook([&] {
      if (paused) return;
      paused = true;
      form.Hentikan1Click();
    });
    form.sbMulaiClick();  // resumes
    RunEventsUntil([&] { return paused && !form.InStep(); });
    graph()->SetFrameHook(nullptr);
    ASSERT_TRUE(paused);
    ASSERT_EQ(form.engine().StepsTaken, 2u);
    ASSERT_EQ(form.Hentikan1->text(), QStringLiteral("La&njutkan")) << "paused, not finished";
  }
};

// The step that a pause stopped is replayed stopped at the same animation: the run stands
// after it as it stood then, ready to go on, not finished by that step's stop test.
TEST_F(StepBackAfterAPauseTest, TheStepIsReplayedStoppedWhereThePauseStoppedIt) {
  FirstStepsWithAPause();
  const Shown paused = ShownBy(form);
  form.Langkah1Click();  // the third step ends the run
  RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  ASSERT_EQ(form.engine().StepsTaken, 3u);
  ASSERT_FALSE(form.Langkah1->isEnabled()) << "finished";
  form.Mundur1Click();
  EXPECT_EQ(ShownBy(form), paused);
  EXPECT_TRUE(form.Langkah1->isEnabled());
}

// --- Dragging the start values ---

class DragTest : public testing::RunInMainWindowTest {
 protected:
  QPoint At(double x) {
    return QPoint(graph()->ScreenX(x), graph()->ScreenY(0)) * graph()->Zoom();
  }
  // Takes the handle at `from`, moves it over `through` and lets it go at the last of them.
  void Drag(double from, std::initializer_list<double> through) {
    QTest::mousePress(graph(), Qt::LeftButton, {}, At(from));
    for (double x : through) QTest::mouseMove(graph(), At(x));
    QTest::mouseRelease(graph(), Qt::LeftButton, {}, At(*std::prev(through.end())));
  }
  std::vector<double> Handles() {
    std::vector<double> xs;
    for (const TGraphForm::StartHandle& h : graph()->StartHandles()) xs.push_back(h.x);
    return xs;
  }
  QString TableCell(int col, int row) {
    return QString::fromStdString(form.engine().Table.SG.Cell(col, row)).trimmed();
  }
};

// Before the first step only, each start value of the method is a handle on the x axis.
TEST_F(DragTest, TheStartValuesAreHandlesBeforeTheFirstStep) {
  struct Case {
    TMetode method;
    std::vector<double> handles;
  };
  const Case cases[] = {
      {mtBagidua, {0.5, 4}},         {mtModRegulaFalsi, {0.5, 4}}, {mtNewtonRaphson, {3}},
      {mtLelaranLangsung, {3}},      {mtSecant, {2.5, 3}},         {mtBerurutan, {0.5, 4}},
      {mtSemua, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MethodText(c.method));
    form.engine().Pnl.Method = c.method;
    form.engine().Pnl.GChoice = 1;
    form.CreateRunWindows();
    form.engine().PrepareRun();
    EXPECT_EQ(Handles(), c.handles);
  }
  form.engine().Pnl.Method = mtBagidua;
  form.CreateRunWindows();
  form.engine().PrepareRun();
  form.Langkah1Click();
  RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  EXPECT_TRUE(Handles().empty()) << "after a step";
  form.Mundur1Click();
  EXPECT_EQ(Handles(), (std::vector<double>{0.5, 4})) << "back at the prepared run";
}

// Dragged across the ground, a0 prepares the run anew at every place the dialog takes: the
// status line, the table's first row and the dialog follow; no box.
TEST_F(DragTest, ADraggedStartValuePreparesTheRunAgain) {
  Drag(0.5, {1.2, 1.6, 2.0});
  Engine& engine = form.engine();
  EXPECT_EQ(engine.Pnl.A0, 2.0);
  EXPECT_EQ(engine.Pnl.B0, 4.0);
  EXPECT_EQ(Handles(), (std::vector<double>{2, 4}));
  EXPECT_EQ(form.Panel1->L[0]->text(), QStringLiteral("a0=   2.00000"));
  EXPECT_EQ(form.Panel1->L[3]->text(), QStringLiteral("f(a0)=  -3.00000"));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(form.Mulai1->isEnabled()) << "prepared";
  EXPECT_EQ(form.Panel1->LKState->text(), QString());
  testing::WhileModal(
      [](QWidget& dialog) {
        EXPECT_EQ(testing::Control<QLineEdit>(dialog, "Ea0")->text().trimmed(),
                  QStringLiteral("2.0000000"));
        EXPECT_EQ(testing::Control<QLineEdit>(dialog, "Eb0")->text().trimmed(),
                  QStringLiteral("4.0000000"));
        static_cast<QDialog&>(dialog).reject();
      },
      [&] { form.parameterClick(); });
  // The run starts from the dragged interval.
  form.Langkah1Click();
  RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  EXPECT_EQ(TableCell(2, 1), QStringLiteral("3.00000")) << "c0 = (2 + 4) / 2";
}

// A point method's table holds its start row before the first step: it follows the drag.
TEST_F(DragTest, TheTablesFirstRowFollows) {
  form.engine().Pnl.Method = mtNewtonRaphson;
  form.CreateRunWindows();
  form.engine().PrepareRun();
  Drag(3, {4.0, 4.5});
  EXPECT_EQ(form.engine().Pnl.X0, 4.5);
  EXPECT_EQ(TableCell(1, 1), QStringLiteral("4.50000"));
  EXPECT_EQ(TableCell(2, 1), QStringLiteral("8.25000")) << "f(4.5)";
  EXPECT_EQ(form.Panel1->L[0]->text(), QStringLiteral("x0=   4.50000"));
}

// Past the root the interval holds none: the value is refused, the handle snaps back, the run
// stays as it was prepared, and the refusal stands in the status bar instead of a box.
TEST_F(DragTest, ARefusedValueSnapsBackWithItsMessageInTheStatusBar) {
  Drag(0.5, {2.0, 3.5});
  const Engine& engine = form.engine();
  EXPECT_EQ(engine.Pnl.A0, 2.0) << "the last place the dialog took";
  EXPECT_EQ(Handles(), (std::vector<double>{2, 4}));
  EXPECT_EQ(form.Panel1->LKState->text(),
            QStringLiteral("Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"));
  EXPECT_GT(form.Panel1->LKState->x(), form.Panel1->L[5]->geometry().right())
      << "the message begins after f(b0)";
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(form.Mulai1->isEnabled()) << "still prepared";
  EXPECT_EQ(form.Panel1->L[0]->text(), QStringLiteral("a0=   2.00000"));
  form.Langkah1Click();
  EXPECT_EQ(form.Panel1->LKState->text(), QString()) << "the message goes when the run begins";
  RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
}

// b0 dragged left past a0 and the other root: the dialog exchanges the ends with its warning,
// which stands in the status bar, and the dragged handle is a0 from then on.
TEST_F(DragTest, EndsThatPassEachOtherAreExchangedAndTheDragGoesOnWithTheOtherEnd) {
  form.engine().Pnl.A0 = 0;
  form.engine().PrepareRun();
  const Engine& engine = form.engine();
  QTest::mousePress(graph(), Qt::LeftButton, {}, At(4));
  QTest::mouseMove(graph(), At(-2));
  EXPECT_EQ(engine.Pnl.A0, -2);
  EXPECT_EQ(engine.Pnl.B0, 0);
  EXPECT_EQ(form.Panel1->LKState->text(), QStringLiteral("Nilai a0 dan b0 ditukar !"));
  QTest::mouseMove(graph(), At(-2.5));
  QTest::mouseRelease(graph(), Qt::LeftButton, {}, At(-2.5));
  EXPECT_EQ(engine.Pnl.A0, -2.5) << "the drag moves a0 now";
  EXPECT_EQ(engine.Pnl.B0, 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

// --- The exercise mode ---

// The student at the keyboard: each time the panel asks, the next answer of the list is typed
// (a number and Enter) or chosen (the half, with the arrow keys and Enter), and what the panel
// says then is kept. An answer of "?" is the right one, as the next step computes it.
class PracticeTest : public testing::RunInMainWindowTest {
 protected:
  struct Said {
    std::string prompt;
    std::string feedback;
  };

  PracticeTest() {
    form.Latihan1->trigger();  // on
    student.setInterval(1);
    QObject::connect(&student, &QTimer::timeout, [this] { Answer(); });
    student.start();
  }

  PracticePanel& panel() { return graph()->Practice(); }
  bool AsksValue() { return !panel().isHidden() && !panel().Answer->isHidden(); }
  bool AsksHalf() { return !panel().isHidden() && !panel().Left->isHidden(); }

  void Answer() {
    if (answers.empty() || (!AsksValue() && !AsksHalf())) return;
    const std::string next = answers.front();
    const bool half = next == "[a, c]" || next == "[c, b]" || next == "?half";
    if (half != AsksHalf()) return;
    answers.erase(answers.begin());
    Said said{panel().Prompt->text().toStdString(), {}};
    if (half) {
      bool left = next == "[a, c]";
      if (next == "?half") left = NextPracticeQuestion(form.engine())->keepsLeft;
      QWidget* focused = QApplication::focusWidget();
      EXPECT_TRUE(focused == panel().Left || focused == panel().Right) << "a half has the focus";
      if (focused) QTest::keyClick(focused, left ? Qt::Key_Left : Qt::Key_Right);
      if (QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      QString typed = QString::fromStdString(next);
      if (next == "?") typed = QString::number(NextPracticeQuestion(form.engine())->value, 'f', 6);
      EXPECT_EQ(QApplication::focusWidget(), panel().Answer) << "the field has the focus";
      QTest::keyClicks(panel().Answer, typed);
      QTest::keyClick(panel().Answer, Qt::Key_Return);
    }
    said.feedback = panel().Feedback->text().toStdString();
    log.push_back(said);
  }

  void Step() {
    form.Langkah1Click();
    RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  }
  QString TableCell(int col, int row) {
    return QString::fromStdString(form.engine().Table.SG.Cell(col, row)).trimmed();
  }

  QTimer student;
  std::vector<std::string> answers;
  std::vector<Said> log;
};

// Bisection of x^2 - 2x - 3 on [0.5, 4]: c0 = 2.25 with f(c0) < 0 keeps [c, b]. The answer is
// right within half a unit of the table's fifth decimal, with a point or a comma.
TEST_F(PracticeTest, ARightAnswerIsTakenWithinHalfAUnitOfTheLastDecimal) {
  struct Case {
    const char* typed;
    bool right;
  };
  const Case cases[] = {{"2.25", true},     {"2,25", true},     {"2.250004", true},
                        {"2.249996", true}, {"2.25001", false}, {"2.24999", false},
                        {"abc", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form.Reset1Click();
    log.clear();
    answers = {c.typed};
    // The wrong ones are followed by the right answer, so that the step goes on.
    if (!c.right) answers.push_back("2.25");
    answers.push_back("[c, b]");
    Step();
    ASSERT_EQ(log.size(), c.right ? 2u : 3u);
    EXPECT_EQ(log[0].prompt, "c0 = ");
    if (c.right) {
      EXPECT_EQ(log[0].feedback, "Benar");
    } else {
      EXPECT_EQ(log[0].feedback, std::string(c.typed) == "abc" ? "Tulislah sebuah bilangan"
                                                               : "Belum tepat, coba lagi");
    }
    EXPECT_EQ(log.back().prompt, "Setengah selang yang dipilih:");
    EXPECT_EQ(log.back().feedback, "Benar");
    EXPECT_EQ(form.engine().StepsTaken, 1u);
    EXPECT_EQ(TableCell(2, 1), QStringLiteral("2.25000"));
  }
}

// Two wrong tries bring the hint with the formula and this step's numbers, the third the
// answer; then the step runs as it would have. The same for the half.
TEST_F(PracticeTest, AHintAfterTwoWrongTriesTheAnswerAfterThree) {
  answers = {"2", "3", "4", "[a, c]", "[a, c]", "[a, c]"};
  Step();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0].feedback, "Belum tepat, coba lagi");
  EXPECT_EQ(log[1].feedback,
            "Belum tepat, coba lagi\nPetunjuk: c0 = (a0 + b0) / 2 = (0.50000 + 4.00000) / 2");
  EXPECT_EQ(log[2].feedback, "Jawaban: c0 = 2.25000");
  EXPECT_EQ(log[3].feedback, "Belum tepat, coba lagi");
  EXPECT_EQ(log[4].feedback,
            "Belum tepat, coba lagi\nPetunjuk: f(a0) = -3.75000, f(c0) = -2.43750, f(b0) = "
            "5.00000: akar ada di setengah selang yang ujung-ujungnya berlainan tanda");
  EXPECT_EQ(log[5].feedback, "Jawaban: [c, b]");
  EXPECT_EQ(form.engine().StepsTaken, 1u);
  EXPECT_EQ(TableCell(2, 1), QStringLiteral("2.25000"));
  EXPECT_EQ(form.engine().Bracket[mtBagidua].A, 2.25) << "the step kept [c, b]";
  EXPECT_TRUE(boxes.boxes.empty());
}

// A point method asks for the new point alone, named by the step: x1 of Newton-Raphson.
TEST_F(PracticeTest, APointMethodAsksForTheNewPointAlone) {
  form.engine().Pnl.Method = mtNewtonRaphson;
  form.CreateRunWindows();
  form.engine().PrepareRun();
  answers = {"?", "?"};
  Step();
  Step();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].prompt, "x1 = ");
  EXPECT_EQ(log[1].prompt, "x2 = ");
  EXPECT_EQ(log[1].feedback, "Benar");
  EXPECT_EQ(form.engine().StepsTaken, 2u);
}

// At the end of the run the score of the first tries, by kind of question; a step taken back
// takes its answers away and asks again.
TEST_F(PracticeTest, TheScoreAtTheEndCountsFirstTriesByKind) {
  form.engine().Pnl.N = 3;
  form.engine().PrepareRun();
  form.Reset1Click();
  answers = {"1", "?", "?half", "?", "?half"};
  Step();
  Step();
  ASSERT_EQ(form.engine().StepsTaken, 2u);
  form.Mundur1Click();  // the second step's answers go
  answers = {"?", "[c, b]", "?half", "?", "?half"};  // c1 = 3.125 keeps [a, c]
  form.Mulai1Click();
  RunEventsUntil([&] { return !form.engine().Pnl.Running && !form.InStep(); });
  ASSERT_EQ(form.engine().StepsTaken, 3u);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(panel().isHidden());
  EXPECT_EQ(panel().Feedback->text(),
            QStringLiteral("Skor Latihan\nNilai baru: 2 dari 3 benar\nSetengah selang: 2 dari 3 benar"));
  // A new run begins without a score.
  form.Reset1Click();
  EXPECT_TRUE(panel().isHidden());
}

// Turned off while it asks, the exercise mode lets the step go on; Semua asks nothing.
TEST_F(PracticeTest, OffWhileAskingTheStepGoesOnAndSemuaAsksNothing) {
  answers.clear();
  bool turnedOff = false;
  QTimer off;
  off.setInterval(1);
  QObject::connect(&off, &QTimer::timeout, [&] {
    if (!AsksValue() || turnedOff) return;
    turnedOff = true;
    form.Latihan1->trigger();
  });
  off.start();
  Step();
  EXPECT_TRUE(turnedOff);
  EXPECT_EQ(form.engine().StepsTaken, 1u);
  EXPECT_TRUE(panel().isHidden());

  form.Latihan1->trigger();
  form.engine().Pnl.Method = mtSemua;
  form.CreateRunWindows();
  form.engine().PrepareRun();
  Step();
  EXPECT_EQ(form.engine().StepsTaken, 1u);
  EXPECT_TRUE(panel().isHidden());
}

// In the projector view the panel's words and place are the view's factor times larger, and
// it stays inside the picture.
TEST_F(PracticeTest, ThePanelGrowsWithTheProjectorView) {
  OnAScreenOf({2560, 1600});
  answers = {"?", "?half"};
  Step();
  const int normal = panel().Answer->font().pixelSize() > 0 ? panel().Answer->font().pixelSize()
                                                             : panel().Answer->font().pointSize();
  const QPoint place = panel().pos();
  form.TampilanProyektor->trigger();
  ASSERT_GT(graph()->Zoom(), 1.0);
  answers = {"?", "?half"};
  Step();
  ASSERT_EQ(log.size(), 4u);
  const int zoomed = panel().Answer->font().pixelSize() > 0 ? panel().Answer->font().pixelSize()
                                                             : panel().Answer->font().pointSize();
  EXPECT_EQ(zoomed, qRound(normal * graph()->Zoom()));
  EXPECT_EQ(panel().pos(), place * graph()->Zoom());
  EXPECT_TRUE(graph()->rect().contains(panel().geometry()));
  form.TampilanProyektor->trigger();
}

}  // namespace
}  // namespace veldar
