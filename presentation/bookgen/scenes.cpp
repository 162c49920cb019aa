/*
 * Paints the book's pictures by name, with the iterates taken from recorded engine runs and not
 * worked out again here. Draw picks the scene, and a scene that shows a method gets its run from
 * TraceOf, which keeps each trace for later use. Step k is drawn from two neighbouring states:
 * what it started with comes from states[k], its result from states[k + 1]. Most scenes draw
 * through a Plot in the coordinates of the curve, while ErrorBars and Convergence lay out their
 * charts directly on the painter and enclose that work in save and restore.
 */
#include "presentation/bookgen/scenes.h"

#include <cmath>

#include "catalogue/functions.h"
#include "engine/methods.h"
#include "engine/texts.h"
#include "presentation/bookgen/analysis.h"
#include "presentation/bookgen/formulas.h"

namespace veldar::book {
namespace {

// The short name of the method at place i of the combined modes, as the comparison table's
// headings write it in the language.
QString ShortName(std::size_t i, BookLanguage language) {
  const Language in = language == BookLanguage::English ? Language::English : Language::Indonesian;
  // i must be a valid place in CombinedMethods(); the charts pass 0 to 5. The text is handed over
  // with its length, as a string_view need not end in a null.
  const std::string_view name = TextIn(in, MethodOf(CombinedMethods()[i]).shortName);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The curves of f and the points set on them share this evaluation, so a dot at F(fn, x) lies on
// the curve that CurveOf(fn) draws.
double F(int fn, double x) { return EvalF(static_cast<std::uint8_t>(fn), x, false, nullptr); }

std::function<double(double)> CurveOf(int fn) {
  return [fn](double x) { return F(fn, x); };
}

// Puts the typographic minus U+2212 in place of the hyphen that QString::number writes.
QString Num(double v, int decimals) {
  QString s = QString::number(v, 'f', decimals);
  if (s.startsWith('-')) s.replace(0, 1, QChar(0x2212));
  return s;
}

// A step of 1, 2 or 5 times a power of ten that cuts span into about `parts` pieces.
double NiceStep(double span, int parts) {
  // span must be above zero for the logarithm. p is the power of ten at or below raw, and the
  // first of p, 2p, 5p and 10p that reaches raw is taken. For a span of 7 in 5 parts raw is 1.4
  // and p is 1, so the step is 2. The last return covers rounding in log10 or pow.
  const double raw = span / parts;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= raw) return m * p;
  return 10 * p;
}

QString Words(BookLanguage language, std::string_view id, std::string_view en) {
  const std::string_view text = Say(language, id, en);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the start of the text is passed on, so it is read up to its terminating null, unlike in
// Words, which passes the length.
QString FunctionCaption(int fn) {
  return QStringLiteral("f(x) = ") + QString::fromUtf8(FunctionText(static_cast<std::uint8_t>(fn)).data());
}

}  // namespace

// The key is the option text as written, so the same run spelled in two ways is traced twice. The
// language is not part of it, since TraceRun sets its own. The lookup comes first because a trace
// means two full runs, one on the batch line and one in the engine. When TraceRun throws, nothing
// is stored.
const Trace& Scenes::TraceOf(const std::string& options) {
  auto it = traces_.find(options);
  if (it == traces_.end()) it = traces_.emplace(options, TraceRun(BatchCommand::Parse(options))).first;
  return it->second;
}

// An unknown name paints nothing and gives false. The three Direct scenes differ only in their run
// and in the window that follows it as x0, x1, y0, y1, so a change to a run's options may call for
// a new window.
bool Scenes::Draw(const std::string& name, QPainter& p, const QRectF& area, const PlotStyle& s,
                  BookLanguage language) {
  if (name == "akar") Roots(p, area, s);
  else if (name == "tanda") SignChange(p, area, s, language);
  else if (name == "bagidua") Bisection(p, area, s);
  else if (name == "regulafalsi") RegulaFalsi(p, area, s, false, language);
  else if (name == "modregulafalsi") RegulaFalsi(p, area, s, true, language);
  else if (name == "lelaran-monoton")
    Direct(p, area, s, "--metode \"Lelaran Langsung\" --fungsi 1 --gx 1 --x0 0 --n 5", -0.5, 4.5, -0.6, 4);
  else if (name == "lelaran-osilasi")
    Direct(p, area, s, "--metode \"Lelaran Langsung\" --fungsi 11 --gx 1 --x0 0 --n 6", -0.15, 1.25, -0.1, 1.15);
  else if (name == "lelaran-divergen")
    Direct(p, area, s, "--metode \"Lelaran Langsung\" --fungsi 1 --gx 3 --x0 3.1 --n 3", 1.5, 7, -0.5, 7.5);
  else if (name == "newton") Newton(p, area, s);
  else if (name == "secant") Secant(p, area, s);
  else if (name == "semua-diagram") ErrorBars(p, area, s, language);
  else if (name == "semua-konvergensi") Convergence(p, area, s, language);
  else return false;
  return true;
}

void Scenes::DrawFunction(int fn, QPainter& p, const QRectF& area, const PlotStyle& s) {
  // The window comes from the notes of the function, so the grid steps are worked out from its
  // spans instead of being fixed as in the other scenes with a set window.
  const FunctionNotes& n = NotesOf(static_cast<std::uint8_t>(fn));
  Plot plot(p, area, n.x0, n.x1, n.y0, n.y1, s);
  plot.Axes(NiceStep(n.x1 - n.x0, 5), NiceStep(n.y1 - n.y0, 4));
  plot.Curve(CurveOf(fn));
  for (const FoundRoot& r : RootsInView(static_cast<std::uint8_t>(fn))) plot.Dot(r.x, 0);
}

void Scenes::Roots(QPainter& p, const QRectF& area, const PlotStyle& s) {
  Plot plot(p, area, -2.5, 4.5, -5, 7, s);
  plot.Axes(1, 2);
  plot.Curve(CurveOf(1));
  plot.Caption(FunctionCaption(1));
  // Each name above the axis on the side where the curve lies below it, clear of the curve.
  for (const FoundRoot& r : RootsInView(1)) {
    plot.Dot(r.x, 0);
    // A negative value just left of the root means that the curve climbs through the axis there.
    // The distance of 0.1 must stay smaller than the gap to the next root on the left, or the sign
    // says nothing about this one.
    const bool rising = F(1, r.x - 0.1) < 0;
    plot.Text(r.x, 0, QStringLiteral("x = ") + Num(r.x, 0), kPoint,
              (rising ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop,
              rising ? -s.dot : s.dot, -2);
  }
}

void Scenes::SignChange(QPainter& p, const QRectF& area, const PlotStyle& s, BookLanguage language) {
  // f(x) = e^x - 3x on [0, 1]: f(0) > 0 > f(1), so a root lies between.
  Plot plot(p, area, -0.3, 1.6, -0.6, 1.3, s);
  plot.Axes(0.5, 0.5);
  plot.Curve(CurveOf(5));
  plot.Caption(FunctionCaption(5));
  // f(0) is 1 and f(1) is e - 3, about -0.28. The labels below state these signs as fixed text, so
  // another function or interval needs other labels.
  const double a = 0, b = 1;
  plot.Line(a, 0, a, F(5, a), kBuild, Qt::DashLine);
  plot.Line(b, 0, b, F(5, b), kBuild, Qt::DashLine);
  plot.Dot(a, F(5, a), kBuild);
  plot.Dot(b, F(5, b), kBuild);
  plot.Text(a, F(5, a), QStringLiteral("f(a) > 0"), kBuild, Qt::AlignRight | Qt::AlignVCenter, s.dot * 2);
  plot.Text(b, F(5, b), QStringLiteral("f(b) < 0"), kBuild, Qt::AlignRight | Qt::AlignVCenter, s.dot * 2);
  plot.Text(a, 0, QStringLiteral("a"), kAxis, Qt::AlignLeft | Qt::AlignBottom, -4, 4);
  plot.Text(b, 0, QStringLiteral("b"), kAxis, Qt::AlignLeft | Qt::AlignTop, -4, -4);
  // The scene needs a root in view, as front() of an empty list is undefined, and the first one
  // must be the root between a and b. This function has roots near 0.619 and 1.512, and only the
  // former lies in [0, 1].
  const double root = RootsInView(5).front().x;
  plot.Dot(root, 0);
  plot.Text(root, 0, Words(language, "akar", "root"), kPoint, Qt::AlignHCenter | Qt::AlignBottom, 0, s.dot * 1.5);
}

void Scenes::Bisection(QPainter& p, const QRectF& area, const PlotStyle& s) {
  const Trace& t = TraceOf("--metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 3");
  const int steps = static_cast<int>(t.states.size()) - 1;
  // Each step gets one row below the plot, and the plot gives up that height plus 8 pixels. The
  // number of steps comes from the trace, so a larger --n makes the ladder taller and the plot
  // lower.
  const double rowH = s.labelPx * 1.45;
  const QRectF top(area.left(), area.top(), area.width(), area.height() - rowH * steps - 8);
  const QRectF ladder(area.left(), top.bottom(), area.width(), area.bottom() - top.bottom());
  p.fillRect(ladder, kGround);
  Plot plot(p, top, -0.6, 6, -5, 6, s);
  plot.Axes(1, 2);
  plot.Curve(CurveOf(1));
  plot.Caption(FunctionCaption(1));
  // The ladder below shares the plot's columns: one row per interval [a_r, b_r].
  Plot rows(p, ladder, -0.6, 6, 0, 1, s);
  for (int k = 0; k < steps; ++k) {
    // The interval is the one the step started with, while its c is known only in the state after
    // it. Both from the same state would pair an interval with the c of the step before.
    const BracketState& before = t.states[k].bracket[mtBagidua];
    const double c = t.states[k + 1].bracket[mtBagidua].C;
    plot.Line(c, 0, c, F(1, c), kAxis, Qt::DotLine, s.build * 0.7);
    plot.Dot(c, 0);
    // The ladder's plot runs from 0 at the bottom to 1 at the top, so row heights in pixels are
    // turned into fractions of it. With labelPx 20 a row is 29 pixels and three rows make a ladder
    // of 95, which puts the first interval at 1 - 0.55 * 29 / 95, about 0.83, and the next at
    // about 0.53.
    const double y = 1 - (k + 0.55) * rowH / ladder.height();
    const double tick = 0.3 * rowH / ladder.height();
    rows.Line(before.A, y, before.B, y, kBuild);
    rows.Line(before.A, y - tick, before.A, y + tick, kBuild);
    rows.Line(before.B, y - tick, before.B, y + tick, kBuild);
    rows.Dot(c, y);
    rows.Text(before.B, y, Subscript(QStringLiteral("c"), k) + " = " + Num(c, 3), kPoint,
              Qt::AlignRight | Qt::AlignVCenter, s.dot * 2.5);
    rows.Text(before.A, y, QStringLiteral("r = ") + QString::number(k), kAxis,
              Qt::AlignLeft | Qt::AlignVCenter, -s.dot * 2, 0, s.tickPx);
  }
}

void Scenes::RegulaFalsi(QPainter& p, const QRectF& area, const PlotStyle& s, bool modified,
                         BookLanguage language) {
  const TMetode m = modified ? mtModRegulaFalsi : mtRegulaFalsi;
  const Trace& t = TraceOf(modified
                               ? "--metode \"Modifikasi Regula Falsi\" --fungsi 1 --a0 0.5 --b0 4 --n 4"
                               : "--metode \"Regula Falsi\" --fungsi 1 --a0 0.5 --b0 4 --n 3");
  Plot plot(p, area, 0, 5, -5, 6, s);
  plot.Axes(1, 2);
  plot.Curve(CurveOf(1));
  plot.Caption(FunctionCaption(1));
  const int steps = static_cast<int>(t.states.size()) - 1;
  bool labelling = true;
  for (int k = 0; k < steps; ++k) {
    const BracketState& before = t.states[k].bracket[m];
    // The modified method draws its line through the stored end values, which may differ from f at
    // the ends. With F in their place the line would miss the c that the engine found. The plain
    // method has no such values, so its heights are those of the curve.
    const double fa = modified ? t.states[k].mrf.FA : F(1, before.A);
    const double fb = modified ? t.states[k].mrf.FB : F(1, before.B);
    const double c = t.states[k + 1].bracket[m].C;
    plot.Line(before.A, fa, before.B, fb, kBuild);
    plot.Dot(c, 0);
    // Once the points crowd together, the later ones stay unnamed.
    if (labelling) labelling = plot.AxisLabel(c, Subscript(QStringLiteral("c"), k));
    // A stored end value that is no longer f at its end: the halving at work.
    if (modified && std::fabs(fb - F(1, before.B)) > 1e-9) {
      // The tolerance of 1e-9 keeps small rounding differences from passing as a halved value. The
      // dot sits at the stored height, off the curve, where the line of this step ends.
      plot.Dot(before.B, fb, kHalved, true);
      plot.Text(before.B, fb, QStringLiteral("Fb = f(b)/2"), kHalved,
                Qt::AlignLeft | Qt::AlignVCenter, -s.dot * 2.5);
    }
    if (modified && std::fabs(fa - F(1, before.A)) > 1e-9) plot.Dot(before.A, fa, kHalved, true);
  }
  // The 4 is the --b0 of the plain run above; the two have to change together.
  if (!modified)
    plot.Text(4, F(1, 4), Words(language, "b tetap", "b fixed"), kBuild, Qt::AlignRight | Qt::AlignVCenter,
              s.dot * 2.5);
}

void Scenes::Direct(QPainter& p, const QRectF& area, const PlotStyle& s, const std::string& options,
                    double x0, double x1, double y0, double y1) {
  const Trace& t = TraceOf(options);
  const auto g = [&t](double x) { return EvalG(t.fn, t.gChoice, x, false, nullptr); };
  Plot plot(p, area, x0, x1, y0, y1, s);
  plot.Axes(NiceStep(x1 - x0, 6), NiceStep(y1 - y0, 5));
  // The diagonal is cut to the part where x and y are both in the window. For x from -0.5 to 4.5
  // and y from -0.6 to 4 it runs from -0.5 to 4, and its name sits 4 percent of the width before
  // the end, at 3.8.
  plot.Line(std::max(x0, y0), std::max(x0, y0), std::min(x1, y1), std::min(x1, y1), kAxis,
            Qt::DashLine, s.curve * 0.6);
  plot.Curve(g);
  const QString gText =
      QStringLiteral("g(x) = ") + QString::fromUtf8(GText(t.fn, t.gChoice).data());
  plot.Caption(gText);
  const double diagonalAt = std::min(x1, y1) - (x1 - x0) * 0.04;
  plot.Text(diagonalAt, diagonalAt, QStringLiteral("y = x"), kAxis,
            Qt::AlignLeft | Qt::AlignVCenter, -s.dot * 2);
  const int steps = static_cast<int>(t.states.size()) - 1;
  double x = t.states[0].direct.X;
  // The path starts on the axis and rises or falls to the curve at the first x; each step below
  // goes on from there.
  plot.Line(x, 0, x, g(x), kBuild);
  plot.Dot(x, 0);
  bool labelling = plot.AxisLabel(x, Subscript(QStringLiteral("x"), 0));
  for (int k = 0; k < steps; ++k) {
    const double next = t.states[k + 1].direct.X;
    // Across from the curve to the diagonal, then up or down to the curve again. The first line
    // starts at height next and not at g(x), so the path joins up because the engine's new X is g
    // of the old one.
    plot.Line(x, next, next, next, kBuild);
    plot.Line(next, next, next, g(next), kBuild);
    plot.Line(next, 0, next, next, kAxis, Qt::DotLine, s.build * 0.7);
    plot.Dot(next, 0);
    // AxisLabel tells whether there was room for the name. After the first refusal labelling stays
    // false and the remaining points get no name, though their dots are still drawn.
    if (labelling) labelling = plot.AxisLabel(next, Subscript(QStringLiteral("x"), k + 1));
    x = next;
  }
}

void Scenes::Newton(QPainter& p, const QRectF& area, const PlotStyle& s) {
  const Trace& t = TraceOf("--metode Newton-Raphson --fungsi 1 --x0 5 --n 3");
  Plot plot(p, area, 2.4, 5.6, -2.5, 13.5, s);
  plot.Axes(1, 4);
  plot.Curve(CurveOf(1));
  plot.Caption(FunctionCaption(1));
  const int steps = static_cast<int>(t.states.size()) - 1;
  const double x0 = t.states[0].newton.X;
  plot.Line(x0, 0, x0, F(1, x0), kAxis, Qt::DotLine, s.build * 0.7);
  plot.Dot(x0, 0);
  bool labelling = plot.AxisLabel(x0, Subscript(QStringLiteral("x"), 0));
  for (int k = 0; k < steps; ++k) {
    const double x = t.states[k].newton.X, next = t.states[k + 1].newton.X;
    // No slope is needed here: Newton's next value is where the tangent at x meets the axis, so
    // joining the point on the curve to (next, 0) draws that tangent. The dotted line then leads
    // from next to the curve, where the following tangent starts.
    plot.Line(x, F(1, x), next, 0, kBuild);
    plot.Line(next, 0, next, F(1, next), kAxis, Qt::DotLine, s.build * 0.7);
    plot.Dot(x, F(1, x), kBuild);
    plot.Dot(next, 0);
    if (labelling) labelling = plot.AxisLabel(next, Subscript(QStringLiteral("x"), k + 1));
  }
}

void Scenes::Secant(QPainter& p, const QRectF& area, const PlotStyle& s) {
  const Trace& t = TraceOf("--metode Secant --fungsi 1 --x_1 5 --x0 4 --n 3");
  Plot plot(p, area, 2.4, 5.6, -2.5, 13.5, s);
  plot.Axes(1, 4);
  plot.Curve(CurveOf(1));
  plot.Caption(FunctionCaption(1));
  const int steps = static_cast<int>(t.states.size()) - 1;
  bool labelling = true;
  // The two start values come from the first state, --x_1 as XPrev and --x0 as X. Each step adds
  // one more, so 3 steps give 5 points.
  std::vector<std::pair<double, QString>> points = {
      {t.states[0].secant.XPrev, Subscript(QStringLiteral("x"), -1)},
      {t.states[0].secant.X, Subscript(QStringLiteral("x"), 0)}};
  for (int k = 0; k < steps; ++k) {
    const SecantState& before = t.states[k].secant;
    const double next = t.states[k + 1].secant.X;
    // From the point farther from the axis to where the line crosses it.
    const double far = std::fabs(F(1, before.XPrev)) >= std::fabs(F(1, before.X)) ? before.XPrev : before.X;
    // When both points lie on the same side of the axis, a line from the farther one passes
    // through the nearer one on its way to next, so a single segment shows the whole secant.
    plot.Line(far, F(1, far), next, 0, kBuild);
    points.emplace_back(next, Subscript(QStringLiteral("x"), k + 1));
  }
  // Every point first, then the names, so that no name covers a point.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = points[i].first;
    plot.Line(x, 0, x, F(1, x), kAxis, Qt::DotLine, s.build * 0.7);
    plot.Dot(x, 0);
    // The last point is a result from which no further secant is drawn, so it gets no dot on the
    // curve.
    if (i + 1 < points.size()) plot.Dot(x, F(1, x), kBuild);
  }
  // The last point lies too close to the root to be told apart by name.
  points.pop_back();
  for (const auto& [x, name] : points)
    if (labelling) labelling = plot.AxisLabel(x, name);
}

// The bars of the error chart after one common step of the Semua run, drawn like the program's
// chart: absolute errors lime, relative errors blue, both times 100 and cut at 100.
void Scenes::ErrorBars(QPainter& p, const QRectF& area, const PlotStyle& s, BookLanguage language) {
  const Trace& t = TraceOf(kSemuaRun);
  // The first index is the series, absolute or relative, the second the method. at() throws when
  // the run has fewer states than kBarsAfterStep asks for, instead of reading past the end.
  const auto& bars = t.states.at(kBarsAfterStep).chart;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, Qt::white);
  const int px = s.tickPx;
  const double line = px * 1.35;
  DrawText(p, QRectF(area.left(), area.top() + 2, area.width(), px * 1.6),
           Words(language, "Diagram Galat", "Error Chart"), static_cast<int>(px * 1.2), true, Qt::black,
           Qt::AlignCenter);
  const double legendW = px * 5;
  // The margins hold the scale and the turned title on the left, the legend on the right and three
  // text rows below: the numbers, the short names and the axis title.
  const QRectF chart(area.left() + px * 4, area.top() + px * 2.2,
                     area.width() - px * 5 - legendW, area.height() - px * 2.4 - line * 3);
  p.setPen(QPen(QColor(170, 170, 170), 1));
  for (int v = 0; v <= 100; v += 20) {
    const double y = chart.bottom() - chart.height() * v / 100;
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    DrawText(p, QRectF(chart.left() - px * 2.6, y - px, px * 2.3, px * 2), QString::number(v), px,
             false, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
  }
  // One slot for each method, with its two bars side by side. In a slot 60 wide they cover 9 to 30
  // and 30 to 51, which leaves 9 free at both ends. A value of 25 gives a bar a quarter of the
  // chart's height.
  const double slot = chart.width() / 6;
  for (int i = 0; i < 6; ++i) {
    for (int series = 0; series < 2; ++series) {
      const double h = chart.height() * bars[series][i] / 100;
      const QRectF bar(chart.left() + slot * i + slot * (0.15 + 0.35 * series), chart.bottom() - h,
                       slot * 0.35, h);
      p.fillRect(bar, series == 0 ? QColor(0, 255, 0) : QColor(0, 0, 255));
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(bar);
    }
    DrawText(p, QRectF(chart.left() + slot * i, chart.bottom(), slot, line),
             QString::number(i + 1), px, true, Qt::black, Qt::AlignCenter);
    DrawText(p, QRectF(chart.left() + slot * i, chart.bottom() + line, slot, line), ShortName(i, language), px,
             false, QColor(60, 60, 60), Qt::AlignCenter);
  }
  p.setPen(QPen(Qt::black, 1.5));
  p.drawRect(chart);
  DrawText(p, QRectF(chart.left(), chart.bottom() + line * 2, chart.width(), line),
           Words(language, "Jenis Metode", "Method"), px, true, Qt::black, Qt::AlignCenter);
  // After the turn by -90 degrees the text runs upwards, so the rectangle's width is the chart's
  // height. This inner save and restore undoes the turn before the legend is drawn in ordinary
  // coordinates.
  p.save();
  p.translate(area.left() + px * 0.9, chart.center().y());
  p.rotate(-90);
  DrawText(p, QRectF(-chart.height() / 2, -px, chart.height(), px * 2),
           Words(language, "Besar Galat", "Error size"),
           px, true, Qt::black, Qt::AlignCenter);
  p.restore();
  // The legend of the two series, right of the chart as in the program's window.
  const double lx = chart.right() + px * 0.6;
  const QRectF lime(lx, chart.center().y() - px * 2.2, legendW - px * 0.6, px * 1.8);
  const QRectF blue(lx, chart.center().y() + px * 0.4, legendW - px * 0.6, px * 1.8);
  p.fillRect(lime, QColor(0, 255, 0));
  p.fillRect(blue, QColor(0, 0, 255));
  DrawText(p, lime, Words(language, "Gmutlak", "Absolute"), static_cast<int>(px * 0.9), true,
           Qt::black, Qt::AlignCenter);
  DrawText(p, blue, Words(language, "GRelatif", "Relative"), static_cast<int>(px * 0.9), true,
           Qt::white, Qt::AlignCenter);
  p.restore();
}

// How far each method of the Semua run is from the root 3 after every common step, on a
// logarithmic scale: each grid line down is four more correct decimals.
void Scenes::Convergence(QPainter& p, const QRectF& area, const PlotStyle& s, BookLanguage language) {
  const Trace& t = TraceOf(kSemuaRun);
  constexpr double kRoot = 3;
  constexpr int kFloor = -16;
  static const QColor kColours[6] = {QColor(0, 0, 0),   QColor(230, 120, 0), QColor(200, 0, 200),
                                     QColor(0, 150, 0), QColor(0, 90, 255),  QColor(200, 0, 0)};
  const int steps = static_cast<int>(t.states.size()) - 1;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, Qt::white);
  const int px = s.tickPx;
  const double line = px * 1.5;
  const QRectF chart(area.left() + px * 3.6, area.top() + px * 0.8, area.width() - px * 4.6,
                     area.height() - px * 0.8 - line * 3.2);
  // The first value sits on the left edge and the last on the right. The run needs at least two
  // steps, as steps - 1 is the divisor.
  const auto X = [&](double r) { return chart.left() + chart.width() * r / (steps - 1); };
  // An error of 1 lies on the top edge, 1e-8 half way down and 1e-16 on the bottom. Smaller errors
  // are held at the bottom, and an error of exactly 0 is caught before log10, which would give
  // minus infinity.
  const auto Y = [&](double e) {
    const double lg = e > 0 ? std::max(std::log10(e), double(kFloor)) : kFloor;
    return chart.top() + chart.height() * (-lg) / -kFloor;
  };
  for (int d = 0; d <= -kFloor; d += 4) {
    const double y = chart.top() + chart.height() * d / -kFloor;
    p.setPen(QPen(QColor(190, 190, 190), 1));
    p.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    DrawText(p, QRectF(area.left(), y - px, chart.left() - area.left() - 4, px * 2),
             d == 0 ? QStringLiteral("1") : QStringLiteral("1e-%1").arg(d), px, false, Qt::black,
             Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int r = 0; r < steps; ++r)
    DrawText(p, QRectF(X(r) - px * 2, chart.bottom() + 2, px * 4, line), QString::number(r), px,
             false, Qt::black, Qt::AlignCenter);
  DrawText(p, QRectF(chart.left(), chart.bottom() + line, chart.width(), line),
           Words(language, "lelaran r  →  galat |x − 3|", "iteration r  →  error |x − 3|"), px, true,
           Qt::black, Qt::AlignCenter);
  for (int m = 0; m < 6; ++m) {
    QPolygonF points;
    // states[0] comes before the first step and has no result to show, so the points begin with
    // states[1], drawn at r = 0. Each later state k sits at r = k - 1.
    for (int k = 1; k <= steps; ++k) {
      const EngineState& st = t.states[k];
      // Places 0 to 2 are the bracket methods, then come direct, Newton and secant. This order
      // must match that of CombinedMethods(), from which ShortName takes the legend, or a line
      // would carry another method's name.
      const double x = m < 3 ? st.bracket[m].C : m == 3 ? st.direct.X : m == 4 ? st.newton.X : st.secant.X;
      points << QPointF(X(k - 1), Y(std::fabs(x - kRoot)));
    }
    p.setPen(QPen(kColours[m], s.curve * 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
    p.setBrush(kColours[m]);
    for (const QPointF& at : points) p.drawEllipse(at, s.dot * 0.8, s.dot * 0.8);
    // The legend in one row under the chart.
    const double cw = chart.width() / 6;
    // Each entry has a sixth of the chart's width. The row ends 3.1 lines below the chart, within
    // the 3.2 lines kept free there.
    const double lx = chart.left() + cw * m, ly = chart.bottom() + line * 2.1;
    p.drawLine(QPointF(lx, ly + line / 2), QPointF(lx + px * 1.0, ly + line / 2));
    DrawText(p, QRectF(lx + px * 1.3, ly, cw - px * 1.3, line), ShortName(m, language), px, true, kColours[m],
             Qt::AlignLeft | Qt::AlignVCenter);
  }
  p.setPen(QPen(Qt::black, 1.5));
  // drawRect fills with the current brush, which still has the last method's colour from its dots.
  // Without this reset the frame would paint over the whole chart.
  p.setBrush(Qt::NoBrush);
  p.drawRect(chart);
  p.restore();
}

}  // namespace veldar::book
