// The run windows (iteration table, graph window, error chart, comparison tables, and the
// convergence view that the user opens from the menu): one owner creates them when a run is
// first confirmed, attaches them to the engine, gives each the look of the run's mode, and
// detaches and frees them when the user closes all windows.
#pragma once

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "forms/datafolder.h"
#include "forms/runwindowframe.h"
#include "forms/shell.h"

class QMdiArea;

namespace veldar {

class TChartForm;
class TConvergenceForm;
class TGraphForm;
class TTable6Form;
class TTableForm;

class RunWindows {
 public:
  // What the run windows need of the main window.
  struct Hooks {
    std::function<void(std::int16_t, std::int16_t)> showScales;  // the tool bar's scale boxes
    std::function<void()> showOptions;                           // the options dialog
  };

  RunWindows(Engine& engine, MainPort& main, QMdiArea& area, DataFolder data, Hooks hooks);
  ~RunWindows();
  RunWindows(const RunWindows&) = delete;
  RunWindows& operator=(const RunWindows&) = delete;

  // Bit set of RunWindow: the windows that exist.
  std::uint8_t OpenWindows() const { return open_; }
  // Creates the windows if they do not exist, then gives each the look of the run's mode.
  void Create();
  // Detaches the windows from the engine, takes them out of the client area and frees them
  // once control is back in the event loop, in this order: convergence view, iteration table,
  // comparison tables, error chart, graph window. Refused (false, nothing changes) while a
  // step is in progress, since the step still draws into them.
  bool CloseAll();
  // Shows the convergence view in front; nothing while the windows do not exist.
  void ShowConvergence();

  // Quiet while a run's steps are replayed: the graph window draws without showing (see
  // TGraphForm::SetQuiet), and the tables and the chart take their cells and values without
  // a change of their looks (minimised, restored) or the chart's pause. Once quiet ends, each
  // shows what it holds.
  void SetQuiet(bool quiet);

  // The projector view: every window at `zoom` times its size, now and when created.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  // The windows; null while they do not exist.
  TGraphForm* Graph() const;
  TTableForm* Table() const;
  TTable6Form* Table6() const;
  TChartForm* Chart() const;
  TConvergenceForm* Convergence() const;
  // The child window of the kind; null while it does not exist.
  RunWindowFrame* Frame(RunWindow kind) const { return frames_[kind]; }
  RunWindowFrame* ConvergenceFrame() const { return convergence_; }

 private:
  // Puts the window into the client area in a frame of its own, as the run window of the kind.
  void Add(RunWindow kind, QWidget* window, RunWindowFrame::Buttons buttons);
  void ShowModeLooks();
  // Out of the client area now; freed once the handler that asked for it has returned.
  void Free(RunWindowFrame* frame);

  Engine& engine_;
  MainPort& main_;
  QMdiArea& area_;
  DataFolder data_;
  Hooks hooks_;
  std::array<QPointer<RunWindowFrame>, kRunWindowCount> frames_{};
  // Not one of OpenWindows' bits: it exists exactly while they are all set.
  QPointer<RunWindowFrame> convergence_;
  // Closed frames not yet freed; they go with this owner at the latest.
  std::vector<QPointer<RunWindowFrame>> freeing_;
  std::uint8_t open_ = 0;
  int zoom_ = 1;
};

}  // namespace veldar
