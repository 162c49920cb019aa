// Everyday use of the main window: its settings kept from one program run to the next, the
// first steps' hint, F1 at the page that fits, and the run windows placed beside each other.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "app/clientarea.h"
#include "app/aboutbox.h"
#include "app/helpform.h"
#include "app/referensi.h"
#include "presentation/apreform.h"
#include "setup/samplingform.h"
#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/settings.h"
#include "app/statuspanel.h"
#include "graph/graph_form.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "forms/zoom.h"
#include "tables/chart_form.h"
#include "tables/table_form.h"
#include "tests/app/support.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

using testing::RecordingBoxes;
using testing::WhileModal;

// The data folder as the build lays it out: the icons and the generated course book.
DataFolder BuiltData() { return DataFolder(QStringLiteral(VELDAR_PROGRAM_DIR "/data")); }

// One program run: a main window that keeps its settings in the file of the fixture.
struct Session {
  explicit Session(const QString& file) : settings(file), form(&boxes, BuiltData()) {
    form.UseSettings(&settings);
    // The size of a school laptop's screen, whatever the test's screen is.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1366, 768);
    form.show();
    QApplication::processEvents();
  }
  // What a confirmed parameter dialog does.
  void Confirm(const std::function<void(TPNL&)>& run) {
    run(form.engine().Pnl);
    form.CreateRunWindows();
    form.engine().PrepareRun();
    QApplication::processEvents();
  }

  RecordingBoxes boxes;
  Settings settings;
  TMainForm form;
};

class EverydayTest : public ::testing::Test {
 protected:
  QString File() const { return dir.filePath(QStringLiteral("veldar.conf")); }
  std::unique_ptr<Session> Start() { return std::make_unique<Session>(File()); }

  QTemporaryDir dir;
};

void SecantOnFive(TPNL& p) {
  p.Method = mtSecant;
  p.FunctionNo = 5;
  p.XMinus1 = 0.25;
  p.X0 = 1.75;
  p.StopCondition = kbMutlak;
  p.E1 = 2e-4;
}

// What the user set in one program run is there in the next: the last confirmed run, the
// options (applied to the run windows as they are made), the projector view.
TEST_F(EverydayTest, TheNextProgramRunStartsWithWhatThisOneLeft) {
  {
    auto s = Start();
    s->Confirm(SecantOnFive);
    WhileModal(
        [](QWidget& dialog) {
          testing::Type(testing::Control<QSpinBox>(dialog, "SEnWidth"), QStringLiteral("12"));
          testing::Type(testing::Control<QSpinBox>(dialog, "SEDecimal"), QStringLiteral("8"));
          testing::Type(testing::Control<QSpinBox>(dialog, "SEDelayFactor"), QStringLiteral("3"));
          testing::Type(testing::Control<QSpinBox>(dialog, "SEskalaX"), QStringLiteral("120"));
          testing::Control<QPushButton>(dialog, "OKBtn")->click();
        },
        [&] { s->form.PilihanClick(); });
    s->form.TampilanProyektor->trigger();
    s->form.close();
  }
  auto s = Start();
  const TPNL& p = s->form.engine().Pnl;
  EXPECT_EQ(p.Method, mtSecant);
  EXPECT_EQ(p.FunctionNo, 5);
  EXPECT_EQ(p.XMinus1, 0.25);
  EXPECT_EQ(p.X0, 1.75);
  EXPECT_EQ(p.StopCondition, kbMutlak);
  EXPECT_EQ(p.E1, 2e-4);
  EXPECT_TRUE(s->form.TampilanProyektor->isChecked());
  EXPECT_TRUE(s->form.Panel1->Message->isHidden()) << "nothing went wrong";

  s->Confirm([](TPNL&) {});
  const Engine& engine = s->form.engine();
  EXPECT_EQ(engine.Table.NumberWidth, 12);
  EXPECT_EQ(engine.Table.NumberDecimals, 8);
  EXPECT_EQ(engine.Chart.ChartDelay, 3);
  EXPECT_EQ(engine.Table.SG.Cell(1, 1).size(), 12u) << "the table writes in the kept format";
  ASSERT_NE(s->form.Runs().Graph(), nullptr);
  EXPECT_EQ(s->form.Runs().Graph()->DelayFactor(), 3);
  EXPECT_EQ(s->form.Runs().Graph()->ScaleX(), 120);
  int shownSpeed = 0;
  WhileModal(
      [&](QWidget& dialog) {
        shownSpeed = testing::Control<QSpinBox>(dialog, "SEDelayFactor")->value();
        dialog.close();
      },
      [&] { s->form.PilihanClick(); });
  EXPECT_EQ(shownSpeed, 3);
}

