// The main window driven as a user drives it: its menu, tool bar and status bar, the command
// states of a run, the scale boxes, the step driver's deferred commands and exit.
#include "app/mainform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/aboutbox.h"
#include "app/program.h"
#include "app/runwindows.h"
#include "app/statuspanel.h"
#include "graph/graph_form.h"
#include "app/stepdriver.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "tests/app/support.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

using testing::FakeGraph;
using testing::Commands;
using testing::RecordingBoxes;
using testing::Type;

// Each test gets its own form, so states, scales and captions set in one test do not reach the
// next. The box recorder is declared before the form because the form holds a pointer to it.
// Members are destroyed in reverse order, so the recorder outlives the form.
class MainFormTest : public ::testing::Test {
 protected:
  RecordingBoxes boxes;
  TMainForm form{&boxes};
};

// --- Layout ---

struct MenuRow {
  // A pointer to member lets the table be written without a form. Each row is bound to the
  // fixture's form in the loop with form.*row.action.
  QAction* TMainForm::*action;
  const char* caption;
  const char* shortcut;
  bool enabled;
};

// The rows enabled here are the commands that need no prepared run. The rest start disabled, and
// the command state tests further down follow when they open up.
TEST_F(MainFormTest, MenuItemsHaveTheirCaptionsShortcutsAndStartStates) {
  const MenuRow rows[] = {
      {&TMainForm::Apresiasi1, "&Apresiasi ", "Ctrl+A", true},
      {&TMainForm::Presentasi1, "&Presentasi", "Ctrl+P", true},
      {&TMainForm::Referensi1, "&Daftar Acuan", "", true},
      {&TMainForm::parameter, "&Parameter...", "F3", true},
      {&TMainForm::Mulai1, "M&ulai", "F9", false},
      {&TMainForm::Hentikan1, "He&ntikan", "Ctrl+S", false},
      {&TMainForm::Langkah1, "Satu Lan&gkah", "F8", false},
      {&TMainForm::Mundur1, "&Mundur Satu Langkah", "Shift+F8", false},
      {&TMainForm::Reset1, "&Reset", "Ctrl+R", false},
      {&TMainForm::Jendela1, "Tabel &Lelaran", "Ctrl+L", false},
      {&TMainForm::TutupJendela, "&Tutup Semua Jendela", "", false},
      {&TMainForm::TampilanProyektor, "Tampilan Pro&yektor", "", true},
      {&TMainForm::Latihan1, "&Latihan", "", true},
      {&TMainForm::Pilihan, "P&ilihan...", "Ctrl+O", false},
      {&TMainForm::GrafikKonvergensi, "Grafik &Konvergensi", "Ctrl+K", false},
      {&TMainForm::LembarKerja1, "&Cetak Lembar Kerja...", "", false},
      {&TMainForm::Bantuan1, "&Bantuan", "F1", true},
      {&TMainForm::Sesuaikan1, "&Sesuaikan Tampilan", "", false},
      {&TMainForm::Tentang1, "&Tentang", "", true},
      {&TMainForm::Kembalikan1, "&Kembalikan Pengaturan Awal", "", true},
      {&TMainForm::Keluar1, "Keluar", "Alt+F4", true},
  };
  for (const MenuRow& row : rows) {
    const QAction* a = form.*row.action;
    SCOPED_TRACE(row.caption);
    // The text is compared exactly, so the ampersand marking the accelerator and the trailing
    // space of "&Apresiasi " both count.
    EXPECT_EQ(a->text(), QString::fromLatin1(row.caption));
    // PortableText spells key names the same on every platform and in every locale. An action
    // without a shortcut gives an empty string, which is how the table writes "none".
    EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(row.shortcut));
    EXPECT_EQ(a->isEnabled(), row.enabled);
  }
}

