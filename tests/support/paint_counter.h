// Counts the paint events a widget receives (window tests and benchmarks).
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace veldar::testing {

class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace veldar::testing
