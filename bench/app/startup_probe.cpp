// Starts the desktop program as `veldar` does and reports its first paint and its memory
// (first_paint.h). bench/app/startup.sh runs it under a private X server, beside
// startup_bare.cpp, the yardstick.
#include <QApplication>

#include "app/mainform.h"
#include "app/program.h"
#include "bench/app/first_paint.h"
#include "forms/datafolder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  veldar::bench::FirstPaint watcher(1500);
  app.installEventFilter(&watcher);
  veldar::InitApplication();
  // The program's data folder: this probe lies in bench/ of the build tree.
  veldar::TMainForm form(nullptr,
                         veldar::DataFolder(veldar::FindDataFolder(QCoreApplication::applicationDirPath() + "/..")));
  watcher.window = &form;
  veldar::ShowMainWindow(form);
  return app.exec();
}
