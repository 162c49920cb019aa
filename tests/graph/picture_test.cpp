// The graph window's picture commands: the saved PNG is the back buffer with the labels the
// window shows over it, and the doubled picture is drawn again, also inside an animation frame.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include "forms/picture.h"
#include "forms/zoom.h"
#include "tests/graph/graph_fixture.h"
#include "tests/support/run_setup.h"

namespace veldar {
namespace {

class PictureTest : public GraphTest {
 protected:
  PictureTest() {
    engine.SetPorts(nullptr, &form, nullptr, nullptr, nullptr);
    RunSetup run;
    run.n = 2;
    FillRunObject(engine.Pnl, run);
    engine.PrepareRun();
    engine.Mulai1Click();
    engine.IdleStep();  // the interval [a1, b1] with its labels
    QCoreApplication::processEvents();
  }

  // Saves through the context menu's command and reads the file back.
  QImage Saved(QAction* command) {
    const QString path = dir.filePath(QStringLiteral("grafik.png"));
    form.Pictures().SetSaveDialog(
        [&](QWidget*, const QString& title, const QStringList& filters,
            const QString&) -> std::optional<SaveChoice> {
          EXPECT_EQ(title, "Simpan Gambar");
          EXPECT_EQ(filters, QStringList({"Gambar PNG (*.png)"}));
          return SaveChoice{path, 0};
        });
    command->trigger();
    return QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
  }

  // The child widgets shown over the buffer.
  QRegion Covered() const {
    QRegion covered;
    for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) covered += w->geometry();
    return covered;
  }

  QTemporaryDir dir;
};

TEST_F(PictureTest, TheContextMenuHoldsTheThreeCommands) {
  const QList<QAction*> actions = form.actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Simpan Gambar...");
  EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Simpan Gambar 2×..."));
  EXPECT_EQ(actions[2]->text(), "Salin Gambar");
  for (const QAction* a : actions) EXPECT_TRUE(a->shortcut().isEmpty());
  EXPECT_EQ(form.contextMenuPolicy(), Qt::ActionsContextMenu);
}

// Outside the labels and the comment panel the PNG is the buffer, pixel for pixel; over them
// it shows each as it paints itself. In the projector view the window and its buffer hold
// twice the pixels.
TEST_F(PictureTest, TheSavedPictureIsTheBufferWithItsLabels) {
 for (double zoom : {1.0, 1.375, ProjectorZoom}) {
  SCOPED_TRACE(zoom);
  form.SetZoom(zoom);
  QCoreApplication::processEvents();
  const QImage saved = Saved(form.Pictures().SaveAction());
  const QImage buffer = form.Buffer().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), buffer.size());
  ASSERT_EQ(saved.size(), form.size());
  const QRegion covered = Covered();
  ASSERT_TRUE(covered.contains(form.CommentPanel()->geometry()));
  ASSERT_TRUE(form.CaptionLabel(1)->isVisible());
  int compared = 0, differing = 0;
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      if (covered.contains(QPoint(x, y))) continue;
      ++compared;
      differing += saved.pixel(x, y) != buffer.pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(compared, buffer.width() * buffer.height() * 4 / 5);
  const QRect panel = form.CommentPanel()->geometry();
  EXPECT_EQ(saved.copy(panel), form.CommentPanel()->grab().toImage().convertToFormat(
                                   QImage::Format_RGB32));
 }
}

// The doubled picture is drawn into a buffer of twice the pixel ratio: its text is not the
// window's text enlarged. Afterwards the buffer is as it was.
TEST_F(PictureTest, TheDoubledPictureIsDrawnAgain) {
  form.RepaintWindow();
  const QImage before = Snapshot();
  const QImage once = Saved(form.Pictures().SaveAction());
  const QImage twice = Saved(form.Pictures().Save2xAction());
  EXPECT_EQ(twice.size(), form.size() * 2);
  EXPECT_NE(twice, once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  EXPECT_EQ(form.Buffer().devicePixelRatio(), before.devicePixelRatio());
  EXPECT_EQ(Snapshot(), before);

  form.Pictures().CopyAction()->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), once);
}

// Saved in the middle of an animation (the context menu works while a step animates): the step
// ends with the picture it has without the save.
TEST_F(PictureTest, ADoubledPictureInsideAFrameLeavesNothingBehind) {
  const QString path = dir.filePath(QStringLiteral("bingkai.png"));
  form.Pictures().SetSaveDialog([&](QWidget*, const QString&, const QStringList&,
                                    const QString&) { return std::optional(SaveChoice{path, 0}); });
  auto secondStep = [&](bool save) {
    engine.PrepareRun();
    engine.Mulai1Click();
    engine.IdleStep();
    int frames = 0;
    form.SetFrameHook([&] {
      if (++frames == 5 && save) form.Pictures().Save(2);
    });
    engine.IdleStep();
    EXPECT_GE(frames, 5);
    return Snapshot();
  };
  const QImage without = secondStep(false);
  const QImage with = secondStep(true);
  EXPECT_EQ(QImage(path, "PNG").size(), form.size() * 2);
  EXPECT_EQ(with, without) << "pixels left behind";
}

}  // namespace
}  // namespace veldar
