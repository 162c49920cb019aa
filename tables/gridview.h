// The view of one of the engine's text grids: the heading row, and with a fixed column the
// row-label column, stay in place while the other cells scroll. Every text is shown exactly as
// the engine wrote it, leading blanks kept, in a monospaced face so that the blanks line up the
// decimal points; a text longer than its column is cut at the column's edge. The context menu
// takes the table away: the selected cells or the whole grid to the clipboard, the grid as a
// CSV file, or the window's table printed or as a PDF file.
#pragma once

#include <QCoreApplication>
#include <QTableView>

#include <functional>

#include "engine/engine.h"
#include "forms/savefile.h"
#include "tables/gridmodel.h"
#include "tables/tableprint.h"

class QAbstractButton;

namespace veldar {

// The face of the table cells: DejaVu Sans Mono with an em of 15 pixels.
QFont TableFont();

class GridView final : public QTableView {
  Q_DECLARE_TR_FUNCTIONS(veldar::GridView)

 public:
  static constexpr int RowHeight = 20;

  // A failed save shows its error box through the engine's main port.
  GridView(Engine& engine, TextGrid& grid, bool fixedColumn, QWidget* parent = nullptr);

  GridModel& Model() { return model_; }
  const GridModel& Model() const { return model_; }

  // The width of every column, read again whenever the grid is reshaped or cleared, and the
  // width of column 0 (0: the same).
  void SetColumnWidths(std::function<int()> width, int firstWidth = 0);
  // The width of column 0, fixed or not.
  int FirstColumnWidth() const;

  // Font, row height and column widths at `zoom` times their size (the projector view).
  void SetZoom(double zoom);

  // The context menu's commands.
  void CopyCells();   // "Salin": the selected cells with their headings and row labels
  void CopyTable();   // "Salin Tabel": the grid as the batch line prints it
  void SaveAsCsv();   // "Simpan sebagai CSV..."
  void Print();       // "Cetak...": the window's table, in landscape unless the user says not
  void SaveAsPdf();   // "Simpan sebagai PDF...": the same on A4 in landscape
  QAction* CopyCellsAction() const { return copyCells_; }
  QAction* CopyTableAction() const { return copyTable_; }
  QAction* SaveAsCsvAction() const { return saveAsCsv_; }
  QAction* PrintAction() const { return print_; }
  QAction* SaveAsPdfAction() const { return saveAsPdf_; }
  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
  void SetPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }
  // What the print commands print: by default this grid under the run's title; a window of
  // several grids gives all of them.
  void SetPrintedTable(std::function<PrintedTable()> table) { printed_ = std::move(table); }
  PrintedTable Printed() const { return printed_(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyColumnWidths();
  void PaintCorner();
  void Save(const QString& path, const QByteArray& data);

  Engine& engine_;
  GridModel model_;
  std::function<int()> width_;
  int firstWidth_ = 0;
  double zoom_ = 1;
  QAbstractButton* corner_ = nullptr;
  QAction* copyCells_ = nullptr;
  QAction* copyTable_ = nullptr;
  QAction* saveAsCsv_ = nullptr;
  QAction* print_ = nullptr;
  QAction* saveAsPdf_ = nullptr;
  SaveDialog saveDialog_;
  PrintDialog printDialog_;
  std::function<PrintedTable()> printed_;
};

}  // namespace veldar
