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

#include "app/settings.h"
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

  // The sizes the user gave the windows that take any size, taken by the windows made next.
  void SetUserSizes(const RunWindowSizes& sizes);
  // Those sizes, with those of the windows that exist, at the zoom of 1.
  RunWindowSizes UserSizes() const;
  // Gives each window its place for the run's mode, and the iteration table the width that its
  // columns need: in the projector view each in the middle of the client area; otherwise the
  // graph window (the chart in Semua) at the top left and the table at its right, as far as the
  // client area has room, or else at the client area's right edge. A window the user moved or
  // sized keeps its place and size unless `all`.
  void PlaceWindows(bool all = true);
  // Quiet while a run's steps are replayed: the graph window draws without showing (see
  // TGraphForm::SetQuiet), and the tables and the chart take their cells and values without
  // a change of their looks (minimised, restored) or the chart's pause. Once quiet ends, each
  // shows what it holds.
  void SetQuiet(bool quiet);

  // The projector view: every window at `zoom` times its size, now and when created.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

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
  // The place and size the program gave the window last; what the frame has since is the user's.
  void Give(RunWindow kind, QRect outer);
  bool AsGiven(RunWindow kind) const;
  RunWindowFrame* ConvergenceOrNull() const { return convergence_; }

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
  double zoom_ = 1;
  RunWindowSizes userSizes_;
  std::array<QRect, kRunWindowCount> given_{};
  QSize convergenceGiven_;
  // The places of the windows when the projector view was turned on, for when it is turned off.
  std::array<std::optional<QPoint>, kRunWindowCount> placesAtOne_{};
};

}  // namespace veldar
