// The window's life cycle, view settings and robustness.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "forms/runwindowframe.h"
#include "tests/graph/graph_fixture.h"

namespace veldar {
namespace {

using FormTest = GraphTest;

// Fixes the values that the pixel positions in the other graph tests are worked out from: 600 x
// 400 and 50 pixels per unit, centred on (0, 0).
TEST_F(FormTest, FormCreateGivesTheDefaults) {
  EXPECT_EQ(form.ScaleX(), 50);
  EXPECT_EQ(form.ScaleY(), 50);
  EXPECT_EQ(form.View().CenterX, 0);
  EXPECT_EQ(form.View().CenterY, 0);
  EXPECT_EQ(form.DelayFactor(), 5);
  EXPECT_EQ(form.Width(), 600);
  EXPECT_EQ(form.Height(), 400);
  EXPECT_EQ(form.LineCount(), 1);
  EXPECT_EQ(form.MarkCount(), 0);
  EXPECT_EQ(form.windowTitle().toStdString(), "fungsi f(x) = ..");
  EXPECT_TRUE(Text(form.Note()).empty());
  EXPECT_TRUE(Text(form.CaptionLabel(3)).empty());
}

// The origin is half the width across and half the height plus 5 down: 300 and 205 for 600 x 400.
// Rows grow downward, so y = 1 lies at 205 - 50 = 155.
TEST_F(FormTest, FirstPictureSetsTheOriginAndMapping) {
  EXPECT_EQ(form.View().OriginX, 300);
  EXPECT_EQ(form.View().OriginY, 205);
  EXPECT_EQ(form.ScreenX(1), 350);
  EXPECT_EQ(form.ScreenX(-2), 200);
  EXPECT_EQ(form.ScreenY(1), 155);
  EXPECT_EQ(form.ScreenY(-1), 255);
}

TEST_F(FormTest, CommentPanelLiesAlongTheBottom) {
  const QRect panel = form.CommentPanel()->geometry();
  EXPECT_EQ(panel, QRect(0, 400 - 23, 600, 23));
}

TEST_F(FormTest, ResizingBelowTheSmallestSizeSnapsBack) {
  form.resize(300, 200);
  // The snap back and the new picture are awaited through the event loop, so the size is read only
  // after the events are handled.
  QCoreApplication::processEvents();
  EXPECT_EQ(form.size(), QSize(400, 300));
  EXPECT_EQ(form.Width(), 400);
  EXPECT_EQ(form.Height(), 300);
  EXPECT_EQ(form.View().OriginX, 200);  // the picture was drawn again for the new size
  // 300 / 2 + 5 = 155.
  EXPECT_EQ(form.View().OriginY, 155);
  EXPECT_EQ(Pixel(200, 100), clWhite);  // the vertical axis at the new origin
}

TEST_F(FormTest, RedrawingTwiceLeavesTheSamePicture) {
  engine.Pnl.Method = mtNewtonRaphson;
  form.ShowNewtonStart();
  form.ClearPlot();
  form.RedrawGraph();
  const QImage once = Snapshot();
  // No ClearPlot comes before this second drawing. Anything drawn by XOR would vanish here, and
  // blended text edges would change.
  form.RedrawGraph();
  EXPECT_EQ(form.Buffer(), once);
}

// The stored lines are drawn as part of the picture and shown with it, not one by one.
TEST_F(FormTest, RedrawingAFullPictureShowsItOnce) {
  engine.Pnl.Method = mtNewtonRaphson;
  // The loop ends because the count is the next free slot and passes LineSlots once the last slot
  // is taken. Each line is shorter than the one before, but all have their midpoint at (0, 1),
  // which is column 300, row 155.
  for (int i = 0; form.LineCount() <= TGraphForm::LineSlots; ++i) {
    form.AddLine(-4 + 0.04 * i, 0, 4 - 0.04 * i, 2, psSolid, clYellow, pmCopy);
  }
  for (int i = 1; i <= TGraphForm::MarkSlots; ++i) {
    // Mark slots are numbered from 1, unlike a C++ array.
    form.AddMark(static_cast<std::uint8_t>(i), -5 + 0.1 * i, -0.3, "x1");
  }
  form.ClearPlot();
  const std::uint64_t before = form.FlushCount();
  form.RedrawGraph();
  // One flush for the whole picture: a flush for each stored line would give over two hundred.
  EXPECT_EQ(form.FlushCount() - before, 1u);
  EXPECT_EQ(Pixel(300, 155), clYellow);  // the lines are there all the same
}

TEST_F(FormTest, ClearPlotBlanksUpToTwentyFiveRowsAboveTheBottom) {
  form.ClearPlot();
  // Column 300 held the y axis, so rows left uncleared would show there. Row 375 is the last one
  // checked, 25 above the height of 400.
  for (int y = 0; y <= 375; y += 5) EXPECT_EQ(CountInColumn(300, y, y + 1, clBlack), 1) << y;
}

TEST_F(FormTest, KeepXAxisVisibleKeepsAVisibleCentre) {
  // A centre of 3 moves the x axis 3 * 50 = 150 pixels down, from row 205 to 355, still above the
  // comment panel, which starts at 377. KeepXAxisVisible then has nothing to correct.
  form.SetCenterY(3);
  form.RedrawGraph();
  form.KeepXAxisVisible();
  EXPECT_EQ(form.View().CenterY, 3);
}

TEST_F(FormTest, ScalesAreHeldToTheirRange) {
  // Pixel distances are divided by the scale to get graph units, so a scale of 0 must not get
  // through. Values outside 1 to 255 go to the nearer end; the delay factor is held to 1 to 10 in
  // the same way.
  form.SetScaleX(0);
  form.SetScaleY(300);
  EXPECT_EQ(form.ScaleX(), 1);
  EXPECT_EQ(form.ScaleY(), 255);
  form.SetDelayFactor(0);
  EXPECT_EQ(form.DelayFactor(), 1);
  form.SetDelayFactor(11);
  EXPECT_EQ(form.DelayFactor(), 10);
}

TEST_F(FormTest, RepaintShowsTheScalesInTheCombos) {
  std::vector<std::pair<int, int>> shown;
  form.SetScaleDisplay([&](std::int16_t x, std::int16_t y) { shown.emplace_back(x, y); });
  form.SetScaleX(20);
  form.SetScaleY(75);
  form.ClearPlot();
  form.RedrawGraph();
  form.RepaintWindow();
  ASSERT_FALSE(shown.empty());
  // Only the last report counts, since the callback may run more than once on the way. 20 and 75
  // differ, so swapped axes would be noticed.
  EXPECT_EQ(shown.back(), std::make_pair(20, 75));
}

TEST_F(FormTest, BlankAndActiveLooks) {
  form.SetCaption("f(x) = x^2-2x-3");
  form.ShowBlank();
  EXPECT_FALSE(form.isEnabled());
  EXPECT_TRUE(form.isMinimized());
  EXPECT_EQ(form.windowTitle().toStdString(), "fungsi f(x) = ..") << "the run's function is not shown idle";
  // ShowBlank has put the idle title in place of the run's caption, so the caption is given again
  // before ShowActive.
  form.SetCaption("f(x) = x^2-2x-3");
  form.ShowActive();
  EXPECT_TRUE(form.isEnabled());
  EXPECT_FALSE(form.isMinimized());
  EXPECT_EQ(form.windowTitle().toStdString(), "f(x) = x^2-2x-3");
}

// The window in a run-window frame of the client area, as the program puts it there.
RunWindowFrame* InFrame(QMdiArea& area, TGraphForm* form) {
  auto* frame = new RunWindowFrame(form, RunWindowFrame::Buttons::MinimiseMaximise);
  // The area becomes the frame's parent and deletes it, so callers keep the returned pointer
  // without owning it.
  area.addSubWindow(frame);
  frame->SettleAt(form->size());
  return frame;
}

// A graph window as a child window of a client area, with its frame.
class GraphFormInMdiTest : public ::testing::Test {
 protected:
  // The form must be in its frame before the checks, because title, icon and state are read from
  // the frame. Handling the events at the end lets the first show and resize arrive before a test
  // starts.
  GraphFormInMdiTest() : form(new TGraphForm(engine)) {
    area.resize(1000, 700);
    area.show();
    frame = InFrame(area, form);
    frame->show();
    QCoreApplication::processEvents();
  }

