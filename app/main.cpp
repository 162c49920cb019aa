#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/mainform.h"

int main(int argc, char* argv[]) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--version") == 0) {
      std::printf("veldar %s\n", VELDAR_VERSION);
      return 0;
    }
    std::fprintf(stderr, "error: opsi tidak dikenal: %s\n", argv[1]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("VELDAR");
  veldar::TMainForm form;
  form.show();
  return app.exec();
}
