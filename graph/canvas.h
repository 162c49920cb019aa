// The graph window's back buffer: every drawing operation paints into it, the window's paint
// event only copies it to the screen. Coordinates are logical pixels of the window's client
// area; at a device pixel ratio of 2 each logical pixel is a 2 x 2 block, so the picture keeps
// its geometry and stays crisp. Nothing is antialiased: an XOR figure drawn twice restores
// every pixel.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/ports.h"
#include "graph/geometry.h"

class QPainter;

namespace veldar {

// $00BBGGRR as a Qt colour.
QColor ToQColor(TColor color);

class TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // A new black buffer of `size` logical pixels at the device pixel ratio.
  void Resize(QSize size, qreal devicePixelRatio);
  QSize Size() const { return size_; }
  qreal DevicePixelRatio() const { return image_.devicePixelRatio(); }
  // The buffer, all drawing finished.
  const QImage& Image();

  void FillRect(const QRect& rect, TColor color);
  void Runs(std::span<const PixelRun> runs, TColor color, TPenMode mode);
  // A pen line without its end pixel (see LineRuns).
  void Line(PixelSegment s, TPenStyle style, TColor color, TPenMode mode);
  // Solid segments between consecutive points, each without its end pixel.
  void Polyline(std::span<const PixelPoint> points, TColor color, TPenMode mode);
  // The text with the top-left corner of its cell at (x, y), transparent background. `font`
  // must outlive the canvas (its address keys the layout cache).
  void Text(std::int32_t x, std::int32_t y, const QString& text, const QFont& font, TColor color);

  // The logical area drawn since the last call.
  QRegion TakeDirty();
  // Ends the painter; the next drawing begins a new one.
  void Finish();

 private:
  QPainter& Painter();
  void AddDirty(const QRect& rect);

  QImage image_;
  QSize size_;
  std::unique_ptr<QPainter> painter_;
  QRegion dirty_;
  std::vector<PixelRun> runs_;
  std::vector<QRect> rects_;
  QHash<std::pair<const QFont*, QString>, QStaticText> texts_;
};

}  // namespace veldar
