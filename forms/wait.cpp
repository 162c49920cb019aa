#include "forms/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace veldar {
namespace {

using std::chrono::milliseconds;

// A timer's event comes up to a millisecond late; the last stretch before the deadline is
// slept through instead, so that the wait ends on time (a frame's pacing depends on it).
constexpr milliseconds kLastStretch(2);

}  // namespace

void WaitAnswering(WaitClock::time_point deadline, const std::function<bool()>& goOn) {
  // With no input the timer's event is what wakes the loop; it needs no slot.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  for (WaitClock::time_point now = WaitClock::now(); now < deadline; now = WaitClock::now()) {
    if (deadline - now <= kLastStretch) {
      std::this_thread::sleep_until(deadline);
      return;
    }
    wake.start(std::chrono::ceil<milliseconds>(deadline - now - kLastStretch));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!goOn()) return;
  }
}

}  // namespace veldar