// Captions of a menu's entries in order, "-" for a separator.
QStringList Entries(const QWidget* menu) {
  QStringList out;
  // A separator is tested for first because its text says nothing about its place. The dash keeps
  // the grouping of a menu part of the comparison.
  for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

// The lists are compared whole, so an added, missing or moved entry or separator fails the test. A
// new menu item has to be entered here at its place.
TEST_F(MainFormTest, MenusHoldTheirItemsInOrder) {
  EXPECT_EQ(Entries(form.menuBar()),
            QStringList({"&Apresiasi ", " &Tutorial ", " &Visualisasi", " &Program"}));
  EXPECT_EQ(Entries(form.Tutorial1), QStringList({"&Presentasi", "&Daftar Acuan", "&Bantuan"}));
  EXPECT_EQ(Entries(form.EksekusiMetode1),
            QStringList({"&Parameter...", "-", "M&ulai", "He&ntikan", "Satu Lan&gkah",
                         "&Mundur Satu Langkah", "&Reset", "-",
                         "Tabel &Lelaran", "&Tutup Semua Jendela", "Tampilan Pro&yektor",
                         "&Sesuaikan Tampilan", "&Latihan", "-", "P&ilihan...",
                         "Grafik &Konvergensi", "-", "&Cetak Lembar Kerja..."}));
  EXPECT_EQ(Entries(form.Program1), QStringList({"&Tentang", "&Kembalikan Pengaturan Awal",
                                                 "Bahasa / Language", "-", "Keluar"}));
  EXPECT_EQ(Entries(form.Bahasa1), QStringList({"Bahasa Indonesia", "English"}));
  // The form starts in Indonesian, and the check marks of the two language items must agree with
  // that.
  EXPECT_TRUE(form.BahasaIndonesia->isChecked());
  EXPECT_FALSE(form.English1->isChecked());
}

TEST_F(MainFormTest, ToolBarButtonsSitAtTheirPlacesWithTheirHints) {
  struct Button {
    QToolButton* TMainForm::*button;
    int x;
    const char* hint;
    bool enabled;
  };
  // The four buttons from 44 to 125 stand 27 pixels apart. With a width of 24 that leaves 3 pixels
  // between neighbours.
  const Button buttons[] = {
      {&TMainForm::sbPresentasi, 7, "Presentasikan Materi ajar KUVO (Ctrl+P)", true},
      {&TMainForm::sbMulai, 44, "Jalankan Visualisasi (F9)", false},
      {&TMainForm::sbHentikan, 71, "Hentikan Visualisasi (Ctrl+S)", false},
      {&TMainForm::sbReset, 98, "Reset Visualisasi (Ctrl+R)", false},
      {&TMainForm::SBTabel, 125, "Tamilkan/Sembunyikan Tabel Lelaran (Ctrl+L)", false},
      {&TMainForm::sbLangkah, 393, "Jalankan satu lelaran (F8)", false},
      {&TMainForm::sbMundur, 420, "Kembali satu lelaran (Shift+F8)", false},
  };
  for (const Button& b : buttons) {
    const QToolButton* button = form.*b.button;
    SCOPED_TRACE(b.hint);
    EXPECT_EQ(button->parentWidget(), form.Panel2);
    // Position and size are checked together: all seven buttons share the top edge 8 and the size
    // 24 by 23, and differ only in x.
    EXPECT_EQ(button->geometry(), QRect(b.x, 8, 24, 23));
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.hint));
    EXPECT_EQ(button->isEnabled(), b.enabled);
    // Both modes are rendered and compared as pixels. A button without an icon fails as well,
    // because two null images are equal.
    EXPECT_FALSE(button->icon().pixmap(16, 16, QIcon::Normal).toImage() ==
                 button->icon().pixmap(16, 16, QIcon::Disabled).toImage())
        << "a glyph needs its own disabled look";
  }
  EXPECT_EQ(form.Panel2->height(), 37);
  EXPECT_EQ(form.Label9->text(), "x :");
  EXPECT_EQ(form.Label10->text(), "y :");
  EXPECT_EQ(form.Label9->pos(), QPoint(166, 8));
  EXPECT_EQ(form.Label10->pos(), QPoint(285, 8));
  EXPECT_EQ(form.Label9->toolTip(), "Skala jendela Visualisasi");
  const QWidget* controls[] = {form.sbPresentasi, form.sbMulai, form.sbHentikan, form.sbReset,
                               form.SBTabel,      form.Label9,  form.CBxScale,   form.Label10,
                               form.CByScale,     form.sbLangkah, form.sbMundur};
  // Every pair of different controls is compared by geometry. For example, the x box covers 186 to
  // 259 and the "y :" label starts at 285; the y box covers 306 to 379 and the next button starts
  // at 393. A wider box or label has to stay within these gaps.
  for (const QWidget* a : controls) {
    for (const QWidget* b : controls) {
      if (a != b) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry())) << "controls overlap";
      }
    }
  }
}

TEST_F(MainFormTest, ScaleBoxesListTheScalesAndShowFifty) {
  // These are the entries offered, not the only values accepted: the boxes are editable, and other
  // whole numbers can be typed.
  const QStringList items = {"1", "2", "5", "10", "20", "30", "50", "75", "100", "150", "200", "250"};
  for (QComboBox* combo : {form.CBxScale, form.CByScale}) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    EXPECT_EQ(shown, items);
    // The shown text is a list entry from the start, although the boxes stay disabled until
    // EnableScaleCombos(true) is called.
    EXPECT_EQ(combo->currentText(), "50");
    EXPECT_TRUE(combo->isEditable());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->width(), 74);
    EXPECT_EQ(combo->toolTip(), "Skala jendela Visualisasi");
  }
  EXPECT_EQ(form.CBxScale->x(), 186);
  EXPECT_EQ(form.CByScale->x(), 306);
}

TEST_F(MainFormTest, StatusLabelsSitAtTheirColumnsAndStartEmpty) {
  // The columns are 150 pixels apart, from 8 up to 758.
  const int x[] = {8, 158, 308, 458, 608, 758};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(form.Panel1->L[i]->parentWidget(), form.Panel1);
    // The labels are indexed from 0 but named from 1 in the failure message, as SetStatus counts
    // them.
    EXPECT_EQ(form.Panel1->L[i]->x(), x[i]) << "L" << i + 1;
    EXPECT_TRUE(form.Panel1->L[i]->text().isEmpty());
  }
  EXPECT_EQ(form.Panel1->Bevel3->x(), 787);
  EXPECT_EQ(form.Panel1->LKState->x(), 846);
  EXPECT_TRUE(form.Panel1->LKState->text().isEmpty());
  EXPECT_EQ(form.Panel1->height(), 25);
  // SetStatus counts its labels from 1, so 3 writes to L[2]. The padding inside the text must
  // arrive unchanged.
  form.SetStatus(3, "b0 =    4.00000");
  EXPECT_EQ(form.Panel1->L[2]->text(), "b0 =    4.00000");
  EXPECT_GT(form.Panel1->L[2]->width(), 0) << "a status label takes the width of its text";
}

