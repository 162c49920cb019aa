// Text that stays readable on any desktop palette: the contrast of two colours as the web's
// accessibility guidelines measure it, and a text colour moved just far enough in lightness to
// read on its ground.
#pragma once

#include <QColor>
#include <QList>

namespace veldar {

// The least contrast of text on its ground, 4.5 : 1.
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double RelativeLuminance(const QColor& c);
// (lighter + 0.05) / (darker + 0.05), 1 .. 21.
double ContrastRatio(const QColor& a, const QColor& b);
// A ground on which light text reads better than dark text.
bool IsDarkGround(const QColor& ground);

// The colour itself when it reads on every ground; otherwise the same hue and saturation made
// lighter (on dark grounds) or darker, as little as it takes.
QColor Readable(const QColor& text, const QList<QColor>& grounds,
                double least = kReadableContrast);
inline QColor Readable(const QColor& text, const QColor& ground) {
  return Readable(text, QList<QColor>{ground});
}

// The colour a window gives its text when it reads on the ground; otherwise the desktop's own
// text colour for that ground, made readable.
QColor OwnOrDesktopText(const QColor& own, const QColor& ground, const QColor& desktopText);

}  // namespace veldar
