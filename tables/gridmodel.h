// A table view's model over one of the engine's text grids. Row 0 of the grid is the view's
// heading row; with a fixed column, column 0 is the row-label column and cell (0, 0) the
// corner, otherwise column 0 scrolls with the other cells.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "engine/tables.h"

namespace veldar {

class GridModel final : public QAbstractTableModel, public GridObserver {
  Q_OBJECT

 public:
  // Follows `grid` until the model goes.
  GridModel(TextGrid& grid, bool fixedColumn, QObject* parent = nullptr);
  ~GridModel() override;

  const TextGrid& Grid() const { return grid_; }
  bool FixedColumn() const { return fixed_ != 0; }
  // The grid cell of a model cell.
  int GridColumn(int column) const { return column + fixed_; }
  static int GridRow(int row) { return row + 1; }
  QString CornerText() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void GridAboutToReshape() override;
  void GridReshaped() override;
  void CellChanged(int col, int row) override;

 signals:
  void CornerChanged();
  // A heading or a row label changed. The model does not emit headerDataChanged for them:
  // that has every view lay out and repaint all its cells later, where the header alone needs
  // to repaint one section, at once.
  void LabelChanged(Qt::Orientation orientation, int section);

 private:
  QString Text(int col, int row) const;

  TextGrid& grid_;
  int fixed_;
};

}  // namespace veldar
