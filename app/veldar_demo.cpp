// One run in the real main window with the real animation delays, to look at under Xvfb. The
// run options are those of `veldar --tabel`, read by the same parser and confirmed as the
// parameter dialog confirms them; besides them --jeda F sets the speed (1..10) and --skala S both
// scales. Message boxes are printed on stdout instead of shown, so that the run goes on by
// itself under a bare X server; it starts a second after the window appears. With --gambar FILE
// the program saves the main window as a PNG once the run has ended, its table shown, and ends;
// --ukuran WxH gives the main window that size instead of the screen's (the README's picture:
// QT_QPA_PLATFORM=offscreen build/veldar_demo --ukuran 1366x768 --jeda 1 --gambar FILE).
//
//   veldar_demo [--jeda F] [--skala S] [--ukuran WxH] [--gambar FILE] [--metode TEXT]
//               [--fungsi N|TEXT] [--gx K] [--a0 V] [--b0 V] [--x0 V] [--x_1 V] [--n N]
//               [--e1 V] [--e2 V]
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "app/program.h"
#include "app/runwindows.h"
#include "app/scalecombos.h"
#include "forms/messageboxes.h"
#include "graph/graph_form.h"
#include "setup/batch.h"

namespace {

class PrintedBoxes final : public veldar::MessageBoxes {
 public:
  void Show(QWidget*, veldar::BoxKind, const QString& text) override {
    std::printf("box: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> runOptions;
  std::optional<std::int16_t> speed, scale;
  QString picture;
  QSize size;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--gambar" && i + 1 < argc) {
      picture = QString::fromLocal8Bit(argv[++i]);
    } else if (arg == "--ukuran" && i + 1 < argc) {
      const QStringList sides = QString::fromLatin1(argv[++i]).split(QLatin1Char('x'));
      if (sides.size() == 2) size = QSize(sides[0].toInt(), sides[1].toInt());
      if (size.width() < 640 || size.height() < 480) {
        std::fprintf(stderr, "error: --ukuran %s\n", argv[i]);
        return 2;
      }
    } else if ((arg == "--jeda" || arg == "--skala") && i + 1 < argc) {
      const std::optional<std::int16_t> v = veldar::AcceptedScale(argv[++i]);
      if (!v || (arg == "--jeda" && *v > 10)) {
        std::fprintf(stderr, "error: %s %s\n", arg.c_str(), argv[i]);
        return 2;
      }
      (arg == "--jeda" ? speed : scale) = v;
    } else {
      runOptions.push_back(arg);
    }
  }

  QApplication app(argc, argv);
  veldar::InitApplication();
  PrintedBoxes boxes;
  veldar::TMainForm main(&boxes, veldar::DataFolder::OfProgram());
  if (size.isValid()) {
    main.setWindowState(Qt::WindowNoState);
    main.resize(size);
    main.show();
  } else {
    veldar::ShowMainWindow(main);
  }
  if (veldar::PrepareTabelRun(main.engine(), runOptions, std::cerr,
                              [&main] { main.CreateRunWindows(); }) != 0) {
    return 2;
  }
  if (veldar::TGraphForm* graph = main.Runs().Graph()) {
    if (speed) graph->SetDelayFactor(static_cast<std::uint8_t>(*speed));
    if (scale) {
      graph->SetScaleX(*scale);
      graph->SetScaleY(*scale);
      graph->ClearPlot();
      graph->RedrawGraph();
      graph->RepaintWindow();
    }
  }
  QTimer::singleShot(1000, &main, [&main] { main.Mulai1Click(); });
  QTimer ended;
  if (!picture.isEmpty()) {
    QObject::connect(&ended, &QTimer::timeout, &main, [&] {
      if (main.engine().Pnl.Running || main.InStep() || main.engine().RunningCounter() == 0) return;
      ended.stop();
      main.Jendela1Click();
      // The frames take their places from the event loop.
      QTimer::singleShot(500, &main, [&] {
        const bool saved = main.grab().save(picture, "PNG");
        std::printf("%s %s\n", saved ? "saved" : "not saved:", picture.toLocal8Bit().constData());
        QCoreApplication::exit(saved ? 0 : 1);
      });
    });
    ended.start(200);
  }
  return app.exec();
}
