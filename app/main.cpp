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
#include "setup/commandline.h"

namespace {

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
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
      std::cout << veldar::HelpText();
      return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
      std::printf("veldar %s\n", VELDAR_VERSION);
      return 0;
    }
    if (veldar::IsBatchCommand(argc, argv)) return veldar::RunBatch(argc, argv, std::cout, std::cerr);
    std::cerr << "error: opsi tidak dikenal: " << veldar::EscapedArgument(argv[1]) << '\n';
    return 2;
  }
  return StartDesktop(argv);
}
