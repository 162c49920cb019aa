// The slideshow driven through its buttons over a fixture data folder: its button rules over the
// 17 slides, auto-play on a short interval, missing and unreadable files, and its layout.
#include "presentation/apreform.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "forms/panel.h"
#include "forms/zoom.h"
#include "tests/support/fixture_data.h"
#include "tests/support/events.h"
#include "tests/support/recording_boxes.h"

namespace veldar {
namespace {

using testing::FixtureData;
using testing::Parts;
using testing::RecordingBoxes;
using testing::SlideColor;

using testing::RunEventsUntil;

// Colours compared as 8-bit RGB values, as the files hold them.
QRgb Shown(const TApreForm& form, QPoint at = {300, 200}) {
  // A label without a picture gives a null image, and the 0 returned then has alpha 0.
  // QColor::rgb() always gives alpha 255, so an absent picture can't pass for an expected colour.
  // The default point is the middle of the 600 x 400 picture area.
  const QImage image = form.Image1->pixmap().toImage();
  return image.isNull() ? 0 : image.pixel(at);
}

// Samples the middle of the 16 x 16 icon, where the fixture's glyphs carry their ink colour; the
// mode picks the normal or the disabled part. A button without an icon gives 0, which equals no
// opaque colour.
QRgb GlyphInk(const TApreForm& form, QIcon::Mode mode = QIcon::Normal) {
  const QImage image = form.Sinambung->icon().pixmap(16, 16, mode).toImage();
  return image.isNull() ? 0 : image.pixel(8, 8);
}

// P, N, S for Previ, Next and Sinambung, upper case when enabled.
std::string Buttons(const TApreForm& form) {
  // Three letters in a fixed order, so one string comparison checks all three buttons: "pNS" means
  // that only Previ is disabled.
  return std::string{form.Previ->isEnabled() ? 'P' : 'p', form.Next->isEnabled() ? 'N' : 'n',
                     form.Sinambung->isEnabled() ? 'S' : 's'};
}

// The expected Buttons() string while auto-play is off. The last slide disables Sinambung along
// with Next, since there is nothing left to play; slides 2 to 16 have all three enabled.
std::string ManualButtons(int slide) {
  if (slide == 1) return "pNS";
  if (slide == TApreForm::kSlideCount) return "Pns";
  return "PNS";
}

// The form's messages give paths with the platform's separators, so expected texts must convert
// theirs too.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A fresh data folder, message recorder and form for each test. Tests may remove or replace files
// before Open(), because the form reads its first slide only during activation, not in its
// constructor.
class ApreFormTest : public ::testing::Test {
 protected:
  explicit ApreFormTest(Parts parts = {}) : data(parts) {}

  // Showing the form only schedules its activation, so the event loop has to run before slide 1,
  // the glyph and the button states are in place. Returns void because the ASSERT macros require
  // it. Also used to reopen a form that was closed.
  void Open() {
    form.show();
    ASSERT_TRUE(form.isVisible());
    RunEventsUntil([this] { return !form.ActivationPending(); });
    ASSERT_FALSE(form.ActivationPending());
  }
  // Steps forward only. Needs manual mode and a slide of at most 17: click() does nothing on a
  // disabled button, so otherwise the index would stand still and the loop would not end.
  void GoTo(int slide) {
    while (form.SlideIndex < slide) form.Next->click();
  }

