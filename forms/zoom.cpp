/*
 * Picks the projector zoom that fits the windows and applies a zoom to fonts and fixed layouts.
 */
#include "forms/zoom.h"

namespace veldar {

double ProjectorZoomFor(QSize room, int barsGrowth, const QList<ZoomedWindow>& windows) {
  // Tries 16/8 = 2 down to 11/8 = 1.375; 10/8 is the fallback and is returned untested.
  for (int eighths = 16; eighths > 10; --eighths) {
    const double zoom = eighths / 8.0;
    // With a barsGrowth of 40, a zoom of 1.5 takes 20 pixels off the height.
    const QSize left(room.width(), room.height() - Scaled(barsGrowth, zoom - 1));
    bool fits = true;
    for (const ZoomedWindow& w : windows) {
      const QSize outer = Scaled(w.grows, zoom) + w.stays;
      fits = fits && outer.width() <= left.width() && outer.height() <= left.height();
    }
    if (fits) return zoom;
  }
  return LeastProjectorZoom;
}

QFont Zoomed(QFont font, double zoom) {
  // Qt reports a pixel size of -1 for a font set in points, so only the unit in use is scaled.
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), zoom)));
  } else {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

void ZoomedLayout::Add(QWidget* control) {
  places_.push_back({control, control->geometry(), control->font()});
}

// Edges are scaled, not sizes, so that controls that touch at the zoom of 1 still touch.
void ZoomedLayout::Apply(double zoom) const {
  for (const Place& p : places_) {
    // The pointer turns null when its control is deleted.
    if (!p.control) continue;
    p.control->setFont(Zoomed(p.font, zoom));
    // Starting from the stored rectangle keeps rounding from building up over repeated calls. At
    // 1.5, x 3 and width 3 give edges 5 and 9, so the width is 4.
    const int left = Scaled(p.rect.x(), zoom);
    const int top = Scaled(p.rect.y(), zoom);
    p.control->setGeometry(left, top, Scaled(p.rect.x() + p.rect.width(), zoom) - left,
                           Scaled(p.rect.y() + p.rect.height(), zoom) - top);
  }
}

}  // namespace veldar
