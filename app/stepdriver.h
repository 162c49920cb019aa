// The application's idle event: one step of the run per turn of the event loop while the run is
// running, never re-entered, with the commands that must wait until the step has returned.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace veldar {

class StepDriver final : public QObject {
 public:
  // `step` performs exactly one step; `running` tells whether the run is running.
  StepDriver(std::function<void()> step, std::function<bool()> running, QObject* parent = nullptr);

  // Arms the next step unless one is in progress, one is already due, the driver is suspended
  // or the run is not running. Start and resume call it; the driver re-arms itself after a step.
  void Wake();

  // While suspended no step starts (the slideshow takes over the idle event while it is open).
  void Suspend();
  void Resume();
  bool Suspended() const { return suspended_; }

  // True from the start of a step until it has returned, through the events its animations and
  // message boxes process.
  bool InStep() const { return inStep_; }

  // Runs the command now, or once the step in progress has returned (in the order queued).
  void Defer(std::function<void()> command);

  void SetStep(std::function<void()> step) { step_ = std::move(step); }
  bool StepDue() const { return timer_.isActive(); }

 private:
  void Tick();

  std::function<void()> step_;
  std::function<bool()> running_;
  QTimer timer_;
  bool inStep_ = false;
  bool suspended_ = false;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace veldar
