// The batch line against its record: for each run below, the stdout, stderr and exit status kept
// in tests/batch/record/<case>.txt. A difference is a change of the program's behaviour.
//
// Rewriting the record: VELDAR_REWRITE_RECORD=1 build/tests/batch/batch_test
// --gtest_filter='Batch/Record.*' writes the files from the program as it is instead of comparing.
// Only for a change of behaviour that is meant; review the diff of the record before committing.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/texts.h"
#include "setup/batch.h"

namespace veldar {
namespace {

// One run of the batch line. The args leave out the program name, which RunCase adds, and start
// with --tabel or --sampling; EnglishRecord relies on that when it inserts its option after the
// first argument.
struct RecordCase {
  // It is the test's name in gtest as well, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;  // also the record's file name
  std::vector<std::string> args;
};

// A new entry needs its record file before the comparison can pass. Changing the args of an entry
// makes its old record fail on the command line it holds, and renaming one makes the test look for
// another file.
const RecordCase kCases[] = {
    // Bisection: the stop conditions, the dialog's warnings, the ends of a run.
    {"Bagidua_N6", {"--tabel"}},
    {"Bagidua_N3", {"--tabel", "--metode", "Bagidua", "--n", "3"}},
    {"Bagidua_E1", {"--tabel", "--e1", "0.001"}},
    {"Bagidua_E2", {"--tabel", "--e2", "0.001"}},
    {"Bagidua_E1E2", {"--tabel", "--e1", "0.001", "--e2", "0.0001"}},
    {"Bagidua_SwappedEnds", {"--tabel", "--a0", "4", "--b0", "0.5", "--n", "1"}},
    {"Bagidua_ReplacedBound",
     {"--tabel", "--fungsi", "14", "--a0", "3", "--b0", "4", "--e1", "0.0000000001"}},
    {"Bagidua_FunctionByText",
     {"--tabel", "--fungsi", "e^x-3x^2", "--a0", "3", "--b0", "4", "--n", "25"}},
    {"Bagidua_SpecialCase", {"--tabel", "--a0", "2", "--b0", "4"}},
    {"Bagidua_SpecialCaseAfterZero", {"--tabel", "--fungsi", "4", "--a0", "-2", "--b0", "2"}},
    {"Bagidua_Function9Converges", {"--tabel", "--fungsi", "9"}},
    // The divergence watch stops a growth of |f(c)| towards a pole, not these converging runs.
    {"Bagidua_Parachute", {"--tabel", "--fungsi", "8", "--a0", "12", "--b0", "16"}},
    {"Bagidua_Function10Converges", {"--tabel", "--fungsi", "10", "--a0", "2", "--b0", "4"}},
    {"Bagidua_Function5Converges", {"--tabel", "--fungsi", "5", "--a0", "-1", "--b0", "1"}},
    {"Bagidua_Function11Converges", {"--tabel", "--fungsi", "11", "--a0", "0", "--b0", "1"}},
    {"Bagidua_Pole", {"--tabel", "--fungsi", "13", "--a0", "1.4", "--b0", "2"}},
    {"Bagidua_RejectedNoSignChange", {"--tabel", "--a0", "3.5"}},
    {"Bagidua_RejectedEndNearRoot", {"--tabel", "--a0", "3"}},
    // Regula falsi.
    {"RegulaFalsi_N6", {"--tabel", "--metode", "Regula Falsi"}},
    {"RegulaFalsi_E2", {"--tabel", "--metode", "Regula Falsi", "--e2", "0.001"}},
    {"RegulaFalsi_E1E2",
     {"--tabel", "--metode", "regula falsi", "--e1", "0.0001", "--e2", "0.0001"}},
    {"RegulaFalsi_E1SpecialCase", {"--tabel", "--metode", "Regula Falsi", "--e1", "0.00001"}},
    {"RegulaFalsi_E1Cap50",
     {"--tabel", "--metode", "Regula Falsi", "--fungsi", "20", "--a0", "0.5", "--b0", "4",
      "--e1", "0.00000002"}},
    {"RegulaFalsi_Pole",
     {"--tabel", "--metode", "Regula Falsi", "--fungsi", "13", "--a0", "1.4", "--b0", "2"}},
    // Modified regula falsi.
    {"ModRegulaFalsi_N6", {"--tabel", "--metode", "Modifikasi Regula Falsi"}},
    {"ModRegulaFalsi_FirstReplacesB",
     {"--tabel", "--metode", "Modifikasi Regula Falsi", "--fungsi", "4", "--a0", "-2", "--b0",
      "0.5"}},
    {"ModRegulaFalsi_E1", {"--tabel", "--metode", "Modifikasi Regula Falsi", "--e1", "0.0000001"}},
    {"ModRegulaFalsi_E2", {"--tabel", "--metode", "Modifikasi Regula Falsi", "--e2", "0.0000001"}},
    {"ModRegulaFalsi_SpecialCase",
     {"--tabel", "--metode", "Modifikasi Regula Falsi", "--a0", "2", "--b0", "4", "--n", "25"}},
    {"ModRegulaFalsi_Function9Converges",
     {"--tabel", "--metode", "Modifikasi Regula Falsi", "--fungsi", "9"}},
    {"ModRegulaFalsi_Pole",
     {"--tabel", "--metode", "Modifikasi Regula Falsi", "--fungsi", "13", "--a0", "1.4", "--b0",
      "2"}},
    {"ModRegulaFalsi_PoleStops",
     {"--tabel", "--metode", "Modifikasi Regula Falsi", "--fungsi", "13", "--a0", "1.2", "--b0",
      "1.8"}},
    // Direct iteration: the four verdicts and two faults.
    {"LelaranLangsung_ConvergentMonotone", {"--tabel", "--metode", "Lelaran Langsung", "--x0", "4"}},
    {"LelaranLangsung_ConvergentOscillating",
     {"--tabel", "--metode", "Lelaran Langsung", "--fungsi", "11", "--x0", "0", "--gx", "1",
      "--e1", "0.0001"}},
    {"LelaranLangsung_DivergentMonotone",
     {"--tabel", "--metode", "Lelaran Langsung", "--x0", "4", "--gx", "3"}},
    {"LelaranLangsung_DivergentOscillating",
     {"--tabel", "--metode", "Lelaran Langsung", "--fungsi", "9", "--x0", "3", "--gx", "2"}},
    {"LelaranLangsung_LogarithmOfZero",
     {"--tabel", "--metode", "Lelaran Langsung", "--fungsi", "11", "--x0", "0", "--gx", "2"}},
    {"LelaranLangsung_StopTestFault",
     {"--tabel", "--metode", "Lelaran Langsung", "--x0", "0", "--e2", "0.001"}},
    // Newton-Raphson.
    {"NewtonRaphson_N6", {"--tabel", "--metode", "newton-raphson", "--x0", "4"}},
    {"NewtonRaphson_E1E2",
     {"--tabel", "--metode", "Newton-Raphson", "--x0", "4", "--e1", "0.00001", "--e2", "0.00001"}},
    {"NewtonRaphson_FromARoot", {"--tabel", "--metode", "Newton-Raphson", "--e1", "0.001"}},
    {"NewtonRaphson_ZeroDerivative",
     {"--tabel", "--metode", "Newton-Raphson", "--fungsi", "2", "--x0", "0"}},
    // Secant.
    {"Secant_N6", {"--tabel", "--metode", "Secant"}},
    {"Secant_SameSideE2",
     {"--tabel", "--metode", "Secant", "--x0", "5", "--x_1", "4", "--e2", "0.0000001"}},
    {"Secant_AcrossTheAxisE1",
     {"--tabel", "--metode", "Secant", "--fungsi", "2", "--x0", "1.5", "--x_1", "0.5", "--e1",
      "0.000001"}},
    {"Secant_EqualPoints", {"--tabel", "--metode", "Secant", "--x0", "2", "--x_1", "2"}},
    {"Secant_EqualValues", {"--tabel", "--metode", "Secant", "--x0", "2", "--x_1", "0"}},
    // The six one after another.
    {"Berurutan_N6", {"--tabel", "--metode", "Berurutan"}},
    {"Berurutan_N2", {"--tabel", "--metode", "Berurutan", "--n", "2"}},
    {"Berurutan_DivergentVerdict", {"--tabel", "--metode", "Berurutan", "--x0", "4", "--gx", "3"}},
    {"Berurutan_SpecialCase", {"--tabel", "--metode", "Berurutan", "--a0", "2", "--b0", "4"}},
    {"Berurutan_FaultInNewton", {"--tabel", "--metode", "Berurutan", "--x0", "1"}},
    {"Berurutan_Rejected", {"--tabel", "--metode", "Berurutan", "--a0", "3.5"}},
    // The six side by side.
    {"Semua_N6", {"--tabel", "--metode", "Semua"}},
    {"Semua_N4", {"--tabel", "--metode", "Semua", "--n", "4"}},
    {"Semua_Function11Converges",
     {"--tabel", "--metode", "Semua", "--fungsi", "11", "--a0", "0", "--b0", "1"}},
    {"Semua_DivergentVerdict",
     {"--tabel", "--metode", "Semua", "--x0", "4", "--gx", "3", "--n", "10"}},
    {"Semua_SpecialCase", {"--tabel", "--metode", "Semua", "--a0", "2", "--b0", "4"}},
    {"Semua_Fault", {"--tabel", "--metode", "Semua", "--x0", "1"}},
    {"Semua_Rejected", {"--tabel", "--metode", "Semua", "--a0", "3.5"}},
    // --alasan: the stop line names the rule that ended the run and its numbers, in the combined
    // modes the method; a refused or rejected run has none.
    {"Alasan_Bagidua_E1", {"--tabel", "--e1", "0.001", "--alasan"}},
    {"Alasan_NewtonRaphson_E1E2",
     {"--tabel", "--metode", "Newton-Raphson", "--x0", "5", "--e1", "0.01", "--e2", "0.01",
      "--alasan"}},
    {"Alasan_RegulaFalsi_Cap50",
     {"--tabel", "--metode", "Regula Falsi", "--fungsi", "20", "--a0", "0.5", "--b0", "4",
      "--e1", "0.00000002", "--alasan"}},
    {"Alasan_SpecialCase", {"--tabel", "--alasan", "--a0", "2", "--b0", "4"}},
    {"Alasan_Pole", {"--tabel", "--fungsi", "13", "--a0", "1.4", "--alasan", "--b0", "2"}},
    {"Alasan_LelaranLangsung_Divergent",
     {"--tabel", "--metode", "Lelaran Langsung", "--x0", "4", "--gx", "3", "--alasan"}},
    {"Alasan_Secant_Fault", {"--tabel", "--metode", "Secant", "--x_1", "3", "--x0", "3",
      "--fungsi", "2", "--alasan"}},
    {"Alasan_Berurutan", {"--tabel", "--metode", "Berurutan", "--n", "2", "--alasan"}},
    {"Alasan_Semua_Fault", {"--tabel", "--metode", "Semua", "--x0", "1", "--alasan"}},
    {"Alasan_Rejected", {"--tabel", "--a0", "3.5", "--alasan"}},
    {"Alasan_Refused", {"--tabel", "--alasan", "--n", "26"}},
    {"Alasan_NotForSampling", {"--sampling", "--alasan"}},
    // Refused options.
    {"Refused_UnknownOption", {"--tabel", "--bogus", "1"}},
    {"Refused_Jeda", {"--tabel", "--jeda", "1"}},
    {"Refused_MissingValue", {"--tabel", "--metode"}},
    {"Refused_NTooLarge", {"--tabel", "--n", "26"}},
    {"Refused_NNotAnInteger", {"--tabel", "--n", "2.5"}},
    {"Refused_ErrorBoundInSemua", {"--tabel", "--metode", "semua", "--e1", "0.001"}},
    {"Refused_ErrorBoundInBerurutan", {"--tabel", "--metode", "Berurutan", "--e2", "0.001"}},
    {"Refused_UnknownMethod", {"--tabel", "--metode", "Bisection"}},
    {"Refused_UnknownFunction", {"--tabel", "--fungsi", "22"}},
    {"Refused_FunctionNotForMethod", {"--tabel", "--metode", "Newton-Raphson", "--fungsi", "3"}},
    {"Refused_UnknownGx", {"--tabel", "--metode", "Lelaran Langsung", "--gx", "4"}},
    {"Refused_NotANumber", {"--tabel", "--a0", "1,5"}},
    {"Refused_StartBeyondTheBound", {"--tabel", "--a0", "2000"}},
    {"Refused_SecantStart", {"--tabel", "--metode", "Secant", "--x_1", "0x1"}},
    {"Refused_ErrorBound", {"--tabel", "--e1", "abc"}},
    // The root-interval search.
    {"Sampling_Defaults", {"--sampling"}},
    {"Sampling_Step", {"--sampling", "--fungsi", "14", "--a0", "3", "--b0", "4", "--selang", "0.05"}},
    {"Sampling_Swapped", {"--sampling", "--a0", "1", "--b0", "0", "--selang", "0.5"}},
    {"Sampling_BadStep", {"--sampling", "--selang", "1"}},
    {"Sampling_BadStart", {"--sampling", "--a0", "x"}},
    {"Sampling_UnknownFunction", {"--sampling", "--fungsi", "0"}},
    {"Sampling_TooManyPoints", {"--sampling", "--a0", "-1000", "--b0", "1000"}},
};

// gtest finds this by argument lookup, so it has to stay in the namespace of RecordCase. Without
// it a failure would print the bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

// The result of a run, either fresh from RunCase or read back from a file by Parse; the test
// compares the two field by field.
struct Outcome {
  std::string command;  // the command line, as a shell would take it
  int status = -1;
  std::string out;
  std::string err;
};

// An argument as a shell reads it back: quoted when it holds anything but plain characters.
std::string Quoted(const std::string& arg) {
  // An empty argument needs quotes too, or it would vanish from the command line. For example, 1,5
  // stays bare because the comma is in the list, while e^x-3x^2 is quoted for its ^ and regula
  // falsi for its blank.
  const bool plain = !arg.empty() && arg.find_first_not_of(
                                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789_-+.,=/:") == std::string::npos;
  // The argument goes between the quotes unchanged, so it must not hold a single quote itself.
  return plain ? arg : "'" + arg + "'";
}

Outcome RunCase(const RecordCase& c) {
  Outcome o;
  o.command = "veldar";
  // The pointers refer to the strings of c.args, which live in the caller's case and outlast the
  // call.
  std::vector<const char*> argv{"veldar"};
  for (const std::string& a : c.args) {
    // Quoting is for the readable command line only; the program gets the argument as it stands.
    o.command += " " + Quoted(a);
    argv.push_back(a.c_str());
  }
  std::ostringstream out, err;
  o.status = RunBatch(static_cast<int>(argv.size()), argv.data(), out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

constexpr const char* kStdout = "--- stdout";
// Parse takes the first line equal to this as the end of stdout, so the program's stdout must not
// print such a line itself.
constexpr const char* kStderr = "--- stderr";

// The record of one case: the command line, "exit status: N", then the two streams, each after
// its marker line. Both streams consist of whole lines.
std::string Format(const Outcome& o) {
  // The refused run "--tabel --bogus 1" gives "veldar --tabel --bogus 1", "exit status: 2", the
  // stdout marker, directly after it the stderr marker since stdout is empty, and then the error
  // line. Parse depends on this order.
  return o.command + "\nexit status: " + std::to_string(o.status) + "\n" + kStdout + "\n" + o.out +
         kStderr + "\n" + o.err;
}

// The inverse of Format. On false, o may be partly filled and must not be used.
bool Parse(const std::string& text, Outcome& o) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, o.command) || !std::getline(in, line) ||
      line.rfind("exit status: ", 0) != 0)
    return false;
  // 13 is the length of "exit status: ", which the condition above has found at the start of the
  // line.
  o.status = std::atoi(line.c_str() + 13);
  if (!std::getline(in, line) || line != kStdout) return false;
  // Lines are added to whichever stream this points at; the stderr marker moves it from out to
  // err.
  std::string* stream = &o.out;
  bool stderrSeen = false;
  // getline drops the newline and the loop puts one back, so the streams return exactly as written
  // as long as they end in a newline.
  while (std::getline(in, line)) {
    // Only the first marker switches the stream. A later line with the same text belongs to stderr
    // and is kept.
    if (!stderrSeen && line == kStderr) {
      stream = &o.err;
      stderrSeen = true;
      continue;
    }
    *stream += line + "\n";
  }
  // A file without the stderr marker, such as one cut short, counts as malformed even if its
  // header was read.
  return stderrSeen;
}

std::string RecordPath(const RecordCase& c) {
  // VELDAR_RECORD_DIR has to be defined as a string literal when this is compiled; it names the
  // directory both for reading and for rewriting.
  return std::string(VELDAR_RECORD_DIR) + "/" + c.name + ".txt";
}

// The fixture holds no state. Its name is part of the filter "Batch/Record.*" given for rewriting,
// so renaming it changes that command.
class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, TheProgramDoesWhatItsRecordSays) {
  const RecordCase& c = GetParam();
  const Outcome now = RunCase(c);
  const std::string path = RecordPath(c);
  const char* rewrite = std::getenv("VELDAR_REWRITE_RECORD");
  // Only the value "1" rewrites. With the variable unset, empty or "0" the test compares as usual.
  if (rewrite && std::string(rewrite) == "1") {
    // Binary mode here and in the reading below keeps newlines as they are on each platform, so
    // the comparison is byte for byte. The file is closed at the end of the statement, and the old
    // content is replaced.
    std::ofstream(path, std::ios::binary) << Format(now);
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "no record " << path;
  std::ostringstream text;
  // An empty file leaves the text empty, and Parse then refuses it at its first line.
  text << file.rdbuf();
  Outcome recorded;
  ASSERT_TRUE(Parse(text.str(), recorded)) << "the record " << path << " is malformed";
  SCOPED_TRACE(now.command);
  // This one ends the test, because differences in the output mean nothing if the record was made
  // with other arguments. The three checks after it go on after a failure, so one run shows each
  // stream that changed.
  ASSERT_EQ(recorded.command, now.command) << "the record " << path << " is of another run";
  EXPECT_EQ(now.status, recorded.status) << "exit status";
  EXPECT_EQ(now.out, recorded.out) << "stdout";
  EXPECT_EQ(now.err, recorded.err) << "stderr";
}

INSTANTIATE_TEST_SUITE_P(Batch, Record, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                           // Without this gtest would number the cases. With it a single case can
                           // be picked by name, as in
                           // Batch/Record.TheProgramDoesWhatItsRecordSays/Bagidua_N6.
                           return std::string(info.param.name);
                         });

// The number tokens of a text in order: a number standing as a word of its own (" 2.68750",
// "-3.75000", "1E-15", "N = 6"), not the digits of a name such as x6, c2, E1 or B2.
std::vector<std::string> Numbers(const std::string& text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // The point counts as part of a word, so the digits after a point do not start a number of their
  // own.
  const auto isWord = [&](char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
  };
  std::vector<std::string> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    // A sign belongs to the number only if a digit follows at once; the lone "-" of a table cell
    // is passed over.
    if ((text[i] == '-' || text[i] == '+') && i + 1 < text.size() && isDigit(text[i + 1])) ++i;
    // The character before the sign or first digit decides: in x6 the 6 follows a letter and is no
    // number. In x-3 the sign follows a letter, so "-3" is dropped, but the scan resumes at the 3,
    // which follows "-" and is taken as "3".
    if (!isDigit(text[i]) || (start > 0 && isWord(text[start - 1]))) {
      i = start + 1;
      continue;
    }
    while (i < text.size() && isDigit(text[i])) ++i;
    // The point is taken only with a digit after it, so "6." at the end of a sentence gives "6".
    if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1]))
      for (++i; i < text.size() && isDigit(text[i]);) ++i;
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
      // k looks ahead while i stays put until a digit is found after the E and its sign. In
      // 5.1E-16, k passes the "-" and reaches the 1, and i then moves to the end of the token.
      std::size_t k = i + 1;
      if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
      if (k < text.size() && isDigit(text[k]))
        for (i = k; i < text.size() && isDigit(text[i]);) ++i;
    }
    // Digits that run into a letter are part of a name, so the rest of the word is skipped: from
    // "3x^2" only the 2 is taken. The point is excepted, or the "6." above would be lost.
    if (i < text.size() && isWord(text[i]) && text[i] != '.') {
      while (i < text.size() && isWord(text[i])) ++i;
      continue;
    }
    // The token is kept as text, sign included. Two runs thus have to agree in the printed digits,
    // not just in value: "1.0" and "1.00" differ.
    numbers.push_back(text.substr(start, i - start));
  }
  return numbers;
}

