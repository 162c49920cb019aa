// The projector view shows the run windows and the status bar at twice their size. Each of
// them keeps its layout in logical pixels and shows it at its zoom: 1, or ProjectorZoom.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace veldar {

inline constexpr int ProjectorZoom = 2;

// The font at `zoom` times its pixel size.
QFont Zoomed(QFont font, int zoom);

// Controls at fixed places, each shown at `zoom` times its place, size and font.
class ZoomedLayout {
 public:
  // Takes the control's place and font as they are now, at zoom 1.
  void Add(QWidget* control);
  void Apply(int zoom) const;

 private:
  struct Place {
    QPointer<QWidget> control;
    QRect rect;
    QFont font;
  };
  std::vector<Place> places_;
};

}  // namespace veldar