  // The declaration order matters: form is built from data and boxes, so both must come before it,
  // and being destroyed in reverse order they also outlive it.
  FixtureData data;
  RecordingBoxes boxes;
  TApreForm form{data.Data(), boxes};
};

// The form is not opened here, so this is its state straight from the constructor; that is why
// Sinambung still reads "Me&nerus" and not the "Si&nambung" that activation sets.
TEST_F(ApreFormTest, ControlsSitAtTheirPlacesWithTheirTextsAndFonts) {
  EXPECT_EQ(form.windowTitle(), "Apresiasi KUVO");
  EXPECT_EQ(form.size(), QSize(624, 488));
  // One expected control. A null text marks a control that is no button, for which only the
  // geometry is checked.
  struct Row {
    QWidget* control;
    QRect place;
    const char* text;
    int cellHeight;
  };
  // Places are relative to the parent widget, so those of Next, Previ and Sinambung count from the
  // corner of Panel1, the others from the form's.
  const Row rows[] = {
      {form.Bevel1, {8, 8, 609, 409}, nullptr, 0},
      {form.Image1, {12, 12, 600, 400}, nullptr, 0},
      {form.Panel1, {28, 428, 369, 49}, nullptr, 0},
      {form.Next, {20, 8, 121, 33}, ">", 21},
      {form.Previ, {152, 8, 65, 33}, "<", 19},
      {form.Sinambung, {228, 8, 121, 33}, "Me&nerus", 13},
      {form.Tutup, {440, 432, 137, 37}, "&Tutup", 13},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control->metaObject()->className() + std::string(" ") +
                 (row.text ? row.text : ""));
    EXPECT_EQ(row.control->geometry(), row.place);
    if (!row.text) continue;
    // The cast holds because only the rows of push buttons have a text.
    const auto* button = static_cast<QPushButton*>(row.control);
    EXPECT_EQ(button->text(), row.text);
    EXPECT_TRUE(button->font().bold());
    // The cell height includes leading, so the font's pixel size is smaller by the factor 1.15: 21
    // gives 18, 19 gives 17 and 13 gives 11.
    EXPECT_EQ(button->font().pixelSize(), qRound(row.cellHeight / 1.15));
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black))
        << "a disabled button looks disabled";
  }
  for (QWidget* button : {form.Next, form.Previ, form.Sinambung})
    EXPECT_EQ(button->parentWidget(), form.Panel1);
}

TEST_F(ApreFormTest, OpensAtSlideOneInManualMode) {
  // Calls show() directly instead of Open(), to look at the form between being shown and being
  // activated.
  form.show();
  EXPECT_TRUE(boxes.boxes.empty() && form.ActivationPending()) << "it starts once it is shown";
  RunEventsUntil([this] { return !form.ActivationPending(); });
  EXPECT_EQ(form.SlideIndex, 1);
  EXPECT_FALSE(form.AutoPlay);
  EXPECT_EQ(Buttons(form), "pNS");
  EXPECT_EQ(form.Sinambung->text(), "Si&nambung");
  EXPECT_EQ(Shown(form), SlideColor(1).rgb());
  EXPECT_EQ(GlyphInk(form), testing::kGlyphInk[0].rgb()) << "the start glyph";
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(form.SlideFolder, data.Path("images"));
}

