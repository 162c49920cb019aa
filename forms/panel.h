// A flat panel framed by an outer and an inner one-pixel bevel, and a bevel that is a single
// line: the tool bar, the status bar and the button strips of the windows.
#pragma once

#include <QColor>
#include <QWidget>

namespace veldar {

enum class Bevel { None, Lowered, Raised };

class BevelPanel : public QWidget {
 public:
  BevelPanel(QColor color, Bevel outer, Bevel inner, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  Bevel outer_;
  Bevel inner_;
};

// A frame of two one-pixel rings over whatever lies behind it: raised (a light ring outside a
// dark one) or lowered (an engraved groove).
class FrameBevel : public QWidget {
 public:
  explicit FrameBevel(Bevel style, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel style_;
};

// A lowered vertical line along the right edge of the widget.
class RightLineBevel : public QWidget {
 public:
  explicit RightLineBevel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace veldar
