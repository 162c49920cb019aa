// The iteration table window "Tabel Lelaran": one row per iteration of the running method, or in
// mode Semua the errors of the six methods side by side. Its grid is the engine's
// IterationTable, which the engine's row writers fill; the window shows it and keeps its own
// geometry.
#pragma once

#include <QCoreApplication>
#include <QSize>

#include <functional>

#include "engine/engine.h"
#include "forms/runwindowframe.h"
#include "tables/gridview.h"
#include "tables/resultwindow.h"

class QLabel;
class QPushButton;

namespace veldar {

class BevelPanel;

class TTableForm final : public TableWindow {
  Q_DECLARE_TR_FUNCTIONS(veldar::TTableForm)

 public:
  // Outer size; the grid, the stop line and the panel as laid out.
  static constexpr QSize CreatedSize{410, 401};
  static constexpr int SmallestWidth = 400;
  static constexpr int SmallestHeight = 200;

  // In a RunWindowFrame of the main window's client area, Width and Height are the frame's
  // outer size; a window on its own counts its own size.
  explicit TTableForm(Engine& engine, QWidget* parent = nullptr);

  // What "&Format Angka" opens: the options dialog.
  void SetFormatAngka(std::function<void()> showOptions) { showOptions_ = std::move(showOptions); }
  void FormatAngkaClick();
  void FormResize();
  // The line under the grid: why the run stopped ("Berhenti: ..."), empty while it has not.
  void ShowStopReason(std::string_view text) override;

  // The projector view: the window, its fonts, the grid's rows and columns and the size limits
  // at `zoom` times their size.
  void SetZoom(double zoom);

  GridView* SG = nullptr;
  QLabel* Reason = nullptr;
  BevelPanel* Panel = nullptr;
  QPushButton* FormatAngka = nullptr;
  QPushButton* Minimasi = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize HeldSize(QSize outer) const;

  Engine& engine_;
  std::function<void()> showOptions_;
  OuterSizeLimit sizeLimit_;
  double zoom_ = 1;
};

}  // namespace veldar
