// The waits inside a step of the run (an animation frame's pause, the error chart's pause):
// they take no core while they wait and still answer input at once, so that a pause, a menu, a
// dialog or a window's close box is handled while the step waits, not after it.
#pragma once

#include <chrono>
#include <functional>

namespace veldar {

using WaitClock = std::chrono::steady_clock;

// Processes events as they arrive until `deadline`, or until `goOn`, asked after each batch of
// events, answers false. Whatever a handler does happens inside this call: a modal window
// opened there holds the wait (and the step around it) until it closes.
void WaitAnswering(WaitClock::time_point deadline, const std::function<bool()>& goOn);

}  // namespace veldar