// The sixth label's text runs past the bevel at 787; the label hides the line behind it.
TEST_F(MainFormTest, TheSixthLabelCoversTheBevelLine) {
  // The window has to be wide enough for the panel to reach past x 788, or the pixels read below
  // would lie outside the grabbed image.
  form.resize(1280, 800);
  form.show();
  form.SetStatus(6, "f(b3)=   0.51563");
  // Pending layout and paint events are handled first, so the label has its new place and size
  // when the panel is grabbed.
  QApplication::processEvents();
  const QImage panel = form.Panel1->grab().toImage();
  // The sample row runs through the middle of the sixth label. The label starts at 758, so it must
  // be at least 31 pixels wide to cover column 788.
  const int y = form.Panel1->L[5]->y() + form.Panel1->L[5]->height() / 2;
  // The bevel line is two pixels wide, one column of shadow and one of highlight. Neither colour
  // may show in either column.
  for (int x = 787; x <= 788; ++x) {
    const QColor c = panel.pixelColor(x, y);
    EXPECT_NE(c, QColor(128, 128, 128)) << "the bevel's shadow at " << x;
    EXPECT_NE(c, QColor(255, 255, 255)) << "the bevel's highlight at " << x;
  }
}

TEST_F(MainFormTest, MethodNameStaysTenPixelsFromTheRightEdge) {
  // The form starts maximised. It is put back to the normal state so that the sizes set below take
  // effect.
  form.setWindowState(Qt::WindowNoState);
  form.show();
  form.SetMethodCaption("Modifikasi Regula Falsi");
  // The sizes grow first and then shrink, so the label must follow the edge in both directions.
  for (const QSize size : {QSize(800, 600), QSize(1200, 700), QSize(663, 394)}) {
    form.resize(size);
    QApplication::processEvents();
    // QRect::right() is left + width - 1, hence the added 1. In a panel 800 pixels wide, right()
    // has to be 789, which leaves 10 pixels free.
    EXPECT_EQ(form.LMetode->geometry().right() + 1, form.Panel2->width() - 10) << size.width();
  }
  // A shorter name changes the label's width without any resize. No events are processed before
  // the next check, so SetMethodCaption itself has to put the label back at the edge.
  form.SetMethodCaption("Secant");
  EXPECT_EQ(form.LMetode->geometry().right() + 1, form.Panel2->width() - 10);
  EXPECT_EQ(form.LMetode->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(MainFormTest, StartsMaximisedWithTitleAndTheHintSettings) {
  // The tool tip palette and the wake-up delay belong to the application, not to the form, so they
  // are set up here before they are read.
  InitApplication();
  EXPECT_EQ(form.windowTitle(), "VELDAR");
  // The window state is a set of flags, so only the maximised bit is tested. The form is never
  // shown here; the state is already set by its construction.
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 200));
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 700);
  EXPECT_EQ(form.OpenWindows(), 0);
}

TEST_F(MainFormTest, DialogsAreMadeOnFirstUseOnly) {
  // findChildren searches the whole tree below the form, so a dialog created early by any part of
  // the window would be found.
  EXPECT_TRUE(form.findChildren<QDialog*>().isEmpty()) << "nothing beyond the main window at start";
  TAboutBox* about = &form.AboutBox();
  // The second call must return the same object. The count of one at the end confirms that no
  // further dialog was made.
  EXPECT_EQ(about, &form.AboutBox());
  EXPECT_EQ(about->windowTitle(), "Tentang Program");
  EXPECT_EQ(form.findChildren<QDialog*>().size(), 1);
}

// --- Command states ---

struct Step {
  const char* what;
  // The lambdas in the table capture nothing, so they convert to a plain function pointer and
  // receive the form as an argument.
  void (*act)(TMainForm&);
  // One letter per command, E for enabled and D for disabled, in the order given beside it. In
  // "DDEDDEDEDEEDD", a running run, the enabled ones are Hen, Pil, sbH, SBT and the combos.
  const char* commands;  // par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL
  const char* hentikanCaption;
};

// A run from preparation to its end, and the commands each step leaves.
TEST_F(MainFormTest, EachTransitionLeavesItsCommandStates) {
  // The steps run on one form, so each row depends on the rows before it and cannot be moved or
  // dropped alone. "prepared" leaves Tut and the combos as it finds them: the first time both are
  // D, and "prepared once more" has both E because earlier steps enabled them.
  const Step steps[] = {
      {"at start", [](TMainForm&) {}, "EDDDDDDDDDDDD", "He&ntikan"},
      {"prepared", [](TMainForm& f) { f.SetUiReady(); }, "EEDDDEEDDEDEE", "He&ntikan"},
      {"scale boxes on", [](TMainForm& f) { f.EnableScaleCombos(true); }, "EEDDDEEDDEEEE", "He&ntikan"},
      {"start", [](TMainForm& f) { f.Mulai1Click(); }, "DDEDDEDEDEEDD", "He&ntikan"},
      {"pause", [](TMainForm& f) { f.Hentikan1Click(); }, "EEEEEEEDEEEEE", "La&njutkan"},
      {"resume", [](TMainForm& f) { f.Hentikan1Click(); }, "DDEDDEDEDEEDD", "He&ntikan"},
      {"pause again", [](TMainForm& f) { f.Hentikan1Click(); }, "EEEEEEEDEEEEE", "La&njutkan"},
      {"finished",
       [](TMainForm& f) {
         // The end of the run is set by hand: first the engine's flag, then the form's display.
         // The caption still says "La&njutkan" afterwards, because the run was paused before and
         // finishing does not touch it; aborting does put it back.
         f.engine().Pnl.Running = false;
         f.SetUiFinished();
       },
       "EDDEEEDDEEEDD", "La&njutkan"},
      {"aborted", [](TMainForm& f) { f.SetUiAborted(); }, "EDDDEDDDDEEDD", "He&ntikan"},
      {"prepared once more", [](TMainForm& f) { f.SetUiReady(); }, "EEDDEEEDDEEEE", "He&ntikan"},
      {"comparison prepared", [](TMainForm& f) { f.EnableScaleCombos(false); }, "EEDDEEEDDEDEE",
       "He&ntikan"},
      {"close all windows", [](TMainForm& f) { f.TutupJendelaClick(); }, "EDDDDDDDDDDDD",
       "He&ntikan"},
  };
  for (const Step& step : steps) {
    step.act(form);
    EXPECT_EQ(Commands(form), step.commands) << step.what;
    EXPECT_EQ(form.Hentikan1->text(), step.hentikanCaption) << step.what;
  }
  // Jendela1 has no letter in the command string, so its state after closing all windows is
  // checked separately.
  EXPECT_FALSE(form.Jendela1->isEnabled());
}

