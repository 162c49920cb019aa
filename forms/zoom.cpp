#include "forms/zoom.h"

namespace veldar {

QFont Zoomed(QFont font, int zoom) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * zoom);
  } else {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

void ZoomedLayout::Add(QWidget* control) {
  places_.push_back({control, control->geometry(), control->font()});
}

void ZoomedLayout::Apply(int zoom) const {
  for (const Place& p : places_) {
    if (!p.control) continue;
    p.control->setFont(Zoomed(p.font, zoom));
    p.control->setGeometry(p.rect.x() * zoom, p.rect.y() * zoom, p.rect.width() * zoom,
                           p.rect.height() * zoom);
  }
}

}  // namespace veldar
