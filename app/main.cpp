// The command `veldar`. Its batch line needs no window library; the desktop program, which loads
// Qt, is started only when the command is given no arguments, so that a batch run starts fast
// and runs where there is no display.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "setup/batch.h"

namespace {

constexpr const char* kUsage =
    "Pemakaian: veldar                        program visualisasi (desktop)\n"
    "           veldar --tabel [OPSI RUN]     satu run tanpa jendela; mencetak tabelnya\n"
    "           veldar --sampling [OPSI]      daftar tanda f(x) untuk memilih selang akar\n"
    "           veldar --lembar-kerja BERKAS.pdf [--acak N --benih S] [OPSI RUN]\n"
    "                                         lembar kerja dan kunci jawabannya (PDF)\n"
    "           veldar --help | --version\n"
    "Opsi run: --metode TEKS  --fungsi N|TEKS  --gx K  --a0 V  --b0 V  --x0 V  --x_1 V\n"
    "          --n N  --e1 V  --e2 V\n"
    "          --fx RUMUS  f(x) ketikan sendiri, sebagai ganti --fungsi (mis. \"x^3-2x-5\")\n"
    "          --dfx RUMUS f'(x) ketikan sendiri; tanpa opsi ini diturunkan dari --fx\n"
    "          --g RUMUS   g(x) ketikan sendiri, sebagai ganti --gx (mis. \"AKAR(2x[r]+3)\")\n"
    "          --alasan    baris \"stop: ...\" di stderr: mengapa run berhenti\n"
    "Opsi sampling: --fungsi N|TEKS  --fx RUMUS  --a0 V  --b0 V  --selang V\n";

// The folder that holds this program, links resolved, so that an installed command finds the
// desktop program of its own installation.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// Replaces this process with the desktop program, the arguments passed on: the one of the
// installation (libexec), otherwise the one beside this program in the build tree. Returns
// only when neither can be started.
int StartDesktop(char** argv) {
  const std::string folder = ProgramFolder();
  const std::string installed = folder + "/" VELDAR_DESKTOP_FROM_BIN;
  const std::string buildTree = folder + "/veldar-desktop";
  const std::string& desktop = access(installed.c_str(), F_OK) != 0 &&
                                       access(buildTree.c_str(), F_OK) == 0
                                   ? buildTree
                                   : installed;
  execv(desktop.c_str(), argv);
  std::fprintf(stderr, "error: program desktop tidak dapat dijalankan: %s: %s\n", desktop.c_str(),
               std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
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
  return StartDesktop(argv);
}
