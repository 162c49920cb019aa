// A plot of a function in the look of the program's graph window (black ground, white axes, lime
// curve, yellow constructions), drawn with QPainter into any rectangle at any text size.
#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace veldar::book {

inline const QColor kGround(0, 0, 0);
inline const QColor kAxis(255, 255, 255);
inline const QColor kCurve(0, 255, 0);       // lime
inline const QColor kBuild(255, 255, 0);     // yellow: chords, tangents, staircases
inline const QColor kPoint(0, 255, 255);     // aqua: the iterates
inline const QColor kHalved(255, 96, 255);   // a stored value of modified regula falsi

// Text sizes and pen widths of one kind of picture.
struct PlotStyle {
  int tickPx;     // numbers at the ticks
  int labelPx;    // names of points (c0, x1, ...)
  double curve;   // pen width of the curve
  double build;   // pen width of the constructions
  double dot;     // radius of a point
  bool tickNumbers = true;  // false: ticks without their numbers, for a picture that shows a shape
};

// Small pictures in the book's pages and large ones on the slides.
PlotStyle BookStyle();
PlotStyle SlideStyle();

// Texts (the numbers at the ticks, the names of points) are drawn when the plot is done, on top
// of the curves and constructions, each with a rim of the ground's colour, so that no line runs
// through a text; a tick number that a text or a point would cover is left out.
class Plot {
 public:
  // World window [x0, x1] x [y0, y1] shown in `area` of the painter's device.
  Plot(QPainter& p, QRectF area, double x0, double x1, double y0, double y1, PlotStyle style);
  ~Plot();
  Plot(const Plot&) = delete;
  Plot& operator=(const Plot&) = delete;

  double PX(double x) const;
  double PY(double y) const;
  QPointF Map(double x, double y) const { return {PX(x), PY(y)}; }
  const PlotStyle& Style() const { return style_; }
  QPainter& Painter() { return p_; }

  // The ground and the two axes with ticks every xStep and yStep (0: no ticks on that axis).
  void Axes(double xStep, double yStep);
  // The curve of f, broken where it jumps (a pole) or leaves the window far.
  void Curve(const std::function<double(double)>& f, QColor color = kCurve);
  void Line(double x1, double y1, double x2, double y2, QColor color,
            Qt::PenStyle style = Qt::SolidLine, double width = 0);
  void Dot(double x, double y, QColor color = kPoint, bool hollow = false);
  // Text next to a world point, moved by dx, dy pixels. `align` says where the text lies from
  // the moved point: AlignLeft left of it, AlignRight right of it, AlignHCenter centred on it;
  // AlignTop above, AlignBottom below, AlignVCenter centred. A text that would cover one drawn
  // before is left out (labels of points that crowd together are not all needed), and so is the
  // text of a point outside the picture; so is a text that would cover a point drawn before.
  // True when the text will be drawn.
  bool Text(double x, double y, const QString& text, QColor color, Qt::Alignment align,
            double dx = 0, double dy = 0, int px = 0);
  // A caption in the plot's top-left corner on a dark box, in the curve's colour.
  void Caption(const QString& text);
  // A point's name just above the x axis at x, or beside that place when a text or a point
  // stands there.
  bool AxisLabel(double x, const QString& text, QColor color = kPoint);

 private:
  struct Label {
    QRectF box;
    QString text;
    QColor color;
    int px;
    bool bold;
  };
  bool Free(const QRectF& box) const;
  void DrawLabel(const Label& label);

  QPainter& p_;
  QRectF area_;
  double x0_, x1_, y0_, y1_;
  PlotStyle style_;
  std::vector<QRectF> texts_;  // where texts stand
  std::vector<QRectF> dots_;   // where points stand
  std::vector<Label> labels_;  // the texts to draw, in their order
  std::vector<Label> ticks_;   // the tick numbers
};

// "x" and 1 as "x₁"; a negative index with a subscript minus.
QString Subscript(const QString& name, int index);

// A font of the book's pictures: DejaVu Sans, `px` pixels high, bold when asked.
QFont PictureFont(int px, bool bold = false);

// Draws text into rect with the alignment and flags given, in one font and colour. A text larger
// than its rectangle (a longer translation, a larger font) throws rather than be clipped.
void DrawText(QPainter& p, const QRectF& rect, const QString& text, int px, bool bold,
              QColor color, int flags);

}  // namespace veldar::book
