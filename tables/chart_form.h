// The error chart "Kemangkusan antar Metode": in mode Semua, after every common step, two bars
// per method show how large its absolute and its relative error are (the errors times 100, cut
// at 100), from the engine's ErrorChart. The legend beside the chart names the methods by their
// numbers and the two bar colours.
#pragma once

#include <QCoreApplication>
#include <QSize>

#include "engine/engine.h"
#include "engine/ports.h"
#include "forms/zoom.h"
#include "tables/resultwindow.h"
#include "forms/savefile.h"

class QBarSet;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veldar {

class BevelPanel;

class TChartForm final : public ResultWindow, public ChartPort {
  Q_DECLARE_TR_FUNCTIONS(veldar::TChartForm)

 public:
  static constexpr QSize ClientSize{712, 442};
  static constexpr QSize ChartSize{526, 347};

  explicit TChartForm(Engine& engine, QWidget* parent = nullptr);

  // --- ChartPort ---
  void SetCaption(std::string_view text) override;
  // The twelve bars take the engine's values; the chart, and whatever else of the window
  // waits to be painted, is painted before this returns.
  void Repaint() override;
  // Answers input while it waits, and ends once the run has stopped.
  void Pause(std::int32_t ms) override;

  // Idle look: disabled, blank icon, its own name, minimised.
  void ShowBlank();
  // Live look: enabled, its icon, the normal state; the caption stays.
  void ShowActive();
  // On activation in its frame a minimised chart comes back in the normal state.
  void FormActivate();

  // The projector view: the window, its chart and legend at `zoom` times their size.
  void SetZoom(double zoom);

  // The bars as shown: series 0 the absolute errors, series 1 the relative errors.
  QBarSet* Series(int series) const { return series == 0 ? absolute_ : relative_; }
  QChart* Chart() const { return chart_; }

  // The context menu's commands.
  void SaveImage();  // "Simpan Gambar..."
  void CopyImage();  // "Salin Gambar"
  QImage ChartImage() const;
  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

  QPushButton* BitBtn1 = nullptr;
  BevelPanel* Panel1 = nullptr;
  QChartView* ChartFX = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Panel2 = nullptr;  // "Gmutlak", the absolute bars' colour
  QLabel* Panel3 = nullptr;  // "GRelatif", the relative bars' colour

 protected:
  bool event(QEvent* event) override;

 private:
  void BuildChart();
  // The title "Kemangkusan antar Metode" in the current language, on the frame too.
  void ShowOwnTitle();
  void BuildLegend();

  Engine& engine_;
  bool ownTitle_ = true;  // until the run gives the window its title
  QChart* chart_ = nullptr;
  QBarSet* absolute_ = nullptr;
  QBarSet* relative_ = nullptr;
  SaveDialog saveDialog_;
  ZoomedLayout layout_;
  double zoom_ = 1;
};

}  // namespace veldar
