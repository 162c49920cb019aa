/*
 * Shows a text grid through GridModel and carries out the commands of its context menu. Column
 * widths come from a callback and are multiplied by the zoom; they are applied again after a model
 * reset, a zoom or a new callback. Copying and CSV read the grid itself, while printing and PDF
 * ask printed_ for the table at the moment of the command. Files of either kind end in Save, which
 * reports a failure through the engine's main port.
 */
#include "tables/gridview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPdfWriter>
#include <QPrinter>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <set>
#include <vector>

#include "forms/livetexts.h"
#include "forms/qtext.h"
#include "forms/zoom.h"
#include "tables/gridtext.h"

namespace veldar {
namespace {

constexpr int kDefaultColumnWidth = 100;

// A saved PDF's device pixels to the inch, those of a high-resolution printer.
constexpr int kPdfDpi = 1200;

// Fixed keeps the user from dragging sections and still lets setDefaultSectionSize resize them,
// which ApplyColumnWidths relies on. The minimum of 1 keeps the style's own minimum from widening
// a narrow column.
void SetUpHeader(QHeaderView& header) {
  header.setSectionResizeMode(QHeaderView::Fixed);
  header.setMinimumSectionSize(1);
  header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header.setHighlightSections(false);
  header.setTextElideMode(Qt::ElideNone);
}

// The table as a PDF document on pages of `layout`, `dpi` device pixels to the inch.
QByteArray TablePdf(const PrintedTable& table, const QPageLayout& layout, int dpi) {
  QByteArray pdf;
  {
    // The inner block ends the writer before pdf is returned, because QPdfWriter completes the
    // document only when it is done painting and destroyed. It is declared after the buffer it
    // writes to, so it goes first.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setResolution(dpi);
    writer.setTitle(table.title);
    writer.setCreator(QStringLiteral("VELDAR"));
    PaintTable(writer, table);
  }
  return pdf;
}

}  // namespace

QFont TableFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  // The hint makes Qt look for another monospaced face where this one is not installed; the blanks
  // that line up the decimal points depend on equal widths.
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(15);
  font.setBold(false);  // whatever the window's own font
  return font;
}

GridView::GridView(Engine& engine, TextGrid& grid, bool fixedColumn, QWidget* parent)
    : QTableView(parent),
      engine_(engine),
      model_(grid, fixedColumn),
      width_([] { return kDefaultColumnWidth; }),
      saveDialog_(FileSaveDialog()),
      printDialog_(SystemPrintDialog()),
      printed_([this] {
        // Evaluated at each print command, so the title follows the engine's state at that time
        // and not at construction.
        return PrintedTable{PrintTitle(engine_.Pnl), {{QString(), &model_.Grid()}}};
      }) {
  setFont(TableFont());
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);

  SetUpHeader(*horizontalHeader());
  horizontalHeader()->setFixedHeight(RowHeight);
  SetUpHeader(*verticalHeader());
  verticalHeader()->setDefaultSectionSize(RowHeight);
  verticalHeader()->setVisible(fixedColumn);

  // The corner shows the heading of the row-label column.
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  // QTableView has no accessor for its corner button, hence the search by type; corner_ is null if
  // none is found.
  if (corner_) corner_->installEventFilter(this);
  connect(&model_, &GridModel::CornerChanged, this, [this] {
    if (corner_) corner_->update();
  });
  connect(&model_, &GridModel::LabelChanged, this, [this](Qt::Orientation o, int section) {
    QHeaderView* header = o == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    header->headerDataChanged(o, section, section);
  });
  // A reset gives every section its default size again.
  connect(&model_, &QAbstractItemModel::modelReset, this, &GridView::ApplyColumnWidths);
  // No reset has happened yet, so the first widths are set here. The connection above is made
  // after setModel, so on a reset the headers have already rebuilt their sections when the widths
  // are applied.
  ApplyColumnWidths();

  copyCells_ = new QAction(this);
  copyCells_->setShortcut(QKeySequence::Copy);
  // The shortcut works only while the focus is in this view, so several grids in one window do not
  // compete for it.
  copyCells_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copyCells_, &QAction::triggered, this, &GridView::CopyCells);
  copyTable_ = new QAction(this);
  connect(copyTable_, &QAction::triggered, this, &GridView::CopyTable);
  saveAsCsv_ = new QAction(this);
  connect(saveAsCsv_, &QAction::triggered, this, &GridView::SaveAsCsv);
  print_ = new QAction(this);
  connect(print_, &QAction::triggered, this, &GridView::Print);
  saveAsPdf_ = new QAction(this);
  connect(saveAsPdf_, &QAction::triggered, this, &GridView::SaveAsPdf);
  addActions({copyCells_, copyTable_, saveAsCsv_, print_, saveAsPdf_});
  // The callback uses all five actions, so it is added only once they exist.
  LiveTexts::Of(*this).Add([this] {
    copyCells_->setText(tr("Salin"));
    copyTable_->setText(tr("Salin Tabel"));
    saveAsCsv_->setText(tr("Simpan sebagai CSV..."));
    print_->setText(tr("Cetak..."));
    saveAsPdf_->setText(tr("Simpan sebagai PDF..."));
  });
  // Qt builds the menu from the widget's actions, in the order addActions was given them.
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void GridView::SetColumnWidths(std::function<int()> width, int firstWidth) {
  // The function is kept and called again at later resets and zooms, so whatever it captures has
  // to outlive the view.
  width_ = std::move(width);
  firstWidth_ = firstWidth;
  ApplyColumnWidths();
}

