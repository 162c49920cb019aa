// The course material as the main window reaches it: the help window beside a running run, the
// slideshow holding the run's steps while it is open, and the About and references dialogs at
// any time, with their texts.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

#include "app/aboutbox.h"
#include "app/helpform.h"
#include "app/mainform.h"
#include "app/referensi.h"
#include "app/stepdriver.h"
#include "forms/panel.h"
#include "forms/zoom.h"
#include "presentation/apreform.h"
#include "tests/app/support.h"
#include "tests/support/events.h"
#include "tests/support/fixture_data.h"

namespace veldar {
namespace {

using testing::FixtureData;
using testing::RecordingBoxes;

using testing::RunEventsUntil;

// Runs the real main window with a stepper that only counts its calls, so the tests can tell
// whether the run advances without depending on any numerical method.
class CourseTest : public ::testing::Test {
 protected:
  // A run that is running, its steps counted.
  void StartCountedRun() {
    form.SetUiReady();
    // The stepper is filled in completely before the driver receives it, and the driver has it
    // before the run is started.
    stepper.step = [this] { ++steps; };
    stepper.running = true;
    form.Driver().SetStepper(stepper);
    form.Mulai1Click();
    // Steps are made from the event loop, so none has happened when the click returns. A failing
    // ASSERT leaves only this helper, not the test that called it.
    RunEventsUntil([this] { return steps > 0; });
    ASSERT_GT(steps, 0);
  }

  // Shows the modal dialog through `open` and closes it from inside its own event loop, after
  // `whileOpen` has looked at it.
  static bool ShownModally(QDialog& dialog, const std::function<void()>& open,
                           const std::function<void()>& whileOpen = {}) {
    bool shown = false;
    // The timer has to be set before open(), which does not return until the dialog closes. It
    // fires in the dialog's own event loop, notes the state, runs whileOpen and ends the loop with
    // done().
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.isVisible() && dialog.isModal();
      if (whileOpen) whileOpen();
      dialog.done(QDialog::Accepted);
    });
    open();
    // If open() returned without running an event loop, the timer would not have fired and shown
    // would still be false, so a dialog that is not modal is reported as a failure.
    return shown && !dialog.isVisible();
  }

  // The data folder and the boxes are declared before the form, which takes both in its
  // initializer. They are thus built before it and destroyed after it.
  FixtureData data;
  RecordingBoxes boxes;
  TMainForm form{&boxes, data.Data()};
  testing::FakeStepper stepper;
  int steps = 0;
};

TEST_F(CourseTest, TheCourseBookOpensBesideARunThatGoesOn) {
  const std::pair<const char*, std::function<void(TMainForm&)>> ways[] = {
      {"menu", [](TMainForm& f) { f.Presentasi1->trigger(); }},
      {"tool bar", [](TMainForm& f) { f.sbPresentasi->click(); }},
  };
  form.show();
  StartCountedRun();
  for (const auto& [way, open] : ways) {
    SCOPED_TRACE(way);
    open(form);
    THelpForm& help = form.HelpForm();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(help.Browser->source(), QUrl::fromLocalFile(data.Path("materi/index.html")));
    EXPECT_FALSE(form.Driver().Suspended());
    const int before = steps;
    // Waits for at least three further steps: with 5 made before, the count has to reach 8. A
    // single step that was already under way when the book opened is not enough.
    RunEventsUntil([&] { return steps > before + 2; });
    EXPECT_GT(steps, before + 2) << "the run makes its steps while the book is open";
    EXPECT_TRUE(form.engine().Pnl.Running);
    // Closed again so that the next way has to open the window itself; otherwise isVisible() would
    // hold from the round before.
    help.close();
  }
}

TEST_F(CourseTest, ClosingTheMainWindowClosesTheHelpWindow) {
  form.show();
  form.Presentasi1Click();
  ASSERT_TRUE(form.HelpForm().isVisible());
  form.close();
  EXPECT_FALSE(form.HelpForm().isVisible());
}

TEST_F(CourseTest, KeluarClosesTheHelpWindow) {
  form.show();
  form.Presentasi1Click();
  // Queued so that it runs inside exec(): a request to quit made before the event loop has started
  // would have no effect.
  QTimer::singleShot(0, &form, [this] { form.Keluar1Click(); });
  QTimer guard;
  // If the command does not end the event loop, the guard does so after 5 seconds with exit code
  // 1. The test then fails on the code instead of hanging.
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form.HelpForm().isVisible());
}

