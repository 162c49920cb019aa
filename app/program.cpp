#include "app/program.h"

#include <QApplication>
#include <QScreen>

#include "app/mainform.h"

namespace veldar {

void InitApplication() { QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle)); }

void ShowMainWindow(TMainForm& form) {
  if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  // Without a window manager nobody else gives the new window the keyboard.
  form.activateWindow();
}

int RunDesktop(int argc, char** argv) {
  QApplication app(argc, argv);
  InitApplication();
  TMainForm form;
  ShowMainWindow(form);
  return app.exec();
}

}  // namespace veldar