  // Icon files of one colour each in a folder of their own.
  void UseIcons(std::initializer_list<std::pair<const char*, QColor>> icons) {
    ASSERT_TRUE(iconDir.isValid());
    QDir(iconDir.path()).mkpath(QStringLiteral("."));
    for (const auto& [name, colour] : icons) {
      QImage image(32, 32, QImage::Format_ARGB32);
      // A single colour lets one pixel tell which file an icon came from, even after scaling.
      image.fill(colour);
      ASSERT_TRUE(image.save(iconDir.filePath(QString::fromLatin1(name))));
    }
    form->SetIconFolder(iconDir.path());
  }

  static QRgb IconColour(const QIcon& icon) {
    // The middle pixel is far from the edges, and the whole picture has one colour anyway.
    return icon.pixmap(QSize(32, 32)).toImage().pixel(16, 16);
  }

  // Declared before the area, so it is destroyed after it: the form holds on to the engine and
  // goes with the area's child windows.
  Engine engine;
  QMdiArea area;
  TGraphForm* form;
  QMdiSubWindow* frame = nullptr;
  QTemporaryDir iconDir;
};

// The frame carries the title, the icon and the restore button the user sees.
TEST_F(GraphFormInMdiTest, BlankAndActiveLooksReachTheFrame) {
  UseIcons({{"veldar.png", Qt::red}, {"blank.png", Qt::blue}});
  form->SetCaption("f(x) = x");
  form->ShowActive();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->isEnabled());
  EXPECT_EQ(frame->windowTitle().toStdString(), "f(x) = x");
  EXPECT_EQ(IconColour(frame->windowIcon()), QColor(Qt::red).rgb());

