/*
 * Keeps the current language in one global variable and builds message texts from it, filling in
 * placeholders in a single pass.
 */
#include "catalogue/language.h"

namespace veldar {
namespace {

Language gLanguage = Language::Indonesian;

}  // namespace

void SetLanguage(Language language) {
  // Count and higher values leave the language unchanged.
  if (language < Language::Count) gLanguage = language;
}

Language CurrentLanguage() { return gLanguage; }

std::string CatalogueText(std::string_view indonesian, std::string_view english,
                          std::initializer_list<CatalogueValue> values) {
  const std::string_view text = gLanguage == Language::English ? english : indonesian;
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    // An unclosed '{' ends the search; the rest is copied as it stands.
    if (close == std::string_view::npos) break;
    out.append(text, at, open - at);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    // A name not found in values stays in the text with its braces.
    std::string_view value = text.substr(open, close - open + 1);
    for (const CatalogueValue& v : values)
      if (v.first == name) value = v.second;
    out += value;
    at = close + 1;
  }
  if (at < text.size()) out.append(text, at);
  return out;
}

}  // namespace veldar
