/*
 * Derives the batch line's option reader, its help and the sections of its manual page from the
 * constant tables below. ReadBatchOptions fills a map of values by option name; OptionValue then
 * answers from that map or from the row's default, and ReadInteger turns such a text into a
 * number. The wording is picked at each call from the current language, so the caller sets the
 * language first; LanguageCode finds the one asked for before the real reading starts.
 */
#include "setup/commandline.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "catalogue/functions.h"
#include "engine/run.h"
#include "engine/texts.h"

namespace veldar {
namespace {

constexpr unsigned kBoth = kTabelCommand | kSamplingCommand;

// Rows appear in the help and the manual page in this order. The default column is both printed
// there and returned by OptionValue, so the two cannot disagree. FindOption takes the first row
// that matches, so a name may stand once per command.
constexpr BatchOption kOptions[] = {
    {"metode", "TEKS", kTabelCommand, "Bagidua",
     "metode, teksnya seperti di kotak Metode (lihat Metode); huruf besar dan kecil sama", "TEXT",
     "the method, its text as in the Method box (see Methods), in either language; upper and "
     "lower case alike"},
    {"fungsi", "N|TEKS", kBoth, "1",
     "fungsi uji f(x): nomornya 1..21 atau teksnya persis (lihat Fungsi)", "N|TEXT",
     "the test function f(x): its number 1..21 or its exact text (see Functions)"},
    {"gx", "K", kTabelCommand, "1",
     "nomor varian g(x) untuk Lelaran Langsung, Berurutan dan Semua", "K",
     "the number of the g(x) variant for Fixed-Point Iteration, Sequential and Side by Side"},
    {"a0", "V", kBoth, "0.5", "ujung kiri selang awal [a0, b0]", "V",
     "left end of the initial interval [a0, b0]"},
    {"b0", "V", kBoth, "4", "ujung kanan selang awal [a0, b0]", "V",
     "right end of the initial interval [a0, b0]"},
    {"x0", "V", kTabelCommand, "3", "tebakan awal x0", "V", "the initial guess x0"},
    {"x_1", "V", kTabelCommand, "2.5", "tebakan awal x_1 (Secant, Berurutan, Semua)", "V",
     "the initial guess x_1 (Secant, Sequential, Side by Side)"},
    {"n", "N", kTabelCommand, "6", "jumlah lelaran tetap, 1..25", "N",
     "a fixed number of iterations, 1..25"},
    {"e1", "V", kTabelCommand, nullptr,
     "batas kesalahan mutlak E1: run berhenti pada batas kesalahan, --n tidak dipakai; tidak "
     "untuk Berurutan dan Semua",
     "V",
     "the absolute error bound E1: the run stops at the error bound and --n is not used; not "
     "for Sequential and Side by Side"},
    {"e2", "V", kTabelCommand, nullptr,
     "batas kesalahan relatif E2, seperti --e1; dengan --e1 dan --e2 kedua batas dipakai", "V",
     "the relative error bound E2, like --e1; with both --e1 and --e2 both bounds are used"},
    {"selang", "V", kSamplingCommand, "0.01", "langkah penelusuran, 0.0001 <= V < 1", "V",
     "the search step, 0.0001 <= V < 1"},
    {"fx", "RUMUS", kBoth, nullptr,
     "f(x) ketikan sendiri, sebagai ganti --fungsi (mis. \"x^3-2x-5\")", "FORMULA",
     "an f(x) of your own, typed in place of --fungsi (e.g. \"x^3-2x-5\")"},
    {"dfx", "RUMUS", kTabelCommand, nullptr,
     "f'(x) ketikan sendiri; tanpa opsi ini diturunkan dari --fx", "FORMULA",
     "an f'(x) of your own; without this option it is derived from --fx"},
    {"g", "RUMUS", kTabelCommand, nullptr,
     "g(x) ketikan sendiri, sebagai ganti --gx (mis. \"AKAR(2x[r]+3)\")", "FORMULA",
     "a g(x) of your own, typed in place of --gx (e.g. \"AKAR(2x[r]+3)\")"},
    {"alasan", nullptr, kTabelCommand, nullptr,
     "satu baris \"stop: ...\" lagi di stderr: aturan yang menghentikan run", nullptr,
     "one more line \"stop: ...\" on stderr: the rule that stopped the run"},
    {"bahasa", "KODE", kBoth, "id",
     "bahasa teks keluaran, pesan dan bantuan: id (Indonesia) atau en (Inggris); angkanya sama",
     "CODE",
     "the language of the output's texts, messages and help: id (Indonesian) or en (English); "
     "the numbers are the same"},
};

constexpr BatchUsage kUsages[] = {
    {"", "program visualisasi, dengan jendela", "", "the visualisation program, with its windows"},
    {"--tabel [OPSI]", "satu run tanpa jendela; mencetak tabelnya", "--tabel [OPTION]",
     "one run without windows; prints its table"},
    {"--sampling [OPSI]", "daftar tanda f(x) untuk memilih selang akar", "--sampling [OPTION]",
     "the list of the signs of f(x), to choose a root's interval"},
    {"--bahasa KODE ...", "bentuk di atas dalam bahasa KODE (id, en)", "--bahasa CODE ...",
     "any form above in the language CODE (id, en)"},
    {"--help, -h", "bantuan ini (juga: veldar --tabel --help)", "--help, -h",
     "this help (also: veldar --tabel --help)"},
    {"--version", "versi program", "--version", "the program's version"},
};

// What each method of the method box uses; the two-letter codes label the function list.
struct MethodHelp {
  // Its number is the bit tested in MethodMask.
  TMetode method;
  // Two characters, as wide as the "--" that replaces it in MethodCodes, so that the columns of
  // the function list line up.
  const char* code;
  const char* uses;
  const char* usesEn;
};
// The order here is the order of the code columns in the function list.
constexpr MethodHelp kMethods[] = {
    {mtBagidua, "Bg", "a0, b0", "a0, b0"},
    {mtRegulaFalsi, "RF", "a0, b0", "a0, b0"},
    {mtModRegulaFalsi, "MR", "a0, b0", "a0, b0"},
    {mtLelaranLangsung, "LL", "x0, --gx", "x0, --gx"},
    {mtNewtonRaphson, "NR", "x0", "x0"},
    {mtSecant, "Sc", "x_1, x0", "x_1, x0"},
    {mtBerurutan, "Bu", "keenam metode satu demi satu, tabelnya berurutan; a0, b0, x_1, x0, --gx",
     "the six methods one after another, their tables in turn; a0, b0, x_1, x0, --gx"},
    {mtSemua, "Sm", "keenam metode berdampingan, tabel kesalahannya; a0, b0, x_1, x0, --gx",
     "the six methods side by side, their table of errors; a0, b0, x_1, x0, --gx"},
};

// The help's and the manual page's own sentences, in each language.
struct HelpWords {
  const char* usage;
  const char* optionsIntro;
  // Ends in a blank, because the command's name follows directly, in the help as well as in the
  // manual page.
  const char* optionsOf;
  const char* methods;
  const char* functions;
  // Spaced by hand to fit the rows of HelpText: 4 columns of number, a blank, eight codes with
  // seven blanks between them (23), two blanks, which puts g after 30 columns. Another method
  // means spacing it anew.
  const char* functionsHeading;
  const char* exitStatus;
  // This and the default's lead-in continue the option's meaning in the same sentence, hence the
  // semicolon at their start.
  const char* withoutValue;
  const char* byDefault;
  const char* none;
  // The page texts are written to the manual page as they are, not through Roff, so their hyphens
  // and requests are already in roff form.
  const char* pageOptions;
  const char* pageOptionsIntro;
  const char* pageMethods;
  const char* pageMethodsIntro;
  const char* pageFunctions;
  const char* pageFunctionsIntro;
  const char* pageAllowed;
  const char* pageVariants;
};
// Filled by position, and every field has the same type: a lost comma joins two neighbouring texts
// and shifts the rest without an error. Both languages must keep the order of HelpWords.
constexpr HelpWords kIndonesianWords = {
    "Pemakaian:\n",
    "\nOpsi ditulis --nama NILAI atau --nama=NILAI. V adalah bilangan seperti di kotak\n"
    "isian dialog (titik desimal, boleh eksponen: 1.5, -2, 1e-3); N dan K bilangan\n"
    "bulat.\n",
    "Opsi ",
    "\nMetode (--metode) dan nilai awal yang dipakainya:\n",
    "\nFungsi (--fungsi): metode yang boleh dipakai, g: banyak varian g(x) (--gx):\n",
    "  No Metode                   g  f(x)\n",
    "\nStatus keluar: 0 run selesai oleh kondisi berhentinya; 1 run dihentikan oleh\n"
    "kesalahan numerik, divergensi atau selang awal yang ditolak; 2 opsi ditolak.\n",
    "; tanpa nilai",
    "; bawaan: ",
    "tidak ada",
    ".SH OPSI\n",
    "Setiap opsi ditulis\n.BI \\-\\-nama \" NILAI\"\natau\n.BR \\-\\-nama=NILAI .\n"
    "V adalah bilangan seperti di kotak isian dialog (titik desimal, boleh eksponen);\n"
    "N dan K bilangan bulat.\n",
    ".SH METODE\n",
    "Teks metode untuk\n.BR \\-\\-metode ,\nkodenya di daftar fungsi dan nilai awal yang "
    "dipakainya:\n",
    ".SH FUNGSI\n",
    "Nomor dan teks fungsi untuk\n.BR \\-\\-fungsi ,\nkode metode yang boleh dipakai dan "
    "banyak varian g(x) untuk\n.BR \\-\\-gx :\n",
    "metode: ",
    "; varian g(x): ",
};
constexpr HelpWords kEnglishWords = {
    "Usage:\n",
    "\nAn option is written --name VALUE or --name=VALUE. V is a number as in the\n"
    "dialog's fields (a decimal point, an exponent allowed: 1.5, -2, 1e-3); N and K\n"
    "are whole numbers.\n",
    "Options of ",
    "\nMethods (--metode) and the initial values each uses:\n",
    "\nFunctions (--fungsi): the methods allowed; g: the g(x) variants (--gx):\n",
    "  No Methods                  g  f(x)\n",
    "\nExit status: 0 the run ended by its stopping condition; 1 the run was stopped\n"
    "by a numerical error, divergence or a rejected initial interval; 2 options\n"
    "refused.\n",
    "; takes no value",
    "; default: ",
    "none",
    ".SH OPTIONS\n",
    "Each option is written\n.BI \\-\\-name \" VALUE\"\nor\n.BR \\-\\-name=VALUE .\n"
    "V is a number as in the dialog's fields (a decimal point, an exponent allowed);\n"
    "N and K are whole numbers.\n",
    ".SH METHODS\n",
    "The method's text for\n.BR \\-\\-metode ,\nits code in the list of functions and the "
    "initial values it uses:\n",
    ".SH FUNCTIONS\n",
    "The function's number and text for\n.BR \\-\\-fungsi ,\nthe codes of the methods allowed "
    "and the number of g(x) variants for\n.BR \\-\\-gx :\n",
    "methods: ",
    "; g(x) variants: ",
};

// Asked anew at every call; nothing is cached, so a change of language shows in the next text.
bool InEnglish() { return CurrentLanguage() == Language::English; }
const HelpWords& Words() { return InEnglish() ? kEnglishWords : kIndonesianWords; }
// The English text where there is one, else the Indonesian one.
const char* InLanguage(const char* indonesian, const char* english) {
  return InEnglish() && english ? english : indonesian;
}
// Null for a flag, so callers test `value` before they build a string from it.
const char* ValueName(const BatchOption& o) { return InLanguage(o.value, o.valueEn); }
const char* MeaningText(const BatchOption& o) { return InLanguage(o.meaning, o.meaningEn); }
const char* Uses(const MethodHelp& m) { return InLanguage(m.uses, m.usesEn); }

constexpr const char* kCommandNames[] = {"--tabel", "--sampling"};
// Runs parallel to kCommandNames: the same index means the same command.
constexpr unsigned kCommandBits[] = {kTabelCommand, kSamplingCommand};

// Compared with byte counts, which equal columns as long as the text is ASCII.
constexpr std::size_t kWidth = 79;

// A row of the other command counts as not found, so --selang after --tabel is refused like a
// misspelt name.
const BatchOption* FindOption(std::string_view name, BatchCommand command) {
  for (const BatchOption& o : kOptions)
    if (name == o.name && (o.commands & command)) return &o;
  return nullptr;
}

std::string Synopsis(const BatchOption& o) {
  return std::string("--") + o.name + (o.value ? std::string(" ") + ValueName(o) : std::string());
}

std::string Meaning(const BatchOption& o) {
  const HelpWords& w = Words();
  // A flag leaves here, before any default is looked at.
  if (!o.value) return std::string(MeaningText(o)) + w.withoutValue;
  // The default method by its name in the language of the help.
  const char* byDefault = o.byDefault && std::string_view(o.name) == "metode"
                              ? MethodText(mtBagidua)
                              : o.byDefault;
  return std::string(MeaningText(o)) + w.byDefault + (byDefault ? byDefault : w.none);
}

// `text` wrapped at kWidth: the first line after `head` padded to `indent` columns (or on a line
// of its own when the head leaves no blank), the following lines indented by `indent`.
void Wrapped(std::ostream& out, const std::string& head, std::size_t indent,
             std::string_view text) {
  std::string line = head;
  // At least two blanks must separate head and text. With indent 28, "  veldar --sampling [OPSI]"
  // has 26 characters and just fits; "  veldar --sampling [OPTION]" has 28 and gets a line of its
  // own.
  if (line.size() + 2 > indent) {
    out << line << '\n';
    line.clear();
  }
  line.resize(indent, ' ');
  // True while the current line holds no word yet: no blank goes before the next one, and a word
  // too long for the width is still placed, uncut, instead of breaking lines forever.
  bool first = true;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (!first && line.size() + 1 + word.size() > kWidth) {
      out << line << '\n';
      line.assign(indent, ' ');
      first = true;
    }
    if (!first) line += ' ';
    line += word;
    first = false;
    // Steps over the blank; after the last word this is past the end and closes the loop.
    at = end + 1;
  }
  out << line << '\n';
}

// The function's allowed methods, by code, "--" where a method is not allowed.
std::string MethodCodes(std::uint8_t fn) {
  std::string codes;
  for (const MethodHelp& m : kMethods) {
    if (!codes.empty()) codes += ' ';
    // The mask test binds tighter than the conditional: a method whose number is 2 is allowed when
    // bit 2 (value 4) is set.
    codes += MethodMask(fn) & (1u << m.method) ? m.code : "--";
  }
  return codes;
}

std::string GCount(std::uint8_t fn) {
  return GChoiceCount(fn) ? std::to_string(GChoiceCount(fn)) : std::string("-");
}

// Text for roff: hyphens as minus signs, backslashes escaped, no request at a line's start.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A plain hyphen may be typeset as a typographic one, which could not be copied into a
    // command; "--gx" becomes "\-\-gx".
    if (c == '-')
      out += "\\-";
    else if (c == '\\')
      out += "\\e";
    else
      out += c;
  }
  // A line starting with a full stop or an apostrophe would be taken for a request; the zero-width
  // \& in front makes it text.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::span<const BatchOption> BatchOptions() { return kOptions; }