TEST_F(MainFormTest, PauseShowsItsBoxAfterTheRunStoppedThenChangesTheCaption) {
  form.SetUiReady();
  form.Mulai1Click();
  ASSERT_TRUE(form.engine().Pnl.Running);
  // The flag starts as true, the value that fails below, so a box that never appears cannot pass
  // for one shown at the right moment.
  bool runningWhileShown = true;
  QString captionWhileShown;
  // The recorder calls this at the moment the box is shown, which makes the state between the stop
  // and the change of caption visible.
  boxes.onShow = [&] {
    runningWhileShown = form.engine().Pnl.Running;
    captionWhileShown = form.Hentikan1->text();
  };
  form.Hentikan1Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(boxes.boxes[0].text, "Proses lelaran dihentikan");
  EXPECT_FALSE(runningWhileShown);
  // The old caption during the box fixes the order inside Hentikan1Click: stop the run, show the
  // box, change the caption.
  EXPECT_EQ(captionWhileShown, "He&ntikan");
  EXPECT_EQ(form.Hentikan1->text(), "La&njutkan");

  // The same handler resumes when the run is paused, so two calls in a row bring the caption and
  // the running flag back.
  form.Hentikan1Click();
  EXPECT_TRUE(form.engine().Pnl.Running);
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan");
  EXPECT_EQ(boxes.boxes.size(), 1u) << "resuming shows no box";
}

TEST_F(MainFormTest, ResetRestoresThePauseCaptionAndPreparesTheRunAgain) {
  form.SetUiReady();
  form.Mulai1Click();
  form.Hentikan1Click();
  // Reset is called while paused, when the caption reads "La&njutkan". Without restoring it, the
  // next run would begin with the resume caption on its pause command.
  form.Reset1Click();
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan");
  // What the reset itself sets; the preparation that follows may set more.
  EXPECT_TRUE(form.parameter->isEnabled());
  EXPECT_FALSE(form.Hentikan1->isEnabled());
  EXPECT_FALSE(form.Reset1->isEnabled());
  EXPECT_TRUE(form.TutupJendela->isEnabled());
}

TEST_F(MainFormTest, StartButtonResumesAPausedRun) {
  form.SetUiReady();
  form.Mulai1Click();
  form.Hentikan1Click();
  // No step is carried out in this test, so the counter is set by hand. Above 0 it tells the start
  // button that there is a run to resume.
  form.engine().Bracket[mtBagidua].R = 2;
  form.sbMulaiClick();
  EXPECT_TRUE(form.engine().Pnl.Running);
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan");
}

TEST_F(MainFormTest, StartButtonStartsARunNotYetBegun) {
  form.SetUiReady();
  // A counter of 0 is what makes the button start a run, so the test makes sure of it before
  // pressing.
  ASSERT_EQ(form.engine().RunningCounter(), 0);
  form.sbMulaiClick();
  EXPECT_TRUE(form.engine().Pnl.Running);
  // The first three letters are the parameter, start and pause commands; only pause is enabled
  // while a run goes on.
  EXPECT_EQ(Commands(form).substr(0, 3), "DDE");
  EXPECT_TRUE(boxes.boxes.empty());
}

struct StartButtonCase {
  const char* what;
  TMetode method;
  // The method the sequence has reached. It matters only in the mtBerurutan rows; the other rows
  // carry a filler value.
  TMetode seqMethod;
  void (*count)(Engine&);  // the counters the runs' states hold
  bool resumes;
};

// The start button asks the counter of the method that runs: in Semua Bagidua's, in Berurutan
// that of the method the sequence has reached. At 0 it starts, otherwise it resumes.
TEST_F(MainFormTest, StartButtonDecidesByTheCounterOfTheMethodThatRuns) {
  const StartButtonCase cases[] = {
      {"Secant at 0", mtSecant, mtBagidua, [](Engine& e) { e.Bracket[mtBagidua].R = 3; }, false},
      {"Secant at 2", mtSecant, mtBagidua, [](Engine& e) { e.Secant.R = 2; }, true},
      {"Semua, Bagidua at 0", mtSemua, mtBagidua, [](Engine& e) { e.Direct.R = 4; }, false},
      {"Semua, Bagidua at 1", mtSemua, mtBagidua, [](Engine& e) { e.Bracket[mtBagidua].R = 1; }, true},
      {"Berurutan in Newton at 0", mtBerurutan, mtNewtonRaphson,
       [](Engine& e) { e.Bracket[mtBagidua].R = 4; }, false},
      {"Berurutan in Newton at 1", mtBerurutan, mtNewtonRaphson, [](Engine& e) { e.Newton.R = 1; },
       true},
  };
  for (const StartButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine& engine = form.engine();
    // One form serves all cases, so the state of every method is cleared first. Otherwise the
    // count set by an earlier case would still be there for a later one.
    for (TMetode m : {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi}) engine.Bracket[m] = {};
    engine.Direct = {};
    engine.Newton = {};
    engine.Secant = {};
    engine.Pnl.Method = c.method;
    engine.SeqMethod = c.seqMethod;
    c.count(engine);
    form.SetUiReady();
    // This goes through the button's own signal rather than the handler. A disabled button ignores
    // click(), which is why SetUiReady comes first.
    form.sbMulai->click();
    EXPECT_TRUE(engine.Pnl.Running);
    // Start and resume both disable "M&ulai", which does what the button does.
    EXPECT_FALSE(form.Mulai1->isEnabled());
    // The run is ended by hand so that the next case begins with no run going on.
    engine.Pnl.Running = false;
  }
}

