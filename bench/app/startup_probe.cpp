// Starts the desktop program as `veldar` does and reports on stdout the wall-clock time of the
// main window's first paint and the resident memory once the program has settled; then quits.
// With --bare it shows an empty Qt window instead, the yardstick for the figures.
// bench/app/startup.sh runs it under a private X server.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/mainform.h"
#include "app/program.h"

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Notes the first paint of the watched window, once that paint has been handed to the server.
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
    std::printf("paint_ns=%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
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

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
  QApplication app(argc, argv);
  FirstPaint watcher(1500);
  app.installEventFilter(&watcher);
  std::unique_ptr<QWidget> window;
  if (bare) {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("bare"));
    window->setGeometry(window->screen()->availableGeometry());
    watcher.window = window.get();
    window->show();
  } else {
    veldar::InitApplication();
    auto form = std::make_unique<veldar::TMainForm>(nullptr, veldar::DataFolder::OfProgram());
    watcher.window = form.get();
    veldar::ShowMainWindow(*form);
    window = std::move(form);
  }
  return app.exec();
}
