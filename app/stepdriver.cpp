#include "app/stepdriver.h"

#include <QPointer>

#include <utility>

#include "engine/engine.h"

namespace veldar {

void EngineStepper::Step() {
  if (beforeStep) beforeStep();
  engine_.IdleStep();
}
bool EngineStepper::Running() const { return engine_.Pnl.Running; }
bool EngineStepper::InStep() const { return engine_.InStep() || holding; }

StepDriver::StepDriver(Stepper& stepper, QObject* parent) : QObject(parent), stepper_(&stepper) {
  // A single shot: the next step is armed only after this one has returned, so the events that
  // a step processes can never start a second step inside it.
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &StepDriver::Tick);
}

void StepDriver::Arm() {
  if (suspended_ || InStep() || timer_.isActive() || !stepper_->Running()) return;
  timer_.start();
}

void StepDriver::Wake() {
  stepReturned_ = nullptr;
  Arm();
}

void StepDriver::StepOnce(std::function<void()> returned) {
  if (InStep()) {
    // Its step is the next one, not the one in progress.
    Defer([this, returned = std::move(returned)]() mutable { StepOnce(std::move(returned)); });
    return;
  }
  if (!stepper_->Running()) return;
  stepReturned_ = std::move(returned);
  Arm();
}

void StepDriver::Suspend() {
  suspended_ = true;
  timer_.stop();
}

// A single step that was due is still due.
void StepDriver::Resume() {
  suspended_ = false;
  Arm();
}

void StepDriver::Defer(std::function<void()> command) {
  if (InStep()) {
    deferred_.push_back(std::move(command));
    return;
  }
  command();
}

void StepDriver::Tick() {
  if (InStep() || suspended_) return;
  if (!stepper_->Running()) {
    stepReturned_ = nullptr;
    return;
  }
  stepper_->Step();
  // A command may queue another, end the program or free whatever owns the driver; each runs
  // between steps, in order, and the driver is not touched once it is gone.
  const QPointer<StepDriver> alive(this);
  if (std::function<void()> returned = std::exchange(stepReturned_, nullptr);
      returned && stepper_->Running()) {
    returned();
    if (!alive) return;
  }
  std::vector<std::function<void()>> commands;
  commands.swap(deferred_);
  for (auto& command : commands) {
    command();
    if (!alive) return;
  }
  Arm();
}

}  // namespace veldar
