/*
 * Draws a function plot through a caller's QPainter, mapping a world window onto a rectangle of
 * pixels. Axes paints the ground over the whole rectangle and so has to come before the curve,
 * lines and dots, which are painted at once. Labels and tick numbers are only collected; the
 * destructor paints them last, when the places of all texts and dots are known. The painter must
 * therefore still be active when the plot is destroyed.
 */
#include "presentation/bookgen/plot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QPainterPath>

namespace veldar::book {

PlotStyle BookStyle() { return {12, 15, 2.0, 2.0, 4.0}; }
PlotStyle SlideStyle() { return {22, 26, 4.0, 3.5, 7.0}; }

QFont PictureFont(int px, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(px);
  font.setBold(bold);
  return font;
}

void DrawText(QPainter& p, const QRectF& rect, const QString& text, int px, bool bold,
              QColor color, int flags) {
  p.save();
  p.setFont(PictureFont(px, bold));
  p.setPen(color);
  QRectF used;
  p.drawText(rect, flags, text, &used);
  p.restore();
  if (used.width() > rect.width() + 0.5 || used.height() > rect.height() + 0.5)
    throw std::runtime_error("the text \"" + text.toStdString() + "\" does not fit its place");
}

QString Subscript(const QString& name, int index) {
  QString s = name;
  if (index < 0) s += QChar(0x208B);
  // The subscript digits follow one another from U+2080, so 12 becomes U+2081 U+2082. The sign is
  // written separately, hence the absolute value: a '-' has no digit value.
  for (const QChar digit : QString::number(std::abs(index)))
    s += QChar(0x2080 + digit.digitValue());
  return s;
}

Plot::Plot(QPainter& p, QRectF area, double x0, double x1, double y0, double y1, PlotStyle style)
    : p_(p), area_(area), x0_(x0), x1_(x1), y0_(y0), y1_(y1), style_(style) {
  p_.setRenderHint(QPainter::Antialiasing);
}

Plot::~Plot() {
  for (const Label& tick : ticks_) {
    // Tested only now because a text or dot may have been added long after Axes; a tick number
    // gives way to both.
    const bool covered =
        std::any_of(texts_.begin(), texts_.end(), [&](const QRectF& t) { return t.intersects(tick.box); }) ||
        std::any_of(dots_.begin(), dots_.end(), [&](const QRectF& d) { return d.intersects(tick.box); });
    if (!covered) DrawLabel(tick);
  }
  for (const Label& label : labels_) DrawLabel(label);
}

void Plot::DrawLabel(const Label& label) {
  p_.save();
  p_.setClipRect(area_);
  const QFont font = PictureFont(label.px, label.bold);
  const QFontMetricsF fm(font);
  QPainterPath path;
  path.addText(QPointF(label.box.left(), label.box.top() + fm.ascent()), font, label.text);
  p_.setRenderHint(QPainter::Antialiasing);
  // The rim goes first, and the fill then covers its inner half. Its pen is a sixth of the text
  // size but at least 2.5: 12 px gives 2.5, 26 px about 4.3.
  p_.strokePath(path, QPen(kGround, std::max(2.5, label.px / 6.0), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
  p_.fillPath(path, label.color);
  p_.restore();
}

bool Plot::Free(const QRectF& box) const {
  // Texts keep 6 pixels apart sideways and 3 up and down, while dots need only not overlap. Tick
  // numbers are ignored here, since they yield.
  for (const QRectF& other : texts_)
    if (other.adjusted(-6, -3, 6, 3).intersects(box)) return false;
  for (const QRectF& dot : dots_)
    if (dot.intersects(box)) return false;
  return true;
}

double Plot::PX(double x) const { return area_.left() + (x - x0_) / (x1_ - x0_) * area_.width(); }
// Pixel rows grow downwards, so y counts up from the bottom: with a window of -1 to 3 on 340
// pixels, y = 0 lies 85 pixels above it.
double Plot::PY(double y) const { return area_.bottom() - (y - y0_) / (y1_ - y0_) * area_.height(); }

// Tick values: the multiples of step inside [lo, hi], without 0 (the axes meet there).
static std::vector<double> Ticks(double lo, double hi, double step) {
  std::vector<double> ticks;
  if (step <= 0) return ticks;
  // k counts whole steps, so no rounding error adds up, and the small allowance keeps a tick that
  // lies on hi. For -1 to 3 in steps of 1 this gives -1, 1, 2, 3.
  for (double k = std::ceil(lo / step); k * step <= hi + 1e-9 * step; k += 1)
    if (std::fabs(k) > 0.5) ticks.push_back(k * step);
  return ticks;
}

static QString TickText(double v) {
  const double r = std::round(v);
  // Removes rounding noise: 2.9999999999 prints as 3. Other values get at most four significant
  // digits.
  if (std::fabs(v - r) < 1e-9) return QString::number(static_cast<long long>(r));
  return QString::number(v, 'g', 4);
}

void Plot::Axes(double xStep, double yStep) {
  p_.save();
  p_.fillRect(area_, kGround);
  p_.setClipRect(area_);
  const double ax = std::clamp(PY(0), area_.top(), area_.bottom());  // the x axis row
  const double ay = std::clamp(PX(0), area_.left(), area_.right());  // the y axis column
  const double tick = style_.tickPx * 0.35;
  p_.setPen(QPen(kAxis, style_.tickPx >= 20 ? 2.5 : 1.2));
  p_.drawLine(QPointF(area_.left(), ax), QPointF(area_.right(), ax));
  p_.drawLine(QPointF(ay, area_.top()), QPointF(ay, area_.bottom()));
  p_.setFont(PictureFont(style_.tickPx, style_.tickPx >= 20));
  const QFontMetricsF fm(p_.font());
  for (double v : Ticks(x0_, x1_, xStep)) {
    const double x = PX(v);
    p_.drawLine(QPointF(x, ax - tick), QPointF(x, ax + tick));
    const QString t = TickText(v);
    const double w = fm.horizontalAdvance(t);
    const bool below = ax + tick + fm.height() < area_.bottom();
    const double top = below ? ax + tick : ax - tick - fm.height();
    // A number that the edge would cut is left out, but its tick mark stays.
    if (style_.tickNumbers && x - w / 2 > area_.left() && x + w / 2 < area_.right())
      ticks_.push_back({QRectF(x - w / 2, top, w, fm.height()), t, kAxis, style_.tickPx, style_.tickPx >= 20});
  }
  for (double v : Ticks(y0_, y1_, yStep)) {
    const double y = PY(v);
    p_.drawLine(QPointF(ay - tick, y), QPointF(ay + tick, y));
    const QString t = TickText(v);
    const double w = fm.horizontalAdvance(t);
    const bool left = ay - tick - w - 2 > area_.left();
    const double x = left ? ay - tick - w - 2 : ay + tick + 2;
    if (style_.tickNumbers && y - fm.ascent() / 2 > area_.top() && y + fm.ascent() / 2 < area_.bottom())
      ticks_.push_back({QRectF(x, y + fm.ascent() / 2 - 1 - fm.ascent(), w, fm.height()), t, kAxis,
                        style_.tickPx, style_.tickPx >= 20});
  }
  p_.restore();
}

void Plot::Curve(const std::function<double(double)>& f, QColor color) {
  p_.save();
  p_.setClipRect(area_);
  p_.setPen(QPen(color, style_.curve, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const int n = static_cast<int>(area_.width() * 2);
  const double span = y1_ - y0_;
  QPainterPath path;
  bool open = false;
  double lastY = 0;
  for (int i = 0; i <= n; ++i) {
    const double x = x0_ + (x1_ - x0_) * i / n;
    const double y = f(x);
    // Far outside the window, or a jump across it, ends the piece of curve.
    const bool usable = std::isfinite(y) && y > y0_ - 4 * span && y < y1_ + 4 * span;
    // A window from -5 to 5 has a span of 10: values beyond -45 or 45 are skipped, and a step of
    // more than 20 between neighbouring samples starts a new piece, so that such a jump is not
    // bridged by a line.
    if (!usable || (open && std::fabs(y - lastY) > 2 * span)) {
      open = false;
      if (!usable) continue;
    }
    const QPointF at(PX(x), PY(y));
    if (open)
      path.lineTo(at);
    else
      path.moveTo(at);
    open = true;
    lastY = y;
  }
  p_.drawPath(path);
  p_.restore();
}

void Plot::Line(double x1, double y1, double x2, double y2, QColor color, Qt::PenStyle style,
                double width) {
  p_.save();
  p_.setClipRect(area_);
  p_.setPen(QPen(color, width > 0 ? width : style_.build, style, Qt::RoundCap));
  p_.drawLine(Map(x1, y1), Map(x2, y2));
  p_.restore();
}

void Plot::Dot(double x, double y, QColor color, bool hollow) {
  p_.save();
  p_.setClipRect(area_);
  const double r = style_.dot;
  p_.setPen(QPen(color, hollow ? style_.build : 1));
  p_.setBrush(hollow ? QBrush(Qt::NoBrush) : QBrush(color));
  p_.drawEllipse(Map(x, y), r, r);
  p_.restore();
  // Reserves the dot's place for labels requested later and against tick numbers; a text accepted
  // earlier stays. A dot should therefore be drawn before it is named.
  if (area_.contains(Map(x, y))) dots_.push_back(QRectF(Map(x, y) - QPointF(r, r), QSizeF(2 * r, 2 * r)));
}

bool Plot::Text(double x, double y, const QString& text, QColor color, Qt::Alignment align,
                double dx, double dy, int px) {
  // A point outside the picture has no label in it.
  if (!area_.adjusted(-1, -1, 1, 1).contains(Map(x, y))) return false;
  const int size = px > 0 ? px : style_.labelPx;
  p_.save();
  p_.setFont(PictureFont(size, true));
  const QFontMetricsF fm(p_.font());
  const double w = fm.horizontalAdvance(text), h = fm.height();
  QPointF at = Map(x, y) + QPointF(dx, dy);
  double left = at.x(), top = at.y();
  // The flags say on which side the text lies. Right and bottom need no shift, because the box
  // already starts at the point.
  if (align & Qt::AlignHCenter) left -= w / 2;
  if (align & Qt::AlignLeft) left -= w;  // the text lies left of the point
  if (align & Qt::AlignVCenter) top -= h / 2;
  if (align & Qt::AlignTop) top -= h;  // the text lies above the point
  // Keep the text inside the plot.
  left = std::clamp(left, area_.left() + 2, area_.right() - w - 2);
  // std::clamp needs an upper bound not below the lower, so the text must fit inside the plot with
  // 2 pixels to spare on each side.
  top = std::clamp(top, area_.top() + 2, area_.bottom() - h - 2);
  const QRectF box(left, top, w, h);
  p_.restore();
  if (!Free(box)) return false;
  texts_.push_back(box);
  labels_.push_back({box, text, color, size, true});
  return true;
}

void Plot::Caption(const QString& text) {
  p_.save();
  p_.setFont(PictureFont(style_.labelPx, true));
  const QFontMetricsF fm(p_.font());
  const QRectF box(area_.left() + 6, area_.top() + 4, fm.horizontalAdvance(text) + 12,
                   fm.height() + 4);
  // Painted at once, unlike Text's labels, so lines drawn later lie over it. It claims its place
  // without asking Free.
  p_.fillRect(box, kGround);
  p_.setPen(kCurve);
  p_.drawText(box, Qt::AlignCenter, text);
  texts_.push_back(box);
  p_.restore();
}

bool Plot::AxisLabel(double x, const QString& text, QColor color) {
  const double lift = -style_.dot * 1.5;
  // Tries centred, then right, then left, and stops at the first place that Text accepts. The
  // result is false when all fail, as when y = 0 lies well outside the window.
  return Text(x, 0, text, color, Qt::AlignHCenter | Qt::AlignTop, 0, lift) ||
         Text(x, 0, text, color, Qt::AlignRight | Qt::AlignTop, style_.dot, lift) ||
         Text(x, 0, text, color, Qt::AlignLeft | Qt::AlignTop, -style_.dot, lift);
}

}  // namespace veldar::book
