// The notation of typed functions: what it reads and how, and what it refuses, where.
#include "catalogue/notation.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/language.h"

namespace veldar {
namespace {

struct Reads {
  const char* text;
  FormulaRole role;
  const char* printed;  // the tree, as PrintNotation writes it
};

void PrintTo(const Reads& r, std::ostream* os) { *os << r.text; }

// The role decides more than the heading of a message: x[r] reads as x under G and is refused
// under F.
constexpr FormulaRole F = FormulaRole::F;
constexpr FormulaRole G = FormulaRole::G;

// Several spellings end in one printed form: akar and Sqrt both give AKAR, tg gives tan, exp(x)
// gives e^x, and a decimal comma becomes a point. A function without parentheses takes the whole
// product after it, so "ln 3x^2" is ln(3x^2). Powers group to the right, and "(e)^x" stays apart
// from "e^x". Plus and minus get spaces at the top level but none inside parentheses.
const Reads kReads[] = {
    {"2x", F, "2x"},
    {"3x^2", F, "3x^2"},
    {"3*x*x", F, "3x*x"},
    {"x*x*3", F, "x*x*3"},
    {"2(e^(-x))", F, "2e^(-x)"},
    {"x*AKAR(2.1-0.5x)", F, "x*AKAR(2.1-0.5x)"},
    {"akar(x)+Sqrt(x)", F, "AKAR(x) + AKAR(x)"},
    {"exp(x)-e^x", F, "e^x - e^x"},
    {"e^-x", F, "e^(-x)"},
    {"e^e^e^e^x", F, "e^(e^(e^(e^x)))"},
    {"e*x", F, "e*x"},
    {"(e)^x", F, "(e)^x"},
    {"2^3^2", F, "2^(3^2)"},
    {"(2^3)^2", F, "(2^3)^2"},
    {"-x^2", F, "-x^2"},
    {"-3x", F, "-3x"},
    {"2*-x", F, "2(-x)"},
    {"x-(-x)", F, "x - (-x)"},
    {"ln(x)+log(x)", F, "ln(x) + log(x)"},
    {"tg(x)+tan(x)", F, "tan(x) + tan(x)"},
    {"sin x + cos x", F, "sin(x) + cos(x)"},
    {"ln 3x^2", F, "ln(3x^2)"},
    {"-ln x", F, "-ln(x)"},
    {"sinx", F, "sin(x)"},
    {"xsin(x)", F, "x*sin(x)"},
    {"abs(x)", F, "abs(x)"},
    {"pi*x + π", F, "pi*x + pi"},
    {"0,05x", F, "0.05x"},
    {"0.05x + ,5 + 5,", F, "0.05x + .5 + 5."},
    {" 2 x ^ 2 - 1 ", F, "2x^2 - 1"},
    {"x[r]^2", G, "x^2"},
    {"3/(x[ r ]-2)", G, "3/(x-2)"},
    {"(x-2)(x-3)", F, "(x-2)*(x-3)"},
    {"x/2/3", F, "x/2/3"},
    {"x/(2/3)", F, "x/(2/3)"},
    {"x-(2-3)", F, "x - (2-3)"},
};

class NotationReads : public testing::TestWithParam<Reads> {};

TEST_P(NotationReads, AsWritten) {
  const Reads& r = GetParam();
  FormulaTree tree;
  std::string error;
  // ASSERT stops here on a refusal, since there would be no tree worth printing; the reader's own
  // message then explains the failure.
  ASSERT_TRUE(ReadNotation(r.text, r.role, tree, error)) << error;
  const std::string printed = PrintNotation(tree);
  EXPECT_EQ(printed, r.printed);
  // The printed text reads back to the same tree.
  FormulaTree again;
  ASSERT_TRUE(ReadNotation(printed, r.role, again, error)) << error;
  // The trees are compared through their text, so printing must settle after one pass: "2(e^(-x))"
  // prints as "2e^(-x)", which must then print as itself.
  EXPECT_EQ(PrintNotation(again), printed);
}

// With no name function GoogleTest numbers these tests by row, so a row inserted in the middle
// renumbers those after it. PrintTo shows which text a number belongs to.
INSTANTIATE_TEST_SUITE_P(Notation, NotationReads, testing::ValuesIn(kReads));

struct Refusal {
  // Owns its characters, unlike Reads::text, because some rows build the text from temporary
  // strings that are gone before the tests run.
  std::string text;
  FormulaRole role;
  // The complete message, with heading and position, compared exactly.
  std::string message;
};

// Cut to 40 bytes because the longest text here has 20001.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.text.substr(0, 40); }

// Must stay above the table that uses it: objects with dynamic initialisation in one file are
// built in the order they are defined.
const std::string kF = "Rumus f(x) tidak dapat dibaca: ";

// Positions count characters from 1, not bytes: in "\xcf\x80+\xff" the pi takes two bytes, so the
// bad fourth byte is at position 3. Something missing at the end is placed one past it, so
// "sin(x+1" with its 7 characters reports 8. A malformed number is placed where it starts. Length
// is checked before nesting, as the row with 10000 parentheses shows, and a chain of minus signs
// counts as nesting just as parentheses do.
const Refusal kRefusals[] = {
    {"", F, kF + "rumus kosong"},
    {"   ", F, kF + "rumus kosong"},
    {"sin(x+1", F, kF + "')' kurang pada posisi 8"},
    {"(x-2", F, kF + "')' kurang pada posisi 5"},
    {"x)", F, kF + "')' berlebih pada posisi 2"},
    {"()", F, kF + "')' berlebih pada posisi 2"},
    {"x^^2", F, kF + "'^' tidak terduga pada posisi 3"},
    {"x+*2", F, kF + "'*' tidak terduga pada posisi 3"},
    {"x+", F, kF + "bilangan, x atau '(' kurang pada posisi 3"},
    {"sin", F, kF + "bilangan, x atau '(' kurang pada posisi 4"},
    {"2..3", F, kF + "bilangan '2..3' tidak sah pada posisi 1"},
    {"1,2,3", F, kF + "bilangan '1,2,3' tidak sah pada posisi 1"},
    {"x+.", F, kF + "'.' tidak terduga pada posisi 3"},
    {"2 3", F, kF + "tanda operasi kurang sebelum bilangan pada posisi 3"},
    {"x2", F, kF + "tanda operasi kurang sebelum bilangan pada posisi 2"},
    {"y+1", F, kF + "nama 'y' tidak dikenal pada posisi 1"},
    {"2sinh(x)", F, kF + "nama 'sinh' tidak dikenal pada posisi 2"},
    {"x#1", F, kF + "tanda '#' tidak dikenal pada posisi 2"},
    {"x\x01", F, kF + "tanda U+0001 tidak dikenal pada posisi 2"},
    {"x+\xd0\xb6", F, kF + "tanda U+0436 tidak dikenal pada posisi 3"},
    {"\xcf\x80+\xff", F, kF + "tanda 0xFF tidak dikenal pada posisi 3"},
    {"x[r]", F, kF + "tanda '[' tidak dikenal pada posisi 2 (x[r] hanya dalam g(x))"},
    {"x[s]", G, "Rumus g(x) tidak dapat dibaca: 'x[r]' tidak lengkap pada posisi 2"},
    {"x++", FormulaRole::DF, "Rumus f'(x) tidak dapat dibaca: bilangan, x atau '(' kurang pada posisi 4"},
    {std::string(400, '1') + "x", F, kF + "bilangan '111111111111111111111111...' terlalu besar pada posisi 1"},
    {std::string(1'001, 'x'), F, kF + "rumus lebih dari 1000 karakter"},
    {std::string(10'000, '(') + "x" + std::string(10'000, ')'), F, kF + "rumus lebih dari 1000 karakter"},
    {std::string(101, '(') + "x" + std::string(101, ')'), F, kF + "rumus terlalu bersarang pada posisi 101"},
    {std::string(101, '-') + "x", F, kF + "rumus terlalu bersarang pada posisi 101"},
};

class NotationRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(NotationRefuses, NamingWhatAndWhere) {
  const Refusal& r = GetParam();
  FormulaTree tree;
  std::string error;
  EXPECT_FALSE(ReadNotation(r.text, r.role, tree, error));
  EXPECT_EQ(error, r.message);
  // A refusal must leave no root, so that a caller can't go on with a half-read formula.
  EXPECT_EQ(tree.root, -1);
}

INSTANTIATE_TEST_SUITE_P(Notation, NotationRefuses, testing::ValuesIn(kRefusals));

// The same refusals in English.
class EnglishScope {
 public:
  // ReadNotation takes no language argument; its messages follow this shared setting.
  EnglishScope() { SetLanguage(Language::English); }
  // Runs however the test's scope is left, so later tests get the Indonesian messages they expect.
  // It sets Indonesian outright instead of the previous language, so these scopes must not be
  // nested.
  ~EnglishScope() { SetLanguage(Language::Indonesian); }
};

const std::string kEnglishF = "The formula f(x) cannot be read: ";

// Each text also stands in kRefusals with the same position, so a change to where a refusal points
// has to be made in both tables.
const Refusal kEnglishRefusals[] = {
    {"", F, kEnglishF + "the formula is empty"},
    {"sin(x+1", F, kEnglishF + "a ')' is missing at position 8"},
    {"x)", F, kEnglishF + "one ')' too many at position 2"},
    {"x^^2", F, kEnglishF + "unexpected '^' at position 3"},
    {"x+", F, kEnglishF + "a number, x or '(' is missing at position 3"},
    {"2..3", F, kEnglishF + "invalid number '2..3' at position 1"},
    {"x+.", F, kEnglishF + "unexpected '.' at position 3"},
    {"2 3", F, kEnglishF + "an operator is missing before the number at position 3"},
    {"2sinh(x)", F, kEnglishF + "unknown name 'sinh' at position 2"},
    {"x#1", F, kEnglishF + "unknown character '#' at position 2"},
    {"\xcf\x80+\xff", F, kEnglishF + "unknown character 0xFF at position 3"},
    {"x[r]", F, kEnglishF + "unknown character '[' at position 2 (x[r] only in g(x))"},
    {"x[s]", G, "The formula g(x) cannot be read: incomplete 'x[r]' at position 2"},
    {"x++", FormulaRole::DF, "The formula f'(x) cannot be read: a number, x or '(' is missing at position 4"},
    {std::string(400, '1') + "x", F, kEnglishF + "number '111111111111111111111111...' too large at position 1"},
    {std::string(1'001, 'x'), F, kEnglishF + "the formula is longer than 1000 characters"},
    {std::string(101, '-') + "x", F, kEnglishF + "the formula is nested too deeply at position 101"},
};

class NotationRefusesInEnglish : public testing::TestWithParam<Refusal> {};

TEST_P(NotationRefusesInEnglish, NamingWhatAndWhere) {
  const Refusal& r = GetParam();
  // Has to come before the read, because ReadNotation writes the finished text into error.
  const EnglishScope english;
  FormulaTree tree;
  std::string error;
  EXPECT_FALSE(ReadNotation(r.text, r.role, tree, error));
  EXPECT_EQ(error, r.message);
}

INSTANTIATE_TEST_SUITE_P(Notation, NotationRefusesInEnglish, testing::ValuesIn(kEnglishRefusals));

// Every refusal has its English message, with no Indonesian word left in it.
TEST(Notation, EveryRefusalSpeaksEnglishToo) {
  // Goes through the full Indonesian table, and so also covers the rows that kEnglishRefusals does
  // not spell out.
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.message);
    const EnglishScope english;
    FormulaTree tree;
    std::string error;
    EXPECT_FALSE(ReadNotation(r.text, r.role, tree, error));
    // With start position 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind("The formula ", 0), 0u) << error;
    // The search finds substrings and minds case. Messages quote parts of the refused text, so a
    // new row in kRefusals must not use one of these words as its unknown name.
    for (const char* word : {"Rumus", "tidak", "posisi", "kurang", "bilangan", "tanda", "nama",
                             "berlebih", "terduga", "karakter", "hanya"})
      EXPECT_EQ(error.find(word), std::string::npos) << error;
  }
}

TEST(Notation, DeepButAllowedNesting) {
  FormulaTree tree;
  std::string error;
  // The allowed side of the limit: 99 parentheses are read, while kRefusals has 101 refused.
  EXPECT_TRUE(ReadNotation(std::string(99, '(') + "x" + std::string(99, ')'), F, tree, error)) << error;
}

TEST(Notation, WholeExponents) {
  FormulaTree tree;
  std::string error;
  int n = 0;
  ASSERT_TRUE(ReadNotation("x^-(3)", F, tree, error));
  // The root is the power, and its b is the index of the exponent's node. A minus before a
  // parenthesised number still makes a whole exponent, here -3.
  EXPECT_TRUE(WholeExponent(tree, tree[tree.root].b, n));
  EXPECT_EQ(n, -3);
  // The tree still holds the previous formula, so this relies on ReadNotation starting it afresh.
  ASSERT_TRUE(ReadNotation("x^2.5", F, tree, error));
  EXPECT_FALSE(WholeExponent(tree, tree[tree.root].b, n));
  ASSERT_TRUE(ReadNotation("x^1025", F, tree, error));
  // 1025 is a whole number and is turned down all the same: the exponent's size is limited too.
  EXPECT_FALSE(WholeExponent(tree, tree[tree.root].b, n));
}

}  // namespace
}  // namespace veldar
