// The student's hands in the graph window: the start values of a prepared run as handles on the
// x axis, to be dragged with the mouse, and the exercise mode's panel.
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "graph/graph_form.h"
#include "graph/practice_panel.h"

namespace veldar {
namespace {

constexpr int kHandleReach = 6;  // logical pixels either side of a handle that take hold of it
constexpr int kAxisReach = 12;   // and above and below the axis
const QColor kHandleColour(255, 128, 0);

}  // namespace

void TGraphForm::SetStartHandles(std::vector<StartHandle> handles) {
  handles_ = std::move(handles);
  // The cursor tells where a handle can be taken.
  setMouseTracking(!handles_.empty());
  if (handles_.empty()) {
    dragged_ = -1;
    unsetCursor();
  }
  update();
}

double TGraphForm::WorldX(double column) const {
  return view_.CenterX + (column - view_.OriginX) / view_.ScaleX;
}

int TGraphForm::HandleAt(QPoint logical) const {
  if (std::abs(logical.y() - ScreenY(0)) > kAxisReach) return -1;
  int nearest = -1;
  int distance = kHandleReach + 1;
  for (std::size_t i = 0; i < handles_.size(); ++i) {
    const int d = std::abs(logical.x() - ScreenX(handles_[i].x));
    if (d < distance) {
      nearest = static_cast<int>(i);
      distance = d;
    }
  }
  return nearest;
}

// A small diamond on the axis, in the window's own pixels (the picture names the start values
// already); the one being dragged white.
void TGraphForm::PaintHandles(QPainter& p) const {
  if (handles_.empty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double z = zoom_;
  const double y = ScreenY(0) * z;
  for (std::size_t i = 0; i < handles_.size(); ++i) {
    const double x = ScreenX(handles_[i].x) * z;
    const QPointF diamond[] = {{x + 0.0, y - 6.0 * z}, {x + 5.0 * z, y + 0.0},
                               {x + 0.0, y + 6.0 * z}, {x - 5.0 * z, y + 0.0}};
    p.setPen(QPen(Qt::white, z));
    p.setBrush(static_cast<int>(i) == dragged_ ? Qt::white : kHandleColour);
    p.drawPolygon(diamond, 4);
  }
  p.restore();
}

void TGraphForm::mousePressEvent(QMouseEvent* event) {
  const QPoint logical = (event->position() / zoom_).toPoint();
  if (event->button() == Qt::LeftButton && handleDrag_) {
    dragged_ = HandleAt(logical);
    if (dragged_ >= 0) {
      update();
      event->accept();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void TGraphForm::mouseMoveEvent(QMouseEvent* event) {
  const QPoint logical = (event->position() / zoom_).toPoint();
  if (dragged_ >= 0 && handleDrag_) {
    dragged_ = handleDrag_(dragged_, WorldX(event->position().x() / zoom_));
    update();
    event->accept();
    return;
  }
  if (HandleAt(logical) >= 0)
    setCursor(Qt::SizeHorCursor);
  else
    unsetCursor();
  QWidget::mouseMoveEvent(event);
}

void TGraphForm::mouseReleaseEvent(QMouseEvent* event) {
  if (dragged_ >= 0) {
    dragged_ = -1;
    update();
    event->accept();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

PracticePanel& TGraphForm::Practice() {
  if (!practice_) {
    practice_ = new PracticePanel(this);
    practice_->Place({25, 25}, zoom_);
  }
  return *practice_;
}

}  // namespace veldar