  // Going blank has to reach both widgets: the form is disabled inside its frame, and the frame
  // itself is disabled, minimised, retitled and given the blue icon.
  form->ShowBlank();
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame->isEnabled());
  EXPECT_FALSE(form->isEnabled());
  EXPECT_TRUE(frame->isMinimized());
  EXPECT_EQ(frame->windowTitle().toStdString(), "fungsi f(x) = ..");
  EXPECT_EQ(form->windowTitle().toStdString(), "fungsi f(x) = ..");
  EXPECT_EQ(IconColour(frame->windowIcon()), QColor(Qt::blue).rgb());

  form->SetCaption("f(x) = x^2-2x-3");
  // The way back is checked as well, since a frame left disabled or minimised would keep the user
  // from the next run's picture.
  form->ShowActive();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->isEnabled());
  EXPECT_TRUE(form->isEnabled());
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_EQ(frame->windowTitle().toStdString(), "f(x) = x^2-2x-3");
  EXPECT_EQ(IconColour(frame->windowIcon()), QColor(Qt::red).rgb());
}

// Without its icon file a look keeps the icon it had and still takes its caption and state.
TEST_F(GraphFormInMdiTest, MissingIconFilesLeaveTheIconAndChangeTheRest) {
  UseIcons({{"veldar.png", Qt::red}});
  form->SetCaption("f(x) = x");
  form->ShowActive();
  // There is no blank.png in the folder, so the red icon from ShowActive must stay while the title
  // and the state still change.
  form->ShowBlank();
  QCoreApplication::processEvents();
  EXPECT_EQ(IconColour(frame->windowIcon()), QColor(Qt::red).rgb());
  EXPECT_FALSE(frame->isEnabled());
  EXPECT_TRUE(frame->isMinimized());
  EXPECT_EQ(frame->windowTitle().toStdString(), "fungsi f(x) = ..");

  // Now neither file can be found, and the icon already loaded has to survive the change of
  // folder.
  form->SetIconFolder(iconDir.filePath(QStringLiteral("nowhere")));
  form->SetCaption("f(x) = x");
  form->ShowActive();
  QCoreApplication::processEvents();
  EXPECT_EQ(IconColour(frame->windowIcon()), QColor(Qt::red).rgb());
  EXPECT_TRUE(frame->isEnabled());
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_EQ(frame->windowTitle().toStdString(), "f(x) = x");
}

// The caption labels follow every resize at once, placed with the origin of the new size, also
// when no run is running.
TEST_F(GraphFormInMdiTest, CaptionLabelsFollowEveryResizeAtOnce) {
  form->PlaceLabel(0.5, 0, 1, "a0");
  const QLabel* a0 = form->CaptionLabel(1);
  // Works out the place from the frame's width, not the form's, because the origin follows the
  // outer size.
  auto expectedLeft = [&] {
    const int originX = static_cast<int>(std::lrint(frame->width() / 2.0));  // ties to even
    return originX + 25 - a0->width() / 2;  // x = 0.5 lies 25 pixels right of x = 0
  };
  // 777 is odd: half of it is 388.5, which goes to the even 388, where rounding halves up would
  // give 389. The sizes all lie above the smallest, 400 x 300, so none snaps back.
  for (const QSize size : {QSize(900, 600), QSize(450, 320), QSize(777, 555)}) {
    SCOPED_TRACE(size.width());
    frame->resize(size);
    // No events are processed between the resize and this check, so a label that moved only at the
    // next repaint would fail.
    EXPECT_EQ(a0->x(), expectedLeft());
  }
  frame->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Width(), area.viewport()->width());
  EXPECT_EQ(a0->x(), expectedLeft());
}

