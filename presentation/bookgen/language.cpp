/*
 * Turns Indonesian program texts into English by two separate routes. EnglishGloss looks a printed
 * text up in a fixed table of patterns: Match finds the first one that fits and cuts out the
 * changing parts, which are then set into the English pattern. WindowTexts instead reads Linguist
 * XML into a map keyed by the source text as Shown reduces it, and Translation reduces its
 * argument the same way before the lookup. Both throw rather than guess, on a text without a gloss
 * or a window text with conflicting translations.
 */
#include "presentation/bookgen/language.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace veldar::book {
namespace {

// A program text and its gloss; "{}" stands for a part that changes (a name, a number), taken
// over into the gloss in its order.
struct Gloss {
  // Both sides need the same number of "{}": with a surplus one in the English, EnglishGloss
  // throws std::out_of_range, while a surplus part from the Indonesian is dropped silently.
  std::string_view indonesian, english;
};

// Searched from the top, and the first fit wins, so a pattern with holes must stand below any
// narrower one that it would also fit. A pattern without holes fits only the identical text,
// blanks at the ends aside, which is why "Metode Regula Falsi" does not catch "Metode Regula Falsi
// yg Dimodifikasi".
constexpr Gloss kGlosses[] = {
    // The end of a run.
    {"Proses lelaran selesai !", "The iteration process is finished!"},
    {"Hasil Akhir : hampiran akar {} = {}", "Final result: root approximation {} = {}"},
    {"Hasil Akhir : proses divergen, {} ={} bukan hampiran akar",
     "Final result: divergent process, {} = {} is no root approximation"},
    {"Kasus khusus : f({}) sangat dekat ke akar. Lelaran Dihentikan !",
     "Special case: f({}) is very close to a root. Iteration stopped!"},
    {"Nilai f(cr) divergen. Kemungkinan menuju titik singular",
     "The value f(cr) diverges. Possibly heading for a singular point"},
    {"Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi",
     "The initial interval [a0,b0] contains no root, or the root is not detected"},
    {"Salah satu ujung selang sangat dekat ke akar fungsi !",
     "One end of the interval is very close to a root of the function!"},
    // Numeric faults.
    {"Pembagian dengan bilangan nol. Proses dihentikan !", "Division by zero. The process is stopped!"},
    {"Pembagian dengan bilangan nol. Lelaran dihentikan !", "Division by zero. The iteration is stopped!"},
    {"Operasi bilangan real tak sah. Proses dihentikan !",
     "Invalid operation on real numbers. The process is stopped!"},
    {"Operasi bilangan real invalid. Lelaran dihentikan !",
     "Invalid operation on real numbers. The iteration is stopped!"},
    {"Error : Pembagian bilangan overflow. Proses dihentikan !",
     "Error: overflow in a division. The process is stopped!"},
    {"Error : Pembagian bilangan overflow. Lelaran dihentikan !",
     "Error: overflow in a division. The iteration is stopped!"},
    {"Error : Pembagian bilangan underflow. Proses dihentikan !",
     "Error: underflow in a division. The process is stopped!"},
    {"Error : Pembagian bilangan underflow. Lelaran dihentikan!",
     "Error: underflow in a division. The iteration is stopped!"},
    // The verdict of a direct iteration.
    {"Proses metode Lelaran Langsung konvergen monoton",
     "The Fixed-Point Iteration process converges monotonically"},
    {"Proses metode Lelaran Langsung konvergen berosilasi",
     "The Fixed-Point Iteration process converges with oscillation"},
    {"Proses metode Lelaran Langsung kemungkinan divergen monoton. Proses dihentikan pada lelaran {}",
     "The Fixed-Point Iteration process probably diverges monotonically. The process is stopped "
     "at iteration {}"},
    {"Proses metode Lelaran Langsung kemungkinan divergen berosilasi. Proses dihentikan pada "
     "lelaran {}",
     "The Fixed-Point Iteration process probably diverges with oscillation. The process is "
     "stopped at iteration {}"},
    // Berurutan: the hand-overs and the tables' captions.
    {"Lelaran Metode Bagidua Selesai, dilanjutkan dengan Metode Regula Falsi.",
     "The Bisection method is finished, continuing with the Regula Falsi method."},
    {"Lelaran Metode Regula Falsi Selesai, dilanjutkan dengan Metode Regula Falsi yang Dimodifikasi.",
     "The Regula Falsi method is finished, continuing with the Modified Regula Falsi method."},
    {"Lelaran Metode Regula Falsi yang DImodifikasi Selesai, dilanjutkan dengan Metode Lelaran "
     "Langsung.",
     "The Modified Regula Falsi method is finished, continuing with Fixed-Point Iteration."},
    {"Lelaran Metode Lelaran Langsung Selesai, dilanjutkan dengan Metode Newton-Raphson.",
     "Fixed-Point Iteration is finished, continuing with the Newton-Raphson method."},
    {"Lelaran Metode Newton-Raphson Selesai, dilanjutkan dengan Metode Secant.",
     "The Newton-Raphson method is finished, continuing with the Secant method."},
    {"Metode Bagidua", "Bisection method"},
    {"Metode Regula Falsi", "Regula Falsi method"},
    {"Metode Regula Falsi yg Dimodifikasi", "Modified Regula Falsi method"},
    {"Metode Lelarang Langsung", "Fixed-Point Iteration method"},
    {"Metode Newton-Raphson", "Newton-Raphson method"},
    {"Metode Secant", "Secant method"},
    // The parameter dialog and the root-interval search.
    {"Nilai a0 dan b0 ditukar !", "The values a0 and b0 have been swapped!"},
    {"Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5",
     "Error bound (E1 or E2) too small/large! The value 1E-5 is used"},
    {"Nilai batas kesalahan (E1 atau E2) belum valid !", "The error bound (E1 or E2) is not valid yet!"},
    {"Fungsi f(x) tidak dikenal !", "Unknown function f(x)!"},
    {"Fungsi G(x) tidak dikenal !", "Unknown function G(x)!"},
    {"Metode Tidak dikenal !", "Unknown method!"},
    {"Nilai Tebakan belum valid !", "The guess is not valid yet!"},
    {"Batas tebakan (|2E3|) terlewati !", "The bound of the guesses (|2E3|) is exceeded!"},
    {"Selang [a,b] terlalu lebar, atau selang penelusuran terlalu kecil !",
     "The interval [a,b] is too wide, or the search step is too small!"},
    // Typed functions.
    {"f'(x) yang diketik berbeda dengan turunan f(x): di x = {} nilainya {}, turunan f(x) bernilai {}",
     "The typed f'(x) differs from the derivative of f(x): at x = {} its value is {}, the "
     "derivative of f(x) is {}"},
    {"kemungkinan divergen", "possibly divergent"},
    {"Rumus {} tidak dapat dibaca: ')' kurang pada posisi {}",
     "The formula {} cannot be read: ')' missing at position {}"},
    {"Rumus {} tidak dapat dibaca: ')' berlebih pada posisi {}",
     "The formula {} cannot be read: an extra ')' at position {}"},
    {"Rumus {} tidak dapat dibaca: nama '{}' tidak dikenal pada posisi {}",
     "The formula {} cannot be read: unknown name '{}' at position {}"},
    {"Rumus {} tidak dapat dibaca: '{}' tidak terduga pada posisi {}",
     "The formula {} cannot be read: unexpected '{}' at position {}"},
};

std::string Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  // A text of blanks alone has to leave here: substr would throw for a start of npos.
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The parts of `text` that the pattern's "{}" stand for, or false when it does not fit.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string>& parts) {
  // Drops what an earlier pattern left behind. After a failed match the list may hold some parts
  // and must not be used.
  parts.clear();
  std::vector<std::string_view> pieces;
  // Cuts the pattern at its holes, so n holes give n + 1 pieces, some possibly empty: "Hasil Akhir
  // : hampiran akar {} = {}" becomes "Hasil Akhir : hampiran akar ", " = " and "". There is at
  // least one piece, which makes pieces[0] below valid.
  for (std::size_t at = 0;;) {
    const std::size_t hole = pattern.find("{}", at);
    pieces.push_back(pattern.substr(at, hole == std::string_view::npos ? hole : hole - at));
    if (hole == std::string_view::npos) break;
    at = hole + 2;
  }
  if (text.substr(0, pieces[0].size()) != pieces[0]) return false;
  std::size_t at = pieces[0].size();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const bool last = i + 1 == pieces.size();
    std::size_t next;
    if (last) {
      // The last piece is tied to the end of the text, so the last hole takes all that remains.
      // The length test comes first because the piece may not reach back into text already
      // consumed.
      if (text.size() < at + pieces[i].size() ||
          text.substr(text.size() - pieces[i].size()) != pieces[i])
        return false;
      next = text.size() - pieces[i].size();
    } else {
      // An inner piece is taken at its earliest place, which keeps the hole before it short. In
      // "Hasil Akhir : hampiran akar c5 =    2.9996" the first piece covers 28 characters and " =
      // " is found at 30, so the first part is "c5"; the rest, once trimmed of its padding, is
      // "2.9996".
      next = text.find(pieces[i], at);
      if (next == std::string_view::npos) return false;
    }
    parts.push_back(Trim(text.substr(at, next - at)));
    at = next + pieces[i].size();
  }
  // With holes, the last piece has already been checked against the end; without any, only the
  // start was compared, so a longer text must be refused here.
  return pieces.size() > 1 || at == text.size();
}