void GridView::SetZoom(double zoom) {
  zoom_ = zoom;
  // Sizes are scaled from the base font and RowHeight, not from the current ones, so zooming to 2
  // and back to 1 does not add up.
  setFont(Zoomed(TableFont(), zoom_));
  horizontalHeader()->setFixedHeight(Scaled(RowHeight, zoom_));
  verticalHeader()->setDefaultSectionSize(Scaled(RowHeight, zoom_));
  ApplyColumnWidths();
}

void GridView::ApplyColumnWidths() {
  const int width = Scaled(width_(), zoom_);
  const int first = Scaled(firstWidth_ > 0 ? firstWidth_ : width_(), zoom_);
  // This resizes all the columns, so the width of column 0 has to be set after it. A fixed column
  // 0 is the vertical header; otherwise it is an ordinary section, sized only if the model has a
  // column.
  horizontalHeader()->setDefaultSectionSize(width);
  if (model_.FixedColumn())
    verticalHeader()->setFixedWidth(first);
  else if (model_.columnCount() > 0)
    setColumnWidth(0, first);
}

int GridView::FirstColumnWidth() const {
  return model_.FixedColumn() ? verticalHeader()->width() : columnWidth(0);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    PaintCorner();
    // Returning true keeps the button from painting itself over the heading just drawn.
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void GridView::PaintCorner() {
  QStyleOptionHeader option;
  option.initFrom(corner_);
  option.rect = corner_->rect();
  option.text = model_.CornerText();
  option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.orientation = Qt::Horizontal;
  QStylePainter painter(corner_);
  // Drawn as a header section, the corner looks like the headings beside it.
  painter.drawControl(QStyle::CE_Header, option);
}

void GridView::CopyCells() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  const TextGrid& grid = model_.Grid();
  // Heading row 0 and column 0 are taken along whatever is selected. The sets drop duplicates and
  // sort: with a fixed column, model rows 2 and 3 of column 1 give rows {0, 3, 4} and columns {0,
  // 2}.
  std::set<int> rows{0};
  std::set<int> cols{0};
  for (const QModelIndex& index : selected) {
    // Rows below the last written one hold nothing to take away.
    const int row = GridModel::GridRow(index.row());
    if (row <= grid.LastUsedRow()) rows.insert(row);
    cols.insert(model_.GridColumn(index.column()));
  }
  QApplication::clipboard()->setText(ToQString(GridLines(
      grid, std::vector<int>(rows.begin(), rows.end()), std::vector<int>(cols.begin(), cols.end()))));
}

void GridView::CopyTable() {
  QApplication::clipboard()->setText(ToQString(GridLines(model_.Grid())));
}

void GridView::SaveAsCsv() {
  const QStringList filters = {
      tr("CSV (pemisah koma, titik desimal) (*.csv)"),
      tr("CSV Indonesia (pemisah titik koma, koma desimal) (*.csv)")};
  const std::optional<SaveChoice> choice =
      saveDialog_(window(), tr("Simpan Tabel"), filters, QStringLiteral("csv"));
  if (!choice) return;
  // filter is the position in the list above, so the order of the two entries has to match this
  // test.
  const CsvFormat format = choice->filter == 1 ? CsvFormat::Indonesian : CsvFormat::Comma;
  const std::string csv = GridCsv(model_.Grid(), format);
  Save(choice->path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

void GridView::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  const PrintedTable table = printed_();
  // The table is taken and the orientation and name are set before the dialog, which can then show
  // them and let the user change the page.
  printer.setDocName(table.title);
  if (!printDialog_(printer, window())) return;
  // A PDF file chosen in the print dialog is saved as every other file is: the printer would
  // write it in place and keep quiet about a full disk.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // The page layout and resolution are the printer's, so what was chosen in the dialog holds for
    // the file too.
    Save(printer.outputFileName(), TablePdf(table, printer.pageLayout(), printer.resolution()));
    return;
  }
  PaintTable(printer, table);
}

void GridView::SaveAsPdf() {
  const std::optional<SaveChoice> choice =
      saveDialog_(window(), tr("Simpan PDF"), {tr("Dokumen PDF (*.pdf)")}, QStringLiteral("pdf"));
  if (!choice) return;
  Save(choice->path, TablePdf(printed_(),
                              QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                              kPdfDpi));
}

// A failed save shows the file and the system's reason.
void GridView::Save(const QString& path, const QByteArray& data) {
  // A returned value is the reason for the failure; an empty optional means the file was saved.
  if (const std::optional<QString> reason = SaveAtomically(path, data)) {
    // Both arguments go into one arg call, so a "%2" within the path is not replaced by the
    // reason. The named byte array keeps the UTF-8 text alive while the string_view points into
    // it.
    const QByteArray text = tr("Tabel tidak dapat disimpan ke %1 : %2").arg(path, *reason).toUtf8();
    engine_.Main().ShowBox(BoxKind::Error, std::string_view(text.constData(), text.size()));
  }
}

}  // namespace veldar
