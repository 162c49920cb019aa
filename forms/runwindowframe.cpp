#include "forms/runwindowframe.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace veldar {

RunWindowFrame::RunWindowFrame(QWidget* window, Buttons buttons, Closing closing,
                               QWidget* parent)
    : QMdiSubWindow(parent), closing_(closing) {
  Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (buttons == Buttons::MinimiseMaximise) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  setWidget(window);
  setWindowTitle(window->windowTitle());
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            if (!(before & Qt::WindowActive) && (now & Qt::WindowActive) && !stateChanging_ &&
                activated_)
              activated_();
          });
}

void RunWindowFrame::changeEvent(QEvent* event) {
  const bool stateChange = event->type() == QEvent::WindowStateChange;
  const bool outer = stateChanging_;
  if (stateChange) stateChanging_ = true;
  QMdiSubWindow::changeEvent(event);
  if (stateChange) stateChanging_ = outer;
}

void RunWindowFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (closing_ == Closing::Hides)
    hide();
  else
    showMinimized();
}

// The title bar learns which of its buttons is under the mouse from mouse moves alone, and
// skips that while it still takes the mouse for a move of the window: a single move from the
// title onto a button leaves a stale button, and a click there is ignored. Moves merged into one
// while the program was busy (an animation) make that the rule. Two moves to the press's place
// first bring the title bar up to date.
void RunWindowFrame::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, event->position(), event->scenePosition(),
                     event->globalPosition(), Qt::NoButton, Qt::NoButton, event->modifiers());
    QMdiSubWindow::mouseMoveEvent(&move);
    QMdiSubWindow::mouseMoveEvent(&move);
  }
  QMdiSubWindow::mousePressEvent(event);
}

void RunWindowFrame::SettleAt(QSize outer) {
  settle_ = outer;
  resize(outer);
}

