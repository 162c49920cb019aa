// The graph window in the projector view: its frame, buffer, labels, note and comment panel at
// twice their size, every figure of the picture logical, and back again.
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>

#include <gtest/gtest.h>

#include "forms/runwindowframe.h"
#include "forms/zoom.h"
#include "graph/graph_form.h"

namespace veldar {
namespace {

class ProjectorTest : public ::testing::Test {
 protected:
  ProjectorTest() : form(new TGraphForm(engine)) {
    area.resize(1600, 1000);
    area.show();
    frame = AddRunWindow(area, form, RunWindowFrame::Buttons::MinimiseMaximise);
    QCoreApplication::processEvents();
    // The start of a bisection run on function 1, with its note and comment.
    form->SetLineCount(3);
    form->SetComment("Keadaan awal : selang [a0,b0]", true);
    form->ShowBracketStart();
    form->PlaceNote(2, 1, "Selang dipilih");
  }

  // What the zoom may change and what it must not.
  struct Looks {
    QSize frame;
    std::int32_t width, height;
    std::int16_t originX, originY;
    QPoint a0, note;
    int labelPixels, commentPixels;
    QRect comment;
    std::int32_t labelWidth;  // what the engine is told
    QImage buffer;
  };

  Looks Now() {
    QCoreApplication::processEvents();
    const std::int32_t w = form->SetLabelCaption(3, "Fa=1/2  f(a1)");
    return {frame->size(),
            form->Width(),
            form->Height(),
            form->View().OriginX,
            form->View().OriginY,
            form->CaptionLabel(1)->pos(),
            form->Note()->pos(),
            form->CaptionLabel(1)->font().pixelSize(),
            form->CommentPanel()->font().pixelSize(),
            form->CommentPanel()->geometry(),
            w,
            form->Buffer().copy()};
  }

  Engine engine;
  QMdiArea area;
  TGraphForm* form;
  RunWindowFrame* frame = nullptr;
};

TEST_F(ProjectorTest, TwiceTheSizeOnScreenWithTheSameFigures) {
  const Looks one = Now();
  ASSERT_EQ(one.frame, QSize(600, 400));
  form->SetZoom(ProjectorZoom);
  const Looks two = Now();
  EXPECT_EQ(two.frame, QSize(1200, 800));
  EXPECT_EQ(two.width, 600);
  EXPECT_EQ(two.height, 400);
  EXPECT_EQ(two.originX, one.originX);
  EXPECT_EQ(two.originY, one.originY);
  // Centred labels move by their own rounded half width.
  EXPECT_NEAR(two.a0.x(), 2 * one.a0.x(), 2);
  EXPECT_EQ(two.a0.y(), 2 * one.a0.y());
  EXPECT_NEAR(two.note.x(), 2 * one.note.x(), 2);
  EXPECT_EQ(two.note.y(), 2 * one.note.y());
  EXPECT_EQ(two.labelPixels, 2 * one.labelPixels);
  EXPECT_EQ(two.commentPixels, 2 * one.commentPixels);
  EXPECT_EQ(two.comment.height(), 2 * TGraphForm::CommentHeight);
  EXPECT_EQ(two.comment.bottom(), form->height() - 1);
  EXPECT_NEAR(two.labelWidth, one.labelWidth, 1) << "label widths are told in logical pixels";
  EXPECT_EQ(two.buffer.devicePixelRatio(), 2 * one.buffer.devicePixelRatio());
  EXPECT_EQ(two.buffer.size(),
            QSize((form->width() + 1) / 2 * 2, (form->height() + 1) / 2 * 2));

  form->SetZoom(1);
  const Looks back = Now();
  EXPECT_EQ(back.frame, one.frame);
  EXPECT_EQ(back.a0, one.a0);
  EXPECT_EQ(back.note, one.note);
  EXPECT_EQ(back.comment, one.comment);
  EXPECT_EQ(back.labelWidth, one.labelWidth);
  EXPECT_TRUE(back.buffer == one.buffer) << "the same picture again";
}

// The paint event copies the buffer pixel for pixel: at zoom 2 each logical pixel is a block
// of 2 x 2 on screen.
TEST_F(ProjectorTest, TheWindowShowsTheBufferPixelForPixel) {
  form->SetZoom(ProjectorZoom);
  QCoreApplication::processEvents();
  QImage shown(form->size(), QImage::Format_RGB32);
  shown.fill(Qt::red);
  form->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const QImage& buffer = form->Buffer();
  ASSERT_EQ(buffer.devicePixelRatio(), 2);
  int differ = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != buffer.pixel(x, y);
  }
  EXPECT_EQ(differ, 0);
}

// Switched while maximised, the frame keeps its size and the logical size is half of it;
// while minimised, the logical size stays. Back in the normal state the frame takes twice its
// logical size.
TEST_F(ProjectorTest, AMaximisedOrMinimisedWindowTakesItsSizeWhenNormalAgain) {
  for (const bool maximised : {true, false}) {
    SCOPED_TRACE(maximised ? "maximised" : "minimised");
    form->SetZoom(1);
    frame->showNormal();
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->size(), QSize(600, 400));
    maximised ? frame->showMaximized() : frame->showMinimized();
    QCoreApplication::processEvents();
    const QSize shown = frame->size();
    form->SetZoom(ProjectorZoom);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->size(), shown);
    EXPECT_EQ(form->Width(), maximised ? shown.width() / 2 : 600);
    EXPECT_EQ(form->Height(), maximised ? shown.height() / 2 : 400);
    frame->showNormal();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(frame->size(), QSize(1200, 800));
    EXPECT_EQ(form->Width(), 600);
    EXPECT_EQ(form->Height(), 400);
  }
}

}  // namespace
}  // namespace veldar
