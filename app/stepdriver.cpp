#include "app/stepdriver.h"

#include <QPointer>

#include <utility>

namespace veldar {

StepDriver::StepDriver(std::function<void()> step, std::function<bool()> running, QObject* parent)
    : QObject(parent), step_(std::move(step)), running_(std::move(running)) {
  // A single shot: the next step is armed only after this one has returned, so the events that
  // a step processes can never start a second step inside it.
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &StepDriver::Tick);
}

void StepDriver::Wake() {
  if (suspended_ || inStep_ || timer_.isActive() || !running_()) return;
  timer_.start();
}

void StepDriver::Suspend() {
  suspended_ = true;
  timer_.stop();
}

void StepDriver::Resume() {
  suspended_ = false;
  Wake();
}

void StepDriver::Defer(std::function<void()> command) {
  if (inStep_) {
    deferred_.push_back(std::move(command));
    return;
  }
  command();
}

void StepDriver::Tick() {
  if (inStep_ || suspended_ || !running_()) return;
  inStep_ = true;
  step_();
  inStep_ = false;
  // A command may queue another, end the program or free whatever owns the driver; each runs
  // between steps, in order, and the driver is not touched once it is gone.
  const QPointer<StepDriver> alive(this);
  std::vector<std::function<void()>> commands;
  commands.swap(deferred_);
  for (auto& command : commands) {
    command();
    if (!alive) return;
  }
  Wake();
}

}  // namespace veldar
