/*
 * Paints the button glyphs and the program icon in code. SpeedButtonGlyph has Draw pick the
 * painting function for the glyph, then derives the disabled picture from the same image through
 * Engraved, so that the two looks keep the same shape. ProgramIcon lays a dark tile and lets
 * DrawRootPicture put axes, curve and root dot on it.
 */
#include "forms/glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace veldar {
namespace {

constexpr int kSize = 16;

void DrawPresentasi(QPainter& p) {
  // A slide on an easel.
  p.setPen(QColor(0, 0, 128));
  p.setBrush(Qt::white);
  // The one-pixel pen adds a pixel to width and height, so this covers columns 1 to 14 and rows 1
  // to 10.
  p.drawRect(1, 1, 13, 9);
  p.setPen(QColor(0, 0, 255));
  p.drawLine(3, 4, 9, 4);
  p.drawLine(3, 6, 12, 6);
  p.drawLine(3, 8, 7, 8);
  p.setPen(QColor(128, 64, 0));
  p.drawLine(7, 11, 7, 14);
  p.drawLine(5, 11, 2, 15);
  p.drawLine(9, 11, 12, 15);
}

void DrawMulai(QPainter& p) {
  // Play.
  p.setPen(QColor(0, 96, 0));
  p.setBrush(QColor(0, 192, 0));
  const QPointF tri[] = {{4, 2}, {13, 8}, {4, 14}};
  p.drawPolygon(tri, 3);
}

void DrawHentikan(QPainter& p) {
  // Pause.
  p.setPen(QColor(128, 0, 0));
  p.setBrush(QColor(224, 0, 0));
  p.drawRect(3, 2, 3, 11);
  p.drawRect(9, 2, 3, 11);
}

void DrawLangkah(QPainter& p) {
  // One step forward: play up to a bar.
  p.setPen(QColor(0, 96, 0));
  p.setBrush(QColor(0, 192, 0));
  const QPointF tri[] = {{2, 2}, {10, 8}, {2, 14}};
  p.drawPolygon(tri, 3);
  p.setPen(QColor(0, 0, 128));
  p.setBrush(QColor(0, 64, 224));
  p.drawRect(11, 2, 2, 12);
}

// The mirror image of DrawLangkah, x becoming 16 - x: its bar from 11 to 13 lies here from 3 to 5,
// and its tip at 10 lies here at 6.
void DrawMundur(QPainter& p) {
  // One step back: a bar, then play backwards.
  p.setPen(QColor(0, 0, 128));
  p.setBrush(QColor(0, 64, 224));
  p.drawRect(3, 2, 2, 12);
  p.setPen(QColor(0, 96, 0));
  p.setBrush(QColor(0, 192, 0));
  const QPointF tri[] = {{14, 2}, {6, 8}, {14, 14}};
  p.drawPolygon(tri, 3);
}

void DrawReset(QPainter& p) {
  // Back to the start.
  p.setPen(QColor(0, 0, 128));
  p.setBrush(QColor(0, 64, 224));
  p.drawRect(1, 3, 1, 9);
  const QPointF first[] = {{8, 3}, {3, 7.5}, {8, 12}};
  const QPointF second[] = {{14, 3}, {9, 7.5}, {14, 12}};
  p.drawPolygon(first, 3);
  p.drawPolygon(second, 3);
}

void DrawTabel(QPainter& p) {
  // A table with a heading row.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Without a pen the fill is exactly 14 x 12 pixels, the same area that the outline below covers
  // with 13 x 11 and its pen.
  p.drawRect(1, 2, 14, 12);
  p.setBrush(QColor(0, 0, 128));
  p.drawRect(1, 2, 14, 3);
  // The grid comes after the fills, which would otherwise paint over it.
  p.setPen(QColor(0, 0, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 2, 13, 11);
  p.drawLine(1, 8, 14, 8);
  p.drawLine(1, 11, 14, 11);
  p.drawLine(5, 2, 5, 13);
  p.drawLine(10, 2, 10, 13);
}

QImage Draw(Glyph glyph) {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the ground must be cleared before anything is drawn.
  image.fill(Qt::transparent);
  QPainter p(&image);
  switch (glyph) {
    case Glyph::Presentasi: DrawPresentasi(p); break;
    case Glyph::Mulai: DrawMulai(p); break;
    case Glyph::Hentikan: DrawHentikan(p); break;
    case Glyph::Reset: DrawReset(p); break;
    case Glyph::Tabel: DrawTabel(p); break;
    case Glyph::Langkah: DrawLangkah(p); break;
    case Glyph::Mundur: DrawMundur(p); break;
  }
  return image;
}

// The engraved look of a disabled button: the glyph's dark strokes in gray over a white copy one
// pixel down and right; its light parts vanish into the button face.
QImage Engraved(const QImage& glyph) {
  QImage ink(glyph.size(), QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  for (int y = 0; y < glyph.height(); ++y) {
    for (int x = 0; x < glyph.width(); ++x) {
      const QColor c = glyph.pixelColor(x, y);
      // The green of the play triangle, (0, 192, 0), has a gray of 96 and counts as ink; white has
      // 255 and drops out.
      if (c.alpha() > 64 && qGray(c.rgb()) < 192) ink.setPixelColor(x, y, Qt::black);
    }
  }
  QImage shape(glyph.size(), QImage::Format_ARGB32_Premultiplied);
  shape.fill(Qt::transparent);
  QPainter p(&shape);
  auto tinted = [&ink](QColor color) {
    QImage image = ink;
    QPainter t(&image);
    // SourceIn takes the fill's colour but keeps the ink's alpha, so just the strokes are tinted.
    t.setCompositionMode(QPainter::CompositionMode_SourceIn);
    t.fillRect(image.rect(), color);
    return image;
  };
  // White goes first, so that the gray strokes cover it and it shows just along their lower right
  // edges.
  p.drawImage(1, 1, tinted(Qt::white));
  p.drawImage(0, 0, tinted(QColor(128, 128, 128)));
  return shape;
}

}  // namespace

QIcon SpeedButtonGlyph(Glyph glyph) {
  const QImage image = Draw(glyph);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(Engraved(image)), QIcon::Disabled);
  return icon;
}

void DrawRootPicture(QPainter& p, const QRectF& box, qreal axisY, qreal axisX, qreal lineWidth) {
  auto at = [&box](qreal fx, qreal fy) {
    return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height());
  };
  p.setPen(QPen(QColor(255, 255, 255), lineWidth));
  p.drawLine(QPointF(box.left(), axisY), QPointF(box.right(), axisY));
  p.drawLine(QPointF(axisX, box.top()), QPointF(axisX, box.bottom()));
  QPainterPath curve(at(0.04, 1.0));
  curve.cubicTo(at(0.35, 0.96), at(0.58, 0.66), at(0.96, 0.0));
  p.setPen(QPen(QColor(255, 255, 0), lineWidth * 5 / 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  // Where the curve meets the axis, found on the path itself.
  qreal lo = 0, hi = 1;
  // Halving works because y falls steadily along the path, from the box's bottom to its top, and
  // it needs axisY between them; 40 rounds narrow the position to about 1e-12 of the path.
  for (int i = 0; i < 40; ++i) {
    const qreal mid = (lo + hi) / 2;
    (curve.pointAtPercent(mid).y() > axisY ? lo : hi) = mid;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 255, 0));
  // The program icon gets 2.5, since 1.5 * 5 / 3 exceeds 25 / 16, about 1.56.
  const qreal radius = std::max(lineWidth * 5 / 3, box.height() / 16);
  p.drawEllipse(QPointF(curve.pointAtPercent(lo).x(), axisY), radius, radius);
}

QIcon ProgramIcon() {
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0));
  p.drawRoundedRect(0, 0, 32, 32, 4, 4);
  DrawRootPicture(p, QRectF(3, 4, 26, 25), 20, 8, 1.5);
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace veldar