// The kinds of a stderr's lines ("info", "error", "result", "stop", ...), in order.
std::vector<std::string> LineKinds(const std::string& err) {
  std::vector<std::string> kinds;
  std::istringstream in(err);
  // The kind is what stands before the first colon: "error: Unknown option: --bogus" gives
  // "error". A line without a colon is taken whole, so a translated one would show up as a
  // difference.
  for (std::string line; std::getline(in, line);) kinds.push_back(line.substr(0, line.find(':')));
  return kinds;
}

TEST(Numbers, AreTheWordsThatAreNumbers) {
  EXPECT_EQ(Numbers("      1\t   2.25000\t  -2.43750\t  -\n"),
            (std::vector<std::string>{"1", "2.25000", "-2.43750"}));
  // The digits of c3, x6 and B2 follow letters and are left out, while the exponents stay with
  // their numbers.
  EXPECT_EQ(Numbers("|f(c3)| = 5.1E-16 < 1E-15, x6 =    1.0000 B2 N = 6"),
            (std::vector<std::string>{"5.1E-16", "1E-15", "1.0000", "6"}));
}

// Indonesian words that no English output holds.
constexpr const char* kIndonesianWords[] = {"lelaran", "Lelaran", "hampiran", "akar", "selesai",
                                            "dihentikan", "tidak", "Metode", "Proses", "dengan",
                                            "Nilai", "bilangan", "Pembagian"};

