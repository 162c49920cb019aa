/*
 * Measures contrast from linear-light luminance and searches for a text colour that reaches a
 * wanted ratio. Readable judges a colour by its worst ground through LeastContrast, and
 * OwnOrDesktopText turns to Readable once a window's own colour fails.
 */
#include "forms/contrast.h"

#include <algorithm>
#include <cmath>

namespace veldar {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Starts from 21, the ratio of black to white, so an empty list gives 21.
double LeastContrast(const QColor& text, const QList<QColor>& grounds) {
  double least = 21;
  for (const QColor& g : grounds) least = std::min(least, ContrastRatio(text, g));
  return least;
}

}  // namespace

double RelativeLuminance(const QColor& c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where white and black read equally well, at a luminance of about 0.18.
bool IsDarkGround(const QColor& ground) {
  return ContrastRatio(Qt::white, ground) > ContrastRatio(Qt::black, ground);
}

QColor Readable(const QColor& text, const QList<QColor>& grounds, double least) {
  if (grounds.isEmpty() || LeastContrast(text, grounds) >= least) return text;
  int darkGrounds = 0;
  for (const QColor& g : grounds) darkGrounds += IsDarkGround(g);
  // A tie goes lighter: one dark ground out of two gives 2 * 1 >= 2.
  const bool lighter = 2 * darkGrounds >= grounds.size();
  const QColor hsl = text.toHsl();
  const float h = hsl.hslHueF(), s = hsl.hslSaturationF();
  QColor best = lighter ? QColor(Qt::white) : QColor(Qt::black);
  // The search walks outward by 0.01 of lightness, so the first colour that passes is the nearest.
  for (int step = 1; step <= 100; ++step) {
    const float l = lighter ? std::min(1.0f, hsl.lightnessF() + step * 0.01f)
                            : std::max(0.0f, hsl.lightnessF() - step * 0.01f);
    const QColor candidate = QColor::fromHslF(h, s, l).toRgb();
    if (LeastContrast(candidate, grounds) >= least) return candidate;
    if (l == 0.0f || l == 1.0f) break;
  }
  // Reached when even white or black falls short, as mixed grounds can cause; a single ground
  // leaves the better of the two at least about 4.58 : 1.
  return best;
}

QColor OwnOrDesktopText(const QColor& own, const QColor& ground, const QColor& desktopText) {
  if (ContrastRatio(own, ground) >= kReadableContrast) return own;
  return Readable(desktopText, ground);
}

}  // namespace veldar
