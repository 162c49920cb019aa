/*
 * Prints text grids in two passes: LayOutTable measures the cells to find one font size for all
 * grids and the column edges, then PaintTable draws the title and the grids while y runs down the
 * page. Both passes must use the same device, since the edges are in its pixels, and both take
 * their rows from LastRow, so no printed row goes unmeasured. Row 0 of a grid is its heading.
 */
#include "tables/tableprint.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

#include "catalogue/functions.h"
#include "engine/equation.h"
#include "forms/qtext.h"
#include "forms/texts.h"

namespace veldar {
namespace {

constexpr qreal kCellPoints = 10;

// No ligatures: a text copied out of the PDF keeps its letters.
QFont PrintFont(const QString& family, qreal points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QFont CellFont(qreal points, bool bold) {
  QFont font = PrintFont(QStringLiteral("DejaVu Sans Mono"), points, bold);
  // Where the named family is absent, the hint steers Qt to a fixed-pitch substitute. The layout
  // depends on that, as it measures only the digit 0.
  font.setStyleHint(QFont::Monospace);
  return font;
}

QFont TextFont(qreal points, bool bold) {
  return PrintFont(QStringLiteral("DejaVu Sans"), points, bold);
}

// At least 0, so a grid without used rows still has its heading measured and printed.
int LastRow(const TextGrid& grid) { return std::max(0, grid.LastUsedRow()); }

// Each column's width in characters: its longest text and one blank.
std::vector<int> ColumnChars(const TextGrid& grid) {
  // Starting at 1 gives an empty column its blank. Lengths are counted after conversion to
  // QString, not in the bytes of the stored text.
  std::vector<int> chars(static_cast<std::size_t>(grid.ColCount()), 1);
  for (int row = 0; row <= LastRow(grid); ++row)
    for (int col = 0; col < grid.ColCount(); ++col)
      chars[col] = std::max<int>(chars[col], ToQString(grid.Cell(col, row)).size() + 1);
  return chars;
}

}  // namespace

PrintDialog SystemPrintDialog() {
  return [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(SharedTexts::tr("Cetak Tabel"));
    return dialog.exec() == QDialog::Accepted;
  };
}

QString PrintTitle(const TPNL& run) {
  // The run's own texts: a typed f(x) and g(x) as typed.
  const RunObjectEquation equation(run);
  const QString f = ToQString(equation.FText());
  const QString method = QString::fromLatin1(MethodText(run.Method));
  const std::string_view g = equation.GText();
  // One arg call fills all the places together, so a typed text that contains something like %2 is
  // not itself filled in.
  if (UsesGx(run.Method) && !g.empty())
    return SharedTexts::tr("f(x) = %1    g(x) = %2    Metode : %3").arg(f, ToQString(g), method);
  return SharedTexts::tr("f(x) = %1    Metode : %2").arg(f, method);
}

PrintLayout LayOutTable(const PrintedTable& table, QPaintDevice& device) {
  std::vector<std::vector<int>> chars;
  // Starts at 1 so that the division below has no zero divisor when there are no grids or columns.
  int widest = 1;
  for (const PrintedGrid& g : table.grids) {
    chars.push_back(ColumnChars(*g.grid));
    int total = 0;
    for (int c : chars.back()) total += c;
    widest = std::max(widest, total);
  }
  // The advance is not quite proportional to the size on a device's grid: shrink until it fits.
  qreal points = kCellPoints;
  qreal step = 0;
  for (int i = 0; i < 8; ++i) {
    step = QFontMetricsF(CellFont(points, false), &device).horizontalAdvance(QLatin1Char('0'));
    // With 100 characters of 10 pixels on a page 800 wide, room is 0.8 and 10 points become 7.96;
    // the factor 0.995 leaves a little slack. Leaving by the break keeps step as measured for the
    // final size, so the edges match the font.
    const qreal room = device.width() / (widest * step);
    if (room >= 1) break;
    points *= room * 0.995;
  }
  PrintLayout layout;
  layout.cellFont = CellFont(points, false);
  layout.lineHeight = QFontMetricsF(layout.cellFont, &device).height() * 1.15;
  for (const std::vector<int>& columns : chars) {
    // One edge more than there are columns: widths of 4 and 7 characters at a step of 6 give 0, 24
    // and 66. The heading's rule ends at the last.
    std::vector<qreal> lefts{0};
    for (int c : columns) lefts.push_back(lefts.back() + c * step);
    layout.columnLefts.push_back(std::move(lefts));
  }
  return layout;
}

void PaintTable(QPagedPaintDevice& device, const PrintedTable& table) {
  const PrintLayout layout = LayOutTable(table, device);
  const qreal pageWidth = device.width();
  const qreal pageHeight = device.height();
  QPainter p(&device);
  p.setPen(Qt::black);
  QFont bold = layout.cellFont;
  bold.setBold(true);
  // drawText at a point takes the baseline, while y is the top of a row, so the ascent is added.
  const qreal ascent = QFontMetricsF(layout.cellFont, &device).ascent();
  const qreal line = layout.lineHeight;

  qreal y = 0;
  const QFont titleFont = TextFont(12, true);
  p.setFont(titleFont);
  // The title may wrap, so its height is measured first and the grids start one line below it.
  const QRectF title = p.boundingRect(QRectF(0, 0, pageWidth, pageHeight), Qt::TextWordWrap,
                                      table.title);
  p.drawText(title, Qt::TextWordWrap, table.title);
  y = title.bottom() + line;

  // True when the next `height` no longer fits the page and a new page was begun.
  auto newPageFor = [&](qreal height) {
    // At y 0 the page is still unused: a block too tall for any page is drawn there, since another
    // page would only leave a blank one.
    if (y + height <= pageHeight || y == 0) return false;
    device.newPage();
    y = 0;
    return true;
  };
  const QFont captionFont = TextFont(10, true);
  const qreal captionHeight = QFontMetricsF(captionFont, &device).height() * 1.3;
  for (std::size_t g = 0; g < table.grids.size(); ++g) {
    const TextGrid& grid = *table.grids[g].grid;
    const std::vector<qreal>& lefts = layout.columnLefts[g];
    auto putRow = [&](int row) {
      for (int col = 0; col < grid.ColCount(); ++col)
        p.drawText(QPointF(lefts[col], y + ascent), ToQString(grid.Cell(col, row)));
      y += line;
    };
    // Leaves the cell font set for the rows that follow, whatever font the caption used. putRow
    // has already moved y on, so the rule is drawn slightly above it.
    auto putHeading = [&] {
      p.setFont(bold);
      putRow(0);
      p.drawLine(QPointF(0, y - line * 0.1), QPointF(lefts.back(), y - line * 0.1));
      p.setFont(layout.cellFont);
    };
    const bool captioned = !table.grids[g].caption.isEmpty();
    // The caption, the heading and the first row stay together.
    newPageFor((captioned ? captionHeight : 0) + 2 * line);
    if (captioned) {
      p.setFont(captionFont);
      p.drawText(QPointF(0, y + QFontMetricsF(captionFont, &device).ascent()),
                 table.grids[g].caption);
      y += captionHeight;
    }
    putHeading();
    // When a row opens a new page the heading goes first, and the row takes the second line.
    for (int row = 1; row <= LastRow(grid); ++row) {
      if (newPageFor(line)) putHeading();
      putRow(row);
    }
    // This gap may carry y past the page's end; the check before the next grid then begins a new
    // page.
    y += line;
  }
}

}  // namespace veldar
