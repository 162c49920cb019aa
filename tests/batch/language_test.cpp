// The language of the command line: --bahasa in the batch line and before any form of the
// command, the help in English, the method names of either language.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "engine/texts.h"
#include "setup/batch.h"
#include "setup/commandline.h"
#include "setup/language.h"
#include "tests/batch/run_batch.h"

namespace veldar {
namespace {

using testing::Batch;
using testing::Joined;
using testing::Lines;
using testing::Result;

// The command `veldar` with the arguments, run in the test's process.
Result Command(std::vector<std::string> args) {
  // The name goes in before the pointers are taken below: an insertion can move the strings, and
  // pointers gathered earlier would then dangle. args is a copy, so the caller's list stays as it
  // was.
  args.insert(args.begin(), "veldar");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  // The version text is made up for the tests; the --version expectation below, "veldar 9.9\n",
  // has to match it.
  const int status = RunCommand(static_cast<int>(argv.size()), argv.data(), out, err, "9.9");
  return {status, out.str(), err.str()};
}

// The text is built while the scope is alive, and the scope ends only after the return value
// exists. The caller therefore gets the help of the language asked for, and the test's own
// language is back afterwards.
std::string HelpIn(Language language) {
  const LanguageScope scope(language);
  return HelpText();
}

TEST(Language, ReadsBothCodesInEitherCase) {
  const std::pair<const char*, Language> known[] = {{"id", Language::Indonesian},
                                                    {"ID", Language::Indonesian},
                                                    {"en", Language::English},
                                                    {"En", Language::English}};
  for (const auto& [code, language] : known) {
    // The start value is neither of the two expected languages, so a ReadLanguage that returned
    // true without writing its result would fail the comparison.
    Language read = Language::Count;
    EXPECT_TRUE(ReadLanguage(code, read)) << code;
    EXPECT_EQ(read, language) << code;
  }
  // The whole code must match: a prefix ("e"), a longer word ("eng") and a trailing blank ("en ")
  // are refused, as is the empty text.
  for (const char* code : {"", "eng", "english", "in", "e", "en "}) {
    Language read = Language::Count;
    EXPECT_FALSE(ReadLanguage(code, read)) << code;
  }
}

TEST(Language, TheBatchLineSpeaksTheLanguageAskedFor) {
  struct Case {
    std::vector<std::string> args;
    Result result;
  };
  // Each case is a refusal: status 2, nothing on stdout and one error line. A code that is not
  // known leaves the message in Indonesian, and a newline inside the code is shown as a backslash
  // and an n, so the error stays on one line.
  const Case cases[] = {
      {{"--tabel", "--bahasa", "en", "--n", "26"},
       {2, "", "error: The number of iterations N must be a whole number from 1 to 25!\n"}},
      // The refusal is in English wherever --bahasa stands, even after what is refused.
      {{"--tabel", "--bogus", "--bahasa=en"}, {2, "", "error: Unknown option: --bogus\n"}},
      {{"--tabel", "--bahasa", "en", "--metode"},
       {2, "", "error: The option --metode has no value\n"}},
      {{"--tabel", "--bahasa", "en", "--alasan=1"},
       {2, "", "error: The option --alasan takes no value\n"}},
      {{"--tabel", "--bahasa", "en", "--metode", "Side by Side", "--e1", "0.1"},
       {2, "", "error: The Sequential and Side by Side methods use only the number of iterations N!\n"}},
      {{"--sampling", "--bahasa", "en", "--fungsi", "0"}, {2, "", "error: Unknown function f(x)!\n"}},
      // The last --bahasa counts; another option's value is no --bahasa.
      {{"--tabel", "--bahasa", "en", "--bahasa", "id", "--n", "0"},
       {2, "", "error: Jumlah lelaran N harus bilangan bulat 1 sampai 25 !\n"}},
      {{"--tabel", "--fx", "--bahasa", "--n", "0"},
       {2, "", "error: Jumlah lelaran N harus bilangan bulat 1 sampai 25 !\n"}},
      {{"--tabel", "--bahasa", "xx"}, {2, "", "error: Kode bahasa tidak dikenal: xx (id atau en)\n"}},
      {{"--sampling", "--bahasa=de\n"},
       {2, "", "error: Kode bahasa tidak dikenal: de\\n (id atau en)\n"}},
      {{"--tabel", "--bahasa"}, {2, "", "error: Nilai untuk opsi --bahasa tidak ada\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    EXPECT_EQ(Batch(c.args), c.result);
    // Checked after each case, because a language left over from an English run would change the
    // Indonesian messages that later cases expect.
    EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
  }
  // --bahasa id is the run without it.
  EXPECT_EQ(Batch({"--tabel", "--metode", "Semua", "--bahasa", "id"}),
            Batch({"--tabel", "--metode", "Semua"}));
}

TEST(Language, EnglishModeTakesTheMethodNamesOfBothLanguages) {
  // The English names vary in case on purpose, since the lookup must not depend on it. The
  // right-hand names are tried in English mode too.
  const std::pair<const char*, const char*> names[] = {
      {"Bisection", "Bagidua"},
      {"regula falsi", "Regula Falsi"},
      {"Modified Regula Falsi", "Modifikasi Regula Falsi"},
      {"FIXED-POINT ITERATION", "Lelaran Langsung"},
      {"Newton-Raphson", "Newton-Raphson"},
      {"Secant", "Secant"},
      {"Sequential", "Berurutan"},
      {"side by side", "Semua"},
  };
  // Three pairs skip the last check of the loop: Newton-Raphson and Secant are the same in both
  // languages, and "regula falsi" differs from the Indonesian name only in case, so Indonesian
  // mode accepts them.
  for (const auto& [english, indonesian] : names) {
    SCOPED_TRACE(english);
    const Result byEnglish = Batch({"--tabel", "--bahasa", "en", "--metode", english, "--n", "2"});
    // Status 2 is what a refused name gives. Another status is enough here, as the point is that
    // the name was accepted; the next line compares the status and both streams in full.
    EXPECT_NE(byEnglish.status, 2) << byEnglish.err;
    EXPECT_EQ(Batch({"--tabel", "--bahasa", "en", "--metode", indonesian, "--n", "2"}), byEnglish);
    // Indonesian mode knows only its own names.
    if (std::string_view(english) != indonesian && std::string_view(english) != "regula falsi")
      EXPECT_EQ(Batch({"--tabel", "--metode", english}),
                (Result{2, "", "error: Metode Tidak dikenal !\n"}));
  }
}

TEST(Language, ALeadingBahasaSetsTheLanguageOfTheCommand) {
  // Alone it starts the desktop program, which reads it again from the arguments.
  EXPECT_EQ(Command({}).status, kStartDesktop);
  EXPECT_EQ(Command({"--bahasa", "en"}), (Result{kStartDesktop, "", ""}));
  EXPECT_EQ(Command({"--bahasa=id"}), (Result{kStartDesktop, "", ""}));
  // A bad or missing code ends the command with status 2 instead of starting the desktop program.
  EXPECT_EQ(Command({"--bahasa", "xx"}),
            (Result{2, "", "error: Kode bahasa tidak dikenal: xx (id atau en)\n"}));
  EXPECT_EQ(Command({"--bahasa"}), (Result{2, "", "error: Nilai untuk opsi --bahasa tidak ada\n"}));
  EXPECT_EQ(Command({"--bahasa", "en", "--help"}), (Result{0, HelpIn(Language::English), ""}));
  EXPECT_EQ(Command({"--bahasa", "en", "-h"}), (Result{0, HelpIn(Language::English), ""}));
  EXPECT_EQ(Command({"--help"}), (Result{0, HelpIn(Language::Indonesian), ""}));
  EXPECT_EQ(Command({"--bahasa", "en", "--version"}), (Result{0, "veldar 9.9\n", ""}));
  // The command's own refusal is worded apart from the batch line's: "unknown option" in lower
  // case here, "Unknown option" after --tabel.
  EXPECT_EQ(Command({"--bogus"}), (Result{2, "", "error: opsi tidak dikenal: --bogus\n"}));
  EXPECT_EQ(Command({"--bahasa", "en", "--bogus"}), (Result{2, "", "error: unknown option: --bogus\n"}));
  // The leading option must carry over into the batch line, so that both positions of --bahasa
  // give the same status, stdout and stderr.
  EXPECT_EQ(Command({"--bahasa", "en", "--tabel", "--metode", "Secant"}),
            Batch({"--tabel", "--bahasa", "en", "--metode", "Secant"}));
  // The batch line's own --bahasa goes before the leading one.
  EXPECT_EQ(Command({"--bahasa", "en", "--tabel", "--bahasa", "id", "--n", "0"}),
            Batch({"--tabel", "--n", "0"}));
  EXPECT_EQ(Command({"--bahasa", "en", "--tabel", "--help"}), (Result{0, HelpIn(Language::English), ""}));
  EXPECT_EQ(Command({"--tabel", "--bahasa", "en", "--help"}), (Result{0, HelpIn(Language::English), ""}));
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
}

// Every row of the option table and of the usage has its English text.
TEST(Language, EveryOptionHasItsEnglishText) {
  for (const BatchOption& o : BatchOptions()) {
    EXPECT_NE(o.meaningEn, nullptr) << o.name;
    // Both must be null or both set. The help test below picks by value but then appends valueEn,
    // and appending a null pointer to a string is undefined.
    EXPECT_EQ(o.valueEn == nullptr, o.value == nullptr) << o.name;
  }
  for (const BatchUsage& u : BatchUsages()) {
    EXPECT_NE(u.formEn, nullptr) << u.form;
    EXPECT_NE(u.meaningEn, nullptr) << u.form;
  }
}

TEST(Language, TheEnglishHelpIsInEnglishAndFitsATerminal) {
  const std::string help = HelpIn(Language::English);
  for (const std::string& line : Lines(help)) {
    // The size counts bytes, which equals columns for plain ASCII text. A tab would count as one
    // byte yet take up more columns, hence the next check.
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
  for (const char* heading : {"Options of --tabel:", "Options of --sampling:",
                              "Methods (--metode) and the initial values each uses:",
                              "Functions (--fungsi): the methods allowed; g: the g(x) variants (--gx):"})
    EXPECT_NE(help.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
  EXPECT_EQ(help.rfind("Usage:\n", 0), 0u);
  // The search for Indonesian words runs over this part only, from the option list to the end, and
  // leaves out the usage lines before it.
  const std::string options = help.substr(help.find("Options of --tabel:"));
  for (const BatchOption& o : BatchOptions()) {
    // The synopsis is built as the help prints it: two blanks, the option and, where it takes one,
    // its value, as in "  --bahasa CODE". The newline and blank added in the search make it a
    // whole entry at the start of a line.
    const std::string synopsis =
        std::string("  --") + o.name + (o.value ? std::string(" ") + o.valueEn : "");
    EXPECT_NE(help.find("\n" + synopsis + " "), std::string::npos) << synopsis;
  }
  {
    // MethodText follows the current language, so the scope has to cover the whole loop. The loop
    // itself relies on the methods from mtBagidua to mtSemua having consecutive values.
    const LanguageScope english(Language::English);
    for (int m = mtBagidua; m <= mtSemua; ++m) {
      const std::string name = MethodText(static_cast<TMetode>(m));
      EXPECT_NE(help.find(" " + name + " "), std::string::npos) << name;
    }
  }
  // The blank before "metode" and "selang" matters: the options --metode and --selang keep their
  // names in the English help and must not count as leftovers.
  for (const char* word : {"lelaran", " metode", "bawaan", "Opsi", "Pemakaian", " selang", "tanpa"})
    EXPECT_EQ(options.find(word), std::string::npos) << word;
  EXPECT_NE(help.find("default:\n                    Bisection\n"), std::string::npos);
  // Both helps list --bahasa.
  EXPECT_NE(help.find("\n  --bahasa CODE "), std::string::npos);
  EXPECT_NE(HelpIn(Language::Indonesian).find("\n  --bahasa KODE "), std::string::npos);
}

TEST(Language, TheManualPageIsWrittenInEitherLanguage) {
  std::string english, indonesian;
  {
    // The inner block ends the English scope before the second page is written, which makes that
    // one come out in the test's default, Indonesian.
    const LanguageScope scope(Language::English);
    english = ManualPageSections();
  }
  indonesian = ManualPageSections();
  for (const char* section : {".SH OPTIONS\n", ".SH METHODS\n", ".SH FUNCTIONS\n",
                              ".SS \"Options of \\-\\-tabel\"\n", "Fixed\\-Point Iteration"})
    EXPECT_NE(english.find(section), std::string::npos) << section;
  for (const char* section : {".SH OPSI\n", ".SH METODE\n", ".SH FUNGSI\n", "Lelaran Langsung"})
    EXPECT_NE(indonesian.find(section), std::string::npos) << section;
  // In the page's source the hyphens are escaped as \- and the quoted argument keeps its leading
  // blank, which .BI would otherwise drop between the bold option and the italic value.
  EXPECT_NE(english.find(".BI \\-\\-bahasa \" CODE\""), std::string::npos);
  EXPECT_NE(indonesian.find(".BI \\-\\-bahasa \" KODE\""), std::string::npos);
}

}  // namespace
}  // namespace veldar
