// The table of texts: every key has its text in every language, the placeholders are well
// formed and the same in every language, and a text with placeholders gives exactly the text
// the program showed when it was joined from pieces.
#include "engine/texts.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace veldar {
namespace {

// The names of a text's placeholders; a brace without its partner, or a name that is not a
// lower-case word, is a fault of the table.
std::set<std::string> Placeholders(std::string_view text, std::string& fault) {
  // A set keeps each name once and ignores order, so a language may repeat or reorder its
  // placeholders and still compare equal.
  std::set<std::string> names;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A } that closes a placeholder is never seen here, because the jump at the end of the loop
    // body lands on it and ++i steps past it. `fault` is written only when something is wrong, so
    // the caller must pass in an empty string; a later fault replaces an earlier one.
    if (text[i] == '}') fault = "a } without {";
    if (text[i] != '{') continue;
    // The first } ends the name, so nesting is caught by the character check below: "{a{b}" gives
    // the name "a{b", whose inner brace is not allowed.
    const std::size_t close = text.find('}', i);
    if (close == std::string_view::npos) {
      fault = "a { without }";
      break;
    }
    const std::string_view name = text.substr(i + 1, close - i - 1);
    // Digits pass as well as lower-case letters. A faulty name still goes into the set, and the
    // scan goes on after it.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") !=
                            std::string_view::npos)
      fault = "the placeholder {" + std::string(name) + "}";
    names.emplace(name);
    i = close;
  }
  return names;
}

TEST(Texts, EveryKeyHasATextWithWellFormedPlaceholdersInEveryLanguage) {
  // Key 0 is left out, since every key visited here must have a non-empty text.
  for (std::size_t k = 1; k < TextCount; ++k) {
    const auto key = static_cast<TextKey>(k);
    SCOPED_TRACE(::testing::Message() << "key " << k << ": " << TextIn(Language::Indonesian, key));
    std::string fault;
    // The Indonesian text sets the names that the loop below expects from each language.
    const std::set<std::string> names = Placeholders(TextIn(Language::Indonesian, key), fault);
    EXPECT_EQ(fault, "");
    for (std::size_t l = 0; l < LanguageCount; ++l) {
      const auto language = static_cast<Language>(l);
      EXPECT_FALSE(TextIn(language, key).empty()) << "language " << l;
      std::string other;
      EXPECT_EQ(Placeholders(TextIn(language, key), other), names) << "language " << l;
    }
  }
  EXPECT_TRUE(Say(TextKey::None).empty());
}

// The English table is English: none of these Indonesian words is left in it.
TEST(Texts, TheEnglishTextsHoldNoIndonesianWord) {
  const char* const words[] = {"lelaran", "Lelaran", "hampiran", "akar", "selesai", "dihentikan",
                               "tidak", "Metode", "metode", "Proses", "dengan", "selang", "Nilai",
                               "Berurutan", "Semua", "Bagidua", "GMutlak", "GRelatif", "tebakan"};
  for (std::size_t k = 1; k < TextCount; ++k) {
    const std::string_view text = TextIn(Language::English, static_cast<TextKey>(k));
    // The search is case-sensitive and also matches inside longer words, which is why some words
    // are listed in both spellings.
    for (const char* word : words)
      EXPECT_EQ(text.find(word), std::string_view::npos) << word << " in " << text;
  }
}

// `args` does not own its values: the array behind it lives as long as the FilledCase that was
// initialised with the braces, so a copy must not outlive `cases`.
struct FilledCase {
  TextKey key;
  std::initializer_list<TextArg> args;
  const char* text;
};

