// What the English book needs beside the Indonesian one: an English gloss for every text the
// batch line prints in Indonesian, and a check that a run printed in another language gives the
// same numbers.
#include <string>

#include <gtest/gtest.h>

#include "presentation/bookgen/language.h"
#include "presentation/bookgen/runs.h"

namespace veldar::book {
namespace {

// The gloss isn't a copy with words swapped: the padding goes too. "c5 =    2.9996" comes out as
// "c5 = 2.9996", and a leading blank is dropped, while point names and digits must come through
// unchanged.
TEST(EnglishGloss, KeepsTheNamesAndNumbersOfTheProgramText) {
  struct Case {
    const char* text;
    const char* gloss;
  };
  const Case cases[] = {
      {"Proses lelaran selesai !", "The iteration process is finished!"},
      {"Hasil Akhir : hampiran akar c5 =    2.9996", "Final result: root approximation c5 = 2.9996"},
      {"Hasil Akhir : hampiran akar x12 =   27.8462",
       "Final result: root approximation x12 = 27.8462"},
      {"Hasil Akhir : proses divergen, x4 =18252.4322 bukan hampiran akar",
       "Final result: divergent process, x4 = 18252.4322 is no root approximation"},
      {" Proses metode Lelaran Langsung kemungkinan divergen monoton. Proses dihentikan pada lelaran 4",
       "The Fixed-Point Iteration process probably diverges monotonically. The process is stopped "
       "at iteration 4"},
      {"Kasus khusus : f(cr1) sangat dekat ke akar. Lelaran Dihentikan !",
       "Special case: f(cr1) is very close to a root. Iteration stopped!"},
      {" Pembagian dengan bilangan nol. Proses dihentikan !", "Division by zero. The process is stopped!"},
      {"Metode Lelarang Langsung", "Fixed-Point Iteration method"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EnglishGloss(c.text), c.gloss);
  }
}

TEST(EnglishGloss, RefusesATextItDoesNotKnow) {
  // Near misses that need the whole text to match: nothing at all, a known opening with an unknown
  // ending, a known sentence with a word after it, and a method caption with a word added.
  // Accepting a known prefix would let the last three through.
  for (const char* text : {"", "Hasil Akhir : sesuatu yang lain", "Proses lelaran selesai ! lagi",
                           "Metode Bagidua Baru"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(EnglishGloss(text), std::runtime_error);
  }
}

// A run as the batch line prints it in Indonesian and, its words translated, in English.
BatchOutput Indonesian() {
  BatchOutput run;
  run.captions = {"Metode Bagidua"};
  // Indexed as table, row, column, with the headings as row 0, so grids[0][2][1] is the cell "
  // 3.12500".
  run.grids = {{{"     r", "   cr", " GMutlak"}, {"     0", "  2.25000", "  3.50000"},
                {"     1", "  3.12500", "  1.75000"}}};
  run.messages = {{"result", "Hasil Akhir : hampiran akar c1 =    3.1250"},
                  {"info", "Proses lelaran selesai !"}};
  return run;
}

BatchOutput English() {
  // Starting from the Indonesian run keeps the exit status and the number cells identical; only
  // words are replaced below.
  BatchOutput run = Indonesian();
  run.captions = {"Bisection method"};
  run.grids[0][0] = {"     r", "   cr", " AbsErr"};
  // One blank before 3.1250 where the Indonesian text has four, so the accepting test also covers
  // a difference in padding.
  run.messages = {{"result", "Final result: root approximation c1 = 3.1250"},
                  {"info", "The iteration process is finished!"}};
  return run;
}

TEST(CheckSameNumbers, AcceptsOtherWordsAroundTheSameNumbers) {
  EXPECT_NO_THROW(CheckSameNumbers(Indonesian(), English(), "run"));
}

TEST(CheckSameNumbers, RefusesARunThatGivesOtherNumbers) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(BatchOutput&);
  };
  // Each row spoils one thing in a run that otherwise passes, so a missed check shows up under its
  // own name. The changes are small on purpose: 3.12500 becomes 3.12501, and c1 becomes c2 with
  // its value kept. The added table repeats the first, so only the number of tables gives it away.
  const Case cases[] = {
      {"another exit status", [](BatchOutput& r) { r.exitCode = 1; }},
      {"another cell", [](BatchOutput& r) { r.grids[0][2][1] = "  3.12501"; }},
      {"a row less", [](BatchOutput& r) { r.grids[0].pop_back(); }},
      {"a heading more", [](BatchOutput& r) { r.grids[0][0].push_back(" GRelatif"); }},
      {"a table more", [](BatchOutput& r) { r.grids.push_back(r.grids[0]); }},
      {"no caption", [](BatchOutput& r) { r.captions.clear(); }},
      {"a message less", [](BatchOutput& r) { r.messages.pop_back(); }},
      {"a message of another kind", [](BatchOutput& r) { r.messages[1].kind = "message"; }},
      {"another number in a message",
       [](BatchOutput& r) { r.messages[0].text = "Final result: root approximation c1 = 3.1251"; }},
      {"another point in a message",
       [](BatchOutput& r) { r.messages[0].text = "Final result: root approximation c2 = 3.1250"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, or earlier changes would pile up and hide a check that no longer
    // throws.
    BatchOutput translated = English();
    c.change(translated);
    EXPECT_THROW(CheckSameNumbers(Indonesian(), translated, "run"), std::runtime_error);
  }
}

}  // namespace
}  // namespace veldar::book
