// The languages of the course material: Indonesian, the program's own, and English beside it.
// The generator's own words (headings, labels, captions) are written in both where they are
// used; what the batch line prints is quoted in the language it prints in, and glossed where
// that is not the page's language.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The windows' texts and their translations, as the program's translation file (Qt Linguist XML,
// i18n/veldar_en.ts: the Indonesian source text of each and its translation) holds them.
class WindowTexts {
 public:
  WindowTexts() = default;
  // Reads `file`; throws when it cannot.
  explicit WindowTexts(const std::filesystem::path& file);
  // Texts from the translation file's XML text.
  static WindowTexts FromXml(std::string_view xml);

  // The translation of the window text `source` as the window shows it, its accelerator marks
  // removed ("&&" shows as "&"); `source` is matched with or without them, its line breaks and
  // runs of blanks counting as one blank and those at its ends as none. Empty when no window has
  // the text; throws when windows translate it differently.
  std::optional<std::string> Translation(std::string_view source) const;

  // `text` as a window shows it: without its accelerator marks, blanks gathered as above.
  static std::string Shown(std::string_view text);

 private:
  std::map<std::string, std::vector<std::string>> texts_;  // by the source as shown
};

}  // namespace veldar::book