TEST_F(ApreFormTest, ButtonStatesOverTheSeventeenSlidesBothWays) {
  Open();
  for (int slide = 1; slide <= TApreForm::kSlideCount; ++slide) {
    SCOPED_TRACE(slide);
    ASSERT_EQ(form.SlideIndex, slide);
    EXPECT_EQ(Buttons(form), ManualButtons(slide));
    EXPECT_EQ(Shown(form), SlideColor(slide).rgb());
    if (slide < TApreForm::kSlideCount) form.Next->click();
  }
  // Calls the handler itself, since a click on the disabled button would not reach it; the handler
  // must hold the limit on its own.
  form.NextClick();
  EXPECT_EQ(form.SlideIndex, 17) << "nothing happens past the last slide";
  for (int slide = TApreForm::kSlideCount; slide >= 1; --slide) {
    SCOPED_TRACE(slide);
    ASSERT_EQ(form.SlideIndex, slide);
    EXPECT_EQ(Buttons(form), ManualButtons(slide));
    EXPECT_EQ(Shown(form), SlideColor(slide).rgb());
    if (slide > 1) form.Previ->click();
  }
  form.PreviClick();
  EXPECT_EQ(form.SlideIndex, 1) << "nothing happens before the first slide";
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ApreFormTest, AutoPlayFromSlideFifteenRunsToItsEndAndStops) {
  form.SetAutoPlayInterval(20);
  Open();
  GoTo(15);
  form.Sinambung->click();
  EXPECT_EQ(form.Sinambung->text(), " he&ntikan");
  EXPECT_EQ(GlyphInk(form), testing::kGlyphInk[1].rgb()) << "the stop glyph";
  EXPECT_EQ(Buttons(form), "pnS");
  EXPECT_TRUE(form.AutoPlay);
  // Collects each slide that auto-play moves to. The condition runs again as events are handled,
  // and the checks inside it apply once per change of slide. Starting from 15, the record must end
  // as "16 17 ".
  std::string seen;
  int last = form.SlideIndex;
  RunEventsUntil([&] {
    if (form.SlideIndex != last) {
      last = form.SlideIndex;
      seen += std::to_string(last) + " ";
      EXPECT_EQ(Shown(form), SlideColor(last).rgb());
      EXPECT_EQ(Buttons(form), "pnS") << "no stepping by hand during auto-play";
      // Reaching slide 17 does not end auto-play: the timer is still pending there, and only its
      // next tick switches back to manual mode.
      EXPECT_TRUE(form.AdvanceDue()) << "each slide, the last too, stays for an interval";
    }
    return !form.AutoPlay;
  });
  EXPECT_EQ(seen, "16 17 ");
  EXPECT_FALSE(form.AutoPlay);
  EXPECT_FALSE(form.AdvanceDue());
  EXPECT_EQ(form.SlideIndex, 17);
  EXPECT_EQ(form.Sinambung->text(), "Si&nambung");
  EXPECT_EQ(GlyphInk(form), testing::kGlyphInk[0].rgb());
  EXPECT_EQ(Buttons(form), "Pns");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ApreFormTest, TheFirstAdvanceComesAtOnceAndStoppingStopsTheTimer) {
  // An interval far longer than the test, so the step to slide 2 can only be the immediate first
  // advance, and a further step would show that the interval was ignored.
  form.SetAutoPlayInterval(600000);
  Open();
  form.Sinambung->click();
  RunEventsUntil([&] { return form.SlideIndex == 2; });
  EXPECT_EQ(form.SlideIndex, 2);
  // qWait keeps handling events, so an advance wrongly queued without delay would arrive now.
  QTest::qWait(30);
  EXPECT_EQ(form.SlideIndex, 2) << "the next advance waits for the interval";
  EXPECT_TRUE(form.AdvanceDue());
  form.Sinambung->click();
  EXPECT_FALSE(form.AdvanceDue()) << "\" he&ntikan\" stops the timer at once";
  EXPECT_FALSE(form.AutoPlay);
  EXPECT_EQ(form.Sinambung->text(), "Si&nambung");
  EXPECT_EQ(Buttons(form), "PNS");
}

TEST_F(ApreFormTest, ClosingDuringAutoPlayStopsItAndReopeningStartsAtSlideOne) {
  // Both ways of closing must leave the same state, so they share one sequence of checks on the
  // same form.
  const std::pair<const char*, std::function<void(TApreForm&)>> ways[] = {
      {"Tutup", [](TApreForm& f) { f.Tutup->click(); }},
      {"Esc or the title bar", [](TApreForm& f) { f.reject(); }},
  };
  form.SetAutoPlayInterval(600000);
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    Open();
    GoTo(3);
    form.Sinambung->click();
    // The first advance takes slide 3 to 4 at once, after which the timer waits for the long
    // interval. The form is thus closed with an advance still pending.
    RunEventsUntil([&] { return form.SlideIndex == 4; });
    close(form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.AutoPlay);
    EXPECT_FALSE(form.AdvanceDue());
    Open();
    EXPECT_EQ(form.SlideIndex, 1);
    EXPECT_FALSE(form.AutoPlay);
    EXPECT_EQ(Buttons(form), "pNS");
    EXPECT_EQ(form.Sinambung->text(), "Si&nambung");
    EXPECT_EQ(Shown(form), SlideColor(1).rgb());
    // Hides the form again, so that Open() in the next round is a real reopening with a new
    // activation.
    form.close();
  }
}

