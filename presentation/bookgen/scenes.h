// The pictures of the book and the slides, each drawn from a real run of the engine on a
// function of the catalogue.
#pragma once

#include <map>
#include <string>

#include <QPainter>
#include <QRectF>

#include "presentation/bookgen/language.h"
#include "presentation/bookgen/plot.h"
#include "presentation/bookgen/runs.h"

namespace veldar::book {

class Scenes {
 public:
  // Draws scene `name` into `area`, its words in `language`; false when there is no scene of
  // that name.
  bool Draw(const std::string& name, QPainter& p, const QRectF& area, const PlotStyle& style,
            BookLanguage language = BookLanguage::Indonesian);
  // Function fn's curve over its window, with the roots the program finds there.
  void DrawFunction(int fn, QPainter& p, const QRectF& area, const PlotStyle& style);
  // The run behind a scene, for the text beside it.
  const Trace& TraceOf(const std::string& options);

 private:
  void Roots(QPainter& p, const QRectF& area, const PlotStyle& s);
  void SignChange(QPainter& p, const QRectF& area, const PlotStyle& s, BookLanguage language);
  void Bisection(QPainter& p, const QRectF& area, const PlotStyle& s);
  void RegulaFalsi(QPainter& p, const QRectF& area, const PlotStyle& s, bool modified,
                   BookLanguage language);
  void Direct(QPainter& p, const QRectF& area, const PlotStyle& s, const std::string& options,
              double x0, double x1, double y0, double y1);
  void Newton(QPainter& p, const QRectF& area, const PlotStyle& s);
  void Secant(QPainter& p, const QRectF& area, const PlotStyle& s);
  void ErrorBars(QPainter& p, const QRectF& area, const PlotStyle& s, BookLanguage language);
  void Convergence(QPainter& p, const QRectF& area, const PlotStyle& s, BookLanguage language);

  std::map<std::string, Trace> traces_;
};

// The Semua run whose errors the comparison pictures show, and the step of the bar chart.
inline constexpr const char* kSemuaRun =
    "--metode Semua --fungsi 1 --a0 0.5 --b0 4 --x_1 5 --x0 4 --n 10";
inline constexpr int kBarsAfterStep = 3;

}  // namespace veldar::book
