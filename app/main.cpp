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

#include "engine/texts.h"
#include "setup/batch.h"
#include "setup/commandline.h"
#include "setup/language.h"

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
  std::cerr << "error: "
            << veldar::Say(veldar::TextKey::CommandNoDesktop,
                           {{"program", desktop}, {"reason", std::strerror(errno)}})
            << '\n';
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int status = veldar::RunCommand(argc, argv, std::cout, std::cerr, VELDAR_VERSION);
  if (status != veldar::kStartDesktop) return status;
  // A leading --bahasa set the language of this line too.
  veldar::Language language = veldar::Language::Indonesian;
  if (argc > 1 && veldar::LeadingLanguage({argv + 1, argv + argc}, language, std::cerr) > 0)
    veldar::SetLanguage(language);
  return StartDesktop(argv);
}