// The text of an XML element's content with its entities and character references resolved.
std::string Unescape(std::string_view xml) {
  std::string out;
  for (std::size_t at = 0; at < xml.size();) {
    if (xml[at] != '&') {
      out += xml[at++];
      continue;
    }
    const std::size_t semicolon = xml.find(';', at);
    if (semicolon == std::string_view::npos)
      throw std::runtime_error("translation file: unfinished entity in " + std::string(xml));
    const std::string_view name = xml.substr(at + 1, semicolon - at - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      // The digits start after "#x" or "#": "&#233;" is read in base 10 and "&#xE9;" in base 16,
      // both giving 0xE9. With no digits std::stoul throws std::invalid_argument.
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const unsigned long code = std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
      // UTF-8, as the file is written.
      if (code < 0x80) {
        out += static_cast<char>(code);
      } else if (code < 0x800) {
        // Two bytes: the upper five bits, then the lower six. 0xE9 gives 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      }
    } else {
      throw std::runtime_error("translation file: unknown entity &" + std::string(name) + ";");
    }
    at = semicolon + 1;
  }
  return out;
}

// The content of the first element `tag` in `xml`, and whether its start tag has `attributes`
// as written there; nothing when there is none or it is empty (<tag/>).
std::optional<std::string_view> Element(std::string_view xml, std::string_view tag,
                                        std::string* attributes = nullptr) {
  // Has no closing '>', so that start tags with attributes are found too; the character after the
  // name then decides whether the name is complete.
  const std::string open = "<" + std::string(tag);
  for (std::size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at + 1)) {
    const std::size_t end = xml.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    const char after = xml[at + open.size()];
    if (after != '>' && after != ' ' && after != '/') continue;  // <sourcefoo>
    if (attributes) *attributes = std::string(xml.substr(at + open.size(), end - at - open.size()));
    // Yields an empty view, not nullopt, so a caller can tell an empty element from an absent one.
    if (xml[end - 1] == '/') return std::string_view();
    const std::size_t close = xml.find("</" + std::string(tag) + ">", end);
    if (close == std::string_view::npos)
      throw std::runtime_error("translation file: unclosed <" + std::string(tag) + ">");
    // A view into xml with its entities still escaped, so the buffer must outlive it. The first
    // closing tag ends the element; nesting within the same name is not followed.
    return xml.substr(end + 1, close - end - 1);
  }
  return std::nullopt;
}

}  // namespace

