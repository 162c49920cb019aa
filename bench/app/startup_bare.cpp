// The yardstick of the desktop program's start-up: a Qt Widgets program, linked with Qt Widgets
// alone, whose main window has the program's shell (four menus, a tool bar with six buttons and
// two boxes, an MDI area, a status bar with seven labels) and nothing else. It reports its first
// paint and its memory as startup_probe.cpp does.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "bench/app/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  veldar::bench::FirstPaint watcher(1500);
  app.installEventFilter(&watcher);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  for (const char* menu : {"&Apresiasi", "&Tutorial", "&Visualisasi", "&Program"}) {
    QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
    for (int i = 0; i < 4; ++i) m->addAction(QStringLiteral("Perintah %1").arg(i + 1));
  }
  QToolBar* tools = window.addToolBar(QStringLiteral("tools"));
  for (int i = 0; i < 6; ++i) tools->addAction(QString::number(i + 1));
  for (int i = 0; i < 2; ++i) {
    auto* scale = new QComboBox;
    scale->setEditable(true);
    scale->addItems({"1", "2", "5", "10", "20", "30", "50", "75", "100", "150", "200", "250"});
    tools->addWidget(scale);
  }
  window.setCentralWidget(new QMdiArea);
  for (int i = 0; i < 7; ++i) window.statusBar()->addWidget(new QLabel(QStringLiteral("L%1").arg(i + 1)));
  watcher.window = &window;
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
