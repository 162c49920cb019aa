// The convergence view "Grafik Konvergensi": how the change of the iterate falls from iteration
// to iteration, one line per method of the run on a logarithmic axis, absolute and relative,
// with a small table of each method's iterations, function points, last change and observed
// order below. It is the engine's iterate observer: it follows the run row by row and paints
// each row before the engine goes on.
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <span>

#include "engine/convergence.h"
#include "engine/engine.h"
#include "engine/ports.h"

class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QTabWidget;
class QTableWidget;
class QValueAxis;

namespace veldar {

class PictureCommands;

class TConvergenceForm final : public QWidget, public IterateObserver {
  Q_DECLARE_TR_FUNCTIONS(veldar::TConvergenceForm)

 public:
  static constexpr QSize ChartSize{600, 400};
  enum Tab { tabAbsolute = 0, tabRelative = 1 };
  // The axis' tool tip: what this view plots for a bracketing method.
  static QString AxisHint();

  explicit TConvergenceForm(Engine& engine, QWidget* parent = nullptr);
  ~TConvergenceForm() override;

  // --- IterateObserver ---
  void ClearIterates(TMetode runMethod) override;
  void IteratesWritten(std::span<const Iterate> row) override;
  // The stop shows in the stopping method's row of the summary.
  void RunStopped(const StopReason& why) override;

  const ConvergenceLog& Log() const { return log_; }

  // Shows the window at `zoom` (1 up to ProjectorZoom) times its fonts, lines and sizes.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  QTabWidget* Tabs = nullptr;
  QTableWidget* Summary = nullptr;
  QChartView* View(Tab tab) const { return charts_[tab].view; }
  QValueAxis* AxisX(Tab tab) const { return charts_[tab].axisX; }
  QLogValueAxis* AxisY(Tab tab) const { return charts_[tab].axisY; }
  // The line of the method; null for a method that is not in the run. A tab's lines catch up
  // with the run when the tab is shown.
  QLineSeries* Series(Tab tab, TMetode m) const;

  // The window as it is shown, drawn again at `scale` times its size.
  QImage Picture(int scale);
  PictureCommands& Pictures() { return *pictures_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Chart {
    QChartView* view = nullptr;
    QChart* chart = nullptr;
    QValueAxis* axisX = nullptr;
    QLogValueAxis* axisY = nullptr;
    double IterateChange::*value = nullptr;  // what the chart plots of a change
    std::array<QLineSeries*, MethodCapacity> series{};  // by method
    std::array<std::size_t, MethodCapacity> shown{};    // by method: the changes in its line
    int lastR = 0;
    double smallest = 0;  // the plotted values' range; 0 while nothing is plotted
    double largest = 0;
  };

  Chart MakeChart(const QString& axisTitle);
  void ApplyZoom();
  // The view's own texts: tabs, headings, the r axis's title.
  void ShowOwnTexts();
  void StyleSeries(QLineSeries& s, TMetode m) const;
  void FitSummary();
  bool Catch(Chart& c);
  void ShowSummaryRow(int row, const ConvergenceTrack& track);
  bool FollowAxes(Chart& c);

  Engine& engine_;
  ConvergenceLog log_;
  TMetode runMethod_ = mtBagidua;  // the run's, as ClearIterates was given it
  std::array<Chart, 2> charts_;
  PictureCommands* pictures_ = nullptr;
  double zoom_ = 1;
};

}  // namespace veldar
