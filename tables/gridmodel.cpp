/*
 * Presents a text grid to Qt's views and keeps no texts of its own: a read goes straight to the
 * grid cell, shifted past the heading row and the fixed column, if there is one. The grid reports
 * back through the observer calls, which turn into model resets, data changes or header signals.
 * The two reshape calls have to come as a pair around the change.
 */
#include "tables/gridmodel.h"

#include <algorithm>

#include "forms/qtext.h"

namespace veldar {

GridModel::GridModel(TextGrid& grid, bool fixedColumn, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), fixed_(fixedColumn ? 1 : 0) {
  grid_.SetObserver(this);
}

GridModel::~GridModel() { grid_.RemoveObserver(this); }

QString GridModel::Text(int col, int row) const { return ToQString(grid_.Cell(col, row)); }

QString GridModel::CornerText() const { return fixed_ ? Text(0, 0) : QString(); }

int GridModel::rowCount(const QModelIndex& parent) const {
  // Row 0 is the heading, so 5 grid rows give 4 model rows; a grid without rows gives 0, not -1.
  return parent.isValid() ? 0 : std::max(grid_.RowCount() - 1, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(grid_.ColCount() - fixed_, 0);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Text(GridColumn(index.column()), GridRow(index.row()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return Text(GridColumn(section), 0);
  return fixed_ ? QVariant(Text(0, GridRow(section))) : QVariant();
}

void GridModel::GridAboutToReshape() { beginResetModel(); }

void GridModel::GridReshaped() { endResetModel(); }

void GridModel::CellChanged(int col, int row) {
  // With a fixed column, grid cell (3, 5) is model row 4, column 2, and (0, 5) is row label 4.
  // Without one, fixed_ is 0 and no column from 0 up takes the corner or row-label branch.
  if (row == 0 && col < fixed_) {
    emit CornerChanged();
  } else if (row == 0) {
    emit LabelChanged(Qt::Horizontal, col - fixed_);
  } else if (col < fixed_) {
    emit LabelChanged(Qt::Vertical, row - 1);
  } else {
    const QModelIndex cell = index(row - 1, col - fixed_);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
  }
}

}  // namespace veldar