// "&Pilihan..." needs the run windows: disabled at start, it opens the options dialog once a
// run is prepared; the parameter dialog's "Pilihan" opens the same dialog.
TEST_F(MainFormTest, TheOptionsDialogOpensOnceARunIsPrepared) {
  form.show();
  // Shortcuts are delivered only in the active window, so the form is made active before any key
  // is sent.
  QApplication::setActiveWindow(&form);
  // The action is still disabled, so its shortcut must do nothing and no modal dialog may be open
  // afterwards.
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  form.CreateRunWindows();
  form.engine().PrepareRun();
  ASSERT_TRUE(form.Pilihan->isEnabled());
  QWidget* shown = nullptr;
  // The second function opens the dialog and blocks until it closes. The first is called while the
  // dialog is up, so it has to close it or the test would not go on.
  testing::WhileModal(
      [&](QWidget& dialog) {
        shown = &dialog;
        dialog.close();
      },
      [&] { QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier); });
  // The addresses are compared, so it has to be the form's one options dialog and not another of
  // the same type.
  EXPECT_EQ(shown, &form.OptionForm());
  testing::WhileModal(
      [&](QWidget& dialog) {
        ASSERT_EQ(&dialog, &form.InputForm());
        // Here one modal dialog opens on top of another. The inner one must close first: only then
        // does the click on "Pilihan" return and the parameter dialog get its own close().
        testing::WhileModal(
            [&](QWidget& options) {
              shown = &options;
              options.close();
            },
            [&] { testing::Control<QPushButton>(dialog, "Pilihan")->click(); });
        dialog.close();
      },
      [&] { form.parameterClick(); });
  EXPECT_EQ(shown, &form.OptionForm());
}

TEST_F(MainFormTest, ClosingAllWindowsWhilePausedFreesThemInOrderAndEmptiesTheLabels) {
  form.CreateRunWindows();
  EXPECT_EQ(form.OpenWindows(), 15);
  EXPECT_TRUE(form.GrafikKonvergensi->isEnabled());
  std::vector<std::string> freed;
  // The array lists the windows in the order in which they are expected to be freed, so it matches
  // the list compared at the end.
  const std::pair<RunWindowFrame*, const char*> windows[] = {
      {form.Runs().ConvergenceFrame(), "convergence"}, {form.Runs().Frame(rwTable), "table"},
      {form.Runs().Frame(rwTable6), "table6"},         {form.Runs().Frame(rwChart), "chart"},
      {form.Runs().Frame(rwGraph), "graph"}};
  for (const auto& [frame, name] : windows) {
    ASSERT_NE(frame, nullptr) << name;
    // The name is copied with an initialiser because C++17 does not let a lambda capture a
    // structured binding directly.
    QObject::connect(frame, &QObject::destroyed, [&freed, name = name] { freed.push_back(name); });
  }
  // The graph window is no longer the engine's when it goes.
  bool graphAttachedWhenFreed = true;
  TGraphForm* graph = form.Runs().Graph();
  // The graph pointer is only compared here, not followed. The cast turns it into the address of
  // its GraphPort base, which may differ from that of the whole object, so the comparison is made
  // between like pointers.
  QObject::connect(form.Runs().Frame(rwGraph), &QObject::destroyed, [&] {
    graphAttachedWhenFreed = &form.engine().Graph() == static_cast<GraphPort*>(graph);
  });
  form.SetUiReady();
  form.Mulai1Click();
  // The pause is needed to get at the command under test, since TutupJendela is disabled while a
  // run goes on.
  form.Hentikan1Click();
  // The labels are filled first; empty labels would otherwise prove nothing after the close.
  for (int i = 1; i <= 6; ++i) form.SetStatus(i, "x");
  form.SetKState("Konvergen");

  form.TutupJendelaClick();
  // Out of the client area at once, freed once control is back in the event loop.
  EXPECT_TRUE(form.ClientArea()->subWindowList().isEmpty());
  EXPECT_TRUE(freed.empty());
  // No event loop runs in this test, so the deferred deletions are carried out by hand. Until this
  // call the windows still exist outside the client area.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(freed,
            (std::vector<std::string>{"convergence", "table", "table6", "chart", "graph"}));
  EXPECT_FALSE(graphAttachedWhenFreed);
  EXPECT_EQ(form.OpenWindows(), 0);
  EXPECT_FALSE(form.GrafikKonvergensi->isEnabled());
  for (const QLabel* label : {form.LMetode, form.Panel1->LKState, form.Panel1->L[0], form.Panel1->L[1], form.Panel1->L[2],
                              form.Panel1->L[3], form.Panel1->L[4], form.Panel1->L[5]}) {
    EXPECT_TRUE(label->text().isEmpty());
  }
  EXPECT_EQ(Commands(form), "EDDDDDDDDDDDD") << "nothing can resume into freed windows";
  // The engine goes on without the freed windows.
  form.engine().PrepareRun();
}

