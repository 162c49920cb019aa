/*
 * Picks a language choice off the front of the arguments. Neither function switches the current
 * language, so an error is still told in the one set before the call.
 */
#include "setup/language.h"

#include <ostream>

#include "setup/commandline.h"

namespace veldar {

bool ReadLanguage(std::string_view code, Language& language) {
  std::string lower(code);
  // Only ASCII letters are folded, whatever the locale: "EN" becomes "en".
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "id") language = Language::Indonesian;
  else if (lower == "en") language = Language::English;
  else return false;
  return true;
}

int LeadingLanguage(const std::vector<std::string>& args, Language& language, std::ostream& err) {
  if (args.empty()) return 0;
  const std::string_view first = args[0];
  std::string code;
  int taken = 1;
  if (first.substr(0, 9) == "--bahasa=") {
    // "--bahasa=" alone gives an empty code, which is told as unknown, not missing.
    code = std::string(first.substr(9));
  } else if (first == "--bahasa") {
    if (args.size() < 2) {
      err << "error: " << Say(TextKey::BatchMissingValue, {{"option", "--bahasa"}}) << '\n';
      return -1;
    }
    code = args[1];
    taken = 2;
  } else {
    return 0;
  }
  if (!ReadLanguage(code, language)) {
    err << "error: " << Say(TextKey::BatchUnknownLanguage, {{"code", EscapedArgument(code)}})
        << '\n';
    return -1;
  }
  return taken;
}

}  // namespace veldar
