// Writes the manual page of `veldar` from its template: the line @SECTIONS@ becomes the sections
// that the batch line's table of options makes, in the language of the code (id or en);
// @VERSION@ and @DATE@ become the given texts.
//
//   veldar_manpage TEMPLATE OUTPUT VERSION DATE LANGUAGE
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "setup/commandline.h"
#include "setup/language.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  veldar::Language language = veldar::Language::Indonesian;
  if (argc != 6 || !veldar::ReadLanguage(argv[5], language)) {
    std::cerr << "usage: veldar_manpage TEMPLATE OUTPUT VERSION DATE id|en\n";
    return 2;
  }
  veldar::SetLanguage(language);
  std::ifstream in(argv[1]);
  std::stringstream page;
  page << in.rdbuf();
  std::string text = page.str();
  if (!in || text.find("@SECTIONS@\n") == std::string::npos) {
    std::cerr << "veldar_manpage: " << argv[1] << " is not the page's template\n";
    return 1;
  }
  ReplaceAll(text, "@SECTIONS@\n", veldar::ManualPageSections());
  ReplaceAll(text, "@VERSION@", argv[3]);
  ReplaceAll(text, "@DATE@", argv[4]);
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  return out.flush() ? 0 : 1;
}