TEST_F(ApreFormTest, AMissingSlideStopsAutoPlayNamesTheRealFolderAndTheIndexMoves) {
  ASSERT_TRUE(data.Remove("images/apre5.bmp"));
  form.SetAutoPlayInterval(20);
  Open();
  GoTo(4);
  form.Sinambung->click();
  RunEventsUntil([&] { return !form.AutoPlay; });
  // The index moves to the missing slide although its picture could not be loaded, so Next goes on
  // to slide 6 instead of trying 5 again.
  EXPECT_EQ(form.SlideIndex, 5);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(boxes.boxes[0].text, "Jalur direktori " + Native(data.Path("images")) +
                                     " atau file apre5.bmp tidak ditemukan !");
  EXPECT_EQ(Shown(form), SlideColor(4).rgb()) << "the previous picture stays";
  EXPECT_EQ(form.Sinambung->text(), "Si&nambung");
  EXPECT_EQ(Buttons(form), "PNS");
  EXPECT_FALSE(form.AdvanceDue());
  form.Next->click();
  EXPECT_EQ(Shown(form), SlideColor(6).rgb());
}

class ApreFormWithoutFilesTest : public ApreFormTest {
 protected:
  // Builds the data folder without the optional parts, so both slides and glyphs are missing.
  ApreFormWithoutFilesTest() : ApreFormTest(Parts{false, false, false}) {}
};

TEST_F(ApreFormWithoutFilesTest, OpeningReportsTheFirstSlideTwiceAndTheGlyphOnce) {
  Open();
  const QString slide =
      "Jalur direktori " + Native(data.Path("images")) + " atau file apre1.bmp tidak ditemukan !";
  const QString glyph = "Direktori atau file " + Native(data.Path("glyph/animatn.bmp")) +
                        " tidak ditemukan !";
  // Activation tries the slide, then the glyph, then the slide again; the order of the boxes is
  // checked as well as their number.
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_EQ(boxes.boxes[0].text, slide);
  EXPECT_EQ(boxes.boxes[1].text, glyph);
  EXPECT_EQ(boxes.boxes[2].text, slide);
  for (const auto& box : boxes.boxes) EXPECT_EQ(box.kind, BoxKind::Error);
  EXPECT_EQ(Buttons(form), "pNS") << "the window works without its pictures";
}

TEST_F(ApreFormTest, AMissingGlyphIsReportedAndTheButtonKeepsItsPicture) {
  ASSERT_TRUE(data.Remove("glyph/vcrstop.bmp"));
  form.SetAutoPlayInterval(600000);
  Open();
  form.Sinambung->click();
  // Opening needs only animatn.bmp and so reports nothing; the one box comes from the click, which
  // asks for the stop glyph.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(boxes.boxes[0].text, "Direktori atau file " + Native(data.Path("glyph/vcrstop.bmp")) +
                                     " tidak ditemukan !");
  EXPECT_EQ(GlyphInk(form), testing::kGlyphInk[0].rgb()) << "the old glyph stays";
  EXPECT_TRUE(form.AutoPlay) << "auto-play goes on without the picture";
  EXPECT_EQ(form.Sinambung->text(), " he&ntikan");
}