// The texts that were joined from pieces, filled as their call sites fill them.
TEST(Texts, PlaceholdersGiveTheTextsAsTheProgramShowsThem) {
  // The expected strings are Indonesian, so these cases hold only while Say answers in that
  // language. Values may be numbers or strings and go in unchanged: -1 keeps its sign in "x-1",
  // and "_1" gives "x_1=".
  const FilledCase cases[] = {
      {TextKey::BisectionNote, {{"r", 3}}, "Titik tengah selang [a3,b3]"},
      {TextKey::ChordCaption, {{"r", "12"}}, "Tarik garis antara titik (a12,f(a12)) dan(b12,f(b12))"},
      {TextKey::TangentComment, {{"r", 0}}, "Buat garis melalui titik (x0,f(x0)) dengan gradien = f`(x0)"},
      {TextKey::SecantLineComment, {{"p", -1}, {"r", 0}},
       "Buat garis melalui titik (x-1,f(x-1)) dan (x0,f(x0))"},
      {TextKey::FixedEndA, {{"power", 4}, {"r", 2}}, "Fa=1/4  f(a2)"},
      {TextKey::FixedEndB, {{"power", 2}, {"r", 7}}, "Fb=1/2  f(b7)"},
      {TextKey::DirectDivergentBox, {{"kind", "berosilasi"}},
       " Proses metode Lelaran Langsung kemungkinan divergen berosilasi. Proses dihentikan pada "
       "lelaran 4"},
      {TextKey::DirectConvergentBox, {{"kind", "monoton"}},
       " Proses metode Lelaran Langsung konvergen monoton"},
      {TextKey::KStateDivergent, {{"kind", "monoton"}}, "Divergen monoton"},
      {TextKey::FunctionAndGCaption, {{"f", "x^2-2x-3"}, {"g", "3/(x[r]-2)"}},
       "f(x) = x^2-2x-3 | g(x)=3/(x[r]-2)"},
      {TextKey::StatusX, {{"r", "_1"}}, "x_1="},
      {TextKey::StatusGX, {{"r", 4}}, "G(x4)"},
      {TextKey::ComparisonRelativeHeading, {{"method", "MRF"}}, "GRelatif MRF"},
      {TextKey::BatchUnknownOption, {{"option", "--bogus"}}, "Opsi tidak dikenal: --bogus"},
      {TextKey::BatchMissingValue, {{"option", "--n"}}, "Nilai untuk opsi --n tidak ada"},
  };
  for (const FilledCase& c : cases) EXPECT_EQ(Say(c.key, c.args), c.text);
  // Both numbers show four decimals and fill ten characters after the equals sign: four blanks
  // before 2.6875, three before -3.0000.
  EXPECT_EQ(FinalResultText("c2", 2.6875), "Hasil Akhir : hampiran akar c2 =    2.6875");
  EXPECT_EQ(DivergentResultText("x4", -3), "Hasil Akhir : proses divergen, x4 =   -3.0000 bukan hampiran akar");
}

// SayNumber needs no placeholder name: 7 lands in all four places of the chord caption, and a text
// without placeholders ignores the number.
TEST(Texts, ANumberFillsEachPlaceholder) {
  EXPECT_EQ(SayNumber(TextKey::ChordCaption, 7), "Tarik garis antara titik (a7,f(a7)) dan(b7,f(b7))");
  EXPECT_EQ(SayNumber(TextKey::StatusX, -1), "x-1=");
  EXPECT_EQ(SayNumber(TextKey::RunFinished, 3), "Proses lelaran selesai !");
}

TEST(Texts, ManyPlaceholdersAreFilledToo) {
  // Ten different names plus a second {a}: the values 1 to 10 run together as "12345678910", then
  // the repeated name gives 1 again after the bar.
  const TextKey key = AddText({"{a}{b}{c}{d}{e}{f}{g}{h}{i}{j}|{a}"});
  EXPECT_EQ(Say(key, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7},
                      {"h", 8}, {"i", 9}, {"j", "10"}}),
            "12345678910|1");
}

TEST(Texts, APlaceholderWithoutAValueStaysAsItIs) {
  EXPECT_EQ(Say(TextKey::BisectionNote, {}), "Titik tengah selang [a{r},b{r}]");
  // Filling is per name: {power} becomes 8 while {r} stays visible with its braces.
  EXPECT_EQ(Say(TextKey::FixedEndA, {{"power", 8}}), "Fa=1/8  f(a{r})");
  // A value whose name the text does not contain is ignored.
  EXPECT_EQ(Say(TextKey::RunFinished, {{"r", 1}}), "Proses lelaran selesai !");
}

TEST(Texts, AnAddedTextHasAKeyOfItsOwn) {
  // The count is read first and compared relatively, so texts added by other tests do not matter.
  const std::size_t before = KnownTextCount();
  const TextKey key = AddText({"Metode {name}"});
  EXPECT_EQ(KnownTextCount(), before + 1);
  // Keys are handed out in sequence, so the new key's number equals the count before the addition;
  // the number after it has no text yet and reads as empty.
  EXPECT_EQ(static_cast<std::size_t>(key), before);
  EXPECT_EQ(Say(key, {{"name", "Steffensen"}}), "Metode Steffensen");
  EXPECT_TRUE(TextIn(Language::Indonesian, static_cast<TextKey>(before + 1)).empty());
}

TEST(GuardedFaultMessage, EachFaultHasItsBox) {
  EXPECT_EQ(GuardedFaultMessage(FpFault::Underflow),
            " Error : Pembagian bilangan underflow. Proses dihentikan !");
  EXPECT_EQ(GuardedFaultMessage(FpFault::Overflow),
            " Error : Pembagian bilangan overflow. Proses dihentikan !");
  EXPECT_EQ(GuardedFaultMessage(FpFault::ZeroDivide),
            " Pembagian dengan bilangan nol. Proses dihentikan !");
  EXPECT_EQ(GuardedFaultMessage(FpFault::Invalid),
            " Operasi bilangan real tak sah. Proses dihentikan !");
  // No fault gives an empty message, not a general one.
  EXPECT_TRUE(GuardedFaultMessage(FpFault::None).empty());
}

}  // namespace
}  // namespace veldar
