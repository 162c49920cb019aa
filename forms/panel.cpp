/*
 * Paints flat panels and bevel lines with a grey shadow and a white highlight, which trade places
 * between raised and lowered. Each widget keeps only its style and draws itself afresh from its
 * current size on every paint event.
 */
#include "forms/panel.h"

#include <QPainter>

namespace veldar {
namespace {

const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

// One bevel ring, one pixel wide, inside `r`.
void DrawBevel(QPainter& p, const QRect& r, Bevel bevel) {
  if (bevel == Bevel::None) return;
  const QColor topLeft = bevel == Bevel::Raised ? kHighlight : kShadow;
  const QColor bottomRight = bevel == Bevel::Raised ? kShadow : kHighlight;
  p.setPen(topLeft);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(bottomRight);
  // Drawn after the top and left lines, so the two corners they share take this colour.
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

BevelPanel::BevelPanel(QColor color, Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent), color_(color), outer_(outer), inner_(inner) {
  // Qt then skips erasing the background, so paintEvent has to fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), color_);
  QRect r = rect();
  DrawBevel(p, r, outer_);
  // Without an outer ring the inner one sits at the very edge instead of one pixel in.
  if (outer_ != Bevel::None) r.adjust(1, 1, -1, -1);
  DrawBevel(p, r, inner_);
}

FrameBevel::FrameBevel(Bevel style, QWidget* parent) : QWidget(parent), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameBevel::paintEvent(QPaintEvent*) {
  if (style_ == Bevel::None) return;
  QPainter p(this);
  const bool raised = style_ == Bevel::Raised;
  // With a one-pixel pen drawRect reaches one pixel past the rectangle's size: in a 100 by 50
  // widget the first ring spans columns 1 to 99, the second 0 to 98.
  const QRect outer(0, 0, width() - 1, height() - 1);
  p.setPen(raised ? kShadow : kHighlight);
  p.drawRect(outer.adjusted(1, 1, 0, 0));
  p.setPen(raised ? kHighlight : kShadow);
  p.drawRect(outer.adjusted(0, 0, -1, -1));
}

RightLineBevel::RightLineBevel(QWidget* parent) : QWidget(parent) {}

void RightLineBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // At a width of 100 the shadow falls in column 98 and the highlight in column 99, the last.
  const int x = width() - 2;
  p.setPen(kShadow);
  p.drawLine(x, 0, x, height() - 1);
  p.setPen(kHighlight);
  p.drawLine(x + 1, 0, x + 1, height() - 1);
}

}  // namespace veldar
