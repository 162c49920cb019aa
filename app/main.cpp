#include <cstdio>
#include <cstring>
#include <iostream>

#include "setup/batch.h"
#include "app/program.h"

namespace {

constexpr const char* kUsage =
    "Pemakaian: veldar                        program visualisasi (desktop)\n"
    "           veldar --tabel [OPSI RUN]     satu run tanpa jendela; mencetak tabelnya\n"
    "           veldar --sampling [OPSI]      daftar tanda f(x) untuk memilih selang akar\n"
    "           veldar --help | --version\n"
    "Opsi run: --metode TEKS  --fungsi N|TEKS  --gx K  --a0 V  --b0 V  --x0 V  --x_1 V\n"
    "          --n N  --e1 V  --e2 V\n"
    "          --alasan  (baris \"stop: ...\" di stderr: mengapa run berhenti)\n"
    "Opsi sampling: --fungsi N|TEKS  --a0 V  --b0 V  --selang V\n";

}  // namespace

int main(int argc, char* argv[]) {
  // The command line is read before any window system is touched, so these need no display.
  if (argc > 1) {
    if (std::strcmp(argv[1], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
      std::printf("veldar %s\n", VELDAR_VERSION);
      return 0;
    }
    if (veldar::IsBatchCommand(argc, argv)) return veldar::RunBatch(argc, argv, std::cout, std::cerr);
    std::fprintf(stderr, "error: opsi tidak dikenal: %s\n", argv[1]);
    return 2;
  }
  return veldar::RunDesktop(argc, argv);
}
