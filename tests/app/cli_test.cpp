// The program's command line, run as a separate process without any display.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Result {
  int status;
  std::string out;
};

// Runs the program with no display; stderr joins stdout.
Result RunProgram(const std::string& args) {
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" VELDAR_EXE "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  Result r{-1, {}};
  if (!pipe) return r;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  const Result help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--tabel"), std::string::npos);
  EXPECT_NE(help.out.find("--sampling"), std::string::npos);
  const Result version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("veldar ", 0), 0u);
}

TEST(CommandLine, UnknownArgumentsAreRefusedOnOneLine) {
  for (const char* arg : {"--bogus", "-platform", "tabel", "--TABEL"}) {
    const Result r = RunProgram(arg);
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << arg;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << arg;
  }
}

}  // namespace
