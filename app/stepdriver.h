// The application's idle event: one step of the run per turn of the event loop while the run is
// running, never re-entered, with the commands that must wait until the step has returned.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace veldar {

class Engine;

// What the driver drives: one step at a time, and whether one is in progress. The stepper's
// own flag is the only one that says so.
class Stepper {
 public:
  virtual void Step() = 0;
  virtual bool Running() const = 0;
  virtual bool InStep() const = 0;

 protected:
  ~Stepper() = default;
};

// The engine's steps.
class EngineStepper final : public Stepper {
 public:
  explicit EngineStepper(Engine& engine) : engine_(engine) {}
  void Step() override;
  bool Running() const override;
  bool InStep() const override;

  // Runs right before each step the driver performs; it may wait for the user (the exercise
  // mode's questions), and while `holding` is set that wait counts as part of the step.
  std::function<void()> beforeStep;
  bool holding = false;

 private:
  Engine& engine_;
};

class StepDriver final : public QObject {
 public:
  explicit StepDriver(Stepper& stepper, QObject* parent = nullptr);

  // Arms the next step unless one is in progress, one is already due, the driver is suspended
  // or the run is not running. Start and resume call it; the driver re-arms itself after a step.
  // It turns a single step that has not returned yet into an ordinary run.
  void Wake();

  // Arms one step as Wake does and calls `returned` once that step has returned with the run
  // still running, before the deferred commands, so that the run can stop there. Asked for
  // during a step, it waits until that step has returned; a run that stops before its step
  // starts drops it.
  void StepOnce(std::function<void()> returned);

  // While suspended no step starts (the slideshow takes over the idle event while it is open).
  void Suspend();
  void Resume();
  bool Suspended() const { return suspended_; }

  // True from the start of a step until it has returned, through the events its animations and
  // message boxes process.
  bool InStep() const { return stepper_->InStep(); }

  // Runs the command now, or once the step in progress has returned (in the order queued).
  void Defer(std::function<void()> command);

  bool StepDue() const { return timer_.isActive(); }

  // Drives another stepper from now on (the tests' stand-ins for a run).
  void SetStepper(Stepper& stepper) { stepper_ = &stepper; }

 private:
  void Arm();
  void Tick();

  Stepper* stepper_;
  QTimer timer_;
  bool suspended_ = false;
  std::vector<std::function<void()>> deferred_;
  std::function<void()> stepReturned_;  // of a single step
};

}  // namespace veldar
