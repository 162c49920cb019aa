// The batch line's options as a user writes them (--name VALUE, --name=VALUE, integers with
// leading zeros, arguments with control characters) and the help, checked against what the
// batch line does.
#include "setup/commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/functions.h"
#include "engine/run.h"
#include "tests/batch/run_batch.h"

namespace veldar {
namespace {

using testing::Batch;
using testing::Joined;
using testing::Lines;
using testing::Result;

constexpr const char* kUnknownFunction = "error: Fungsi f(x) tidak dikenal !\n";

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The lines of the help's section that starts with `heading`, up to the next empty line.
std::vector<std::string> Section(const std::string& heading) {
  std::vector<std::string> section;
  bool in = false;
  for (const std::string& line : Lines(HelpText())) {
    if (in && line.empty()) break;
    if (in) section.push_back(line);
    in = in || line == heading;
  }
  return section;
}

TEST(BatchHelp, EveryWayOfAskingForItPrintsIt) {
  const std::vector<std::string> cases[] = {
      {"--tabel", "--help"},
      {"--tabel", "-h"},
      {"--sampling", "--help"},
      {"--sampling", "-h"},
      {"--tabel", "--metode", "Secant", "--x0=1", "--help"},
      {"--tabel", "--help", "--bogus"},  // the rest is not read
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(Joined(args));
    EXPECT_EQ(Batch(args), (Result{0, HelpText(), ""}));
  }
  // Where a value stands, --help is the value; an option refused before it is refused.
  EXPECT_EQ(Batch({"--tabel", "--metode", "--help"}),
            (Result{2, "", "error: Metode Tidak dikenal !\n"}));
  EXPECT_EQ(Batch({"--tabel", "--bogus", "--help"}),
            (Result{2, "", "error: Opsi tidak dikenal: --bogus\n"}));
}

TEST(BatchHelp, FitsATerminal) {
  for (const std::string& line : Lines(HelpText())) {
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
}

// Each option is listed under each command that takes it, and the default it names is what the
// command uses: giving it changes nothing, whichever method runs.
TEST(BatchHelp, EveryOptionIsListedWithTheDefaultTheCommandUses) {
  const std::pair<const char*, unsigned> commands[] = {{"--tabel", kTabelCommand},
                                                       {"--sampling", kSamplingCommand}};
  for (const auto& [command, bit] : commands) {
    const std::vector<std::string> section = Section(std::string("Opsi ") + command + ":");
    ASSERT_FALSE(section.empty()) << command;
    std::vector<std::vector<std::string>> bases = {{command}};
    if (bit == kTabelCommand)
      for (int m = mtBagidua; m <= mtSemua; ++m)
        bases.push_back({command, "--metode", MethodText(static_cast<TMetode>(m))});
    for (const BatchOption& o : BatchOptions()) {
      if (!(o.commands & bit)) continue;
      const std::string synopsis =
          std::string("  --") + o.name + (o.value ? std::string(" ") + o.value : "");
      bool listed = false;
      for (const std::string& line : section) listed = listed || line.rfind(synopsis + " ", 0) == 0;
      EXPECT_TRUE(listed) << synopsis << " under " << command;
      if (!o.byDefault) continue;
      for (const auto& base : bases) {
        if (std::find(base.begin(), base.end(), std::string("--") + o.name) != base.end()) continue;
        const std::vector<std::string> given =
            With(base, {std::string("--") + o.name, o.byDefault});
        SCOPED_TRACE(Joined(given));
        EXPECT_EQ(Batch(given), Batch(base));
      }
    }
  }
}

// The method codes of the help, by the method's text.
std::map<std::string, std::string> MethodCodes() {
  std::map<std::string, std::string> codes;
  for (const std::string& line : Section("Metode (--metode) dan nilai awal yang dipakainya:")) {
    if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;  // a wrapped line
    for (int m = mtBagidua; m <= mtSemua; ++m) {
      const std::string text = MethodText(static_cast<TMetode>(m));
      if (line.substr(5, text.size() + 1) == text + " ") codes[text] = line.substr(2, 2);
    }
  }
  return codes;
}

TEST(BatchHelp, ListsTheMethodBoxTexts) {
  const auto codes = MethodCodes();
  ASSERT_EQ(codes.size(), 8u);
  for (const auto& [text, code] : codes) {
    const Result r = Batch({"--tabel", "--metode", text, "--n", "1"});
    EXPECT_NE(r.status, 2) << text << ": " << r.err;
  }
}

// The function list read back: each function's number and text name it, and exactly the methods
// that it marks are offered with it; its g count is the range of --gx.
TEST(BatchHelp, TheFunctionListShowsWhatEachFunctionAllows) {
  const auto codes = MethodCodes();
  const std::vector<std::string> rows =
      Section("Fungsi (--fungsi): metode yang boleh dipakai, g: banyak varian g(x) (--gx):");
  ASSERT_EQ(rows.size(), 1u + FunctionCount);
  for (std::size_t fn = 1; fn <= FunctionCount; ++fn) {
    const std::string& row = rows[fn];
    SCOPED_TRACE(row);
    ASSERT_GE(row.size(), 34u);
    EXPECT_EQ(std::stoi(row.substr(0, 4)), static_cast<int>(fn));
    const std::string number = std::to_string(fn);
    std::string g, text;
    std::istringstream(row.substr(28)) >> g >> text;
    std::istringstream marks(row.substr(5, 23));
    std::vector<std::string> marked;
    for (std::string mark; marks >> mark;) marked.push_back(mark);
    for (const auto& [method, code] : codes) {
      const bool allowed = std::find(marked.begin(), marked.end(), code) != marked.end();
      const Result byNumber =
          Batch({"--tabel", "--metode", method, "--fungsi", number, "--n", "1"});
      EXPECT_EQ(byNumber.err == kUnknownFunction, !allowed) << method << ": " << byNumber.err;
      if (!allowed) continue;
      EXPECT_EQ(Batch({"--tabel", "--metode", method, "--fungsi", text, "--n", "1"}), byNumber)
          << method;
    }
    const int variants = g == "-" ? 0 : std::stoi(g);
    EXPECT_EQ(variants, GChoiceCount(static_cast<std::uint8_t>(fn)));
    if (variants == 0) continue;
    const auto direct = [&](int k) {
      return Batch({"--tabel", "--metode", "Lelaran Langsung", "--fungsi", number, "--gx",
                    std::to_string(k), "--n", "1"});
    };
    EXPECT_NE(direct(variants).err, "error: Fungsi G(x) tidak dikenal !\n");
    EXPECT_EQ(direct(variants + 1), (Result{2, "", "error: Fungsi G(x) tidak dikenal !\n"}));
  }
}

// --name=VALUE reads as --name VALUE: the value is everything after the first "=", "-" and "="
// included, and may be empty.
TEST(BatchOptions, NameEqualsValueIsNameAndValue) {
  struct Case {
    std::vector<std::string> joined, apart;
  };
  const Case cases[] = {
      {{"--tabel", "--x0=1.5", "--metode=Newton-Raphson"},
       {"--tabel", "--x0", "1.5", "--metode", "Newton-Raphson"}},
      {{"--tabel", "--metode=Regula Falsi", "--fungsi=e^x-3x^2", "--a0=3", "--b0=4"},
       {"--tabel", "--metode", "Regula Falsi", "--fungsi", "e^x-3x^2", "--a0", "3", "--b0", "4"}},
      {{"--tabel", "--a0=-1", "--b0", "1", "--fungsi=5", "--n=3"},
       {"--tabel", "--a0", "-1", "--b0", "1", "--fungsi", "5", "--n", "3"}},
      {{"--tabel", "--e1=0.001", "--e2=0.0001"}, {"--tabel", "--e1", "0.001", "--e2", "0.0001"}},
      {{"--tabel", "--metode=lelaran langsung", "--gx=2", "--x0=4"},
       {"--tabel", "--metode", "lelaran langsung", "--gx", "2", "--x0", "4"}},
      {{"--tabel", "--b0==2"}, {"--tabel", "--b0", "=2"}},
      {{"--tabel", "--a0="}, {"--tabel", "--a0", ""}},
      {{"--tabel", "--n="}, {"--tabel", "--n", ""}},
      {{"--sampling", "--selang=0.5", "--a0=0", "--b0=3"},
       {"--sampling", "--selang", "0.5", "--a0", "0", "--b0", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.joined));
    EXPECT_EQ(Batch(c.joined), Batch(c.apart));
  }
  // A flag takes no value, in either form: "--alasan 1" reads 1 as the next option's name.
  EXPECT_EQ(Batch({"--tabel", "--alasan=1"}),
            (Result{2, "", "error: Opsi --alasan tidak memakai nilai\n"}));
  EXPECT_EQ(Batch({"--tabel", "--alasan", "1"}),
            (Result{2, "", "error: Opsi tidak dikenal: 1\n"}));
  // The option's name ends at the first "=": an unknown name is refused whole.
  EXPECT_EQ(Batch({"--tabel", "--x=0=1"}), (Result{2, "", "error: Opsi tidak dikenal: --x=0=1\n"}));
}

// An integer option is digits of any length whose value is in range.
TEST(BatchOptions, IntegersAreDigitsOfAnyLength) {
  struct Case {
    std::vector<std::string> written, plain;
  };
  const Case same[] = {
      {{"--tabel", "--n", "0000006"}, {"--tabel", "--n", "6"}},
      {{"--tabel", "--n", "0000000000000000000000000000000000025"}, {"--tabel", "--n", "25"}},
      {{"--tabel", "--n=+3"}, {"--tabel", "--n", "3"}},
      {{"--tabel", "--fungsi", "0000014", "--a0", "3", "--b0", "4"},
       {"--tabel", "--fungsi", "14", "--a0", "3", "--b0", "4"}},
      {{"--tabel", "--metode", "Lelaran Langsung", "--gx", "0000002", "--x0", "4"},
       {"--tabel", "--metode", "Lelaran Langsung", "--gx", "2", "--x0", "4"}},
      {{"--sampling", "--fungsi", "00000000000005"}, {"--sampling", "--fungsi", "5"}},
  };
  for (const Case& c : same) {
    SCOPED_TRACE(Joined(c.written));
    EXPECT_EQ(Batch(c.written), Batch(c.plain));
  }
  const std::string badN = "error: Jumlah lelaran N harus bilangan bulat 1 sampai 25 !\n";
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--tabel", "--n", "99999999999999999999999"}, badN},
      {{"--tabel", "--n", "-0"}, badN},
      {{"--tabel", "--n", "00"}, badN},
      {{"--tabel", "--n", "6 "}, badN},
      {{"--tabel", "--n", " 6"}, badN},
      {{"--tabel", "--n", "+"}, badN},
      {{"--tabel", "--fungsi", "000000000000000000022"}, kUnknownFunction},
      {{"--tabel", "--metode", "Lelaran Langsung", "--gx", "4294967297"},
       "error: Fungsi G(x) tidak dikenal !\n"},
  };
  for (const auto& [args, err] : refused) {
    SCOPED_TRACE(Joined(args));
    EXPECT_EQ(Batch(args), (Result{2, "", err}));
  }
}

// A refusal is one line whatever the argument holds: control characters are echoed as escapes,
// other text (UTF-8 included) as it is.
TEST(BatchOptions, ARefusalIsOneLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"x\ny", "x\\ny"},
      {"--bo\tgus", "--bo\\tgus"},
      {"--a0\r", "--a0\\r"},
      {"\x1b[2J--x", "\\x1B[2J--x"},
      {"--x\x7f", "--x\\x7F"},
      {"--\xc2\x9b"
       "31m",
       "--\\u009B31m"},
      {"--\xc3\xa9t\xc3\xa9", "--\xc3\xa9t\xc3\xa9"},
      {"\x01\x1f", "\\x01\\x1F"},
  };
  for (const auto& [arg, echoed] : cases) {
    for (const char* command : {"--tabel", "--sampling"}) {
      SCOPED_TRACE(std::string(command) + " " + echoed);
      EXPECT_EQ(Batch({command, arg, "1"}),
                (Result{2, "", "error: Opsi tidak dikenal: " + echoed + "\n"}));
    }
  }
  EXPECT_EQ(Batch({"--tabel", "--metode"}),
            (Result{2, "", "error: Nilai untuk opsi --metode tidak ada\n"}));
  EXPECT_EQ(Batch({"--tabel", "--n=x\ny"}),
            (Result{2, "", "error: Jumlah lelaran N harus bilangan bulat 1 sampai 25 !\n"}));
}

}  // namespace
}  // namespace veldar