std::span<const BatchUsage> BatchUsages() { return kUsages; }

ParsedOptions ReadBatchOptions(const std::vector<std::string>& args, BatchCommand command,
                               bool help, OptionValues& values, std::ostream& err) {
  // Values already stored stay in `values` when a later argument is refused or asks for the help.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Tested only where a name is expected: in `--fx -h` the "-h" has already been consumed as the
    // formula.
    if (help && (arg == "--help" || arg == "-h")) return ParsedOptions::Help;
    // The first equals sign separates, so later ones belong to the value. Without one, the name is
    // the whole argument.
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    // More than two characters are required, so a bare "--" or "--=3" is an unknown option.
    const BatchOption* option = name.size() > 2 && name.substr(0, 2) == "--"
                                    ? FindOption(name.substr(2), command)
                                    : nullptr;
    if (!option) {
      err << "error: " << Say(TextKey::BatchUnknownOption, {{"option", EscapedArgument(arg)}})
          << '\n';
      return ParsedOptions::Refused;
    }
    const std::string dashed = std::string("--") + option->name;
    std::string value;
    if (!option->value) {
      // Even `--alasan=` with nothing after the sign is refused.
      if (equals != std::string_view::npos) {
        err << "error: " << Say(TextKey::BatchFlagWithValue, {{"option", dashed}}) << '\n';
        return ParsedOptions::Refused;
      }
    } else if (equals != std::string_view::npos) {
      // May be empty: `--fx=` gives an empty value and is not a missing one.
      value = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, which lets `--a0 -2` work; likewise
      // `--a0 --b0` makes "--b0" the value of a0.
      value = args[++i];
    } else {
      err << "error: " << Say(TextKey::BatchMissingValue, {{"option", dashed}}) << '\n';
      return ParsedOptions::Refused;
    }
    // A repeated option overwrites the earlier value. A flag stores an empty string, so its
    // presence shows in the key.
    values[option->name] = std::move(value);
  }
  return ParsedOptions::Read;
}

