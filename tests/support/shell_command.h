// A command run through the shell as a process of its own, without any display, for the tests
// of the program as it is built and installed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace veldar::testing {

struct CommandResult {
  int status;       // the exit status; -1 when the command did not run or end normally
  std::string out;  // stdout and stderr together
};

inline CommandResult RunCommand(const std::string& command) {
  const std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY " + command + " 2>&1";
  CommandResult r{-1, {}};
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return r;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace veldar::testing
