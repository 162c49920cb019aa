// The language of the command line: `veldar --bahasa en|id`, read by the batch line and by the
// desktop program alike.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texts.h"

namespace veldar {

// The language a --bahasa code names: "id" Indonesian, "en" English (either case).
bool ReadLanguage(std::string_view code, Language& language);

// A leading "--bahasa CODE" (or "--bahasa=CODE") of the command's arguments: how many arguments
// it takes (0 when the first is no --bahasa), with `language` set; -1 when its code is missing or
// unknown, told in one "error: " line on `err`.
int LeadingLanguage(const std::vector<std::string>& args, Language& language, std::ostream& err);

// The language texts are looked up in, for as long as it lives; the one before afterwards.
class LanguageScope {
 public:
  explicit LanguageScope(Language language) : before_(CurrentLanguage()) { SetLanguage(language); }
  ~LanguageScope() { SetLanguage(before_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Language before_;
};

}  // namespace veldar
