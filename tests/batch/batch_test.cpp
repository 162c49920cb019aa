// The batch command line: its output, its messages and its exit status.
#include "setup/batch.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/batch/run_batch.h"
#include "tests/engine/fakes.h"

namespace veldar {
namespace {

using testing::Batch;
using testing::Joined;
using testing::Lines;
using testing::Result;

TEST(Batch, RecognisesItsCommands) {
  const char* tabel[] = {"veldar", "--tabel"};
  const char* other[] = {"veldar", "--bantuan"};
  EXPECT_TRUE(IsBatchCommand(2, tabel));
  EXPECT_FALSE(IsBatchCommand(2, other));
  // The array still holds "--tabel", but a count of 1 puts it out of range, so the answer has to
  // depend on the count and not on what lies behind it.
  EXPECT_FALSE(IsBatchCommand(1, tabel));
}

// Bisection of x^2 - 2x - 3 on [0.5, 4], six iterations: the defaults.
TEST(Batch, TabelPrintsTheTableAsTheWindowHoldsIt) {
  // The rows can be checked by hand: c0 = (0.5 + 4) / 2 = 2.25 and f(c0) = -2.4375 has the sign of
  // f(0.5), so 2.25 becomes the next left end and c1 = 3.125. GMutlak is the width of the row's
  // interval (4 - 2.25 = 1.75), GRelatif the change of c over the new c (0.875 / 3.125 = 0.28).
  // Row 0 has no earlier c, hence its "-".
  const Result r = Batch({"--tabel"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "result: Hasil Akhir : hampiran akar c5 =    2.9609\n"
            "info: Proses lelaran selesai !\n");
  EXPECT_EQ(r.out,
            "     r\t   ar\t   cr\t   br\t  f(ar)\t  f(cr)\t  f(br)\t GMutlak\t GRelatif\n"
            "      0\t   0.50000\t   2.25000\t   4.00000\t  -3.75000\t  -2.43750\t   5.00000\t"
            "   3.50000\t  -\n"
            "      1\t   2.25000\t   3.12500\t   4.00000\t  -2.43750\t   0.51563\t   5.00000\t"
            "   1.75000\t   0.28000\n"
            "      2\t   2.25000\t   2.68750\t   3.12500\t  -2.43750\t  -1.15234\t   0.51563\t"
            "   0.87500\t   0.16279\n"
            "      3\t   2.68750\t   2.90625\t   3.12500\t  -1.15234\t  -0.36621\t   0.51563\t"
            "   0.43750\t   0.07527\n"
            "      4\t   2.90625\t   3.01563\t   3.12500\t  -0.36621\t   0.06274\t   0.51563\t"
            "   0.21875\t   0.03627\n"
            "      5\t   2.90625\t   2.96094\t   3.01563\t  -0.36621\t  -0.15472\t   0.06274\t"
            "   0.10938\t   0.01847\n");
}

// The exchange of the ends is reported while the values are confirmed, so it precedes the run's
// own messages. With one iteration the result is the first midpoint of [0.5, 4], 2.25.
TEST(Batch, MessagesComeInTheOrderTheWindowsShowThem) {
  const Result r = Batch({"--tabel", "--a0", "4", "--b0", "0.5", "--n", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "warning: Nilai a0 dan b0 ditukar !\n"
            "result: Hasil Akhir : hampiran akar c0 =    2.2500\n"
            "info: Proses lelaran selesai !\n");
}

// Status 0 covers a run that reached a result, even before its N iterations; 1 is a run that was
// accepted and then failed. Options that cannot be read give 2, which the next test covers.
TEST(Batch, ExitStatusTellsHowTheRunEnded) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* lastMessage;
  };
  // On [2, 4] the first midpoint is 3, where f is exactly 0, so the run stops early and still
  // counts as a success. On [3.5, 4] f is 2.25 and 5, the same sign at both ends, so the interval
  // is rejected before any iteration.
  const Case cases[] = {
      {{"--tabel", "--a0", "2", "--b0", "4"},
       0,
       "info: Kasus khusus : f(cr1) sangat dekat ke akar. Lelaran Dihentikan !"},
      {{"--tabel", "--metode", "newton-raphson", "--fungsi", "2", "--x0", "0"},
       1,
       "error:  Pembagian dengan bilangan nol. Proses dihentikan !"},
      {{"--tabel", "--fungsi", "13", "--a0", "1.4", "--b0", "2"},
       1,
       "error: Nilai f(cr) divergen. Kemungkinan menuju titik singular"},
      {{"--tabel", "--a0", "3.5"},
       1,
       "error: Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const Result r = Batch(c.args);
    EXPECT_EQ(r.status, c.status);
    const auto lines = Lines(r.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.lastMessage);
    EXPECT_FALSE(r.out.empty()) << "the table is printed";
  }
  // A rejected interval prints the heading row alone.
  EXPECT_EQ(Lines(Batch({"--tabel", "--a0", "3.5"}).out).size(), 1u);
}

// A refusal leaves standard output empty, so a script that reads the table gets nothing instead of
// a partial one.
TEST(Batch, RefusalsAreOneErrorLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // These texts are the dialog's. Numbers need a decimal point, and infinities and hexadecimal are
  // not numbers here. The limit on guesses excludes its own value: 2000 is already refused. A
  // function that is not in the catalogue's list is refused, even when it is a readable formula.
  const Case cases[] = {
      {{"--tabel", "--metode", "Bisection"}, "error: Metode Tidak dikenal !"},
      {{"--tabel", "--fungsi", "22"}, "error: Fungsi f(x) tidak dikenal !"},
      {{"--tabel", "--fungsi", "x^2 - 2x - 3"}, "error: Fungsi f(x) tidak dikenal !"},
      {{"--tabel", "--metode", "Newton-Raphson", "--fungsi", "3"},
       "error: Fungsi f(x) tidak dikenal !"},
      {{"--tabel", "--metode", "Lelaran Langsung", "--gx", "4"},
       "error: Fungsi G(x) tidak dikenal !"},
      {{"--tabel", "--metode", "Lelaran Langsung", "--gx", "x"},
       "error: Fungsi G(x) tidak dikenal !"},
      {{"--tabel", "--a0", "1,5"}, "error: Nilai ujung selang a0 belum valid !"},
      {{"--tabel", "--b0", "inf"}, "error: Nilai ujung selang b0 belum valid !"},
      {{"--tabel", "--a0", "2000"}, "error:  Batas tebakan (|2E3|) terlewati !"},
      {{"--tabel", "--metode", "Secant", "--x_1", "0x1"}, "error: Nilai tebakan x_1 belum valid !"},
      {{"--tabel", "--e1", "abc"}, "error: Nilai batas kesalahan (E1 atau E2) belum valid !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const Result r = Batch(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The whole stream is compared, so a second message after the refusal would fail the case.
    EXPECT_EQ(r.err, std::string(c.error) + "\n");
  }
  // Refusals the dialog has no text for: checked first, a short text of their own.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--tabel", "--metode"}, {"--tabel", "--bogus", "1"},
        {"--tabel", "--n", "0"}, {"--tabel", "--n", "26"}, {"--tabel", "--n", "2.5"},
        {"--tabel", "--metode", "semua", "--e1", "0.001"},
        {"--tabel", "--metode", "Bisection", "--n", "x"}}) {
    SCOPED_TRACE(Joined(args));
    const Result r = Batch(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The last case is wrong in both its method and its N, yet one line is expected: the first
    // refusal ends the reading. N runs from 1 to 25, so 0 and 26 are the nearest values outside
    // it.
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test; the rest of the text is left open.
    EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << r.err;
  }
}

TEST(Batch, ErrorBoundsSelectTheirStopCondition) {
  // The points are 2, 2.75, 2.9474, 2.9894, 2.9979 and 2.9996. The fifth still moves by about 0.28
  // % of its value, the sixth by about 0.06 %, which is below the bound of 0.001. Six rows and the
  // heading make the seven lines.
  const Result r = Batch({"--tabel", "--metode", "Regula Falsi", "--e2", "0.001"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Lines(r.err).back(), "info: Proses lelaran selesai !");
  // Regula falsi on x^2 - 2x - 3 changes by less than 0.1 % after its sixth point.
  EXPECT_EQ(Lines(r.out).size(), 7u);
  // A readable bound that is out of range is replaced with a warning, unlike the unreadable "abc"
  // above, which is refused. The warning has to come ahead of the run's messages.
  const Result replaced = Batch({"--tabel", "--e1", "5", "--e2", "0.001"});
  EXPECT_EQ(Lines(replaced.err).front(),
            "warning: Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5");
}

TEST(Batch, SequentialPrintsTheSixGrids) {
  const Result r = Batch({"--tabel", "--metode", "Berurutan", "--n", "2"});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  const std::vector<std::string> captions = {
      "Metode Bagidua",           "Metode Regula Falsi",   "Metode Regula Falsi yg Dimodifikasi",
      "Metode Lelarang Langsung", "Metode Newton-Raphson", "Metode Secant"};
  // Index of the line where the next grid should begin. Each round checks the caption there, skips
  // to the empty line that closes the grid and steps over it.
  std::size_t at = 0;
  for (const std::string& caption : captions) {
    // A missing grid leaves the index at or past the end, so this must stop the test before the
    // line is read.
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], caption);
    while (at < lines.size() && !lines[at].empty()) ++at;
    ++at;  // the empty line after each grid
  }
  // Equality holds only if the last grid also has its empty line and nothing follows it.
  EXPECT_EQ(at, lines.size());
  const auto messages = Lines(r.err);
  // Iterations count from r = 0, so with N = 2 the last bisection point is c1 = (2.25 + 4) / 2 =
  // 3.125.
  EXPECT_EQ(messages[0], "result: Hasil Akhir : hampiran akar c1 =    3.1250");
  EXPECT_EQ(messages[1],
            "message: Lelaran Metode Bagidua Selesai, dilanjutkan dengan Metode Regula Falsi.");
  EXPECT_EQ(messages.back(), "info: Proses lelaran selesai !");
}

TEST(Batch, ComparisonPrintsTheErrorTable) {
  const Result r = Batch({"--tabel", "--metode", "Semua", "--n", "4"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  // The heading and one row for each of the four iterations.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].substr(0, 17), "     r\tGMutlak B2");
}

// --alasan, wherever it stands among the options, adds the stop lines and changes nothing else:
// one for a run, one per method in Berurutan, none for a run that never started.
TEST(Batch, TheReasonFlagAddsOnlyTheStopLines) {
  struct Case {
    std::vector<std::string> args;
    std::size_t stops;
  };
  // An interval rejected at confirmation and an N that is refused both end before any iteration,
  // hence 0. At x0 = 1 the derivative 2x - 2 of the default function is 0, so Newton-Raphson, the
  // fifth of the six methods, has nothing to divide by; five lines are expected there instead of
  // six.
  const Case cases[] = {
      {{"--tabel"}, 1},
      {{"--tabel", "--metode", "Newton-Raphson", "--x0", "5", "--e1", "0.001"}, 1},
      {{"--tabel", "--metode", "Lelaran Langsung", "--x0", "0", "--e2", "0.001"}, 1},
      {{"--tabel", "--metode", "Berurutan", "--n", "3"}, 6},
      {{"--tabel", "--metode", "Berurutan", "--x0", "1"}, 5},
      {{"--tabel", "--metode", "Semua", "--n", "4"}, 1},
      {{"--tabel", "--a0", "3.5"}, 0},
      {{"--tabel", "--n", "0"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const Result plain = Batch(c.args);
    // Position 1 is directly behind the command and the size is the end of the line. A place
    // between an option and its value would make the flag that value, as the last check shows.
    for (std::size_t at : {std::size_t{1}, c.args.size()}) {
      std::vector<std::string> args = c.args;
      args.insert(args.begin() + static_cast<std::ptrdiff_t>(at), "--alasan");
      const Result r = Batch(args);
      EXPECT_EQ(r.status, plain.status);
      EXPECT_EQ(r.out, plain.out);
      // The remaining lines are put together again in their order, so the comparison also catches
      // a message that was moved or changed by the flag.
      std::string others;
      std::size_t stops = 0;
      for (const std::string& line : Lines(r.err)) {
        if (line.rfind("stop: ", 0) == 0)
          ++stops;
        else
          others += line + "\n";
      }
      EXPECT_EQ(others, plain.err);
      EXPECT_EQ(stops, c.stops);
    }
  }
  // A value that reads "--alasan" is the option's value, not the flag.
  EXPECT_EQ(Batch({"--tabel", "--metode", "--alasan"}).err, "error: Metode Tidak dikenal !\n");
}

TEST(Batch, SamplingListsTheSigns) {
  const Result r = Batch({"--sampling", "--fungsi", "1"});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  // The default interval [0.5, 4] in steps of 0.01 gives 350 points and the heading. The last
  // point is 0.5 + 349 * 0.01 = 3.99; the end 4 is not listed.
  ASSERT_EQ(lines.size(), 351u);
  EXPECT_EQ(lines[0], "Nilai  x\ttanda f(x)");
  EXPECT_EQ(lines[1], "   0.5000000\t    -");
  EXPECT_EQ(lines[350], "   3.9900000\t    +");
}

TEST(Batch, SamplingRefusals) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* err;
  };
  // A value that cannot be used gives 2. The last case has valid values that together ask for too
  // many points, 2000 / 0.01 = 200000, and gives 1. A step of 1 is already too large, while 0.5 is
  // accepted below.
  const Case cases[] = {
      {{"--sampling", "--selang", "1"}, 2,
       "warning: Nilai interval belum benar, nilai tidak berubah !\n"},
      {{"--sampling", "--selang", "0.00005"}, 2,
       "warning: Nilai interval belum benar, nilai tidak berubah !\n"},
      {{"--sampling", "--a0", "x"}, 2, "error: Nilai Tebakan belum valid !\n"},
      {{"--sampling", "--fungsi", "0"}, 2, "error: Fungsi f(x) tidak dikenal !\n"},
      {{"--sampling", "--a0", "-1000", "--b0", "1000"}, 1,
       "error: Selang [a,b] terlalu lebar, atau selang penelusuran terlalu kecil !\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const Result r = Batch(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // Exchanged ends are a warning and the sampling goes on: the heading and the points 0, 0.5 and
  // 1, here with the end included.
  const Result swapped = Batch({"--sampling", "--a0", "1", "--b0", "0", "--selang", "0.5"});
  EXPECT_EQ(swapped.err, "warning: Nilai a0 dan b0 ditukar !\n");
  EXPECT_EQ(Lines(swapped.out).size(), 4u);
}

struct PrepareCase {
  const char* what;
  // The options alone, without the leading "--tabel".
  std::vector<std::string> options;
  int status;
  const char* err;
  std::vector<std::string> boxes;  // shown by the engine's main window
  // How often the caller's callback must run: once for a confirmed run, even if its interval is
  // then rejected, and not at all after a refusal.
  int windowsCreated;
};

// The run options read for an engine of the caller's, as the graph demo reads them: refusals of
// the options on the stream, the dialog's boxes on the engine's main window.
TEST(Batch, PrepareTabelRunConfirmsOnTheGivenEngine) {
  // The two refusals take different ways: an unknown option is reported on the stream, a bad
  // method by a box on the main window with the stream left empty. A rejected interval still
  // returns 0, since the options themselves were confirmed; the same values on the batch line end
  // with 1.
  const PrepareCase cases[] = {
      {"a run", {"--metode", "Secant", "--x0", "5", "--x_1", "4", "--n", "3"}, 0, "", {}, 1},
      {"a warning of the dialog", {"--a0", "4", "--b0", "0.5"}, 0, "",
       {"Nilai a0 dan b0 ditukar !"}, 1},
      {"a rejected interval", {"--a0", "3.5"}, 0, "",
       {"Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"}, 1},
      {"an option of the demo", {"--jeda", "1"}, 2, "error: Opsi tidak dikenal: --jeda\n", {}, 0},
      {"a refusal of the dialog", {"--metode", "Bisection"}, 2, "", {"Metode Tidak dikenal !"}, 0},
  };
  for (const PrepareCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the engine, which is given its address, so that it is destroyed after the
    // engine. Both are new for each case, so boxes from one case cannot show up in the next.
    testing::RecordingMain main;
    Engine engine;
    engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);
    std::ostringstream err;
    int created = 0;
    // The callback stands for the caller creating its run windows and must tell the engine so, as
    // it does here.
    const int status = PrepareTabelRun(engine, c.options, err, [&] {
      ++created;
      engine.RunWindowsCreated();
    });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(main.BoxTexts(), c.boxes);
    EXPECT_EQ(created, c.windowsCreated);
  }
}

TEST(Batch, PrepareTabelRunLeavesTheRunReadyToStart) {
  testing::RecordingMain main;
  Engine engine;
  engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);
  std::ostringstream err;
  // An assertion, because the checks below mean nothing if the run was not prepared.
  ASSERT_EQ(PrepareTabelRun(engine, {"--metode", "Secant", "--x0", "5", "--x_1", "4", "--n", "3"},
                            err, [&] { engine.RunWindowsCreated(); }),
            0);
  EXPECT_EQ(engine.Pnl.Method, mtSecant);
  EXPECT_EQ(engine.Pnl.X0, 5);
  EXPECT_EQ(engine.Pnl.XMinus1, 4);
  EXPECT_EQ(engine.Pnl.N, 3);
  EXPECT_EQ(main.LastTransition(), "ready");
  // Column 0, row 2: the secant starts from two points, so r = 0 stands in the second row under
  // the heading.
  EXPECT_EQ(engine.Table.SG.Cell(0, 2), "      0") << "the secant's start rows are written";
  // No event loop runs here, so the test makes the idle steps itself until the engine clears its
  // running flag. The secant's counter then equals N.
  engine.Mulai1Click();
  while (engine.Pnl.Running) engine.IdleStep();
  EXPECT_EQ(engine.Secant.R, 3);
}

}  // namespace
}  // namespace veldar
