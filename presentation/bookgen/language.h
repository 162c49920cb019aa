// The languages of the course material: Indonesian, the program's own, and English beside it.
// The generator's own words (headings, labels, captions) are written in both where they are
// used; what the batch line prints is quoted in the language it prints in, and glossed where
// that is not the page's language.
#pragma once

#include <string>
#include <string_view>

namespace veldar::book {

enum class BookLanguage { Indonesian, English };

// The language's code, as the batch line's --bahasa takes it: "id" or "en".
std::string_view LanguageCode(BookLanguage language);

// One of the generator's own texts: `id` in the Indonesian material, `en` in the English.
constexpr std::string_view Say(BookLanguage language, std::string_view id, std::string_view en) {
  return language == BookLanguage::English ? en : id;
}

// An English gloss of a message or a table caption that the batch line prints in Indonesian,
// with its names and numbers in place ("Hasil Akhir : hampiran akar c5 =    2.9996" glosses as
// "Final result: root approximation c5 = 2.9996"). Throws for a text it has no gloss for, so
// that an English page never shows an Indonesian program text unexplained.
std::string EnglishGloss(std::string_view text);

}  // namespace veldar::book