// An option given with an empty value returns that empty value, not the default. A flag yields ""
// whether given or not, so callers must look for it in the map.
std::string OptionValue(const OptionValues& values, std::string_view name) {
  if (const auto it = values.find(name); it != values.end()) return it->second;
  for (const BatchOption& o : kOptions)
    if (name == o.name) return o.byDefault ? o.byDefault : "";
  return {};
}

// `value` is written only on success.
bool ReadInteger(std::string_view text, int lo, int hi, int& value) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  // Refuses the empty text and a lone sign.
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Stopping at 2147483648 keeps the product within long long for any number of digits, and is
    // still above every possible `hi`: 99999999999 ends there and is refused.
    v = std::min(v * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);  // saturates
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  value = static_cast<int>(v);
  return true;
}

std::string EscapedArgument(std::string_view text) {
  std::string out;
  char hex[8];
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since with a signed char the bytes of UTF-8 text would be negative and pass for
    // control characters below 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    // Zero at the end of the text, so a final 0xC2 byte is copied as it is.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else if (c < 0x20 || c == 0x7f) {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {  // U+0080 ... U+009F in UTF-8
      std::snprintf(hex, sizeof hex, "\\u%04X", next);
      out += hex;
      // The second byte is already part of the escape.
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string HelpText() {
  const HelpWords& w = Words();
  std::ostringstream out;
  out << w.usage;
  for (const BatchUsage& u : kUsages)
    Wrapped(out, std::string("  veldar ") + InLanguage(u.form, u.formEn), 28,
            InLanguage(u.meaning, u.meaningEn));
  out << w.optionsIntro;
  // An option that both commands take is listed under each.
  for (std::size_t c = 0; c < std::size(kCommandNames); ++c) {
    out << '\n' << w.optionsOf << kCommandNames[c] << ":\n";
    for (const BatchOption& o : kOptions)
      if (o.commands & kCommandBits[c]) Wrapped(out, "  " + Synopsis(o), 20, Meaning(o));
  }
  out << w.methods;
  for (const MethodHelp& m : kMethods)
    Wrapped(out, std::string("  ") + m.code + " " + MethodText(m.method), 30, Uses(m));
  out << w.functions;
  out << w.functionsHeading;
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) {
    char number[8];
    // The variadic call promotes `fn` to int, so it prints as a number, not as a character.
    std::snprintf(number, sizeof number, "%4d", fn);
    // Not wrapped: the function's text stays in one piece, as --fungsi expects it.
    out << number << ' ' << MethodCodes(fn) << "  " << GCount(fn) << "  " << FunctionText(fn)
        << '\n';
  }
  out << w.exitStatus;
  return out.str();
}

