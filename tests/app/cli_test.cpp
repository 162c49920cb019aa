// The program's command line, run as a separate process without any display.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"

namespace {

namespace fs = std::filesystem;
using veldar::testing::CommandResult;
using veldar::testing::ScratchFolder;

constexpr const char* kNoDisplay =
    "error: jendela VELDAR memerlukan display; tanpa display gunakan veldar --tabel\n";

// Runs the program; stderr joins stdout.
CommandResult RunProgram(const std::string& args) {
  return veldar::testing::RunCommand("QT_QPA_PLATFORM=xcb '" VELDAR_EXE "' " + args);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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
  for (const char* same : {"-h", "--tabel --help", "--sampling -h", "--tabel --n=3 -h"}) {
    const CommandResult r = RunProgram(same);
    EXPECT_EQ(r.status, 0) << same;
    EXPECT_EQ(r.out, help.out) << same;
  }
}

TEST(CommandLine, UnknownArgumentsAreRefusedOnOneLine) {
  for (const char* arg : {"--bogus", "-platform", "tabel", "--TABEL", "--help=1", "--bahasa",
                          "--bahasa xx", "--bahasa=", "--bahasa en --bogus"}) {
    const CommandResult r = RunProgram(arg);
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << arg;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << arg;
  }
  // An argument's control characters are echoed as escapes, by the command and its batch line.
  EXPECT_EQ(RunProgram("'x\ny'").out, "error: opsi tidak dikenal: x\\ny\n");
  EXPECT_EQ(RunProgram("--tabel 'x\ny'").out, "error: Opsi tidak dikenal: x\\ny\n");
  EXPECT_EQ(RunProgram("\"$(printf '\\033[2J')\"").out, "error: opsi tidak dikenal: \\x1B[2J\n");
  // In the language a leading --bahasa asks for.
  EXPECT_EQ(RunProgram("--bahasa en 'x\ny'").out, "error: unknown option: x\\ny\n");
}

// The libraries that the dynamic loader loads for the program with `args`, from its own log.
std::string LoadedLibraries(const std::string& args) {
  ScratchFolder folder;
  const std::string log = (folder.Path() / "ld").string();
  veldar::testing::RunCommand("QT_QPA_PLATFORM=xcb LD_DEBUG=libs LD_DEBUG_OUTPUT='" + log + "' '" VELDAR_EXE
                              "' " + args + " >/dev/null");
  std::string loaded;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    loaded += ReadAll(entry.path());
  }
  return loaded;
}

// The batch line and the command's own answers run where no window library is installed, and
// start without its cost.
TEST(CommandLine, TheBatchLineLoadsNoQtLibrary) {
  for (const char* args :
       {"--tabel", "--tabel --metode Semua", "--tabel --metode Berurutan --n 2", "--sampling",
        "--sampling --selang 1", "--help", "-h", "--tabel --help", "--version", "--bogus",
        "--bahasa en --tabel --metode Sequential --n 2", "--tabel --bahasa en", "--bahasa en --help",
        "--bahasa xx"}) {
    const std::string loaded = LoadedLibraries(args);
    EXPECT_NE(loaded.find("libstdc++"), std::string::npos) << args << ": the loader's log is read";
    EXPECT_EQ(loaded.find("libQt6"), std::string::npos) << args << "\n" << loaded;
  }
}

// The PDF library is loaded by a worksheet alone, which needs no window library either.
TEST(CommandLine, OnlyAWorksheetLoadsThePdfLibrary) {
  for (const char* args : {"--tabel", "--tabel --metode Semua", "--sampling", "--help", "--version"})
    EXPECT_EQ(LoadedLibraries(args).find("libcairo"), std::string::npos) << args;
  ScratchFolder folder;
  const std::string pdf = (folder.Path() / "lembar.pdf").string();
  const std::string loaded = LoadedLibraries("--lembar-kerja '" + pdf + "' --acak 2 --benih 3");
  EXPECT_NE(loaded.find("libcairo"), std::string::npos) << loaded;
  EXPECT_EQ(loaded.find("libQt6"), std::string::npos) << loaded;
  EXPECT_TRUE(fs::exists(pdf));
}

