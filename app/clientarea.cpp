#include "app/clientarea.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPaintEvent>

#include <utility>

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

// The client area cycles through its windows while Ctrl is held and activates the one it
// highlighted when Ctrl is let go; a minimised window, enabled, then comes back.
bool HintedMdiArea::eventFilter(QObject* object, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  const bool release = event->type() == QEvent::KeyRelease;
  const int key = press || release ? static_cast<QKeyEvent*>(event)->key() : 0;
  const bool handled = QMdiArea::eventFilter(object, event);
  if (press && (key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
      (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier))
    cycling_ = true;
  if (release && key == Qt::Key_Control && std::exchange(cycling_, false)) {
    QMdiSubWindow* active = activeSubWindow();
    if (active && active->isMinimized() && active->isEnabled()) active->showNormal();
  }
  return handled;
}

}  // namespace veldar