// The table button toggles the table of the run's mode, the comparison tables in Berurutan
// and the iteration table otherwise, each both ways; the other table keeps its state.
TEST_F(MainFormTest, TableButtonMinimisesAndRestoresTheTableOfTheRun) {
  form.show();
  for (TMetode method : {mtBagidua, mtSemua, mtBerurutan}) {
    SCOPED_TRACE(static_cast<int>(method));
    form.engine().Pnl.Method = method;
    form.CreateRunWindows();
    form.engine().PrepareRun();
    QApplication::processEvents();
    // The comparison run uses rwTable6 and the other modes rwTable. The roles swap with the mode,
    // so the same checks serve all three.
    QMdiSubWindow* shown = form.Runs().Frame(method == mtBerurutan ? rwTable6 : rwTable);
    QMdiSubWindow* other = form.Runs().Frame(method == mtBerurutan ? rwTable : rwTable6);
    ASSERT_TRUE(shown->isMinimized()) << "a prepared run starts with its table minimised";
    // The other table's state is only recorded, not prescribed, and must be the same after both
    // clicks.
    const bool otherMinimised = other->isMinimized();
    form.SBTabelClick();
    EXPECT_FALSE(shown->isMinimized());
    // Restoring alone would not be enough: the table must also become the active window, or it
    // could stay hidden behind another.
    EXPECT_EQ(form.ClientArea()->activeSubWindow(), shown) << "restored to the front";
    form.SBTabelClick();
    EXPECT_TRUE(shown->isMinimized());
    EXPECT_EQ(other->isMinimized(), otherMinimised);
  }
}

// Ctrl+L brings the run's table to the front at its normal size whenever the run windows
// exist, from minimised or from behind another window; in Berurutan the comparison tables.
TEST_F(MainFormTest, TheTableShortcutShowsTheTableOfTheRun) {
  form.show();
  QApplication::setActiveWindow(&form);
  EXPECT_FALSE(form.Jendela1->isEnabled()) << "no table before the first run";
  // The form is kept between modes, so each round creates and prepares the windows again and has
  // to find the table minimised once more.
  for (TMetode method : {mtBagidua, mtBerurutan, mtSemua}) {
    SCOPED_TRACE(static_cast<int>(method));
    form.engine().Pnl.Method = method;
    form.engine().Pnl.GChoice = 1;
    form.CreateRunWindows();
    form.engine().PrepareRun();
    QApplication::processEvents();
    ASSERT_TRUE(form.Jendela1->isEnabled());
    QMdiSubWindow* table = form.Runs().Frame(method == mtBerurutan ? rwTable6 : rwTable);
    ASSERT_TRUE(table->isMinimized());
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(table->isMinimized());
    EXPECT_EQ(form.ClientArea()->activeSubWindow(), table);
    // Behind the graph window, it comes to the front again; a second Ctrl+L keeps it there.
    form.ClientArea()->setActiveSubWindow(form.Runs().Frame(rwGraph));
    // The key is pressed twice because the shortcut shows the table and does not toggle it. The
    // tool bar's table button would minimise it on the second press.
    for (int i = 0; i < 2; ++i) {
      QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
      EXPECT_EQ(form.ClientArea()->activeSubWindow(), table);
      EXPECT_FALSE(table->isMinimized());
    }
  }
  // Ending the run first enables the command that closes all windows, so the close is made from a
  // state in which the user could choose it.
  form.SetUiFinished();
  form.TutupJendelaClick();
  ASSERT_EQ(form.OpenWindows(), 0);
  EXPECT_FALSE(form.Jendela1->isEnabled());
}

// F9, the start key, also resumes a paused run, as the tool bar's start button does.
TEST_F(MainFormTest, F9ResumesAPausedRun) {
  form.show();
  QApplication::setActiveWindow(&form);
  form.SetUiReady();
  QTest::keyClick(&form, Qt::Key_F9);
  ASSERT_TRUE(form.engine().Pnl.Running);
  form.engine().Bracket[mtBagidua].R = 2;  // the run has made two steps
  form.Hentikan1Click();
  ASSERT_FALSE(form.engine().Pnl.Running);
  ASSERT_EQ(form.Hentikan1->text(), "La&njutkan");
  // A disabled action does not react to its shortcut, so pausing has to enable the start command
  // for F9 to resume.
  EXPECT_TRUE(form.Mulai1->isEnabled());
  QTest::keyClick(&form, Qt::Key_F9);
  EXPECT_TRUE(form.engine().Pnl.Running);
  EXPECT_EQ(form.Hentikan1->text(), "He&ntikan");
  // Starting again would begin the count at 0; the 2 set above shows that the run's state was
  // kept.
  EXPECT_EQ(form.engine().Bracket[mtBagidua].R, 2) << "resumed, not started again";
  // This differs from the "start" row of the transition table only in the eleventh letter: the
  // scale boxes were not switched on here.
  EXPECT_EQ(Commands(form), "DDEDDEDEDEDDD");
  EXPECT_EQ(boxes.boxes.size(), 1u) << "only the pause showed its box";
}