// A scale typed into the tool bar's box is a setting too: written as it applies.
TEST_F(EverydayTest, AScaleTypedInTheToolBarIsKept) {
  auto s = Start();
  s->Confirm([](TPNL&) {});
  QApplication::setActiveWindow(&s->form);
  s->form.CBxScale->setFocus();
  testing::Type(s->form.CBxScale, QStringLiteral("120"));
  QTest::keyClick(s->form.CBxScale, Qt::Key_Return);
  ASSERT_EQ(s->form.Runs().Graph()->ScaleX(), 120);
  EXPECT_EQ(Settings(File()).values.options.scaleX, 120);
}

// A file that is no settings file starts the program with the defaults and says so in one line
// of the status bar, until the first run writes its values there.
TEST_F(EverydayTest, ACorruptFileGivesTheDefaultsAndOneLineInTheStatusBar) {
  QFile f(File());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10));
  f.close();
  auto s = Start();
  EXPECT_EQ(s->form.engine().Pnl.Method, mtBagidua);
  EXPECT_EQ(s->form.engine().Pnl.FunctionNo, 1);
  const QLabel* message = s->form.Panel1->Message;
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(File())) << message->text().toStdString();
  EXPECT_FALSE(message->text().contains(QLatin1Char('\n')));
  s->Confirm([](TPNL&) {});
  EXPECT_FALSE(message->isVisible()) << "the run's values take the bar";
}

// "Kembalikan Pengaturan Awal": the options, the projector view and the window sizes at their
// defaults at once, and so in the next program run; the run prepared stays as it was.
TEST_F(EverydayTest, RestoringTheDefaultsTakesEffectNowAndNextTime) {
  {
    auto s = Start();
    s->Confirm(SecantOnFive);
    s->form.TampilanProyektor->trigger();
    s->form.engine().Table.NumberWidth = 14;
    s->form.Kembalikan1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(s->form.TampilanProyektor->isChecked());
    EXPECT_EQ(s->form.engine().Table.NumberWidth, 10);
    EXPECT_EQ(s->form.engine().Pnl.Method, mtSecant) << "the prepared run is not the settings'";
    EXPECT_TRUE(s->form.Panel1->Message->isVisible());
    QSettings file(File(), QSettings::IniFormat);
    EXPECT_FALSE(file.childGroups().contains(QStringLiteral("RunTerakhir")));
  }
  auto s = Start();
  EXPECT_EQ(s->form.engine().Pnl.Method, mtBagidua);
  EXPECT_FALSE(s->form.TampilanProyektor->isChecked());
}

// Until a run window exists the client area shows how to begin, centred.
TEST_F(EverydayTest, TheFirstStepsHintShowsWhileNoRunWindowExists) {
  auto s = Start();
  TMainForm& form = s->form;
  for (const char* key : {"F3", "F9", "F1"}) {
    EXPECT_TRUE(form.FirstStepsHint().contains(QLatin1String(key))) << key;
  }
  auto* area = static_cast<HintedMdiArea*>(form.ClientArea());
  const QRect box = area->HintRect();
  EXPECT_LE(std::abs(box.center().x() - area->viewport()->rect().center().x()), 1);
  EXPECT_LE(std::abs(box.center().y() - area->viewport()->rect().center().y()), 1);
  const QImage shown = area->viewport()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(box.topLeft() + QPoint(3, 3)), area->palette().color(QPalette::Base))
      << "the hint's box is drawn";
  s->Confirm([](TPNL&) {});
  EXPECT_TRUE(form.FirstStepsHint().isEmpty());
  form.SetUiFinished();
  form.TutupJendelaClick();
  QApplication::processEvents();
  EXPECT_FALSE(form.FirstStepsHint().isEmpty()) << "no run window: the hint again";
}

