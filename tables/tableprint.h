// A table window's grids on paper or in a PDF: the function and the method as the title, then
// each grid under its caption, in a monospaced face small enough that the widest grid fits the
// page width; a grid longer than a page goes on with its heading row repeated.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

#include "engine/engine.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace veldar {

struct PrintedGrid {
  QString caption;  // none when empty
  const TextGrid* grid;
};

struct PrintedTable {
  QString title;
  std::vector<PrintedGrid> grids;
};

// Lets the user choose the printer and its settings; false when the user cancelled.
using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

// The desktop's print dialog "Cetak Tabel".
PrintDialog SystemPrintDialog();

// The title of the run's tables: "f(x) = ..." (with g(x) where the run iterates one) and
// "Metode : " with the method box's text.
QString PrintTitle(const TPNL& run);

// Where the cells go on a page of the device, in its pixels.
struct PrintLayout {
  QFont cellFont;
  qreal lineHeight = 0;
  std::vector<std::vector<qreal>> columnLefts;  // by grid: each column's left edge, and its end
};

// Every column as wide as its longest text (heading row down to the last row with text) and
// one blank; the cell face at 10 points, or smaller where the widest grid needs it.
PrintLayout LayOutTable(const PrintedTable& table, QPaintDevice& device);

// Paints the table onto the device's pages.
void PaintTable(QPagedPaintDevice& device, const PrintedTable& table);

}  // namespace veldar
