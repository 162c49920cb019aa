// The comparison tables window "Tabel Perbandingan": in mode Berurutan each of the six methods
// fills its own grid (the engine's ComparisonTables), two columns of three, so that their
// iteration counts and errors can be compared side by side.
#pragma once

#include <QCoreApplication>
#include <QSize>

#include <array>

#include "engine/engine.h"
#include "forms/zoom.h"
#include "tables/gridview.h"
#include "tables/resultwindow.h"

class QLabel;

namespace veldar {

class TTable6Form final : public TableWindow {
  Q_DECLARE_TR_FUNCTIONS(veldar::TTable6Form)

 public:
  static constexpr QSize ClientSize{693, 515};

  explicit TTable6Form(Engine& engine, QWidget* parent = nullptr);

  // By method, checked: one of the combined modes' methods.
  GridView* Grid(TMetode m) const { return grids_.at(CombinedIndex(m)); }
  QLabel* Caption(TMetode m) const { return captions_.at(CombinedIndex(m)); }

  // The projector view: the window, its captions and grids at `zoom` times their size.
  void SetZoom(double zoom);

  QLabel* LB2 = nullptr;
  QLabel* LRF = nullptr;
  QLabel* LMRF = nullptr;
  QLabel* LLL = nullptr;
  QLabel* LNR = nullptr;
  QLabel* LSEC = nullptr;
  GridView* SGB2 = nullptr;
  GridView* SGRF = nullptr;
  GridView* SGMRF = nullptr;
  GridView* SGLL = nullptr;
  GridView* SGNR = nullptr;
  GridView* SGSEC = nullptr;

 private:
  // By place among CombinedMethods().
  std::array<QLabel*, CombinedMethodCount> captions_{};
  std::array<GridView*, CombinedMethodCount> grids_{};
  ZoomedLayout layout_;
  double zoom_ = 1;
};

}  // namespace veldar