// The accelerator letters of one menu, its items that are shown; a letter twice is a fault.
// "Tabel &Lelaran" and "&Latihan" share theirs by their given captions: in a menu Alt+L moves
// between the two and Enter chooses, so the one pair is let through.
QStringList DuplicateAccelerators(const QString& menu, const QList<QAction*>& actions) {
  QStringList taken, twice;
  for (const QAction* a : actions) {
    // Hidden items take no letter, because the user cannot reach them while they are not shown.
    if (a->isSeparator() || !a->isVisible()) continue;
    // The item is neither checked nor remembered. The L of "Tabel &Lelaran" still counts, so a
    // third item with L in that menu is reported.
    if (a->text() == QStringLiteral("&Latihan")) continue;
    // mnemonic() returns Alt with the letter after the ampersand, so "M&ulai" becomes "alt+u" once
    // lowered. A caption without an ampersand gives an empty sequence and is skipped.
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    if (key.isEmpty()) continue;
    const QString letter = key.toString(QKeySequence::PortableText).toLower();
    if (taken.contains(letter)) twice << menu + QStringLiteral(": ") + letter + QStringLiteral(" in ") + a->text();
    taken << letter;
  }
  return twice;
}

// Every menu of the program, the menu bar, its menus and the context menus of the run windows,
// with the pause's caption as well as the start's.
TEST(Menus, NoTwoItemsOfOneMenuShareAnAccelerator) {
  RecordingBoxes boxes;
  // This test builds its own form instead of using the fixture, because it passes the program's
  // data folder to the constructor.
  TMainForm form(&boxes, DataFolder(QStringLiteral(VELDAR_DATA_DIR)));
  form.CreateRunWindows();
  form.engine().PrepareRun();
  form.Runs().ShowConvergence();
  // The unpaused round comes first, since pausing changes the caption for good within this test.
  // "La&njutkan" must keep clear of the other letters just as "He&ntikan" does.
  for (bool paused : {false, true}) {
    if (paused) {
      form.Mulai1Click();
      form.Hentikan1Click();
      ASSERT_EQ(form.Hentikan1->text(), "La&njutkan");
    }
    // The menu bar is not a QMenu, so the search below does not find it and it is checked on its
    // own.
    QStringList twice = DuplicateAccelerators(QStringLiteral("menu bar"), form.menuBar()->actions());
    int menus = 0;
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
      twice << DuplicateAccelerators(menu->title(), menu->actions());
      ++menus;
    }
    for (const QWidget* w : form.findChildren<QWidget*>()) {
      // With this policy Qt builds the context menu from the widget's own actions when it is asked
      // for. There is no lasting QMenu to find, so the actions are read from the widget.
      if (w->contextMenuPolicy() == Qt::ActionsContextMenu && !w->actions().isEmpty()) {
        twice << DuplicateAccelerators(w->objectName() + QStringLiteral(" ") + w->metaObject()->className(),
                                       w->actions());
        ++menus;
      }
    }
    // An empty search would find no duplicates and pass, so a lower bound on the number of menus
    // is required.
    EXPECT_GE(menus, 6) << "the menus were found";
    EXPECT_TRUE(twice.isEmpty()) << twice.join(QStringLiteral("; ")).toStdString();
  }
}

// --- Scale boxes ---

struct ScaleCase {
  const char* text;
  int scale;          // the graph's x scale afterwards
  const char* shown;  // the box's text afterwards
};