// Gives sections only, starting at the options' heading; the page's title line is not among them.
std::string ManualPageSections() {
  const HelpWords& w = Words();
  std::ostringstream out;
  out << w.pageOptions << w.pageOptionsIntro;
  for (std::size_t c = 0; c < std::size(kCommandNames); ++c) {
    out << ".SS \"" << w.optionsOf << Roff(kCommandNames[c]) << "\"\n";
    for (const BatchOption& o : kOptions) {
      if (!(o.commands & kCommandBits[c])) continue;
      // After .TP the next line is the tag and what follows is its indented text, so the order of
      // these writes matters.
      out << ".TP\n";
      if (o.value)
        out << ".BI \\-\\-" << Roff(o.name) << " \" " << Roff(ValueName(o)) << "\"\n";
      else
        out << ".B \\-\\-" << Roff(o.name) << "\n";
      // The meanings carry no full stop of their own; it is added here.
      out << Roff(Meaning(o)) << ".\n";
    }
  }
  out << w.pageMethods << w.pageMethodsIntro;
  for (const MethodHelp& m : kMethods)
    out << ".TP\n.BR \"" << Roff(MethodText(m.method)) << "\" \" (" << m.code << ")\"\n"
        << Roff(Uses(m)) << ".\n";
  out << w.pageFunctions << w.pageFunctionsIntro;
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) {
    // Lists just the allowed codes, without the "--" placeholders that the help needs for its
    // columns.
    std::string allowed;
    for (const MethodHelp& m : kMethods)
      if (MethodMask(fn) & (1u << m.method))
        allowed += std::string(allowed.empty() ? "" : " ") + m.code;
    // The int conversion is needed because a stream writes an 8-bit integer as a character. The
    // .br keeps the methods on a line apart from the function's text.
    out << ".TP\n.B " << int{fn} << "\n" << Roff(FunctionText(fn)) << "\n.br\n" << w.pageAllowed
        << allowed;
    if (GChoiceCount(fn)) out << w.pageVariants << int{GChoiceCount(fn)};
    out << "\n";
  }
  return out.str();
}

// Must step through the arguments as ReadBatchOptions does, or the two would disagree on what is a
// value: in `--fx --bahasa en` the formula is "--bahasa" and no language is asked for. The code
// comes back as typed, unchecked.
std::string LanguageCode(const std::vector<std::string>& args, BatchCommand command) {
  std::string code;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const BatchOption* option = name.size() > 2 && name.substr(0, 2) == "--"
                                    ? FindOption(name.substr(2), command)
                                    : nullptr;
    // Unknown arguments and flags are passed over one at a time, so `--nope --bahasa en` still
    // gives "en". The same goes for --help, which does not end the search here.
    if (!option || !option->value) continue;
    std::string value;
    if (equals != std::string_view::npos)
      value = std::string(arg.substr(equals + 1));
    else if (i + 1 < args.size())
      value = args[++i];
    else
      continue;
    // The last one wins; a final --bahasa without a value leaves an earlier code in place.
    if (name == "--bahasa") code = std::move(value);
  }
  return code;
}

}  // namespace veldar
