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

class QPushButton;

namespace veldar {

class BevelPanel;

class TTableForm final : public TableWindow {
  Q_DECLARE_TR_FUNCTIONS(veldar::TTableForm)

 public:
  static constexpr QSize CreatedSize{410, 379};  // outer size; the grid and panel as laid out
  static constexpr int SmallestWidth = 400;
  static constexpr int SmallestHeight = 200;

  // In a RunWindowFrame of the main window's client area, Width and Height are the frame's
  // outer size; a window on its own counts its own size.
  explicit TTableForm(Engine& engine, QWidget* parent = nullptr);

  // What "&Format Angka" opens: the options dialog.
  void SetFormatAngka(std::function<void()> showOptions) { showOptions_ = std::move(showOptions); }
  void FormatAngkaClick();
  void FormResize();

  // The projector view: the window, its fonts, the grid's rows and columns and the size limits
  // at `zoom` times their size.
  void SetZoom(int zoom);

  GridView* SG = nullptr;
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
  int zoom_ = 1;
};

}  // namespace veldar
