// The projector view shows the run windows and the status bar larger, by the factor that fits
// the screen (ProjectorZoomFor). Each of them keeps its layout in logical pixels and shows it at
// its zoom: 1, or that factor.
#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cmath>
#include <vector>

namespace veldar {

// The largest factor of the projector view, and the least.
inline constexpr double ProjectorZoom = 2.0;
inline constexpr double LeastProjectorZoom = 1.25;

// A window's outer size at the zoom of 1: the part that the zoom enlarges, and a frame around
// it that stays as it is.
struct ZoomedWindow {
  QSize grows;
  QSize stays;
};

// The factor of the projector view for a client area of `room` pixels at the zoom of 1 whose
// height shrinks by `barsGrowth` pixels for each unit of zoom beyond 1 (the tool bar and the
// status bar grow): the largest of 2, 1 7/8, ... 1 1/4 at which every one of the windows fits
// the client area; 1 1/4 when none does. Eighths keep every scaled length a whole number of
// pixels near where it belongs.
double ProjectorZoomFor(QSize room, int barsGrowth, const QList<ZoomedWindow>& windows);

// A length at the zoom, to the nearest pixel; a size, and back to the zoom of 1.
inline int Scaled(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }
inline QSize Scaled(QSize size, double zoom) {
  return {Scaled(size.width(), zoom), Scaled(size.height(), zoom)};
}
inline QSize Unscaled(QSize size, double zoom) {
  return {static_cast<int>(std::lround(size.width() / zoom)),
          static_cast<int>(std::lround(size.height() / zoom))};
}

// The font at `zoom` times its size.
QFont Zoomed(QFont font, double zoom);

// Controls at fixed places, each shown at `zoom` times its place, size and font.
class ZoomedLayout {
 public:
  // Takes the control's place and font as they are now, at zoom 1.
  void Add(QWidget* control);
  void Apply(double zoom) const;

 private:
  struct Place {
    QPointer<QWidget> control;
    QRect rect;
    QFont font;
  };
  std::vector<Place> places_;
};

}  // namespace veldar
