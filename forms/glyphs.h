// The program's own button glyphs and icon, drawn rather than read from files.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace veldar {

enum class Glyph { Presentasi, Mulai, Hentikan, Reset, Tabel, Langkah, Mundur };

// A 16 x 16 glyph with its enabled look and its disabled (engraved) look.
QIcon SpeedButtonGlyph(Glyph glyph);

// The program's icon: a curve crossing the x axis at its root.
QIcon ProgramIcon();

// That picture in `box`: the x axis at row `axisY`, the y axis at column `axisX`, the curve
// rising through the box and a dot at its root; the axes `lineWidth` wide.
void DrawRootPicture(QPainter& p, const QRectF& box, qreal axisY, qreal axisX, qreal lineWidth);

}  // namespace veldar
