// The language the program speaks, for the whole program: the engine's table of texts and the
// catalogue's own messages (a typed formula's) are looked up in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace veldar {

enum class Language : std::uint8_t { Indonesian, English, Count };
inline constexpr std::size_t LanguageCount = static_cast<std::size_t>(Language::Count);

// The language texts are looked up in; Indonesian until set.
void SetLanguage(Language language);
Language CurrentLanguage();

// One of the catalogue's own texts in the current language, each placeholder {name} replaced by
// its value.
using CatalogueValue = std::pair<std::string_view, std::string_view>;
std::string CatalogueText(std::string_view indonesian, std::string_view english,
                          std::initializer_list<CatalogueValue> values = {});

}  // namespace veldar