TEST_F(CourseTest, TheSlideshowHoldsTheRunsStepsWhileItIsOpen) {
  form.show();
  StartCountedRun();
  TApreForm& slides = form.ApreForm();
  // Starts at -1, so that the check for 0 steps cannot pass when the code inside the dialog never
  // ran.
  int stepsWhileOpen = -1;
  bool suspended = false;
  EXPECT_TRUE(ShownModally(slides, [this] { form.Apresiasi1Click(); }, [&] {
    // The slideshow's activation has to be over before the driver is asked and the steps are
    // counted.
    RunEventsUntil([&] { return !slides.ActivationPending(); });
    suspended = form.Driver().Suspended();
    const int before = steps;
    slides.Next->click();
    // Keeps the event loop running for 40 ms, the time in which a driver that was not held could
    // make its steps. Comparing the counts at once would prove nothing.
    QTest::qWait(40);
    stepsWhileOpen = steps - before;
  }));
  EXPECT_TRUE(suspended);
  EXPECT_EQ(stepsWhileOpen, 0) << "no step while the slideshow is open";
  EXPECT_EQ(slides.SlideIndex, 2) << "the slideshow answered meanwhile";
  EXPECT_FALSE(form.Driver().Suspended());
  // The count is taken again after closing, so that only steps made since then can show that the
  // run has resumed.
  const int after = steps;
  RunEventsUntil([&] { return steps > after; });
  EXPECT_GT(steps, after) << "the run goes on once the slideshow has closed";
  EXPECT_TRUE(boxes.boxes.empty()) << "the slides of the data folder were found";
}

TEST_F(CourseTest, TheSlideshowOpensInTheProjectorViewWhenItIsOn) {
  form.setWindowState(Qt::WindowNoState);
  form.resize(2560, 1600);  // a screen where the factor is 2
  form.show();
  TApreForm& slides = form.ApreForm();
  // The same dialog is opened twice, first enlarged and then normal, so the second round also
  // shows that the enlargement is taken back.
  for (const bool projector : {true, false}) {
    SCOPED_TRACE(projector);
    // The action toggles, so it is triggered only when its state differs from the one wanted.
    if (form.TampilanProyektor->isChecked() != projector) form.TampilanProyektor->trigger();
    double zoom = 0;
    EXPECT_TRUE(ShownModally(slides, [this] { form.Apresiasi1Click(); },
                             [&] { zoom = slides.Zoom(); }));
    EXPECT_EQ(zoom, projector ? ProjectorZoom : 1);
    EXPECT_EQ(slides.size().width() > 624, projector);
  }
}

TEST_F(CourseTest, AboutAndReferencesWorkBeforeAnyRunAndAfterClosingAllWindows) {
  const std::pair<const char*, std::function<QDialog&(TMainForm&)>> dialogs[] = {
      {"Tentang", [](TMainForm& f) -> QDialog& { return f.AboutBox(); }},
      {"Daftar Acuan", [](TMainForm& f) -> QDialog& { return f.Referensi(); }},
  };
  // Matched with the table above by index, so both have to keep the same order: dialogs[i] is the
  // dialog that handlers[i] opens.
  const std::pair<const char*, void (TMainForm::*)()> handlers[] = {
      {"Tentang", &TMainForm::Tentang1Click},
      {"Daftar Acuan", &TMainForm::Referensi1Click},
  };
  form.show();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(dialogs[i].first);
    QDialog& dialog = dialogs[i].second(form);
    auto handler = handlers[i].second;
    EXPECT_TRUE(ShownModally(dialog, [&] { (form.*handler)(); })) << "before any run";
    // Goes through a whole run, from creating the windows through start and stop to closing them
    // all. The ASSERT on the window count makes sure that the second opening really happens with
    // none left.
    form.Driver().SetStepper(stepper);
    form.CreateRunWindows();
    form.SetUiReady();
    form.Mulai1Click();
    form.Hentikan1Click();
    form.TutupJendelaClick();
    ASSERT_EQ(form.OpenWindows(), 0);
    EXPECT_TRUE(ShownModally(dialog, [&] { (form.*handler)(); })) << "after closing all windows";
  }
  EXPECT_TRUE(form.Tentang1->isEnabled());
  EXPECT_TRUE(form.Referensi1->isEnabled());
}

