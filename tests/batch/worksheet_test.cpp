// Worksheets: `veldar --lembar-kerja`, its pages read back with poppler's tools, and the
// generator of random exercises.
#include "setup/worksheet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "setup/batch.h"
#include "tests/batch/run_batch.h"
#include "tests/support/shell_command.h"
#include "tests/support/scratch_folder.h"

namespace veldar {
namespace {

using testing::ScratchFolder;

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

using testing::Batch;
using testing::Result;

std::string Joined(const Args& args) {
  std::string text;
  for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  return text;
}

// Built on getline: empty parts between two separators are kept, but a separator at the end opens
// no further part, and empty text gives no parts. Tables needs the empty parts, and the checks on
// a message's last line need the end rule.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Takes off blanks alone, not tabs. For three blanks and "4.00000" the first kept character is 3
// and the last 9, so 9 - 3 + 1 = 7 characters stay; text of blanks alone has no such places and
// becomes empty.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Blanks collapsed, as pdftotext writes the words of one line.
std::string Words(const std::string& text) {
  std::istringstream in(text);
  std::string word, words;
  while (in >> word) words += (words.empty() ? "" : " ") + word;
  return words;
}

// A failing tool is recorded as a test failure here, but the test goes on with whatever it
// printed, because EXPECT does not return. Callers put file names in single quotes, so a path must
// not hold one.
std::string Tool(const std::string& command) {
  const testing::CommandResult r = testing::RunCommand(command);
  EXPECT_EQ(r.status, 0) << command << "\n" << r.out;
  return r.out;
}

// The text of each page, words in the order they were drawn.
std::vector<std::string> PageTexts(const std::string& pdf) {
  // pdftotext ends a page with a form feed. Pages without words are dropped from the end alone;
  // one in the middle stays, so an index still is the page's place in the file.
  std::vector<std::string> pages = Split(Tool("pdftotext -raw '" + pdf + "' -"), '\f');
  while (!pages.empty() && Words(pages.back()).empty()) pages.pop_back();
  return pages;
}

// A set loses order and repeats, so it answers whether a line is on the page, not how often; the
// test of long tables counts its lines itself. Words makes the spacing the same on both sides of a
// comparison.
std::set<std::string> LinesOf(const std::string& text) {
  std::set<std::string> lines;
  for (const std::string& line : Split(text, '\n')) lines.insert(Words(line));
  return lines;
}

// --tabel's tables: each a heading row and data rows, their cells trimmed.
struct Table {
  std::vector<std::string> heading;
  std::vector<std::vector<std::string>> rows;
};

// Reads the output line by line into the last table of the list. An empty line opens a new one,
// the first line with tabs becomes the heading and later ones become rows. So heading, two rows,
// empty line, heading, one row gives two tables, with two rows and one.
std::vector<Table> Tables(const std::string& tabelOut) {
  std::vector<Table> tables(1);
  for (const std::string& line : Split(tabelOut, '\n')) {
    if (line.empty()) {
      tables.emplace_back();
      continue;
    }
    std::vector<std::string> cells = Split(line, '\t');
    if (cells.size() == 1) continue;  // a caption of Berurutan
    for (std::string& c : cells) c = Trimmed(c);
    if (tables.back().heading.empty())
      tables.back().heading = cells;
    else
      tables.back().rows.push_back(cells);
  }
  // Several empty lines in a row, or one after the last table, open tables that get no heading;
  // without this step callers would count them too.
  tables.erase(std::remove_if(tables.begin(), tables.end(), [](const Table& t) { return t.heading.empty(); }),
               tables.end());
  return tables;
}

// An empty cell leaves nothing in the page's text, so it is skipped here too: the cells 1, empty
// and 4.00000 give "1 4.00000", as the line reads on the page.
std::string RowWords(const std::vector<std::string>& cells) {
  std::string words;
  for (const std::string& c : cells)
    if (!c.empty()) words += (words.empty() ? "" : " ") + c;
  return words;
}

// The first cell is the iteration's number, and numbers up to 0 are the start rows: 0 and -1
// count, 1 does not. std::stoi throws on a cell without a number, so a heading must not come here.
bool IsStart(const std::vector<std::string>& cells) { return std::stoi(cells.front()) <= 0; }

// The numbers in the tables' format (5 decimals) that a text holds.
std::multiset<std::string> TableNumbers(const std::string& text) {
  // The lookahead refuses a sixth decimal, so 3.54545 is found and 3.545454 is not, nor is a bound
  // typed as 0.0001. The multiset keeps repeats, because the same number in two cells must be
  // found twice.
  static const std::regex number("-?[0-9]+\\.[0-9]{5}(?![0-9])");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// --- The worksheet's pages ---

struct PageCase {
  Args options;
  int pages;       // 0: not fixed here
  bool landscape;
};

const PageCase kPageCases[] = {
    {{}, 2, false},
    {{"--metode", "Secant", "--fungsi", "5", "--x_1", "1", "--x0", "2", "--e1", "0.0001"}, 2, false},
    {{"--metode", "Newton-Raphson", "--fungsi", "11", "--x0", "2"}, 2, false},
    {{"--metode", "Lelaran Langsung", "--gx", "1", "--x0", "4"}, 2, false},
    {{"--metode", "Berurutan", "--n", "3", "--x0", "2", "--x_1", "1"}, 0, false},
    {{"--metode", "Semua", "--x0", "2", "--x_1", "1"}, 2, true},
};

TEST(Worksheet, PagesAreA4WithEveryFontEmbedded) {
  for (const PageCase& c : kPageCases) {
    SCOPED_TRACE(Joined(c.options));
    ScratchFolder folder;
    const std::string pdf = folder.File("lembar.pdf");
    Args args{"--lembar-kerja", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result r = Batch(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    // Given a page range, pdfinfo prints a size line for each page in it and not for the first
    // alone. The count of these lines must then equal the page count, which shows that no page
    // went unchecked; a sheet of more than 99 pages would fail there.
    const std::string info = Tool("pdfinfo -f 1 -l 99 '" + pdf + "'");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages: +([0-9]+)")));
    const int pages = std::stoi(m[1]);
    if (c.pages) {
      EXPECT_EQ(pages, c.pages);
    }
    EXPECT_GE(pages, 2);
    const std::string size = c.landscape ? "841.89 x 595.276 pts (A4)" : "595.276 x 841.89 pts (A4)";
    int sized = 0;
    for (const std::string& line : Split(info, '\n')) {
      if (!std::regex_search(line, std::regex("^Page +[0-9]+ size:"))) continue;
      ++sized;
      EXPECT_NE(line.find(size), std::string::npos) << line;
    }
    EXPECT_EQ(sized, pages);

    // pdffonts: two heading lines, then one line per font with its "emb" column.
    const std::vector<std::string> fonts = Split(Tool("pdffonts '" + pdf + "'"), '\n');
    ASSERT_GT(fonts.size(), 2u);
    // The heading line tells where the column begins, so the three characters from there on are a
    // font's yes or no. The size check before it keeps the loop from passing on a file that lists
    // no font.
    const std::size_t emb = fonts[0].find("emb");
    for (std::size_t i = 2; i < fonts.size(); ++i)
      EXPECT_EQ(fonts[i].substr(emb, 3), "yes") << fonts[i];
  }
}

// The key shows every cell that --tabel prints, each row on one line; the exercise the start
// rows alone, the other rows empty.
TEST(Worksheet, TheKeyHoldsEveryCellAndTheExerciseOnlyTheStartRows) {
  for (const PageCase& c : kPageCases) {
    SCOPED_TRACE(Joined(c.options));
    Args tabel{"--tabel"};
    tabel.insert(tabel.end(), c.options.begin(), c.options.end());
    const Result printed = Batch(tabel);
    ASSERT_EQ(printed.status, 0) << printed.err;

    ScratchFolder folder;
    const std::string pdf = folder.File("lembar.pdf");
    Args args{"--lembar-kerja", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Batch(args).status, 0);
    const std::vector<std::string> pages = PageTexts(pdf);
    // The key begins at the first page whose text starts with these words; rfind from place 0
    // looks nowhere else. The page must exist and must not be the first, or one of the two texts
    // built below would be empty.
    const auto keyStart = std::find_if(pages.begin(), pages.end(), [](const std::string& p) {
      return p.rfind("Kunci Jawaban", 0) == 0;
    });
    ASSERT_NE(keyStart, pages.end());
    ASSERT_NE(keyStart, pages.begin());
    std::string exercise, key;
    for (auto p = pages.begin(); p != keyStart; ++p) exercise += *p;
    for (auto p = keyStart; p != pages.end(); ++p) key += *p;
    const std::set<std::string> keyLines = LinesOf(key), exerciseLines = LinesOf(exercise);
    const std::set<std::string> keyWords = [&] {
      std::istringstream in(key);
      return std::set<std::string>(std::istream_iterator<std::string>(in), {});
    }();

    std::multiset<std::string> startNumbers;
    for (const Table& t : Tables(printed.out)) {
      for (const std::string& heading : t.heading) {
        std::istringstream words(heading);
        for (std::string w; words >> w;) EXPECT_TRUE(keyWords.count(w)) << "heading " << heading;
      }
      for (const std::vector<std::string>& row : t.rows) {
        EXPECT_TRUE(keyLines.count(RowWords(row))) << "key row " << RowWords(row);
        if (!IsStart(row)) continue;
        EXPECT_TRUE(exerciseLines.count(RowWords(row))) << "exercise row " << RowWords(row);
        for (const std::string& n : TableNumbers(RowWords(row))) startNumbers.insert(n);
      }
    }
    EXPECT_FALSE(startNumbers.empty());
    // Equal in both directions: a start value missing from the exercise fails, and so does one
    // extra number, such as a computed cell that belongs in the key alone.
    EXPECT_EQ(TableNumbers(exercise), startNumbers);

    for (const std::string& line : Split(printed.err, '\n'))
      if (line.rfind("result: ", 0) == 0) {
        // "result: " is 8 characters long and is cut off before the search. Words turns "x4 =
        // 3.0025" into "x4 = 3.0025", the spacing that the page's text has.
        EXPECT_NE(key.find(Words(line.substr(8))), std::string::npos) << line;
      }
  }
}

// A long run: its tables go on over the next page, each page's part under the heading row,
// every key row once.
TEST(Worksheet, LongTablesGoOnOverTheNextPage) {
  // These options give a run with more rows than one page takes: 49 of them, which make two pages
  // of exercise and two of key.
  const Args options{"--metode", "Regula Falsi", "--fungsi", "2", "--a0", "0", "--b0", "1.3", "--e1", "1e-7"};
  Args tabel{"--tabel"};
  tabel.insert(tabel.end(), options.begin(), options.end());
  const Result printed = Batch(tabel);
  ASSERT_EQ(printed.status, 0);
  const std::vector<Table> tables = Tables(printed.out);
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables[0].rows.size(), 49u) << "the grid's rows, the 50th iteration not shown";

  ScratchFolder folder;
  const std::string pdf = folder.File("lembar.pdf");
  Args args{"--lembar-kerja", pdf};
  args.insert(args.end(), options.begin(), options.end());
  ASSERT_EQ(Batch(args).status, 0);
  const std::vector<std::string> pages = PageTexts(pdf);
  ASSERT_EQ(pages.size(), 4u);
  const std::string heading = RowWords(tables[0].heading);
  // Counts the key's lines, on pages 3 and 4, by their words. A row that is not there reads as 0
  // in the map and one printed on both pages as 2, so the check for 1 finds a row lost or repeated
  // at the page break.
  std::map<std::string, int> keyRows;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    EXPECT_TRUE(LinesOf(pages[p]).count(heading));
    if (p < 2) continue;
    for (const std::string& line : Split(pages[p], '\n')) ++keyRows[Words(line)];
  }
  for (const std::vector<std::string>& row : tables[0].rows)
    EXPECT_EQ(keyRows[RowWords(row)], 1) << RowWords(row);
  // The student decides where the run stops: the exercise has rows to spare.
  EXPECT_NE(pages[1].find("hampiran akar ______ ="), std::string::npos);
}

// --- Refusals and failures ---

TEST(Worksheet, RefusalsAreTheBatchLinesOneLineStatusTwoNoFile) {
  struct Case {
    Args args;  // after the file
    const char* error;
  };
  // The bounds are tried from just outside: 0 and 51 for 1 to 50, 26 for 1 to 25, -1 below the
  // seeds. 18446744073709551616 is 2^64, one more than 64 bits hold, and must be refused, not
  // wrapped to 0. "+3" is refused because of its sign, though 3 is in range.
  const Case cases[] = {
      {{"--acak", "3"}, "error: Opsi --acak dan --benih diberikan bersama !"},
      {{"--benih", "3"}, "error: Opsi --acak dan --benih diberikan bersama !"},
      {{"--acak"}, "error: Nilai untuk opsi --acak tidak ada"},
      {{"--acak", "0", "--benih", "1"}, "error: Jumlah latihan --acak harus bilangan bulat 1 sampai 50 !"},
      {{"--acak", "51", "--benih", "1"}, "error: Jumlah latihan --acak harus bilangan bulat 1 sampai 50 !"},
      {{"--acak", "+3", "--benih", "1"}, "error: Jumlah latihan --acak harus bilangan bulat 1 sampai 50 !"},
      {{"--acak", "3", "--benih", "-1"},
       "error: Benih --benih harus bilangan bulat 0 sampai 18446744073709551615 !"},
      {{"--acak", "3", "--benih", "18446744073709551616"},
       "error: Benih --benih harus bilangan bulat 0 sampai 18446744073709551615 !"},
      {{"--bogus", "1"}, "error: Opsi tidak dikenal: --bogus"},
      {{"--metode"}, "error: Nilai untuk opsi --metode tidak ada"},
      {{"--metode", "Bisection"}, "error: Metode Tidak dikenal !"},
      {{"--a0", "1,5"}, "error: Nilai ujung selang a0 belum valid !"},
      {{"--n", "26"}, "error: Jumlah lelaran N harus bilangan bulat 1 sampai 25 !"},
      {{"--metode", "Semua", "--e1", "0.001"},
       "error: Metode Berurutan dan Semua hanya memakai jumlah lelaran N !"},
      {{"--acak", "2", "--benih", "1", "--metode", "Bisection"}, "error: Metode Tidak dikenal !"},
      {{"--acak", "2", "--benih", "1", "--fungsi", "22"}, "error: Fungsi f(x) tidak dikenal !"},
      // One exercise is all these options leave.
      {{"--acak", "2", "--benih", "1", "--metode", "Bagidua", "--fungsi", "1", "--a0", "0.5", "--b0", "4"},
       "error: Tidak dapat dibuat 2 latihan yang berbeda dengan opsi ini !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    ScratchFolder folder;
    Args args{"--lembar-kerja", folder.File("lembar.pdf")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Batch(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.error) + "\n");
    EXPECT_EQ(folder.Entries(), 0u);
  }
  // The file's name is missing both when nothing follows and when another option does: --metode
  // must not be taken as the name of a file.
  for (const Args& args : {Args{"--lembar-kerja"}, Args{"--lembar-kerja", "--metode", "Secant"}}) {
    const Result r = Batch(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "error: Nilai untuk opsi --lembar-kerja tidak ada\n");
  }
}

// A run that makes no exercise: its boxes as --tabel shows them, status 1, no file; a file
// that is there stays as it was.
TEST(Worksheet, ARunThatStopsByAFaultOrIsRejectedWritesNothing) {
  struct Case {
    Args options;
    const char* lastLine;
  };
  // The first case ends with the message about the interval itself; in the other two the run stops
  // by a fault and a line about the worksheet comes last. Only that last line is compared, since
  // the run's own boxes may stand before it.
  const Case cases[] = {
      {{"--a0", "3.5"}, "error: Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"},
      {{"--metode", "Newton-Raphson", "--fungsi", "2", "--x0", "0"},
       "error: Lembar kerja tidak dibuat: run ini berhenti karena kesalahan"},
      {{"--fungsi", "13", "--a0", "1.4", "--b0", "2"},
       "error: Lembar kerja tidak dibuat: run ini berhenti karena kesalahan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.options));
    ScratchFolder folder;
    const std::string pdf = folder.File("lembar.pdf");
    // The stream is a temporary: it is closed, and the word written out, at the end of this
    // statement and so before the batch line runs on the same path.
    std::ofstream(pdf) << "earlier";
    Args args{"--lembar-kerja", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result r = Batch(args);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> lines = Split(r.err, '\n');
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.lastLine);
    EXPECT_EQ(folder.Entries(), 1u);
    std::ifstream in(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
  }
}

TEST(Worksheet, AFileThatCannotBeWrittenIsOneErrorLine) {
  ScratchFolder folder;
  // The folders in this path do not exist and must not be made, which the count of 0 entries
  // checks. What follows the path in the message is not compared, but it must stay on the same
  // line.
  const std::string pdf = folder.File("no/such/folder/lembar.pdf");
  const Result r = Batch({"--lembar-kerja", pdf});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("error: Lembar kerja tidak dapat disimpan ke " + pdf + ": ", 0), 0u) << r.err;
  EXPECT_EQ(Split(r.err, '\n').size(), 1u);
  EXPECT_EQ(folder.Entries(), 0u);
}

// The confirmation's warnings are told as --tabel tells them; the worksheet is the run's.
TEST(Worksheet, TheConfirmationsWarningsAreTold) {
  ScratchFolder folder;
  const std::string pdf = folder.File("lembar.pdf");
  // The ends are given the wrong way round, 4 before 0.5. The run swaps them with a warning and
  // status 0, and the page shows the swapped values, not the ones typed.
  const Result r = Batch({"--lembar-kerja", pdf, "--a0", "4", "--b0", "0.5"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "warning: Nilai a0 dan b0 ditukar !\n");
  EXPECT_NE(PageTexts(pdf).front().find("a0 = 0.5, b0 = 4"), std::string::npos);
}

// --- Random exercises ---

using Exercises = std::vector<std::vector<std::string>>;

// Takes the list as name and value in turn, so "--name=VALUE" would be misread. The test i + 1 <
// size() drops a name without a value and holds for an empty list, where size() - 1 would wrap.
std::map<std::string, std::string> OptionMap(const std::vector<std::string>& options) {
  std::map<std::string, std::string> map;
  for (std::size_t i = 0; i + 1 < options.size(); i += 2) map[options[i]] = options[i + 1];
  return map;
}

// splitmix64's published first outputs for seed 0, and the exercises that seed 1 gives: the
// same on every platform and in every build.
TEST(RandomExercises, TheGeneratorIsFixed) {
  SeedSequence s(0);
  EXPECT_EQ(s.Next(), 0xe220a8397b1dcdafull);
  EXPECT_EQ(s.Next(), 0x6e789e6aa1b965f4ull);
  EXPECT_EQ(s.Next(), 0x06c45d188009454full);

  // These exercises depend on the order in which the generator's numbers are used, so a change in
  // that order shows here even when the numbers above stay right.
  const std::optional<Exercises> e = RandomExercises(3, 1, {});
  ASSERT_TRUE(e);
  const Exercises expected{
      {"--metode", "Bagidua", "--fungsi", "19", "--a0", "1.5", "--b0", "2"},
      {"--metode", "Secant", "--fungsi", "15", "--x0", "-0.25", "--x_1", "0.5"},
      {"--metode", "Lelaran Langsung", "--fungsi", "14", "--gx", "1", "--x0", "-1.25"},
  };
  EXPECT_EQ(*e, expected);
}

TEST(RandomExercises, TheSameSeedGivesTheSameExercisesAnotherSeedOthers) {
  const std::optional<Exercises> first = RandomExercises(12, 20260101, {});
  const std::optional<Exercises> again = RandomExercises(12, 20260101, {});
  // A neighbouring seed, so a difference of one must already give other exercises. The set below
  // holds equal lists once, so its size of 12 means that no two exercises of the first list are
  // the same.
  const std::optional<Exercises> other = RandomExercises(12, 20260102, {});
  ASSERT_TRUE(first && again && other);
  EXPECT_EQ(*first, *again);
  EXPECT_NE(*first, *other);
  EXPECT_EQ(std::set<std::vector<std::string>>(first->begin(), first->end()).size(), 12u)
      << "every exercise differs from the others";
}

// Each exercise is a run the batch line accepts and that ends by its stop condition at an
// approximate root, and the options given stay as they were given.
TEST(RandomExercises, AreRunsTheBatchLineAcceptsKeepingTheGivenOptions) {
  const std::vector<Args> givens = {
      {},
      {"--metode", "Secant"},
      {"--fungsi", "5"},
      {"--metode", "Newton-Raphson", "--x0", "1"},
      {"--metode", "Lelaran Langsung", "--e1", "0.001"},
      {"--metode", "Regula Falsi", "--n", "4", "--a0", "-1"},
      {"--metode", "Berurutan", "--n", "3"},
      {"--metode", "Semua", "--fungsi", "11"},
      {"--fx", "x^3-2x-5"},
  };
  for (const Args& given : givens) {
    SCOPED_TRACE(Joined(given));
    const std::optional<Exercises> exercises = RandomExercises(6, 99, given);
    ASSERT_TRUE(exercises);
    ASSERT_EQ(exercises->size(), 6u);
    for (const std::vector<std::string>& options : *exercises) {
      SCOPED_TRACE(Joined(options));
      const std::map<std::string, std::string> chosen = OptionMap(options);
      // at() throws when a given option is gone, which fails the test as well. Values are compared
      // as text, so 0.001 may not come back in another spelling.
      for (const auto& [name, value] : OptionMap(given)) EXPECT_EQ(chosen.at(name), value);
      Args tabel{"--tabel"};
      tabel.insert(tabel.end(), options.begin(), options.end());
      const Result r = Batch(tabel);
      EXPECT_EQ(r.status, 0);
      // Status 0 is not enough: a warning, a special case or a result worded otherwise than as an
      // approximate root makes the run unfit as an exercise.
      for (const std::string& line : Split(r.err, '\n')) {
        EXPECT_EQ(line.find("warning:"), std::string::npos) << line;
        EXPECT_EQ(line.find("error:"), std::string::npos) << line;
        EXPECT_EQ(line.find("Kasus khusus"), std::string::npos) << line;
        if (line.rfind("result: ", 0) == 0) {
          EXPECT_EQ(line.rfind("result: Hasil Akhir : hampiran akar ", 0), 0u) << line;
        }
      }
    }
  }
}

TEST(Worksheet, RandomExercisesComeFirstTheirKeysAtTheEndTheSameForTheSameSeed) {
  ScratchFolder folder;
  auto pages = [&](const std::string& name, const char* seed) {
    const std::string pdf = folder.File(name);
    const Result r = Batch({"--lembar-kerja", pdf, "--acak", "3", "--benih", seed});
    EXPECT_EQ(r.status, 0) << r.err;
    return PageTexts(pdf);
  };
  const std::vector<std::string> first = pages("a.pdf", "5"), again = pages("b.pdf", "5"),
                                 other = pages("c.pdf", "6");
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Three exercises, then three keys in the same order: for i = 1 page 2 is exercise 2 of 3 and
  // page 5 is its key. The size check above keeps the index 3 + i, at most 5, inside the list.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1) + " dari 3";
    EXPECT_EQ(first[i].rfind("Lembar Kerja - Latihan " + n, 0), 0u) << first[i];
    EXPECT_EQ(first[3 + i].rfind("Kunci Jawaban - Latihan " + n, 0), 0u) << first[3 + i];
  }
}

// The options are read as the batch line reads them: "--name=VALUE" is "--name VALUE", in any
// order; the options of --tabel's output alone are no worksheet's.
TEST(Worksheet, OptionsAreReadAsTheBatchLineReadsThem) {
  ScratchFolder folder;
  auto pages = [&](const std::string& name, Args options) {
    const std::string pdf = folder.File(name);
    Args args{"--lembar-kerja", pdf};
    args.insert(args.end(), options.begin(), options.end());
    const Result r = Batch(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return PageTexts(pdf);
  };
  // The two sides differ in both spelling and order, so equal pages show that neither matters, for
  // the run's options here and for --acak and --benih below.
  EXPECT_EQ(pages("a.pdf", {"--metode=Secant", "--n=3", "--x0=4"}),
            pages("b.pdf", {"--x0", "4", "--metode", "Secant", "--n", "3"}));
  EXPECT_EQ(pages("c.pdf", {"--acak=2", "--benih=9", "--metode=Newton-Raphson"}),
            pages("d.pdf", {"--metode", "Newton-Raphson", "--benih", "9", "--acak", "2"}));
  for (const Args& refused : {Args{"--alasan"}, Args{"--selang", "0.1"}}) {
    Args args{"--lembar-kerja", folder.File("e.pdf")};
    args.insert(args.end(), refused.begin(), refused.end());
    const Result r = Batch(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "error: Opsi tidak dikenal: " + refused[0] + "\n");
  }
  EXPECT_FALSE(fs::exists(folder.File("e.pdf")));
}

// The key's command confirms the same run: the options written from a run object read back as
// the same run object.
TEST(RunOptions, ConfirmTheSameRun) {
  struct Case {
    TMetode method;
    TKondisiBerhenti stop;
    std::uint8_t fn, g;
  };
  // Each of the four stop conditions has a case. The two combined modes take the iteration count,
  // since the batch line refuses an error bound for them.
  const Case cases[] = {
      {mtBagidua, kbJumlahLelaran, 1, 0},       {mtRegulaFalsi, kbMutlak, 4, 0},
      {mtModRegulaFalsi, kbRelatif, 5, 0},      {mtLelaranLangsung, kbMutlakRelatif, 1, 3},
      {mtNewtonRaphson, kbJumlahLelaran, 11, 0}, {mtSecant, kbMutlak, 17, 0},
      {mtBerurutan, kbJumlahLelaran, 1, 2},     {mtSemua, kbJumlahLelaran, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MethodText(c.method));
    TPNL p;
    p.Method = c.method;
    p.StopCondition = c.stop;
    p.FunctionNo = c.fn;
    p.GChoice = c.g;
    p.N = 17;
    // 0.1 + 0.2 is 0.30000000000000004 and 1.0 / 3 has no end in decimals, so the options must
    // carry enough digits to give the same double back; the comparisons below are exact. -0.3 and
    // -1e-7 begin with a minus sign and must still be read as values, not as options.
    p.E1 = 0.1 + 0.2;  // no short decimal
    p.E2 = 1.5e-8;
    p.A0 = -0.3;
    p.B0 = 1999.9;
    p.X0 = 1.0 / 3;
    p.XMinus1 = -1e-7;
    Engine engine;
    std::ostringstream err;
    // Run object to options to run object: RunOptions writes the list, and PrepareTabelRun reads
    // it as a command's options and fills the engine's Pnl. Status 0 is needed, or the fields
    // below would not be this run's.
    ASSERT_EQ(PrepareTabelRun(engine, RunOptions(p), err, [] {}), 0) << err.str();
    const TPNL& q = engine.Pnl;
    EXPECT_EQ(q.Method, p.Method);
    EXPECT_EQ(q.FunctionNo, p.FunctionNo);
    EXPECT_EQ(q.StopCondition, p.StopCondition);
    // From here on a value is compared where the method or the stop condition uses it. The test
    // asks nothing of the others, which the command has no need to carry.
    if (UsesGx(c.method)) {
      EXPECT_EQ(q.GChoice, p.GChoice);
    }
    if (c.stop == kbJumlahLelaran) {
      EXPECT_EQ(q.N, p.N);
    }
    if (c.stop == kbMutlak || c.stop == kbMutlakRelatif) {
      EXPECT_EQ(q.E1, p.E1);
    }
    if (c.stop == kbRelatif || c.stop == kbMutlakRelatif) {
      EXPECT_EQ(q.E2, p.E2);
    }
    if (IsBracketing(c.method) || IsCombined(c.method)) {
      EXPECT_EQ(q.A0, p.A0);
      EXPECT_EQ(q.B0, p.B0);
    }
    if (!IsBracketing(c.method)) {
      EXPECT_EQ(q.X0, p.X0);
    }
    if (c.method == mtSecant || IsCombined(c.method)) {
      EXPECT_EQ(q.XMinus1, p.XMinus1);
    }
  }
}

// Typed functions go into the key's command as typed: f(x), f'(x) and g(x).
TEST(RunOptions, WriteTypedFunctionsAsTyped) {
  for (const Args& options :
       {Args{"--metode", "Newton-Raphson", "--fx", "x^3 - 2x - 5", "--x0", "2"},
        Args{"--metode", "Newton-Raphson", "--fx", "x^3 - 2x - 5", "--dfx", "3x^2-2", "--x0", "2"},
        Args{"--metode", "Lelaran Langsung", "--fx", "x^2 - 2x - 3", "--g", "AKAR(2x+3)", "--x0", "4"},
        Args{"--metode", "Bagidua", "--fx", "e^x - 3x", "--a0", "0", "--b0", "1"}}) {
    SCOPED_TRACE(Joined(options));
    Engine first;
    std::ostringstream err;
    ASSERT_EQ(PrepareTabelRun(first, options, err, [] {}), 0) << err.str();
    // The given options go round once: read into a run, written out, read again. The written list
    // may be worded otherwise than the given one, so the two runs are compared and not the lists.
    const std::vector<std::string> written = RunOptions(first.Pnl);
    Engine again;
    ASSERT_EQ(PrepareTabelRun(again, written, err, [] {}), 0) << Joined(written) << err.str();
    ASSERT_TRUE(again.Pnl.TypedF);
    EXPECT_EQ(again.Pnl.TypedF->Text(), first.Pnl.TypedF->Text());
    // Whether f'(x) was given is compared first, since the first two cases differ in nothing else
    // than --dfx; its text is read when it is there.
    EXPECT_EQ(static_cast<bool>(again.Pnl.TypedDF), static_cast<bool>(first.Pnl.TypedDF));
    if (first.Pnl.TypedDF) {
      EXPECT_EQ(again.Pnl.TypedDF->Text(), first.Pnl.TypedDF->Text());
    }
    EXPECT_EQ(static_cast<bool>(again.Pnl.TypedG), static_cast<bool>(first.Pnl.TypedG));
    Args tabel{"--tabel"};
    Args tabelAgain = tabel;
    tabel.insert(tabel.end(), options.begin(), options.end());
    tabelAgain.insert(tabelAgain.end(), written.begin(), written.end());
    EXPECT_EQ(Batch(tabel).out, Batch(tabelAgain).out);
  }
}

// The words of a command line as a shell reads them (quotes and all).
Args ShellWords(const std::string& command) {
  // printf repeats its format for each argument, so the shell itself takes the quotes off and
  // prints one word per line: --fx 'x^2 - 2x' gives the two lines --fx and x^2 - 2x. A word with a
  // line break in it would be cut.
  return Split(Tool("printf '%s\\n' " + command), '\n');
}

// Indonesian words that no English sheet holds outside its command.
constexpr const char* kIndonesianWords[] = {"lelaran", "Lelaran", "hampiran", "akar", "galat",
                                            "Galat", "selesai", "Metode", "metode", "Fungsi",
                                            "Tebakan", "Jawab", "Kunci", "Pertanyaan", "halaman",
                                            "Berurutan", "Semua", "Bagidua", "tidak", "dengan"};

struct LanguageCase {
  Args options;  // the run's options, --bahasa among them
  bool english;
  std::size_t keys = 1;  // more for random exercises
};

// The Indonesian cases come with no language asked for and with id asked for; both must give a
// command without --bahasa. The cases with --acak expect as many commands as exercises.
const LanguageCase kLanguageCases[] = {
    {{"--bahasa", "en"}, true},
    {{"--bahasa", "en", "--metode", "Secant", "--fungsi", "5", "--x_1", "1", "--x0", "2", "--e1",
      "0.0001"},
     true},
    {{"--metode", "Fixed-Point Iteration", "--fx", "x^2 - 2x - 3", "--g", "sqrt(2x+3)", "--x0", "4",
      "--bahasa", "en"},
     true},
    {{"--bahasa", "en", "--metode", "Sequential", "--n", "3", "--x0", "2", "--x_1", "1"}, true},
    {{"--bahasa", "en", "--metode", "Side by Side", "--x0", "2", "--x_1", "1"}, true},
    {{"--bahasa", "en", "--acak", "3", "--benih", "7"}, true, 3},
    {{"--metode", "Lelaran Langsung", "--gx", "1", "--x0", "4"}, false},
    {{"--bahasa", "id", "--metode", "Berurutan", "--n", "3", "--x0", "2", "--x_1", "1"}, false},
    {{"--acak", "2", "--benih", "7"}, false, 2},
};

// The key's command, pasted into a shell, prints the tables of the sheet's run in the sheet's
// language: an English sheet's command asks for English (its method names are English), an
// Indonesian one's for no language. The English sheet is English outside its command.
TEST(Worksheet, TheKeysCommandSpeaksTheSheetsLanguage) {
  for (const LanguageCase& c : kLanguageCases) {
    SCOPED_TRACE(Joined(c.options));
    ScratchFolder folder;
    const std::string pdf = folder.File("lembar.pdf");
    Args args{"--lembar-kerja", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result made = Batch(args);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.err, "");

    std::string text;
    for (const std::string& page : PageTexts(pdf)) text += page;
    std::vector<std::string> commands;
    for (const std::string& line : Split(text, '\n')) {
      // A command must stand whole on one line of the page, or the pasted text below would lack
      // its end. Command lines are kept from the word check, since --metode alone holds one of the
      // words.
      if (line.rfind("veldar --tabel ", 0) == 0) {
        commands.push_back(line);
      } else if (c.english) {
        for (const char* word : kIndonesianWords)
          EXPECT_EQ(line.find(word), std::string::npos) << word << " in " << line;
      }
    }
    ASSERT_EQ(commands.size(), c.keys);

    for (const std::string& command : commands) {
      SCOPED_TRACE(command);
      const std::string ending = " --bahasa en";
      // English is asked for once, at the end.
      const std::size_t asked = command.find("--bahasa");
      // The ending is 12 characters with its leading blank, so --bahasa starts at size - 12 + 1:
      // at 39 in a command of 50. find gives the first place, so a match there means that the
      // language is asked for once and at the end.
      EXPECT_EQ(asked, c.english ? command.size() - ending.size() + 1 : std::string::npos);
      if (c.english) {
        EXPECT_EQ(command.substr(command.size() - ending.size()), ending);
      }
      Args pasted = ShellWords(command);
      ASSERT_GT(pasted.size(), 2u);
      ASSERT_EQ(pasted.front(), "veldar");
      // Batch puts the program's name in front itself; left in, it would arrive twice.
      pasted.erase(pasted.begin());
      const Result run = Batch(pasted);
      EXPECT_EQ(run.status, 0) << run.err;
      ASSERT_FALSE(run.out.empty());
      // The same table words as the sheet's key shows.
      for (const Table& t : Tables(run.out))
        for (const std::string& heading : t.heading) {
          std::istringstream words(heading);
          for (std::string w; words >> w;)
            EXPECT_NE(text.find(w), std::string::npos) << "heading " << heading;
        }
      // With random exercises the sheet's options name no single run, so there is no direct
      // --tabel output to compare with; elsewhere the pasted command must print the same two
      // streams byte for byte.
      if (c.keys == 1) {
        Args tabel{"--tabel"};
        tabel.insert(tabel.end(), c.options.begin(), c.options.end());
        const Result direct = Batch(tabel);
        EXPECT_EQ(run.out, direct.out);
        EXPECT_EQ(run.err, direct.err);
      }
    }
  }
}

// A word that pdftotext placed on the page.
struct PlacedWord {
  double xMin, xMax, y;
  std::string text;
};

std::vector<PlacedWord> FirstPageWords(const std::string& pdf) {
  // The groups come in the order of the attributes, xMin, yMin, xMax and then the text, while
  // PlacedWord wants xMax second: hence 1, 3, 2, 4 below.
  static const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">"
      "([^<]*)</word>");
  const std::string page = Tool("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
  std::vector<PlacedWord> words;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), word);
       it != std::sregex_iterator(); ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[3]), std::stod((*it)[2]), (*it)[4]});
  return words;
}

// The run's fields stand in two columns, the values after a colon clear of the widest label:
// where the Indonesian labels leave room, the colons stand where they always stood.
TEST(Worksheet, TheFieldsValuesClearTheirLabelsInEitherLanguage) {
  struct Case {
    Args options;
    std::size_t fields;
    double colon;  // its place; 0: wherever the labels leave room
  };
  const Case cases[] = {
      {{"--metode", "Lelaran Langsung", "--gx", "1", "--x0", "4"}, 5, 160},
      {{"--metode", "Semua"}, 5, 160},
      {{"--bahasa", "en", "--metode", "Fixed-Point Iteration", "--gx", "1", "--x0", "4"}, 5, 0},
      {{"--bahasa", "en"}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.options));
    ScratchFolder folder;
    const std::string pdf = folder.File("lembar.pdf");
    Args args{"--lembar-kerja", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Batch(args).status, 0);
    const std::vector<PlacedWord> words = FirstPageWords(pdf);
    // The fields' lines: those whose first colon stands far from the margin.
    std::map<double, std::vector<PlacedWord>> lines;
    // Words with exactly the same upper edge make one line, and within it they keep the order in
    // which pdftotext listed them, so the word before a colon is taken as the last of its label.
    for (const PlacedWord& w : words) lines[w.y].push_back(w);
    std::vector<std::pair<PlacedWord, PlacedWord>> fields;  // the label's last word, the colon
    for (const auto& [y, line] : lines) {
      const auto colon = std::find_if(line.begin(), line.end(),
                                      [](const PlacedWord& w) { return w.text == ":"; });
      // A colon within 150 points of the page's left edge belongs to other text. One that opens a
      // line has no word before it, and colon - 1 would then leave the list.
      if (colon != line.end() && colon != line.begin() && colon->xMin > 150)
        fields.emplace_back(*(colon - 1), *colon);
    }
    // The count finds a field whose colon touches its label, as the two then are one word and are
    // passed over above. It also makes sure that front() below has an element.
    ASSERT_EQ(fields.size(), c.fields);
    for (const auto& [label, colon] : fields) {
      SCOPED_TRACE(label.text);
      // The map is sorted by y, so front() is the topmost field, and the others must stand in line
      // with it to half a point.
      EXPECT_NEAR(colon.xMin, fields.front().second.xMin, 0.5) << "one column";
      EXPECT_GE(colon.xMin - label.xMax, 6) << "clear of its label";
      if (c.colon) {
        EXPECT_NEAR(colon.xMin, c.colon, 0.5);
      }
    }
  }
}

}  // namespace
}  // namespace veldar