std::string_view LanguageCode(BookLanguage language) {
  return language == BookLanguage::English ? "en" : "id";
}

std::string EnglishGloss(std::string_view text) {
  const std::string plain = Trim(text);
  std::vector<std::string> parts;
  for (const Gloss& g : kGlosses) {
    if (!Match(g.indonesian, plain, parts)) continue;
    std::string out;
    std::size_t part = 0;
    // Copies the English pattern piece by piece and puts the next part into each hole: "c5" and
    // "2.9996" give "Final result: root approximation c5 = 2.9996".
    for (std::size_t at = 0;;) {
      const std::size_t hole = g.english.find("{}", at);
      out += g.english.substr(at, hole == std::string_view::npos ? hole : hole - at);
      if (hole == std::string_view::npos) return out;
      // Parts go in strictly by position, so an English sentence has to name them in the
      // Indonesian order.
      out += parts.at(part++);
      at = hole + 2;
    }
  }
  throw std::runtime_error("no English gloss of the program text \"" + std::string(text) + "\"");
}

WindowTexts::WindowTexts(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the translation file " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  *this = FromXml(text.str());
}

WindowTexts WindowTexts::FromXml(std::string_view xml) {
  WindowTexts texts;
  constexpr std::string_view kOpen = "<message", kClose = "</message>";
  for (std::size_t at = xml.find(kOpen); at != std::string_view::npos; at = xml.find(kOpen, at)) {
    const std::size_t close = xml.find(kClose, at);
    if (close == std::string_view::npos) throw std::runtime_error("translation file: unclosed <message>");
    // Confines both lookups to one message, so that a missing translation is not filled from the
    // message after it.
    const std::string_view message = xml.substr(at, close - at);
    at = close + kClose.size();
    const std::optional<std::string_view> source = Element(message, "source");
    std::string attributes;
    const std::optional<std::string_view> translation = Element(message, "translation", &attributes);
    // A text no window has any more, or one not translated yet, has no translation to quote.
    if (!source || !translation || translation->empty() ||
        attributes.find("type=") != std::string::npos)
      continue;
    // Entities are resolved before the accelerators: "&amp;Buka" becomes "&Buka" and then "Buka".
    // The other way round, Shown would eat the '&' of the entity and leave "amp;Buka". The list
    // created here gets its first text just below, so Translation may rely on front().
    std::vector<std::string>& known = texts.texts_[Shown(Unescape(*source))];
    const std::string shown = Shown(Unescape(*translation));
    // The same wording from several messages counts once. Different wordings are all kept, and
    // become an error only when Translation is asked for that text.
    if (std::find(known.begin(), known.end(), shown) == known.end()) known.push_back(shown);
  }
  return texts;
}

std::string WindowTexts::Shown(std::string_view text) {
  std::string out;
  // A blank seen but not yet written. It is written only before a following character, so runs
  // become one and trailing blanks vanish.
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      // With nothing written yet these are leading blanks, which are dropped: "  Buka   file "
      // becomes "Buka file".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    if (c == '&' && i + 1 < text.size()) {
      out += text[++i];  // the accelerator's letter, or the '&' of "&&"
      continue;
    }
    out += c;
  }
  return out;
}

std::optional<std::string> WindowTexts::Translation(std::string_view source) const {
  const auto it = texts_.find(Shown(source));
  if (it == texts_.end()) return std::nullopt;
  if (it->second.size() > 1) {
    std::string all;
    for (const std::string& t : it->second) all += " \"" + t + "\"";
    throw std::runtime_error("the windows translate \"" + std::string(source) + "\" differently:" + all);
  }
  return it->second.front();
}

}  // namespace veldar::book