TEST_F(ApreFormTest, TheGlyphHasTwoPartsOnATransparentBackground) {
  Open();
  const QImage normal = form.Sinambung->icon().pixmap(16, 16, QIcon::Normal).toImage();
  ASSERT_EQ(normal.size(), QSize(16, 16));
  EXPECT_EQ(normal.pixel(8, 8), testing::kGlyphInk[0].rgb());
  EXPECT_EQ(normal.pixelColor(0, 15).alpha(), 0) << "the bottom-left colour is transparent";
  // The disabled look comes from the second part of the glyph file, with an ink of its own, not
  // from Qt greying the first.
  EXPECT_EQ(GlyphInk(form, QIcon::Disabled), testing::kGlyphDisabledInk.rgb());
}

TEST_F(ApreFormTest, SlidesShowUnscaledFromTheTopLeftCorner) {
  // Written before Open(), which loads slide 1. At 300 x 200 its last pixel is (299, 199), so
  // (305, 205) lies outside unless the picture is stretched.
  testing::WriteSlide(data.Path("images/apre1.bmp"), 1, {300, 200});
  QImage large(700, 500, QImage::Format_RGB32);
  large.fill(SlideColor(2).rgb());
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) large.setPixelColor(x, y, Qt::black);
  large.save(data.Path("images/apre2.bmp"), "BMP");
  Open();
  // grab() renders the label as it appears, with clipping and empty margins; the pixmap alone
  // would show neither.
  const QImage small = form.Image1->grab().toImage();
  EXPECT_EQ(small.pixel(299, 199), SlideColor(1).rgb());
  EXPECT_NE(small.pixel(305, 205), SlideColor(1).rgb()) << "a small picture is not stretched";
  form.Next->click();
  const QImage clipped = form.Image1->grab().toImage();
  EXPECT_EQ(clipped.size(), QSize(600, 400));
  // The black corner covers 0 to 9 both ways. Shrinking 700 x 500 to fit 600 x 400 would scale by
  // 0.8 and end the corner at 8, so black at (9, 9) and colour at (10, 10) prove a plain cut.
  EXPECT_EQ(clipped.pixel(9, 9), qRgb(0, 0, 0));
  EXPECT_EQ(clipped.pixel(10, 10), SlideColor(2).rgb()) << "a large picture is cut, not shrunk";
}