TEST(AboutBox, HoldsTheIconTitlePictureFullTitleAndCreditsOfThisVersion) {
  TAboutBox about;
  EXPECT_EQ(about.windowTitle(), "Tentang Program");
  EXPECT_EQ(about.size(), QSize(423, 280));
  EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint) << "no title-bar buttons";
  EXPECT_FALSE(about.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(TAboutBox::TitlePicture().size(), QSize(360, 80));
  EXPECT_EQ(about.TitleImage->size(), QSize(360, 80));
  EXPECT_EQ(about.Label3->text(), "Visualisasi Metode Numerik untuk Akar Persamaan f(x) = 0");
  EXPECT_TRUE(about.Label3->font().bold());
  EXPECT_TRUE(about.Label3->font().families().contains("Liberation Serif"));
  EXPECT_EQ(about.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  // The version and the year come from the build's own definitions, so the expected texts follow a
  // new release without a change here.
  const QString credits[] = {"Program ajar VELDAR", "Versi " VELDAR_VERSION,
                             QString::fromUtf8("\u00a9 " VELDAR_YEAR " VELDAR")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(about.Credits[i]->text(), credits[i]);
    EXPECT_EQ(about.Credits[i]->parentWidget(), about.Panel2);
  }
  EXPECT_EQ(about.Panel2->parentWidget(), about.Panel1);
  EXPECT_EQ(about.OKButton->text(), "&Tutup");
  EXPECT_TRUE(about.OKButton->isDefault());
  EXPECT_GE(about.OKButton->y(), about.Panel1->geometry().bottom()) << "below the panel";
}

TEST(Referensi, ListsTheFiveBooksEachWithALineBelowIt) {
  TReferensi list;
  EXPECT_EQ(list.windowTitle(), "Daftar Buku Acuan Kuliah");
  EXPECT_EQ(list.size(), QSize(624, 410));
  EXPECT_EQ(list.palette().color(QPalette::Window), QColor(192, 192, 192));
  const char* titles[] = {"1. Applied Numerical Analysis", "2. Applied Numerical Methods in C",
                          "3. Dasar-dasar Analisis Numerik", "4. Metode Numerik, Jilid 1.",
                          "5. Numerical Methods"};
  // The titles and author lines are compared with this rectangle directly, which takes the frame
  // and the labels to share one parent and thus one coordinate system.
  const QRect frame = list.Bevel1->geometry();
  for (int i = 0; i < TReferensi::kBookCount; ++i) {
    SCOPED_TRACE(titles[i]);
    const QLabel* title = list.Titles[i];
    const QLabel* line = list.Authors[i];
    EXPECT_EQ(title->text(), titles[i]);
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->font().families().contains("Liberation Serif"));
    // The expected size is a rounded quotient: 20 / 1.15 is about 17.39, which gives 17 pixels.
    EXPECT_EQ(title->font().pixelSize(), qRound(20 / 1.15));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A book, not a placeholder: its authors and its publisher; the first two with their
    // edition and year.
    EXPECT_TRUE(line->text().contains(" dan ") || line->text().contains("Nakamura"));
    EXPECT_TRUE(line->text().contains(QRegularExpression("Addison-Wesley|Prentice|McGraw-Hill")));
    EXPECT_FALSE(line->text().contains("acuan", Qt::CaseInsensitive));
    if (i < 2) {
      EXPECT_TRUE(line->text().contains("edisi"));
      // The word boundaries demand a year standing by itself: "1994" matches, while the same
      // digits inside a longer number do not.
      EXPECT_TRUE(line->text().contains(QRegularExpression("\\b19[0-9][0-9]\\b")));
    }
    EXPECT_GT(line->x(), title->x()) << "indented";
    EXPECT_GE(line->y(), title->geometry().bottom());
    // The first book has none above it; from the second on, each title is compared with the author
    // line of the book before, so the entries keep their order down the page.
    if (i > 0) {
      EXPECT_GE(title->y(), list.Authors[i - 1]->geometry().bottom());
    }
    EXPECT_TRUE(frame.contains(title->geometry()) && frame.contains(line->geometry()));
  }
  EXPECT_EQ(list.Tutup->text(), "&Tutup");
  EXPECT_GT(list.Tutup->y(), frame.bottom()) << "below the frame";
}

}  // namespace
}  // namespace veldar
