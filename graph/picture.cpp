// The graph window's picture for its context menu: what the window shows, drawn into an image.
#include <QImage>

#include "graph/graph_form.h"

namespace veldar {

QImage TGraphForm::Picture(int scale) {
  if (scale != 1) {
    pictureScale_ = scale;
    EnsureBuffer();
    RebuildPicture();
  }
  // Each pixel of the window holds as many pixels of the buffer.
  const qreal ratio = devicePixelRatioF() * scale;
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  render(&image);
  if (scale != 1) {
    pictureScale_ = 1;
    EnsureBuffer();
    RebuildPicture();
  }
  return image;
}

}  // namespace veldar
