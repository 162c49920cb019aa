// Runs one method visualised in the real main window and graph window, prepared by calling the
// engine directly, with the animation delays of the options (default 5). Message boxes are
// printed, not shown, so that a run goes on by itself under a bare X server.
//
//   graph_demo METHOD [--fungsi N] [--gx K] [--a0 V] [--b0 V] [--x0 V] [--x_1 V] [--n N]
//              [--jeda F] [--skala S]
//
// METHOD: bagidua, regula, modregula, langsung, newton, secant.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/mainform.h"
#include "app/program.h"
#include "app/runwindows.h"
#include "forms/messageboxes.h"
#include "graph/graph_form.h"

namespace {

class PrintedBoxes final : public veldar::MessageBoxes {
 public:
  void Show(QWidget*, veldar::BoxKind, const QString& text) override {
    std::printf("box: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
  }
};

bool ParseMethod(const char* name, veldar::TMetode& m) {
  static constexpr struct {
    const char* name;
    veldar::TMetode method;
  } kMethods[] = {{"bagidua", veldar::mtBagidua},       {"regula", veldar::mtRegulaFalsi},
                  {"modregula", veldar::mtModRegulaFalsi}, {"langsung", veldar::mtLelaranLangsung},
                  {"newton", veldar::mtNewtonRaphson},  {"secant", veldar::mtSecant}};
  for (const auto& k : kMethods) {
    if (std::strcmp(name, k.name) == 0) {
      m = k.method;
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  veldar::TMetode method;
  if (argc < 2 || !ParseMethod(argv[1], method)) {
    std::fprintf(stderr, "usage: graph_demo bagidua|regula|modregula|langsung|newton|secant "
                         "[--fungsi N] [--gx K] [--a0 V] [--b0 V] [--x0 V] [--x_1 V] [--n N] "
                         "[--jeda F] [--skala S]\n");
    return 2;
  }
  QApplication app(argc, argv);
  veldar::InitApplication();
  PrintedBoxes boxes;
  veldar::TMainForm main(&boxes, veldar::DataFolder::OfProgram());
  veldar::ShowMainWindow(main);
  main.CreateRunWindows();
  veldar::TGraphForm* graph = main.Runs().Graph();

  veldar::Engine& engine = main.engine();
  veldar::TPNL& p = engine.Pnl;
  p.Method = method;
  if (method == veldar::mtLelaranLangsung) p.GChoice = 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const double v = std::strtod(argv[i + 1], nullptr);
    if (option == "--fungsi") p.FunctionNo = static_cast<std::uint8_t>(v);
    else if (option == "--gx") p.GChoice = static_cast<std::uint8_t>(v);
    else if (option == "--a0") p.A0 = v;
    else if (option == "--b0") p.B0 = v;
    else if (option == "--x0") p.X0 = v;
    else if (option == "--x_1") p.XMinus1 = v;
    else if (option == "--n") p.N = static_cast<std::int16_t>(v);
    else if (option == "--jeda") graph->SetDelayFactor(static_cast<std::uint8_t>(v));
    else if (option == "--skala") {
      graph->SetScaleX(static_cast<std::int16_t>(v));
      graph->SetScaleY(static_cast<std::int16_t>(v));
    }
  }
  engine.PrepareRun();
  QTimer::singleShot(1000, &main, [&main] { main.Mulai1Click(); });
  return app.exec();
}