// The program ships both icons in its data folder.
TEST(GraphIcons, TheDataFolderHoldsBothIcons) {
  for (const char* name : {"veldar.png", "blank.png"}) {
    SCOPED_TRACE(name);
    // The folder comes from the build as a string literal, which is why it can be joined to
    // "/icons/" inside QStringLiteral.
    const QImage image(QStringLiteral(VELDAR_DATA_DIR "/icons/") + QString::fromLatin1(name));
    // A file that is missing or cannot be read gives a null image, so this stops before the size
    // is compared.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
  }
}

TEST(GraphFormInMdi, WidthAndHeightAreTheChildWindowsOuterSize) {
  Engine engine;
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  auto* form = new TGraphForm(engine);
  QMdiSubWindow* sub = InFrame(area, form);
  sub->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(sub->size(), QSize(600, 400));
  EXPECT_EQ(form->Width(), 600);
  EXPECT_EQ(form->Height(), 400);
  EXPECT_LT(form->height(), 400);  // the client area lies inside the frame and caption
  // The origin is half the outer width of 600, although the client area is narrower; taking the
  // form's own width would shift the picture.
  EXPECT_EQ(form->View().OriginX, 300);
  EXPECT_EQ(form->View().OriginY, 205);
  // QRect::bottom() is the last row inside the rectangle, hence the - 1.
  EXPECT_EQ(form->CommentPanel()->geometry().bottom(), form->height() - 1);
  sub->resize(300, 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(sub->size(), QSize(400, 300));
  EXPECT_EQ(form->Width(), 400);
  sub->close();  // closing the child window only minimises it
  EXPECT_TRUE(sub->isMinimized());
  // The window is still in the area's list, so closing did not delete it and the form pointer
  // stays good.
  EXPECT_EQ(area.subWindowList().size(), 1);
}

// Nothing a run can produce makes drawing or label placement fail.
TEST_F(FormTest, HugeAndNonFiniteCoordinatesAreHarmless) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 4e9 is finite but too large for a 32-bit int, and converting such a value, an infinity or a
  // NaN to int is undefined in C++. Coordinates therefore have to be limited before they are
  // converted.
  const double values[] = {1e300, -1e300, inf, -inf, nan, 1.7e150, -4e9, 4e9};
  engine.Pnl.Running = true;
  for (double v : values) {
    form.AddLine(v, 0, -v, v, psDot, clWhite, pmCopy);
    form.DrawLine(0, v, v, 0, psSolid, clYellow, pmXor);
    form.AddArrowHead(v, v, pdLeft);
    form.AddMark(1, v, v, "x1");
    form.PlaceLabel(v, v, 1, "a0");
    form.PlaceLabel(v, -v, 3, "Fa=1/2");
    form.PlaceNote(v, v, "Titik belah selang");
    form.BlinkPointer(v, 0, pdDown, 6);
    form.BlinkLine(v, 0, 0, v, psSolid, clYellow, 5);
    form.SlidePointer(0, 0, v, v);
    form.SlidePointer(v, v, v, v);
    form.ConvergePointers(form.ScreenX(-v), form.ScreenX(v));
    // The two ends are 4294967295 apart, more than a 32-bit int holds, so clipping cannot take
    // their difference in that type.
    form.DrawClippedLine(std::numeric_limits<std::int32_t>::min(), 0,
                         std::numeric_limits<std::int32_t>::max(), 1, psDot, clWhite, pmCopy);
  }
  form.ClearPlot();
  // AddLine and AddMark kept the extreme values, so drawing from the store has to cope with them
  // too.
  form.RedrawGraph();
  // Slot 4 is left out because it has no label.
  for (std::uint8_t slot : {1, 2, 3, 5}) {
    const QPoint at = form.CaptionLabel(slot)->pos();
    EXPECT_LE(std::abs(at.x()), 32000);
    EXPECT_LE(std::abs(at.y()), 32000);
  }
}

TEST_F(FormTest, StoredLinesStopAtTwoHundredButAreStillDrawn) {
  form.ClearPlot();
  // Lines of no length still take a slot each, so the count goes from 1 to 201, one past the last
  // slot.
  for (int i = 0; i < 200; ++i) form.AddLine(0, 0, 0, 0, psSolid, clWhite, pmCopy);
  EXPECT_EQ(form.LineCount(), 201);
  form.AddLine(-5, 1, 5, 1, psSolid, clYellow, pmCopy);
  EXPECT_EQ(form.LineCount(), 201);
  EXPECT_EQ(Pixel(100, 155), clYellow);  // drawn, not kept
  form.ClearPlot();
  // RedrawLines draws only what is stored, so a black pixel here shows that the line at y = 1 was
  // not kept.
  form.RedrawLines();
  EXPECT_EQ(Pixel(100, 155), clBlack);
}

}  // namespace
}  // namespace veldar
