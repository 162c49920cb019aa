// A graph window of the default 600 x 400 on the offscreen platform, animating without pauses,
// with helpers that read its back buffer.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "graph/graph_form.h"

namespace veldar {

inline TColor ToTColor(QRgb rgb) {
  return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

class GraphTest : public ::testing::Test {
 protected:
  GraphTest() : form(engine) {
    form.SetZeroDelay(true);
    form.show();
    QCoreApplication::processEvents();
  }

  // The colour of logical pixel (x, y).
  TColor Pixel(int x, int y) {
    const QImage& image = form.Buffer();
    const qreal dpr = image.devicePixelRatio();
    return ToTColor(image.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr)));
  }

  // A black plot area and a run that is running, as the animations need.
  void BlankAndRun() {
    form.ClearPlot();
    engine.Pnl.Running = true;
  }

  // Rows of column x in [from, to) that have the colour.
  int CountInColumn(int x, int from, int to, TColor color) {
    int n = 0;
    for (int y = from; y < to; ++y) n += Pixel(x, y) == color;
    return n;
  }

  QImage Snapshot() { return form.Buffer().copy(); }

  static std::string Text(const QLabel* label) { return label->text().toStdString(); }

  Engine engine;
  TGraphForm form;
};

}  // namespace veldar