// Slide 1 black on its left half and white on its right: a smooth scaling greys the edge.
TEST_F(ApreFormTest, TheProjectorViewScalesTheSlidesSmoothlyToFitAndBackAgain) {
  QImage halves(600, 400, QImage::Format_RGB32);
  halves.fill(Qt::white);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 300; ++x) halves.setPixelColor(x, y, Qt::black);
  ASSERT_TRUE(halves.save(data.Path("images/apre1.bmp"), "BMP"));
  Open();
  form.SetZoom(ProjectorZoom);
  const QRect screen = form.screen()->availableGeometry();
  // The scale reached may be below ProjectorZoom, as the form must fit the screen, so the expected
  // sizes are computed from Scale().
  const double scale = form.Scale();
  EXPECT_GT(scale, 1);
  EXPECT_LE(scale, ProjectorZoom);
  EXPECT_LE(form.width(), screen.width());
  EXPECT_LE(form.height(), screen.height());
  EXPECT_EQ(form.size(), QSize(qRound(624 * scale), qRound(488 * scale)));
  EXPECT_EQ(form.Image1->size(), QSize(qRound(600 * scale), qRound(400 * scale)));
  EXPECT_EQ(form.Tutup->geometry(), QRect(qRound(440 * scale), qRound(432 * scale),
                                          qRound(137 * scale), qRound(37 * scale)));
  // Rounded twice, first to the unscaled pixel size and then after scaling. At scale 2 that gives
  // 18 * 2 = 36, where rounding once would give 37.
  EXPECT_EQ(form.Next->font().pixelSize(), qRound(qRound(21 / 1.15) * scale));

  const QImage shown = form.Image1->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), form.Image1->size()) << "the slide fills its place";
  // The border between the halves after scaling, for example 450 at scale 1.5. Pixels 4 away must
  // be pure black or white; the blend has to lie within 2.
  const int edge = qRound(300 * scale);
  EXPECT_EQ(shown.pixel(edge - 4, shown.height() / 2), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(edge + 4, shown.height() / 2), qRgb(255, 255, 255));
  bool grey = false;
  for (int x = edge - 2; x <= edge + 2; ++x) {
    const int v = qGray(shown.pixel(x, shown.height() / 2));
    grey = grey || (v > 20 && v < 235);
  }
  EXPECT_TRUE(grey) << "scaled smoothly, not by repeating pixels";

  // A slide of other proportions keeps them, centred in its place.
  QImage square(400, 400, QImage::Format_RGB32);
  square.fill(SlideColor(2).rgb());
  ASSERT_TRUE(square.save(data.Path("images/apre2.bmp"), "BMP"));
  form.Next->click();
  const QImage kept = form.Image1->pixmap().toImage();
  // The place is 3:2, so its height limits a square slide, which becomes as wide as the place is
  // high.
  EXPECT_EQ(kept.size(), QSize(form.Image1->height(), form.Image1->height()));
  EXPECT_EQ(form.Image1->alignment(), Qt::AlignCenter);

  form.SetZoom(1);
  EXPECT_EQ(form.size(), QSize(624, 488));
  EXPECT_EQ(form.Image1->geometry(), QRect(12, 12, 600, 400));
  // The slide on show is redrawn from its own 400 x 400 size when the zoom changes, without being
  // loaded by a step.
  EXPECT_EQ(form.Image1->pixmap().size(), QSize(400, 400)) << "unscaled again";
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ApreFormTest, AFileThatHoldsNoPictureIsReportedAndThePreviousPictureStays) {
  // The file exists but can't be decoded, which has a message different from that of a missing
  // file.
  ASSERT_TRUE(testing::WriteFile(data.Path("images/apre2.bmp"), "bukan gambar"));
  Open();
  form.Next->click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            "File " + Native(data.Path("images/apre2.bmp")) + " bukan gambar yang dapat dibaca !");
  EXPECT_EQ(form.SlideIndex, 2);
  EXPECT_EQ(Shown(form), SlideColor(1).rgb());
}

// The slides and glyphs of the data folder that the build made, as the program will show them.
TEST(GeneratedSlides, EachShowsAtItsSizeWithoutAMessageAndTheGlyphsLoad) {
  RecordingBoxes boxes;
  TApreForm form(DataFolder(QStringLiteral(VELDAR_BUILD_DATA_DIR)), boxes);
  form.show();
  RunEventsUntil([&] { return !form.ActivationPending(); });
  // Each newly loaded pixmap has its own cache key. A slide that failed to load would leave the
  // previous pixmap and its key, and the set would end up smaller than 17.
  QSet<qint64> shown;
  for (int slide = 1; slide <= TApreForm::kSlideCount; ++slide) {
    SCOPED_TRACE(slide);
    ASSERT_EQ(form.SlideIndex, slide);
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(600, 400));
    shown.insert(form.Image1->pixmap().cacheKey());
    // On the last slide Next is disabled and this click does nothing.
    form.Next->click();
  }
  EXPECT_EQ(shown.size(), TApreForm::kSlideCount);
  EXPECT_FALSE(form.Sinambung->icon().isNull());
  // Back to slide 16, because Sinambung is disabled on 17 and could not start auto-play to load
  // the stop glyph.
  form.PreviClick();
  form.Sinambung->click();
  EXPECT_FALSE(form.Sinambung->icon().pixmap(16, 16).isNull()) << "the stop glyph";
  form.Sinambung->click();
  // Each recorded message becomes a failure that quotes its text, so the log names the file
  // concerned.
  for (const auto& box : boxes.boxes) ADD_FAILURE() << box.text.toStdString();
}

}  // namespace
}  // namespace veldar
