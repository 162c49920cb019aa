#include "app/clientarea.h"

#include <QPainter>
#include <QPaintEvent>

namespace veldar {
namespace {

constexpr int kMargin = 16;

}  // namespace

HintedMdiArea::HintedMdiArea(QWidget* parent) : QMdiArea(parent) {}

void HintedMdiArea::SetHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  viewport()->update();
}

QRect HintedMdiArea::HintRect() const {
  if (hint_.isEmpty()) return {};
  const QRect text = viewport()->fontMetrics().boundingRect(QRect(), Qt::AlignCenter, hint_);
  QRect box = text.marginsAdded(QMargins(kMargin, kMargin, kMargin, kMargin));
  box.moveCenter(viewport()->rect().center());
  return box;
}

// A box in the palette's own text colours, so that the hint reads on any desktop.
void HintedMdiArea::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  if (hint_.isEmpty()) return;
  QPainter p(viewport());
  const QRect box = HintRect();
  p.setPen(palette().color(QPalette::Mid));
  p.setBrush(palette().color(QPalette::Base));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Text));
  p.setFont(viewport()->font());
  p.drawText(box, Qt::AlignCenter, hint_);
}

}  // namespace veldar