#ifdef VELDAR_DESKTOP
// The same log shows Qt where it is loaded: the desktop program, which the command starts when
// it is given no arguments.
TEST(CommandLine, WithoutArgumentsTheCommandStartsTheDesktopProgram) {
  EXPECT_NE(LoadedLibraries("").find("libQt6Widgets"), std::string::npos);
  // So does the language alone: the desktop program reads it from the arguments passed on.
  EXPECT_NE(LoadedLibraries("--bahasa en").find("libQt6Widgets"), std::string::npos);
}

// Without a window system the desktop program says so in one line and how to work without one.
TEST(CommandLine, WithoutADisplayTheWindowNamesTheBatchLine) {
  struct Case {
    const char* environment;
    const char* what;
  };
  const Case cases[] = {
      {"", "no display, the default platform"},
      {"QT_QPA_PLATFORM=xcb", "no display, X11 asked for"},
      {"DISPLAY=:9999 QT_QPA_PLATFORM=xcb", "a display that is not there"},
  };
  for (const Case& c : cases) {
    const CommandResult r =
        veldar::testing::RunCommand(std::string("env -u QT_QPA_PLATFORM ") + c.environment + " '" +
                                    VELDAR_EXE "'");
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.out, kNoDisplay) << c.what;
  }
}
#endif

// Installed alone, without the desktop program beside it, the command still runs its batch line
// and says in one line what is missing when it is asked for the window.
TEST(CommandLine, WithoutTheDesktopProgramTheBatchLineStillWorks) {
  ScratchFolder folder;
  const fs::path alone = folder.Path() / "veldar";
  fs::copy_file(VELDAR_EXE, alone);
  const CommandResult table = veldar::testing::RunCommand("'" + alone.string() + "' --tabel --n 1");
  EXPECT_EQ(table.status, 0);
  EXPECT_NE(table.out.find("Proses lelaran selesai !"), std::string::npos) << table.out;
  const CommandResult window = veldar::testing::RunCommand("'" + alone.string() + "'");
  EXPECT_EQ(window.status, 1);
  EXPECT_EQ(window.out.rfind("error: program desktop tidak dapat dijalankan: ", 0), 0u) << window.out;
  EXPECT_NE(window.out.find("veldar-desktop"), std::string::npos) << window.out;
  EXPECT_EQ(window.out.find('\n'), window.out.size() - 1) << window.out;
}

// The record of the batch line (tests/batch/record), each command run by the command itself:
// the same stdout, stderr and exit status, byte for byte.
struct Recorded {
  std::string command, out, err;
  int status = -1;
};

bool ParseRecord(const std::string& text, Recorded& r) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, r.command) || !std::getline(in, line) || line.rfind("exit status: ", 0) != 0)
    return false;
  r.status = std::atoi(line.c_str() + 13);
  if (!std::getline(in, line) || line != "--- stdout") return false;
  std::string* stream = &r.out;
  bool stderrSeen = false;
  while (std::getline(in, line)) {
    if (!stderrSeen && line == "--- stderr") {
      stream = &r.err;
      stderrSeen = true;
      continue;
    }
    *stream += line + "\n";
  }
  return stderrSeen;
}

TEST(CommandLine, TheCommandPrintsTheBatchRecord) {
  ScratchFolder folder;
  const fs::path errFile = folder.Path() / "stderr";
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(VELDAR_RECORD_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    ++files;
    Recorded want;
    ASSERT_TRUE(ParseRecord(ReadAll(entry.path()), want)) << entry.path();
    ASSERT_EQ(want.command.rfind("veldar ", 0), 0u) << entry.path();
    const std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY '" VELDAR_EXE "'" +
                             want.command.substr(6) + " 2>'" + errFile.string() + "'";
    Recorded got;
    FILE* pipe = popen(line.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) got.out.append(buffer, n);
    const int status = pclose(pipe);
    got.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    got.err = ReadAll(errFile);
    SCOPED_TRACE(want.command);
    EXPECT_EQ(got.status, want.status);
    EXPECT_EQ(got.out, want.out);
    EXPECT_EQ(got.err, want.err);
  }
  EXPECT_GT(files, 0) << "the record lies in " VELDAR_RECORD_DIR;
}

}  // namespace