// Every recorded run in English: the same exit status, tables and numbers, the same kinds of
// messages, in English words. Only where the English method names make a refused name known
// (--metode Bisection) does the run differ; it is left out.
std::vector<RecordCase> EnglishCases() {
  std::vector<RecordCase> cases;
  for (const RecordCase& c : kCases)
    if (std::string_view(c.name) != "Refused_UnknownMethod") cases.push_back(c);
  return cases;
}

// A fixture of its own keeps these tests out of the filter "Batch/Record.*". They need no record
// files, as they compare two runs made on the spot.
class EnglishRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(EnglishRecord, HasTheNumbersOfTheIndonesianRun) {
  const RecordCase& indonesian = GetParam();
  RecordCase english = indonesian;
  // The option goes in second, so --tabel or --sampling stays first: "--tabel --n 26" becomes
  // "--tabel --bahasa en --n 26".
  english.args.insert(english.args.begin() + 1, {"--bahasa", "en"});
  // This run has no --bahasa and relies on Indonesian being the current language.
  const Outcome id = RunCase(indonesian);
  const Outcome en = RunCase(english);
  SCOPED_TRACE(en.command);
  EXPECT_EQ(en.status, id.status);
  EXPECT_EQ(std::count(en.out.begin(), en.out.end(), '\n'),
            std::count(id.out.begin(), id.out.end(), '\n'));
  EXPECT_EQ(Numbers(en.out), Numbers(id.out)) << "stdout";
  EXPECT_EQ(Numbers(en.err), Numbers(id.err)) << "stderr";
  EXPECT_EQ(LineKinds(en.err), LineKinds(id.err));
  // Guards against an English run that quietly stayed Indonesian, which would pass the checks
  // above. A difference in either stream is enough, and a run that prints nothing has nothing to
  // differ in.
  if (!id.out.empty() || !id.err.empty()) EXPECT_NE(en.out + en.err, id.out + id.err);
  // The search is case-sensitive and finds parts of words too. "Metode" is listed only with its
  // capital, as the option name --metode may well stand in an English message.
  for (const char* word : kIndonesianWords) {
    EXPECT_EQ(en.out.find(word), std::string::npos) << word << " in\n" << en.out;
    EXPECT_EQ(en.err.find(word), std::string::npos) << word << " in\n" << en.err;
  }
  // The run leaves the program's language as it was.
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
}

INSTANTIATE_TEST_SUITE_P(Batch, EnglishRecord, ::testing::ValuesIn(EnglishCases()),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                           // The names are those of the Record tests, so a failing case can be
                           // looked up under the same name in both.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace veldar