TEST_F(MainFormTest, ScaleBoxRefusesValuesOutsideTheScalesAndAcceptsOthers) {
  // The order matters, because a refused text falls back to the scale in force. "256" ends at 255
  // since "255" was accepted just before it. The accepted range is 1 to 255, wider than the list,
  // which ends at 250, and the whole text must be a number: "12x" is refused.
  const ScaleCase cases[] = {
      {"0", 50, "50"},    {"-5", 50, "50"}, {"300", 50, "50"}, {"abc", 50, "50"},
      {"", 50, "50"},     {"12x", 50, "50"}, {"120", 120, "120"}, {"255", 255, "255"},
      {"256", 255, "255"}, {"1", 1, "1"},
  };
  FakeGraph graph;
  form.SetGraphScales(&graph);
  form.EnableScaleCombos(true);
  for (const ScaleCase& c : cases) {
    graph.log.clear();
    // The scale before the entry decides whether a scale call is expected in the log at all.
    const int before = graph.scaleX;
    Type(form.CBxScale, QString::fromLatin1(c.text));
    QTest::keyClick(form.CBxScale->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(graph.scaleX, c.scale) << c.text;
    EXPECT_EQ(form.CBxScale->currentText(), c.shown) << c.text;
    EXPECT_EQ(graph.scaleY, 50) << c.text;
    // Only a change of scale reaches the graph as a setting. Typing 120 at scale 50 logs "x120
    // clear redraw repaint ", while a refused 300 logs the redraw alone.
    const std::string set = c.scale != before ? "x" + std::to_string(c.scale) + " " : "";
    EXPECT_EQ(graph.log, set + "clear redraw repaint ") << c.text;
  }
}

struct TypingCase {
  const char* what;
  const char* typed;
  // A std::function rather than a plain pointer, so that the shared "enter" action and the lambdas
  // written in the rows can be stored alike.
  std::function<void(TMainForm&)> then;  // what the user does after typing
  const char* log;                       // what the graph was asked
  int scale;                             // the y scale afterwards
  const char* shown;                     // the box's text afterwards
  const char* leaving;                   // what leaving the box then asks of the graph
};

// A typed text counts once it is complete: on Enter or when the box is left, never key by key
// (300 would pass through 3 and 30, 120 through 1 and 12). A picked entry counts at once.
TEST_F(MainFormTest, TheYScaleBoxAppliesWhatIsTypedOnceItIsComplete) {
  const auto enter = [](TMainForm& f) { QTest::keyClick(f.CByScale->lineEdit(), Qt::Key_Return); };
  const TypingCase cases[] = {
      {"300 and Enter", "300", enter, "clear redraw repaint ", 50, "50", ""},
      {"120 and Enter", "120", enter, "y120 clear redraw repaint ", 120, "120", ""},
      {"an entry of the list typed", "30", enter, "y30 clear redraw repaint ", 30, "30", ""},
      {"120, then the x box", "120", [](TMainForm& f) { f.CBxScale->setFocus(); },
       "y120 clear redraw repaint ", 120, "120", ""},
      {"120 and nothing else", "120", [](TMainForm&) {}, "", 50, "120",
       "y120 clear redraw repaint "},
      {"12, a paint of the graph, then 0 and Enter", "12",
       [](TMainForm& f) {
         // A paint reports 75 and 50 as the scales. The x box takes its value, but the y box must
         // keep "12", so that the "0" typed next completes it to 120.
         f.ShowScales(75, 50);  // the box being typed into keeps the typing
         EXPECT_EQ(f.CBxScale->currentText(), "75");
         EXPECT_EQ(f.CByScale->currentText(), "12");
         QTest::keyClicks(f.CByScale->lineEdit(), "0");
         QTest::keyClick(f.CByScale->lineEdit(), Qt::Key_Return);
       },
       "y120 clear redraw repaint ", 120, "120", ""},
  };
  form.EnableScaleCombos(true);
  form.show();
  form.activateWindow();
  // Focus events arrive only in an active window, and leaving a box is one of the two ways a typed
  // text is applied. The test therefore stops here if the window does not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new graph for each case starts with an empty log and with both scales at 50; ShowScales
    // then brings the boxes' texts in line with it.
    FakeGraph graph;
    form.SetGraphScales(&graph);
    form.ShowScales(50, 50);
    form.CByScale->setFocus();
    Type(form.CByScale, QString::fromLatin1(c.typed));
    c.then(form);
    EXPECT_EQ(graph.log, c.log);
    EXPECT_EQ(graph.scaleY, c.scale);
    EXPECT_EQ(form.CByScale->currentText(), c.shown);
    EXPECT_EQ(graph.scaleX, 50);
    // A text applied once is not applied again when the box is left, even twice.
    graph.log.clear();
    form.CBxScale->setFocus();
    form.CByScale->setFocus();
    form.CBxScale->setFocus();
    // For a text already applied this is empty. For "120 and nothing else" the first departure
    // applies it, and the second must add nothing.
    EXPECT_EQ(graph.log, c.leaving);
    // The graph is local to the loop body, so the form must let go of it before it is destroyed.
    form.SetGraphScales(nullptr);
  }
}

TEST_F(MainFormTest, AnEntryPickedFromTheScaleListAppliesAtOnce) {
  FakeGraph graph;
  form.SetGraphScales(&graph);
  form.EnableScaleCombos(true);
  form.show();
  QComboBox* box = form.CBxScale;
  box->showPopup();
  QAbstractItemView* list = box->view();
  // The list opens in a window of its own and has to be on screen before its rows have places that
  // can be clicked.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex entry = list->model()->index(box->findText("150"), 0);
  // The entry may lie below the visible part of the list. Scrolling brings its rectangle into the
  // viewport, where the click is aimed.
  list->scrollTo(entry);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
  EXPECT_EQ(graph.log, "x150 clear redraw repaint ");
  EXPECT_EQ(box->currentText(), "150");
  // Down the list to the next entry, without opening it.
  graph.log.clear();
  // In the closed box, Down selects the entry after 150, which is 200. This counts as a pick and
  // is applied without Enter.
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(graph.log, "x200 clear redraw repaint ");
  form.SetGraphScales(nullptr);
}

TEST_F(MainFormTest, ScalesShownByTheProgramAreNoUserChange) {
  FakeGraph graph;
  form.SetGraphScales(&graph);
  // The program's own updates must not be sent back to the graph as if the user had made them, so
  // the log has to stay empty.
  form.ShowScales(75, 250);
  EXPECT_EQ(form.CBxScale->currentText(), "75");
  EXPECT_EQ(form.CByScale->currentText(), "250");
  EXPECT_TRUE(graph.log.empty());
  // Preparing a run puts the boxes back to 50, again without a call to the graph.
  form.SetUiReady();
  EXPECT_EQ(form.CBxScale->currentText(), "50");
  EXPECT_TRUE(graph.log.empty());
}

TEST_F(MainFormTest, ScaleBoxWithoutGraphWindowChangesNothing) {
  form.EnableScaleCombos(true);
  // With no graph attached there is no scale to fall back to, so even an invalid text stays in the
  // box after Enter.
  Type(form.CBxScale, "abc");
  QTest::keyClick(form.CBxScale->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(form.CBxScale->currentText(), "abc");
}

// --- Exit ---

TEST_F(MainFormTest, KeluarEndsTheProgram) {
  form.show();
  // The call is queued so that it runs inside exec(). A quit requested before the loop starts
  // would have no effect.
  QTimer::singleShot(0, &form, [this] { form.Keluar1Click(); });
  QTimer guard;  // ends a program that did not quit, so the test fails instead of hanging
  guard.setSingleShot(true);
  bool timedOut = false;
  // The flag is what tells a forced end from a real one, since exec() returns in both cases.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QApplication::exit(1);
  });
  // Five seconds is only the upper limit; when the program quits as it should, exec() returns at
  // once.
  guard.start(5000);
  QApplication::exec();
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.engine().Pnl.Running);
}

}  // namespace
}  // namespace veldar
