// The graph window inside the main window: created with the run windows, and its mapping
// changed by the scale boxes of the tool bar.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "graph/graph_form.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

class GraphInMainWindowTest : public ::testing::Test {
 protected:
  GraphInMainWindowTest() : main(&boxes) {
    main.resize(1280, 800);
    main.show();
    main.CreateRunWindows();
    main.EnableScaleCombos(true);  // as a prepared run leaves them
    frame = main.Runs().Frame(rwGraph);
    graph = main.Runs().Graph();
    QCoreApplication::processEvents();
  }

  // Types the text into the box and confirms it with Enter.
  void Type(QComboBox* combo, const char* text) {
    testing::Type(combo, QString::fromLatin1(text));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  testing::RecordingBoxes boxes;
  TMainForm main;
  QMdiSubWindow* frame = nullptr;
  TGraphForm* graph = nullptr;
};

TEST_F(GraphInMainWindowTest, RunWindowsIncludeTheGraphWindowAsTheEnginesPort) {
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(&main.engine().Graph(), static_cast<GraphPort*>(graph));
  EXPECT_EQ(frame->size(), QSize(600, 400));
  EXPECT_EQ(graph->Width(), 600);
  EXPECT_EQ(graph->View().OriginX, 300);
}

TEST_F(GraphInMainWindowTest, ScaleBoxesRefuseWhatIsNoScale) {
  ASSERT_NE(graph, nullptr);
  for (const char* text : {"0", "-5", "300", "abc"}) {
    SCOPED_TRACE(text);
    Type(main.CBxScale, text);
    EXPECT_EQ(graph->ScaleX(), 50);
    EXPECT_EQ(main.CBxScale->currentText(), "50");
    Type(main.CByScale, text);
    EXPECT_EQ(graph->ScaleY(), 50);
    EXPECT_EQ(main.CByScale->currentText(), "50");
  }
  EXPECT_EQ(graph->ScreenX(1), 350);
}

TEST_F(GraphInMainWindowTest, ScaleBoxesChangeTheMapping) {
  ASSERT_NE(graph, nullptr);
  Type(main.CBxScale, "120");
  Type(main.CByScale, "20");
  EXPECT_EQ(graph->ScaleX(), 120);
  EXPECT_EQ(graph->ScaleY(), 20);
  EXPECT_EQ(graph->ScreenX(1), 300 + 120);
  EXPECT_EQ(graph->ScreenY(1), 205 - 20);
  // The picture was drawn again at the new scale: the tick of x = 1 stands at column 420.
  const QImage& buffer = graph->Buffer();
  EXPECT_EQ(buffer.pixel(420, 206) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(main.CBxScale->currentText(), "120");
}

TEST_F(GraphInMainWindowTest, PaintingTheGraphWindowShowsItsScalesInTheBoxes) {
  ASSERT_NE(graph, nullptr);
  graph->SetScaleX(75);
  graph->SetScaleY(250);
  main.SetUiReady();  // shows "50" in the boxes without changing the scales
  EXPECT_EQ(main.CBxScale->currentText(), "50");
  graph->repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(main.CBxScale->currentText(), "75");
  EXPECT_EQ(main.CByScale->currentText(), "250");
  EXPECT_EQ(graph->ScaleX(), 75);  // no user change came of it
}

}  // namespace
}  // namespace veldar