struct HelpCase {
  const char* name;
  TMetode method;                                  // the run, mtBagidua without one
  bool runWindows;
  std::function<void(TMainForm&)> front;           // brings a window to the front
  std::function<QDialog*(TMainForm&)> dialog;      // a dialog in front; F1 is pressed in it
  const char* page;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HelpPages : public EverydayTest, public ::testing::WithParamInterface<HelpCase> {};

// F1 opens the course book at the page about what is in front.
TEST_P(HelpPages, F1OpensTheBookAtThePageThatFits) {
  const HelpCase& c = GetParam();
  auto s = Start();
  TMainForm& form = s->form;
  QApplication::setActiveWindow(&form);
  if (c.runWindows) {
    s->Confirm([&](TPNL& p) {
      p.Method = c.method;
      p.GChoice = 1;
    });
  }
  if (c.front) c.front(form);
  if (c.dialog) {
    QDialog* dialog = c.dialog(form);
    WhileModal(
        [&](QWidget& modal) {
          EXPECT_EQ(&modal, dialog);
          EXPECT_EQ(modal.windowModality(), Qt::WindowModal) << "the book can be read beside it";
          QApplication::setActiveWindow(&modal);
          QTest::keyClick(&modal, Qt::Key_F1);
          modal.close();
        },
        [&] { dialog->exec(); });
  } else {
    QTest::keyClick(&form, Qt::Key_F1);
  }
  THelpForm& help = form.HelpForm();
  EXPECT_TRUE(help.isVisible());
  const QUrl shown = help.Browser->source();
  const QString page = shown.fileName() +
                       (shown.hasFragment() ? QLatin1Char('#') + shown.fragment() : QString());
  EXPECT_EQ(page.toStdString(), c.page);
  EXPECT_TRUE(QFile::exists(shown.toLocalFile())) << "a page of the book";
}

INSTANTIATE_TEST_SUITE_P(
    Everyday, HelpPages,
    ::testing::Values(
        HelpCase{"before_any_run", mtBagidua, false, nullptr, nullptr, "pemakaian.html#singkat"},
        HelpCase{"parameter_dialog", mtBagidua, false, nullptr,
                 [](TMainForm& f) -> QDialog* { return &f.InputForm(); }, "pemakaian.html#parameter"},
        HelpCase{"options_dialog", mtBagidua, true, nullptr,
                 [](TMainForm& f) -> QDialog* { return &f.OptionForm(); }, "pemakaian.html#pilihan"},
        HelpCase{"newton_graph", mtNewtonRaphson, true,
                 [](TMainForm& f) { f.ClientArea()->setActiveSubWindow(f.Runs().Frame(rwGraph)); },
                 nullptr, "newton.html"},
        HelpCase{"bisection_table", mtBagidua, true, [](TMainForm& f) { f.Jendela1Click(); },
                 nullptr, "bagidua.html"},
        HelpCase{"semua_chart", mtSemua, true,
                 [](TMainForm& f) { f.ClientArea()->setActiveSubWindow(f.Runs().Frame(rwChart)); },
                 nullptr, "mode.html#semua"},
        HelpCase{"convergence_view", mtSecant, true, [](TMainForm& f) { f.GrafikKonvergensiClick(); },
                 nullptr, "pemakaian.html#konvergensi"}),
    [](const auto& info) { return std::string(info.param.name); });

// The normal place and size of a run window's frame, also while it is minimised.
QRect NormalGeometry(const RunWindowFrame* frame) {
  return QRect(frame->NormalPlace(), frame->NormalSize());
}

struct PlacementCase {
  const char* name;
  TMetode method;
  RunWindow picture;
  RunWindow table;
  int tableWidth;  // the width its columns need; 0: a table of fixed size
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public EverydayTest, public ::testing::WithParamInterface<PlacementCase> {};

// On a screen of 1366 x 768 the picture of the run sits at the top left and its table beside
// it, covering nothing of it; the iteration table as wide as its columns need where the client
// area has room, otherwise as wide as the room beside the picture.
TEST_P(Placement, TheTableSitsBesideThePicture) {
  const PlacementCase& c = GetParam();
  auto s = Start();
  s->Confirm([&](TPNL& p) {
    p.Method = c.method;
    p.GChoice = 1;
  });
  const QSize room = s->form.ClientArea()->viewport()->size();
  const QRect picture = NormalGeometry(s->form.Runs().Frame(c.picture));
  const QRect table = NormalGeometry(s->form.Runs().Frame(c.table));
  EXPECT_EQ(picture.topLeft(), QPoint(0, 0));
  EXPECT_FALSE(picture.intersects(table)) << "the table covers nothing of the picture";
  EXPECT_EQ(table.x(), picture.right() + 1);
  if (c.tableWidth > 0) {
    EXPECT_EQ(table.width(), std::min(c.tableWidth, room.width() - picture.width()));
  }
  EXPECT_LE(table.right(), room.width() - 1) << "inside the client area";
  s->form.Jendela1Click();
  QApplication::processEvents();
  EXPECT_EQ(s->form.Runs().Frame(c.table)->geometry(), table) << "where it shows";
}

INSTANTIATE_TEST_SUITE_P(
    Everyday, Placement,
    ::testing::Values(
        // Nine columns need 950 pixels; beside the graph there are 766.
        PlacementCase{"bisection", mtBagidua, rwGraph, rwTable, 950},
        PlacementCase{"newton", mtNewtonRaphson, rwGraph, rwTable, 542},
        PlacementCase{"berurutan", mtBerurutan, rwGraph, rwTable6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A size the user gave the table is kept when the windows are made again, in this program run
// and the next; a window the user moved stays where it was put at the next confirmation.
TEST_F(EverydayTest, SizesTheUserGaveAreKeptForTheNextRun) {
  {
    auto s = Start();
    s->Confirm([](TPNL&) {});
    s->form.Jendela1Click();
    QApplication::processEvents();
    QMdiSubWindow* table = s->form.Runs().Frame(rwTable);
    table->resize(700, 500);
    table->move(50, 60);
    QApplication::processEvents();
    s->Confirm([](TPNL&) {});
    EXPECT_EQ(NormalGeometry(s->form.Runs().Frame(rwTable)), QRect(50, 60, 700, 500))
        << "moved by the user, kept";
    s->form.SetUiFinished();
    s->form.TutupJendelaClick();
    QApplication::processEvents();
    s->Confirm([](TPNL&) {});
    EXPECT_EQ(s->form.Runs().Frame(rwTable)->NormalSize(), QSize(700, 500)) << "this program run";
    s->form.close();
  }
  auto s = Start();
  s->Confirm([](TPNL&) {});
  EXPECT_EQ(s->form.Runs().Frame(rwTable)->NormalSize(), QSize(700, 500)) << "the next";
}

// The projector view puts each window in the middle of the client area; turned off, each goes
// back where it was.
TEST_F(EverydayTest, TheProjectorViewCentresTheWindowsAndGivesBackTheirPlaces) {
  auto s = Start();
  s->Confirm([](TPNL&) {});
  RunWindowFrame* graph = s->form.Runs().Frame(rwGraph);
  const QRect before = graph->geometry();
  s->form.TampilanProyektor->trigger();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const QSize room = s->form.ClientArea()->viewport()->size();
  const QRect zoomed = graph->geometry();
  EXPECT_GT(zoomed.width(), before.width());
  if (zoomed.width() <= room.width()) {
    EXPECT_NEAR(zoomed.center().x(), room.width() / 2, 1);
  }
  s->form.TampilanProyektor->trigger();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(graph->geometry(), before);
}

}  // namespace
}  // namespace veldar

namespace veldar {
namespace {

struct ScreenCase {
  const char* name;
  QSize screen;
  double factor;  // 0: the largest below 2 that fits
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ProjectorFactor : public EverydayTest, public ::testing::WithParamInterface<ScreenCase> {};

// The projector view's factor fits the screen: 2 where that fits, otherwise the largest that
// does; the graph window and the error chart at that factor lie wholly in the client area.
TEST_P(ProjectorFactor, FitsTheScreen) {
  const ScreenCase& c = GetParam();
  auto s = Start();
  TMainForm& form = s->form;
  form.resize(c.screen);
  s->Confirm([](TPNL& p) { p.Method = mtSemua; p.GChoice = 1; });
  form.TampilanProyektor->trigger();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const double factor = form.Runs().Zoom();
  if (c.factor > 0) {
    EXPECT_EQ(factor, c.factor);
  } else {
    EXPECT_GE(factor, 1.25);
    EXPECT_LT(factor, 2.0);
  }
  const QSize room = form.ClientArea()->viewport()->size();
  for (RunWindow kind : {rwGraph, rwChart}) {
    SCOPED_TRACE(kind);
    RunWindowFrame* frame = form.Runs().Frame(kind);
    frame->showNormal();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(frame->geometry()))
        << frame->geometry().width() << "x" << frame->geometry().height() << " in " << room.width()
        << "x" << room.height();
  }
  EXPECT_EQ(form.Runs().Frame(rwGraph)->size(), Scaled(QSize(600, 400), factor));
  if (c.factor == 0) {
    // An eighth more and the chart would not fit.
    const QSize chart = form.Runs().Frame(rwChart)->size() - form.Runs().Chart()->size();
    const int growth = Scaled(48, factor + 0.125 - 1) - Scaled(48, factor - 1);
    EXPECT_GT(Scaled(TChartForm::ClientSize, factor + 0.125).height() + chart.height(),
              room.height() - growth);
  }
}

INSTANTIATE_TEST_SUITE_P(Everyday, ProjectorFactor,
                         ::testing::Values(ScreenCase{"laptop_1366x768", {1366, 768}, 0},
                                           ScreenCase{"full_hd_1920x1080", {1920, 1080}, 2},
                                           ScreenCase{"uhd_3840x2160", {3840, 2160}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 1366 x 768 every window of the program fits the screen: the dialogs, the help window, and
// the run windows in the client area.
TEST_F(EverydayTest, EverythingFitsASchoolLaptopsScreen) {
  const QSize screen(1366, 768);
  auto s = Start();
  TMainForm& form = s->form;
  const std::pair<const char*, QWidget*> windows[] = {
      {"parameter", &form.InputForm()}, {"options", &form.OptionForm()},
      {"sampling", &form.SamplingForm()}, {"about", &form.AboutBox()},
      {"references", &form.Referensi()}, {"slideshow", &form.ApreForm()},
      {"help", &form.HelpForm()}};
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    // Title bar and frame of a window manager included.
    const QSize outer = window->frameGeometry().size().expandedTo(window->size() + QSize(8, 32));
    EXPECT_LE(outer.width(), screen.width());
    EXPECT_LE(outer.height(), screen.height());
  }
  for (TMetode m : {mtBagidua, mtBerurutan, mtSemua}) {
    s->Confirm([m](TPNL& p) { p.Method = m; p.GChoice = 1; });
    form.GrafikKonvergensiClick();
    const QSize room = form.ClientArea()->viewport()->size();
    for (RunWindow kind : {rwGraph, rwTable, rwTable6, rwChart}) {
      SCOPED_TRACE(std::to_string(m) + " " + std::to_string(kind));
      const RunWindowFrame* frame = form.Runs().Frame(kind);
      EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(QRect(frame->NormalPlace(), frame->NormalSize())));
    }
    const QSize convergence = form.Runs().ConvergenceFrame()->size();
    EXPECT_LE(convergence.width(), room.width());
    EXPECT_LE(convergence.height(), room.height());
  }
}

}  // namespace
}  // namespace veldar

namespace veldar {
namespace {

// Ctrl+Tab, let go, activates the next run window, and one that was minimised comes back to its
// normal size; an idle window stays minimised.
TEST_F(EverydayTest, CtrlTabRestoresTheWindowItActivates) {
  auto s = Start();
  TMainForm& form = s->form;
  s->Confirm([](TPNL&) {});
  QApplication::setActiveWindow(&form);
  QMdiSubWindow* table = form.Runs().Frame(rwTable);
  ASSERT_TRUE(table->isMinimized());
  int restored = 0;
  for (int i = 0; i < 6 && table->isMinimized(); ++i) {
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyPress(focus, Qt::Key_Control);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Tab,
                    Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                      Qt::Key_Control);
    QApplication::processEvents();
    QMdiSubWindow* active = form.ClientArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    if (active->isEnabled()) {
      EXPECT_FALSE(active->isMinimized()) << active->windowTitle().toStdString();
      restored += active == table;
    } else {
      EXPECT_TRUE(active->isMinimized()) << "idle: " << active->windowTitle().toStdString();
    }
  }
  EXPECT_EQ(restored, 1) << "the minimised table came back";
}

}  // namespace
}  // namespace veldar
