// What the start-up probes report on stdout: the wall-clock time of their main window's first
// paint (paint_ns, once that paint has been handed to the server), the processor time that the
// process has used until then (cpu_ns, all its threads) and the resident memory once the program
// has settled (rss_kb); then they quit.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>

namespace veldar::bench {

inline long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Installed on the application: notes the first paint of `window`.
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(int settleMs) : settleMs_(settleMs) {}
  QWidget* window = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && window) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == window) {
        seen_ = true;
        QTimer::singleShot(0, [this] { Painted(); });
      }
    }
    return false;
  }

 private:
  void Painted() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("paint_ns=%lld\ncpu_ns=%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
    QTimer::singleShot(settleMs_, [] {
      std::printf("rss_kb=%ld\n", ResidentKb());
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }

  int settleMs_;
  bool seen_ = false;
};

}  // namespace veldar::bench
