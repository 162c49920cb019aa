// The child windows of the run (graph window, iteration table, comparison tables, error chart,
// convergence view) in the main window's client area share one frame behaviour: closing frees
// nothing, since the engine keeps talking to the window, but minimises it (or hides a window
// that the user opens from the menu); a new frame settles at its window's size in the middle
// of the client area; and the idle and live looks reach the frame the user sees as well as the
// window inside it.
#pragma once

#include <QMdiSubWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QMdiArea;

namespace veldar {

class RunWindowFrame final : public QMdiSubWindow {
 public:
  enum class Buttons { MinimiseMaximise, MinimiseOnly };
  enum class Closing { Minimises, Hides };

  // The frame takes `window` as its widget; both go into a client area with addSubWindow.
  RunWindowFrame(QWidget* window, Buttons buttons, Closing closing = Closing::Minimises,
                 QWidget* parent = nullptr);

  // The outer size the frame takes, centred in the client area, once it has been shown and
  // placed there in the normal state.
  void SettleAt(QSize outer);
  // True from SettleAt until the frame has taken that size.
  bool Settling() const { return settle_.isValid(); }

  // Takes a new outer size in the normal state, now or once it is normal again, and moves up
  // and left as far as it must to stay inside the client area. A frame of fixed size keeps the
  // new size fixed.
  void TakeSize(QSize outer);
  // The size the frame has in the normal state, or takes once normal again.
  QSize NormalSize() const;
  // Takes a new place in the client area (its top-left corner) in the normal state, now or once
  // it is normal again, in place of the centre it settles at; it stays inside the client area
  // as a new size does.
  void TakePlace(QPoint place);
  // The place the frame has in the normal state, or takes once normal again.
  QPoint NormalPlace() const;

  // Runs each time the frame becomes the active child window by a choice of the user or the
  // program; not when it becomes active as part of a change of its window state, as a child
  // window that is minimised does.
  void SetActivation(std::function<void()> activated) { activated_ = std::move(activated); }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Settle();
  void SizeTo(QSize outer);
  void ApplySize();
  void KeepInside();

  Closing closing_;
  QSize settle_;
  QSize size_;  // taken once normal
  QSize normalSize_;
  std::optional<QPoint> place_;  // taken once normal
  std::optional<QPoint> normalPlace_;
  bool settleQueued_ = false;
  bool stateChanging_ = false;
  std::function<void()> activated_;
};

// Puts the window into the client area in a new frame, shown, or hidden until it is asked for
// when closing hides it. The frame settles at the window's present size when it is first shown;
// around a window of fixed size (equal minimum and maximum sizes) it settles at the size that
// holds the window and keeps that size.
RunWindowFrame* AddRunWindow(QMdiArea& area, QWidget* window, RunWindowFrame::Buttons buttons,
                             RunWindowFrame::Closing closing = RunWindowFrame::Closing::Minimises);

// Shows the window's frame in the normal state, in front and active.
void BringToFront(QWidget& window);

// The frame around a run window; null for a window that stands alone (tests, tools).
QMdiSubWindow* FrameOf(const QWidget& window);
// What the user sees as the window: its frame, or the window itself when it stands alone.
QWidget& OuterOf(QWidget& window);
QSize OuterSizeOf(const QWidget& window);

// Gives what the user sees as the window a new outer size; a run window's frame takes it as
// TakeSize does.
void ResizeOuter(QWidget& window, QSize outer);
// The outer size in the normal state, also while minimised or maximised.
QSize NormalOuterSizeOf(const QWidget& window);
// The outer size that holds the window as it is: its size with its frame's margins.
QSize OuterSizeHolding(const QWidget& window);

enum class LookState { Unchanged, Normal, Minimised };

struct RunWindowLook {
  bool enabled = true;
  QString iconPath;                // a file that cannot be read leaves the icon as it was
  std::optional<QString> caption;  // none: the title stays as it is
  LookState state = LookState::Unchanged;
};

// Gives the window and its frame the look: enabled state, icon, caption, window state.
void ApplyLook(QWidget& window, const RunWindowLook& look);

// A run window's own limits on its outer size. A resize outside them is answered by a resize
// back within them once the resize being handled has returned, so that resizes never nest; a
// window whose frame still settles, or that is minimised or maximised, is left as it is.
class OuterSizeLimit {
 public:
  // Call from the window's resize handling; `outside` says whether the size it now has breaks
  // its limits, `fix` resizes it back within them.
  void Check(QWidget& window, bool outside, std::function<void()> fix);

 private:
  bool pending_ = false;
};

// True while the window's frame has not yet settled at its first size.
bool FrameSettling(const QWidget& window);

// Minimises the window, or brings it to the front at its normal size when it is minimised.
void ToggleMinimised(QWidget& window);

}  // namespace veldar
