// The program's command line, run as a separate process without any display.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/shell_command.h"

namespace {

using veldar::testing::CommandResult;

// Runs the program; stderr joins stdout.
CommandResult RunProgram(const std::string& args) {
  return veldar::testing::RunCommand("QT_QPA_PLATFORM=xcb '" VELDAR_EXE "' " + args);
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  const CommandResult help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--tabel"), std::string::npos);
  EXPECT_NE(help.out.find("--sampling"), std::string::npos);
  EXPECT_NE(help.out.find("--alasan"), std::string::npos);
  const CommandResult version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("veldar ", 0), 0u);
}

TEST(CommandLine, UnknownArgumentsAreRefusedOnOneLine) {
  for (const char* arg : {"--bogus", "-platform", "tabel", "--TABEL"}) {
    const CommandResult r = RunProgram(arg);
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << arg;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << arg;
  }
}

}  // namespace