bool RunWindowFrame::event(QEvent* event) {
  const bool handled = QMdiSubWindow::event(event);
  // Only the event's type is read before it is known to be one that keeps the frame: a deferred
  // delete has freed it.
  const bool resize = event->type() == QEvent::Resize;
  const bool move = event->type() == QEvent::Move;
  if ((resize || move) && !isMinimized() && !isMaximized()) {
    if (resize) normalSize_ = size();
    if (move) normalPlace_ = pos();
  }
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::WindowStateChange:
      // The client area places and sizes a new child window as it shows it; the frame takes its
      // own size and place once that has happened, outside the event that did it.
      if ((settle_.isValid() || size_.isValid() || place_) && !settleQueued_ && isVisible()) {
        settleQueued_ = true;
        QMetaObject::invokeMethod(this, &RunWindowFrame::Settle, Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  return handled;
}

void RunWindowFrame::TakeSize(QSize outer) {
  if (settle_.isValid()) {
    settle_ = outer;
    return;
  }
  size_ = outer;
  if (isVisible() && !isMinimized() && !isMaximized()) ApplySize();
}

void RunWindowFrame::TakePlace(QPoint place) {
  place_ = place;
  if (!settle_.isValid() && isVisible() && !isMinimized() && !isMaximized()) {
    move(*std::exchange(place_, std::nullopt));
    KeepInside();
  }
}

QPoint RunWindowFrame::NormalPlace() const {
  if (place_) return *place_;
  return normalPlace_ ? *normalPlace_ : pos();
}

QSize RunWindowFrame::NormalSize() const {
  if (settle_.isValid()) return settle_;
  if (size_.isValid()) return size_;
  return normalSize_.isValid() ? normalSize_ : size();
}

// A frame of fixed size keeps the new size fixed.
void RunWindowFrame::SizeTo(QSize outer) {
  if (minimumSize() == maximumSize()) {
    setFixedSize(outer);
  } else {
    resize(outer);
  }
}

void RunWindowFrame::ApplySize() {
  SizeTo(std::exchange(size_, QSize()));
  KeepInside();
}

// Up and left as far as it must to stay inside the client area.
void RunWindowFrame::KeepInside() {
  if (const QWidget* area = parentWidget()) {
    const QPoint inside(std::min(x(), area->width() - width()),
                        std::min(y(), area->height() - height()));
    move(std::max(0, inside.x()), std::max(0, inside.y()));
  }
}

void RunWindowFrame::Settle() {
  settleQueued_ = false;
  if (isMinimized() || isMaximized()) return;  // when normal again
  if (settle_.isValid()) {
    SizeTo(std::exchange(settle_, QSize()));
    if (!place_) {
      if (const QWidget* area = parentWidget()) {
        const QSize room = area->size() - size();
        move(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
      }
    }
  }
  if (size_.isValid()) ApplySize();
  if (place_) {
    move(*std::exchange(place_, std::nullopt));
    KeepInside();
  }
}

RunWindowFrame* AddRunWindow(QMdiArea& area, QWidget* window, RunWindowFrame::Buttons buttons,
                             RunWindowFrame::Closing closing) {
  auto* frame = new RunWindowFrame(window, buttons, closing);
  area.addSubWindow(frame);
  QSize outer = window->size();
  if (window->minimumSize() == window->maximumSize()) {
    outer = OuterSizeHolding(*window);
    frame->setFixedSize(outer);
  }
  frame->SettleAt(outer);
  if (closing == RunWindowFrame::Closing::Minimises) frame->show();
  return frame;
}

QMdiSubWindow* FrameOf(const QWidget& window) {
  return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

QWidget& OuterOf(QWidget& window) {
  if (QMdiSubWindow* frame = FrameOf(window)) return *frame;
  return window;
}

QSize OuterSizeOf(const QWidget& window) {
  if (const QMdiSubWindow* frame = FrameOf(window)) return frame->size();
  return window.size();
}

void ResizeOuter(QWidget& window, QSize outer) {
  if (auto* frame = dynamic_cast<RunWindowFrame*>(FrameOf(window))) {
    frame->TakeSize(outer);
  } else {
    OuterOf(window).resize(outer);
  }
}

QSize NormalOuterSizeOf(const QWidget& window) {
  if (const auto* frame = dynamic_cast<const RunWindowFrame*>(FrameOf(window)))
    return frame->NormalSize();
  return OuterSizeOf(window);
}

QSize OuterSizeHolding(const QWidget& window) {
  if (const QMdiSubWindow* frame = FrameOf(window))
    return window.size().grownBy(frame->contentsMargins());
  return window.size();
}

void ApplyLook(QWidget& window, const RunWindowLook& look) {
  const QPixmap icon(look.iconPath);
  QWidget& outer = OuterOf(window);
  for (QWidget* w : {&window, &outer}) {
    w->setEnabled(look.enabled);
    if (!icon.isNull()) w->setWindowIcon(QIcon(icon));
    if (look.caption) w->setWindowTitle(*look.caption);
  }
  switch (look.state) {
    case LookState::Normal: outer.showNormal(); break;
    case LookState::Minimised: outer.showMinimized(); break;
    case LookState::Unchanged: break;
  }
}

void BringToFront(QWidget& window) {
  QWidget& outer = OuterOf(window);
  outer.showNormal();
  outer.raise();
  if (QMdiSubWindow* frame = FrameOf(window)) {
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
  }
}

bool FrameSettling(const QWidget& window) {
  const auto* frame = dynamic_cast<const RunWindowFrame*>(FrameOf(window));
  return frame && frame->Settling();
}

void OuterSizeLimit::Check(QWidget& window, bool outside, std::function<void()> fix) {
  const QWidget& shown = OuterOf(window);
  if (!outside || pending_ || FrameSettling(window) || shown.isMinimized() || shown.isMaximized())
    return;
  pending_ = true;
  QMetaObject::invokeMethod(
      &window,
      [this, fix = std::move(fix)] {
        pending_ = false;
        fix();
      },
      Qt::QueuedConnection);
}

void ToggleMinimised(QWidget& window) {
  if (OuterOf(window).isMinimized())
    BringToFront(window);
  else
    OuterOf(window).showMinimized();
}

}  // namespace veldar
