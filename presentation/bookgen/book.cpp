/*
 * Turns a folder of HTML templates into a finished book: marker comments in the pages are replaced
 * by what the program itself yields, such as tables, pictures and messages, and a disagreement
 * with what a page claims stops the build with an exception. Write leads through the steps:
 * templates are read and ordered, exercises paired with answers, the named runs carried out, and
 * then Expand hands the markers to Replace, which looks runs up by id. A translation reads the
 * pages, runs, exercises and pictures of its source book, so the source has to be written first.
 */
#include "presentation/bookgen/book.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "catalogue/formula.h"
#include "catalogue/functions.h"
#include "engine/texts.h"
#include "engine/methods.h"
#include "engine/texts.h"
#include "presentation/bookgen/analysis.h"
#include "presentation/bookgen/catalogue_pages.h"
#include "presentation/bookgen/formulas.h"
#include "presentation/bookgen/html.h"

namespace veldar::book {
namespace {

namespace fs = std::filesystem;

// A marker reads <!--veldar:NAME ARGS-->, and the name ends at the first blank. HTML comments that
// do not open this way stay in the page as they are.
constexpr std::string_view kOpen = "<!--veldar:";
constexpr std::string_view kClose = "-->";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Binary mode keeps the line ends as they are in the text on every platform. The folder has to
// exist already, since ofstream creates none.
void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t\n") - first + 1));
}

// Marker arguments are split at blanks, so a table heading that contains blanks can only be named
// with them taken out; Value compares headings in this form.
std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// "ID/K" as the id and the index K - 1 (0 when no K is given).
std::pair<std::string, std::size_t> RunRef(const std::string& ref) {
  // "b1/2" gives {"b1", 1} and "b1" gives {"b1", 0}. "b1/0" wraps round to the largest index,
  // which the range tests of the callers turn down.
  const std::size_t slash = ref.find('/');
  if (slash == std::string::npos) return {ref, 0};
  return {ref.substr(0, slash), std::stoul(ref.substr(slash + 1)) - 1};
}

std::vector<std::string> Words(const std::string& args) {
  std::istringstream in(args);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

struct Marker {
  // Offsets into the text that was scanned; they mean nothing in another string, nor after that
  // text has changed.
  std::size_t begin, end;  // the whole comment
  std::string name, args;
};

// The markers come back in the order of the text and do not overlap, which Expand relies on when
// it copies the stretches between them.
std::vector<Marker> Markers(const std::string& text) {
  std::vector<Marker> markers;
  for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
    const std::size_t close = text.find(kClose, at);
    if (close == std::string::npos) throw std::runtime_error("unclosed marker");
    const std::string body = Trim(std::string_view(text).substr(at + kOpen.size(),
                                                                close - at - kOpen.size()));
    const std::size_t blank = body.find_first_of(" \t\n");
    markers.push_back({at, close + kClose.size(), body.substr(0, blank),
                       blank == std::string::npos ? std::string() : Trim(body.substr(blank))});
    // The search goes on from the closing sign, so an opening sign inside a marker is part of its
    // arguments and starts no marker of its own.
    at = close;
  }
  return markers;
}


// The Indonesian text of the engine's table that `quoted` is, its placeholders standing for
// anything (a name, a number, "..."); empty when it is none. Only sentences count, texts of
// three words or more: not those that are all placeholders and symbols ("{method}: {reason}",
// "a{r}="), nor a label that a window may have as well ("Kondisi berhenti").
std::string_view EngineTextQuoted(const std::string& quoted) {
  // A quotation in a template may be wrapped over several lines; each line break, with the blanks
  // around it, counts as one space, as the engine's text has it.
  const std::string text = std::regex_replace(quoted, std::regex("\\s*\n\\s*"), " ");
  for (std::size_t k = 1; k < TextCount; ++k) {
    const std::string_view t = TextIn(Language::Indonesian, static_cast<TextKey>(k));
    std::vector<std::string_view> pieces;
    std::size_t letters = 0;
    // Cuts the text at its placeholders: "x {a} y {b}" becomes "x ", " y " and "". One placeholder
    // more makes one piece more, and a piece is empty where the text starts or ends with a
    // placeholder.
    for (std::size_t at = 0;;) {
      const std::size_t open = t.find('{', at);
      const std::string_view piece = t.substr(at, open == std::string_view::npos ? open : open - at);
      letters += std::count_if(piece.begin(), piece.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
      pieces.push_back(piece);
      if (open == std::string_view::npos) break;
      at = t.find('}', open) + 1;
    }
    // Letters are counted outside the placeholders only, while two spaces anywhere in the text
    // make the three words.
    if (letters < 6 || std::count(t.begin(), t.end(), ' ') < 2) continue;
    if (pieces.size() == 1) {
      if (text == t) return t;
      continue;
    }
    // The first piece has to open the quotation and the last one to close it. The length test
    // keeps the two from sharing characters: pieces "ab" and "bc" do not match "abc".
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back()) ||
        text.size() < pieces.front().size() + pieces.back().size())
      continue;
    // The middle pieces must follow in order. Taking each at its earliest place leaves the most
    // room for the rest, so no other choice has to be tried.
    std::size_t at = pieces.front().size();
    bool found = true;
    for (std::size_t i = 1; found && i + 1 < pieces.size(); ++i) {
      const std::size_t next = text.find(pieces[i], at);
      found = next != std::string::npos;
      at = found ? next + pieces[i].size() : at;
    }
    // The middle pieces must also end before the closing piece begins.
    if (found && at <= text.size() - pieces.back().size()) return t;
  }
  return {};
}
}  // namespace

Book::Book(fs::path templates, std::string version, PictureMaker& pictures)
    : templates_(std::move(templates)), version_(std::move(version)), pictures_(pictures) {}

Book::Book(fs::path templates, const Book& source, PictureMaker& pictures, BookLanguage language,
           BookLanguage program, WindowTexts windows)
    : source_(&source),
      language_(language),
      program_(program),
      windows_(std::move(windows)),
      templates_(std::move(templates)),
      version_(source.version_),
      pictures_(pictures) {}

// Names a page in error messages, with the language's code before it for a translation, so that
// two pages with the same file name can be told apart.
std::string Book::Name(const Page& page) const {
  if (language_ == BookLanguage::Indonesian) return page.file;
  return std::string(LanguageCode(language_)) + "/" + page.file;
}

void Book::ReadTemplates() {
  // A translation has no style sheet of its own to read; it takes the text that the source book
  // has already loaded.
  style_ = source_ ? source_->style_ : ReadFile(templates_ / "gaya.css");
  std::map<std::string, Page> byName;
  // The folder is read without its subfolders, in no fixed order; the map sorts the pages by file
  // name, and the reading order is made further down.
  for (const fs::directory_entry& e : fs::directory_iterator(templates_)) {
    if (e.path().extension() != ".html") continue;
    Page page{e.path().filename().string(), "", ReadFile(e.path())};
    std::smatch title;
    if (!std::regex_search(page.text, title, std::regex("<title>([^<]*)</title>")))
      throw std::runtime_error(Name(page) + " has no title");
    // The title becomes the text of the links to this page in Navigation, which is why a page
    // without one is refused.
    page.title = title[1];
    byName[page.file] = page;
  }
  // The contents page is needed first, as the order of the other pages is taken from its links.
  if (!byName.count("index.html")) throw std::runtime_error("no index.html");

  // The reading order is the order in which the contents page first links each page.
  pages_.push_back(byName.at("index.html"));
  const std::string& contents = pages_[0].text;
  // Stops before a quote or a #, so a link to "a.html" and one to "a.html#part" both name the page
  // a.html.
  const std::regex link("href=\"([^\"#]+\\.html)");
  for (auto it = std::sregex_iterator(contents.begin(), contents.end(), link);
       it != std::sregex_iterator(); ++it) {
    const std::string file = (*it)[1];
    const bool listed = std::any_of(pages_.begin(), pages_.end(),
                                    [&](const Page& p) { return p.file == file; });
    // A page keeps the place of its first link; later links to it, and links of the contents page
    // to itself, change nothing.
    if (listed) continue;
    if (!byName.count(file))
      throw std::runtime_error(Name(pages_[0]) + ": the contents link a missing " + file);
    pages_.push_back(byName.at(file));
  }
  // Only pages in pages_ are checked, expanded and written, so a template that the contents do not
  // link would silently drop out of the book without this test.
  for (const auto& [file, page] : byName) {
    const bool listed = std::any_of(pages_.begin(), pages_.end(),
                                    [&](const Page& p) { return p.file == file; });
    if (!listed) throw std::runtime_error(Name(page) + " is not linked from the contents");
  }
}

namespace {

// The markers that make a page's content, as opposed to those that quote a value in a sentence:
// a translation has these, with the same arguments, in the same order.
std::vector<std::string> ContentMarkers(const std::string& text) {
  // Names not in this list, such as cek, akar and kutip, may differ between the two books, because
  // a translated sentence can quote other values or put them in another order.
  static const std::vector<std::string> kContent = {
      "tabel", "sampling", "gambar", "fungsi-daftar", "fungsi-rinci", "gx-daftar",
      "gx-bukan-akar", "newton-tanpa-batas", "latihan", "jawaban", "navigasi", "gaya"};
  std::vector<std::string> content;
  // Name and arguments are joined into one string, so the comparison covers the run's id and its
  // options as well, down to the blanks between them.
  for (const Marker& m : Markers(text))
    if (std::find(kContent.begin(), kContent.end(), m.name) != kContent.end())
      content.push_back(m.name + (m.args.empty() ? "" : " " + m.args));
  return content;
}

}  // namespace

// A translation has the Indonesian book's pages, each with the same content markers.
void Book::CheckBesideSource() const {
  // The source book itself has nothing to be compared with.
  if (!source_) return;
  for (const Page& page : source_->pages_) {
    const auto it = std::find_if(pages_.begin(), pages_.end(),
                                 [&](const Page& p) { return p.file == page.file; });
    if (it == pages_.end()) throw std::runtime_error(Name(page) + " is missing");
    const std::vector<std::string> mine = ContentMarkers(it->text);
    const std::vector<std::string> theirs = ContentMarkers(page.text);
    // Runs to the end of the longer list, so a marker that one page has beyond the other's last is
    // reported too, with "none" on the side that lacks it.
    for (std::size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
      if (i < mine.size() && i < theirs.size() && mine[i] == theirs[i]) continue;
      throw std::runtime_error(Name(page) + ": marker " + std::to_string(i + 1) + " is \"" +
                               (i < mine.size() ? mine[i] : "none") + "\", " + page.file +
                               " has \"" + (i < theirs.size() ? theirs[i] : "none") + "\"");
    }
  }
  // The other direction: the loop above starts from the source's pages and would not notice a page
  // that exists in the translation alone.
  for (const Page& page : pages_) {
    const bool known = std::any_of(source_->pages_.begin(), source_->pages_.end(),
                                   [&](const Page& p) { return p.file == page.file; });
    if (!known) throw std::runtime_error(Name(page) + " is no page of the Indonesian book");
  }
}

// Fills runs_ before any page is expanded, so that a sentence can quote a run whose table stands
// further down or on another page.
void Book::RunExamples() {
  for (const Page& page : pages_) {
    for (const Marker& m : Markers(page.text)) {
      if (m.name != "tabel" && m.name != "sampling") continue;
      // The first word is the run's id and the rest are its options: "b1 --fungsi 5" names the run
      // b1 of function 5.
      const std::size_t blank = m.args.find(' ');
      const std::string id = m.args.substr(0, blank);
      // An id holds for the whole book, not for one page, because the markers that quote a run
      // give nothing but the id.
      if (runs_.count(id)) throw std::runtime_error("run " + id + " named twice");
      if (source_) {
        // The Indonesian book's run, the same options as CheckBesideSource made sure.
        NamedRun run = source_->Run(id);
        // The run is made a second time in the program's other language to be shown, and its
        // numbers are compared with the first. run.output stays the Indonesian one, since
        // ParseResult looks for Indonesian phrases in it.
        if (program_ != BookLanguage::Indonesian) {
          run.shownCmd = InLanguage(run.shownCmd, program_);
          run.shown = RunCommand(run.shownCmd);
          CheckSameNumbers(run.output, run.shown, Name(page) + ": " + run.shownCmd.CommandLine());
        }
        runs_[id] = run;
        continue;
      }
      BatchCommand cmd = BatchCommand::Parse(blank == std::string::npos ? "" : m.args.substr(blank + 1));
      // The marker's name is the mode itself: tabel becomes --tabel and sampling becomes
      // --sampling.
      cmd.mode = "--" + m.name;
      const BatchOutput output = RunCommand(cmd);
      // Here the run that values are read from and the run that is shown are the same.
      runs_[id] = {cmd, output, cmd, output};
    }
  }
}

// Every exercise (an <li> that ends with a latihan marker) and every answer: each exercise names
// its function and has exactly one answer, and each answer checks a number of the program.
void Book::CollectExercises() {
  for (const Page& page : pages_) {
    std::smatch chapter;
    // The chapter number comes from the page's heading: "<h1>3. Title" makes it chapter 3, and its
    // exercises 3.1, 3.2 and so on in the order of their markers.
    const bool numbered = std::regex_search(page.text, chapter, std::regex("<h1>\\s*(\\d+)\\."));
    const std::vector<Marker> markers = Markers(page.text);
    // An exercise names its function: "fungsi 5", "function 5".
    const std::regex names(language_ == BookLanguage::English ? "[Ff]unction \\d+" : "[Ff]ungsi \\d+");
    int index = 0;
    std::size_t before = 0;  // the end of the exercise before
    for (std::size_t i = 0; i < markers.size(); ++i) {
      const Marker& m = markers[i];
      const std::string key = Trim(m.args);
      if (m.name == "latihan") {
        if (!numbered) throw std::runtime_error(Name(page) + ": an exercise outside a chapter");
        // The nearest list item that opens before the marker. It must start after the marker of
        // the exercise before, or two exercises would share one item, and it must not have closed
        // yet.
        const std::size_t li = page.text.rfind("<li>", m.begin);
        if (li == std::string::npos || li < before ||
            page.text.find("</li>", li) < m.begin)
          throw std::runtime_error(Name(page) + ": exercise " + key + " is no list item of its own");
        before = m.end;
        // The text between "<li>" and the marker, still with its other markers unfilled. The
        // latihan marker is left out, so the answer page does not repeat its anchor and link.
        const std::string html = Trim(std::string_view(page.text).substr(li + 4, m.begin - li - 4));
        if (!std::regex_search(html, names))
          throw std::runtime_error(Name(page) + ": exercise " + key + " names no function");
        if (exercises_.count(key)) throw std::runtime_error("exercise " + key + " named twice");
        exercises_[key] = {page.file, html, std::stoi(chapter[1]), ++index};
      } else if (m.name == "jawaban") {
        // Answers are counted rather than stored, so that CheckAnswers can tell a missing answer
        // from a second one.
        ++answers_[key];
        bool checked = false;
        // An answer reaches to the next jawaban marker or the end of the page; one cek marker
        // within that stretch is enough.
        for (std::size_t j = i + 1; j < markers.size() && markers[j].name != "jawaban"; ++j)
          checked = checked || markers[j].name == "cek";
        if (!checked) throw std::runtime_error(Name(page) + ": the answer to " + key + " checks nothing");
      }
    }
  }
  // Comes after the last page, because exercises and their answers stand on different pages.
  CheckAnswers();
}

// Compares the two lists in both directions: an exercise without an answer, and an answer whose
// exercise does not exist.
void Book::CheckAnswers() const {
  for (const auto& [key, exercise] : exercises_) {
    const auto it = answers_.find(key);
    if (it == answers_.end()) throw std::runtime_error("exercise " + key + " has no answer");
    // An entry exists once an answer has been counted, so a count other than 1 means two or more.
    if (it->second != 1) throw std::runtime_error("exercise " + key + " is answered twice");
  }
  for (const auto& [key, count] : answers_)
    if (!exercises_.count(key)) throw std::runtime_error("an answer to no exercise: " + key);
  // An exercise that only the translation has needs no test here: latihan is a content marker, so
  // CheckBesideSource has already stopped on it.
  if (!source_) return;
  // The same exercises as the Indonesian book's, numbered alike.
  for (const auto& [key, exercise] : source_->exercises_) {
    const auto it = exercises_.find(key);
    if (it == exercises_.end() || it->second.page != exercise.page ||
        it->second.chapter != exercise.chapter || it->second.index != exercise.index)
      throw std::runtime_error("exercise " + key + " is not the Indonesian book's exercise " +
                               std::to_string(exercise.chapter) + "." + std::to_string(exercise.index));
  }
}

// A misspelt id in a marker ends up here and stops the build.
const Book::NamedRun& Book::Run(const std::string& id) const {
  const auto it = runs_.find(id);
  if (it == runs_.end()) throw std::runtime_error("no run named " + id);
  return it->second;
}

// Gives the img tag for a picture and, where the source book's file cannot serve, draws it into
// this book's folder first. Write sets out_ and makes the gambar folder before this can be called.
std::string Book::Picture(const std::string& name) {
  std::string file = "gambar/" + name + ".png";
  PictureMaker::Size size{};
  // Without a source book this is only a placeholder, and the test of source_ below keeps it from
  // being read.
  const auto theirs = source_ ? source_->drawn_.find(name) : drawn_.end();
  if (source_ && theirs != source_->drawn_.end() && pictures_.SameAsIndonesian(name)) {
    // A picture without words of its own is the Indonesian book's, not a copy of it.
    size = theirs->second;
    // A link from this book's folder to the file in the source's: with the books in "book" and
    // "book/en" it is "../gambar/NAME.png". The generic form has forward slashes on every
    // platform, as a link needs.
    file = fs::relative(source_->out_ / file, out_).generic_string();
  } else {
    size = pictures_.Draw(name, out_ / file);
    // The size is kept under the name, so that a translation written later can find it and link to
    // this file.
    drawn_.emplace(name, size);
  }
  return "<img src=\"" + file + "\" width=\"" + std::to_string(size.width) + "\" height=\"" +
         std::to_string(size.height) + "\">";
}

// The page has to be one of pages_, because the search for its place has no other end. Index 0 is
// the contents page.
std::string Book::Navigation(const Page& page) const {
  std::size_t i = 0;
  while (pages_[i].file != page.file) ++i;
  std::string html = "<p class=\"navigasi\">";
  // The page after the contents has no link back of this kind: its predecessor is the contents
  // page, which gets the link below. A page in the middle shows previous, contents and next; the
  // contents page shows next alone.
  if (i > 1)
    html += "<a href=\"" + pages_[i - 1].file + "\">‹ " + Escape(pages_[i - 1].title) +
            "</a> &nbsp;|&nbsp; ";
  if (i > 0) html += "<a href=\"index.html\">" + std::string(Say(language_, "Daftar Isi", "Contents")) + "</a>";
  if (i > 0 && i + 1 < pages_.size()) html += " &nbsp;|&nbsp; ";
  if (i + 1 < pages_.size())
    html += "<a href=\"" + pages_[i + 1].file + "\">" + Escape(pages_[i + 1].title) + " ›</a>";
  html += "</p>";
  return html;
}

namespace {

// The final result of a run as the comment panel names it: "c5" and "2.9996", from
// "Hasil Akhir : hampiran akar c5 =    2.9996" or, for a diverged direct iteration, from
// "Hasil Akhir : proses divergen, x4 =18252.4322 bukan hampiran akar".
struct Result {
  std::string name, value;
};

// Takes the Indonesian wording only, and throws on a line it does not know rather than passing on
// a wrong value.
Result ParseResult(const std::string& text) {
  constexpr std::string_view kRoot = "hampiran akar ";
  constexpr std::string_view kDiverged = "proses divergen, ";
  std::string rest;
  // Looked for first, since the line of a diverged run speaks of "hampiran akar" as well.
  if (const std::size_t at = text.find(kDiverged); at != std::string::npos) {
    rest = text.substr(at + kDiverged.size());
    // Cuts the remark after the number: "x4 =18252.4322 bukan hampiran akar" leaves "x4
    // =18252.4322", which splits at the equals sign into x4 and 18252.4322.
    rest = rest.substr(0, rest.find(" bukan"));
  } else if (const std::size_t at = text.find(kRoot); at != std::string::npos) {
    rest = text.substr(at + kRoot.size());
  } else {
    throw std::runtime_error("unexpected result line: " + text);
  }
  const std::size_t eq = rest.find('=');
  if (eq == std::string::npos) throw std::runtime_error("unexpected result line: " + text);
  return {Trim(rest.substr(0, eq)), Trim(rest.substr(eq + 1))};
}

// "c5" as c<sub>5</sub>.
std::string Subscripted(const std::string& name) {
  // A minus sign belongs to the index: "c-1" is split into c and -1, and the hyphen becomes a real
  // minus sign for the page.
  const std::size_t digits = name.find_first_of("-0123456789");
  if (digits == std::string::npos) return Escape(name);
  std::string index = name.substr(digits);
  if (index[0] == '-') index = "−" + index.substr(1);
  return Escape(name.substr(0, digits)) + "<sub>" + index + "</sub>";
}

// Three significant digits; small and large numbers as a power of ten.
std::string Significant(double v, bool html) {
  // Zero has no logarithm, so it is answered before the exponent is taken.
  if (v == 0) return "0";
  char buf[64];
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  if (exponent >= -3 && exponent < 5) {
    // The decimals follow from the exponent: 2.9996 has exponent 0 and two decimals, giving 3.00;
    // 0.0123 has exponent -2 and four, giving 0.0123. From 100 up there are no decimals and the
    // whole digits stay, so 12345 is shown in full.
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 2 - exponent), v);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.2e", v);
  if (!html) return buf;
  const std::string text = buf;
  const std::size_t e = text.find('e');
  // Reading the exponent as a number drops its padding: "1.20e-04" becomes 1.20 × 10 to the power
  // −4.
  const int power = std::stoi(text.substr(e + 1));
  return text.substr(0, e) + " × 10<sup>" + (power < 0 ? "−" : "") +
         std::to_string(std::abs(power)) + "</sup>";
}

bool SameNumber(const std::string& a, const std::string& b) {
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  // A text with anything left after its number equals nothing, not even itself.
  if (*endA || *endB) return false;
  // Half a percent of the larger number: 3.00 and 2.99 count as the same, 3.00 and 2.98 do not.
  return std::fabs(x - y) <= 5e-3 * std::max(std::fabs(x), std::fabs(y));
}

}  // namespace

// The trace is made at the first question about a run and kept, so several nilai markers on one
// run cost one trace.
const Trace& Book::TraceOf(const std::string& id) {
  auto it = traces_.find(id);
  if (it == traces_.end()) it = traces_.emplace(id, TraceRun(Run(id).cmd)).first;
  return it->second;
}

// The value a marker shows: as HTML for the page, or plain for a check.
std::string Book::Value(const Page& page, const std::string& name,
                        const std::vector<std::string>& w, bool plain) {
  const auto need = [&](std::size_t n) {
    if (w.size() != n)
      throw std::runtime_error(Name(page) + ": marker " + name + " wants " + std::to_string(n) +
                               " arguments");
  };
  // Nothing below works without a run, so an unknown id throws before the marker's own arguments
  // are looked at.
  const auto [id, k] = RunRef(w.at(0));
  const NamedRun& run = Run(id);
  std::vector<Result> results;
  for (const Message& m : run.output.messages)
    if (m.kind == "result") results.push_back(ParseResult(m.text));
  const bool numbered = w[0].find('/') != std::string::npos;
  const Result* result = nullptr;
  // With "ID/K" the K-th result is taken, with a bare "ID" the last one. Tables differ: there a
  // bare ID means the first, as k is then 0.
  if (numbered ? k < results.size() : !results.empty())
    result = numbered ? &results[k] : &results.back();

  if (name == "akar") {
    need(1);
    if (!result) throw std::runtime_error(Name(page) + ": run " + id + " has no result");
    if (plain) return result->value;
    return Subscripted(result->name) + " = " + Escape(result->value);
  }
  if (name == "nilai") {
    need(2);
    // One last point is wanted, and a run that combines methods, or a reference to one of several
    // parts, does not have a single one.
    if (numbered || IsCombined(RunMethod(run.cmd)))
      throw std::runtime_error(Name(page) + ": nilai wants a run of one method: " + w[0]);
    const Trace& t = TraceOf(id);
    const EngineState& last = t.states.back();
    double x = 0, before = 0;
    // The last state holds the newest point and the one before it, kept per method for the
    // bracketing methods and in a state of its own for each of the others.
    if (IsBracketing(t.method)) {
      x = last.bracket[t.method].C;
      before = last.bracket[t.method].CPrev;
    } else {
      const PointState& p = t.method == mtLelaranLangsung ? last.direct
                            : t.method == mtNewtonRaphson ? last.newton
                                                          : last.secant;
      x = p.X;
      before = p.XPrev;
    }
    double v = 0;
    if (w[1] == "titik") {
      v = x;
    } else if (w[1] == "perubahan") {
      v = std::fabs(x - before);
    } else if (w[1] == "sisa") {
      // The size of f at the last point, from the typed formula where the run has one and from the
      // catalogue otherwise.
      v = std::fabs(t.typedF ? t.typedF->Eval(x, false, nullptr) : EvalF(t.fn, x, false, nullptr));
    } else if (w[1] == "galat") {
      // The roots known are the catalogue's.
      if (t.typedF) throw std::runtime_error(Name(page) + ": galat wants a catalogue function: " + w[0]);
      const std::vector<FoundRoot>& roots = RootsInView(t.fn);
      if (roots.empty()) throw std::runtime_error(Name(page) + ": no root for " + w[0]);
      // The distance to the nearest known root: with roots at 1 and 3, a last point of 2.9996
      // gives 0.0004, whichever root is listed first.
      v = std::fabs(x - roots[0].x);
      for (const FoundRoot& r : roots) v = std::min(v, std::fabs(x - r.x));
    } else {
      throw std::runtime_error(Name(page) + ": nilai knows no " + w[1]);
    }
    return Significant(v, !plain);
  }
  if (name == "keluar") {
    need(1);
    return std::to_string(run.output.exitCode);
  }
  // The values from here on need a table, while akar, nilai and keluar have returned already and
  // so work for a run that printed none.
  if (k >= run.output.grids.size())
    throw std::runtime_error(Name(page) + ": run " + id + " has no table " + std::to_string(k + 1));
  const Grid& grid = run.output.grids[k];
  if (name == "lelaran") {
    need(1);
    // The result names the last point: c_r after r + 1 bisections, x_r after r steps. A table
    // can be shorter than its run (rows beyond its last row are not shown).
    if (result)
      return std::to_string(std::stoi(result->name.substr(1)) + (result->name[0] == 'c' ? 1 : 0));
    // Without a result the count is taken from the number in the last row. A nine-column table
    // counts like bisection, so a last row 4 means 5 steps there and 4 in the others; a table with
    // a heading alone counts 0.
    if (grid.size() < 2) return "0";
    const int last = std::stoi(grid.back()[0]);
    return std::to_string(grid[0].size() == 9 ? last + 1 : last);
  }
  if (name == "sel") {
    need(3);
    // The table's width stands for "not found". A heading is tried first, and a column number,
    // counted from 0, is taken only when no heading matches.
    std::size_t col = grid[0].size();
    for (std::size_t c = 0; c < grid[0].size(); ++c)
      if (WithoutBlanks(grid[0][c]) == w[1]) col = c;
    if (col == grid[0].size() && std::all_of(w[1].begin(), w[1].end(), ::isdigit))
      col = std::stoul(w[1]);
    // A row is named by the text of its first cell, the last one winning if several match, or by
    // "akhir" for the bottom row whatever its number.
    const std::vector<std::string>* row = nullptr;
    for (std::size_t r = 1; r < grid.size(); ++r)
      if (Trim(grid[r][0]) == w[2]) row = &grid[r];
    if (w[2] == "akhir" && grid.size() > 1) row = &grid.back();
    // A column that was not found still equals the heading's width and is caught here, as is a row
    // shorter than the heading.
    if (!row || col >= row->size())
      throw std::runtime_error(Name(page) + ": no cell " + w[0] + " " + w[1] + " " + w[2]);
    // The plain form is for Check, which compares with the words of the page and would stumble
    // over escaped characters.
    return plain ? Trim((*row)[col]) : Escape(Trim((*row)[col]));
  }
  throw std::runtime_error(Name(page) + ": unknown marker " + name);
}

// "cek ID WHAT ARGS... EXPECTED": the value of marker WHAT, when the run gives EXPECTED.
std::string Book::Check(const Page& page, const std::vector<std::string>& w) {
  // The shortest form is "b1 akar 2.9996"; "b1 sel c 5 2.9996" has the arguments of sel between
  // the name and the expected value.
  if (w.size() < 3) throw std::runtime_error(Name(page) + ": cek wants a run, a value and what it is");
  const std::string& what = w[1];
  const auto disagree = [&](const std::string& got, const std::string& expected) {
    return std::runtime_error(Name(page) + ": run " + w[0] + " gives " + what + " " + got +
                              ", the page says " + expected);
  };
  if (what == "pesan") {
    // The first message of the kind, or the K-th for "ID/K".
    const auto [id, k] = RunRef(w[0]);
    std::string expected;
    // The words after the kind are joined by single blanks again, so the expected text may be
    // wrapped in the template.
    for (std::size_t i = 3; i < w.size(); ++i) expected += (i > 3 ? " " : "") + w[i];
    std::size_t seen = 0;
    // Messages are taken from the run as shown, because the page quotes them in the program's
    // language; Value reads its numbers from run.output instead.
    for (const Message& m : Run(id).shown.messages) {
      // The counter moves only for messages of the wanted kind, since the second half is not
      // evaluated for the others. For "b1/2", k is 1: the first such message is passed over and
      // the second one compared.
      if (m.kind != w[2] || seen++ < k) continue;
      // Part of the message is enough for the page to name, but the whole message is shown.
      if (m.text.find(expected) == std::string::npos) throw disagree(m.text, expected);
      return "<b>\"" + Escape(m.text) + "\"</b>" + GlossOf(m.text, language_, Run(id).shownCmd.language);
    }
    throw disagree("no " + w[2] + " message", expected);
  }
  std::vector<std::string> args = {w[0]};
  // Leaves out the name of the value and the expected value at the end, so "b1 sel c 5 2.9996"
  // asks Value for sel with b1, c and 5.
  args.insert(args.end(), w.begin() + 2, w.end() - 1);
  const std::string& expected = w.back();
  const std::string got = Value(page, what, args, true);
  // nilai is rounded to three significant digits, so it is compared with a tolerance; the other
  // values must match character for character.
  const bool same = what == "nilai" ? SameNumber(got, expected) : got == expected;
  if (!same) throw disagree(got, expected);
  return Value(page, what, args, false);
}

// Newton's iteration on the run's function from its x0 in plain arithmetic, beside the
// program's rows. Where the program's f' stayed within its limit the two must agree.
std::string Book::NewtonWithoutLimit(const Page& page, const std::string& id) {
  constexpr double kSlopeLimit = 1e10;
  const NamedRun& run = Run(id);
  const TPNL p = RunObject(run.cmd);
  // The comparison needs f and its derivative from the catalogue's notes, which a typed formula
  // does not have.
  if (p.TypedF) throw std::runtime_error(Name(page) + ": " + id + " is no run of a catalogue function");
  if (p.Method != mtNewtonRaphson || run.output.grids.empty())
    throw std::runtime_error(Name(page) + ": " + id + " is no Newton-Raphson run");
  const FunctionNotes& notes = NotesOf(p.FunctionNo);
  const Grid& grid = run.output.grids[0];
  std::vector<double> xs = {p.X0};
  // Ends when a step no longer changes x beyond rounding, or at 200 points. The new point is
  // stored before the test, so the last one is in the table.
  while (xs.size() < 200) {
    const double x = xs.back();
    const double next = x - notes.f(x) / notes.df(x);
    xs.push_back(next);
    if (std::fabs(next - x) <= 1e-14 * std::max(1.0, std::fabs(x))) break;
  }
  const int last = static_cast<int>(xs.size()) - 1;
  bool limited = false;
  std::string html =
      "<table class=\"lelaran\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr><th>r</th>"
      "<th>x<sub>r</sub> " +
      std::string(Say(language_, "program", "in the program")) + "</th><th>x<sub>r</sub> " +
      std::string(Say(language_, "tanpa batas f'", "without the limit of f'")) + "</th></tr>\n";
  for (int r = 0; r <= last; ++r) {
    std::string shown = "–";
    // Row 0 of the program's table is the heading, so step r stands in row r + 1, with its x in
    // column 1. A dash marks steps that the program does not show.
    if (static_cast<std::size_t>(r + 1) < grid.size()) shown = Trim(grid[r + 1][1]);
    // The slope at the point before is the one that led to this point. Once it has passed the
    // limit the two columns may part for good, so the flag stays set and the comparison below
    // ends.
    if (r > 0 && std::fabs(notes.df(xs[r - 1])) > kSlopeLimit) limited = true;
    if (!limited && shown != "–" && shown != Fixed(xs[r], 5))
      throw std::runtime_error(Name(page) + ": " + id + " row " + std::to_string(r) + " is " +
                               shown + ", Newton's iteration gives " + Fixed(xs[r], 5));
    // Rows beyond the program's table are thinned out, keeping steps 0 to 5, every fifth one and
    // the last three. With ten program rows and a last step of 43, the table shows 0 to 10, then
    // 15, 20 and so on to 40, then 41, 42 and 43.
    if (r > 5 && r % 5 != 0 && r < last - 2 && static_cast<std::size_t>(r + 1) >= grid.size())
      continue;
    html += "<tr><td align=\"right\">" + std::to_string(r) + "</td><td align=\"right\">" +
            Escape(shown) + "</td><td align=\"right\">" + Fixed(xs[r], 5) + "</td></tr>\n";
  }
  html += "</table>";
  return html;
}

// The heading of an answer: the exercise as its chapter shows it, and the way back.
std::string Book::Answer(const Page& page, const std::string& key) {
  const auto it = exercises_.find(key);
  if (it == exercises_.end()) throw std::runtime_error(Name(page) + ": no exercise " + key);
  const Exercise& e = it->second;
  // The number is the one CollectExercises gave, such as 3.2 for the second exercise of chapter 3,
  // so it follows by itself when exercises are moved.
  const std::string number = std::to_string(e.chapter) + "." + std::to_string(e.index);
  // The exercise's text may quote the program; its markers are filled in here.
  return "<h3><a name=\"" + key + "\">" + std::string(Say(language_, "Latihan ", "Exercise ")) +
         number + "</a></h3>\n<p class=\"soal\">" + Expand(page, e.html) + " <a href=\"" + e.page +
         "#soal-" + key + "\">" + std::string(Say(language_, "(kembali ke soal)", "(back to the exercise)")) +
         "</a></p>";
}

// Gives the HTML for one marker. What it returns is not searched for markers again; text that may
// hold some has to go through Expand, as Answer does it.
std::string Book::Replace(const Page& page, const std::string& name, const std::string& args) {
  const std::vector<std::string> w = Words(args);
  const auto need = [&](std::size_t n) {
    if (w.size() != n)
      throw std::runtime_error(Name(page) + ": marker " + name + " wants " + std::to_string(n) +
                               " arguments: " + args);
  };
  if (name == "gaya") return "<style type=\"text/css\">\n" + style_ + "</style>";
  if (name == "navigasi") return Navigation(page);
  if (name == "versi") return Escape(version_);
  if (name == "fungsi-daftar") return FunctionList(language_);
  if (name == "gx-daftar") return GList(language_);
  if (name == "gx-bukan-akar") return GListNotRoots(language_);
  if (name == "fungsi-rinci")
    return FunctionDetails([this](const std::string& picture) { return Picture(picture); },
                           language_);
  if (name == "kutip" || name == "kutip-id" || name == "kutip-jendela") return Quote(page, name, args);
  if (name == "turunan" || name == "gmiring" || name == "rumus-galat") return TypedNote(page, name, args);
  if (name == "gambar") {
    need(1);
    return Picture(w[0]);
  }
  if (name == "tabel" || name == "sampling") {
    // The table was computed in RunExamples; here it is only laid out, in the language of the run
    // that is shown.
    const NamedRun& run = Run(w.at(0));
    return RenderRun(run.shownCmd, run.shown, language_);
  }
  if (name == "latihan") {
    need(1);
    // The two links of an exercise mirror each other: its own anchor is "soal-KEY" and it points
    // to KEY on the answer page, where Answer sets the anchor KEY and points back to "soal-KEY".
    return "<a name=\"soal-" + w[0] + "\"></a> <a href=\"jawaban.html#" + w[0] + "\">" +
           std::string(Say(language_, "(jawaban)", "(answer)")) + "</a>";
  }
  if (name == "jawaban") {
    need(1);
    return Answer(page, w[0]);
  }
  if (name == "newton-tanpa-batas") {
    need(1);
    return NewtonWithoutLimit(page, w[0]);
  }
  if (name == "cek") return Check(page, w);
  // The name is checked before the arguments, so that a misspelt marker is reported as unknown and
  // not as one that names no run.
  if (name != "akar" && name != "lelaran" && name != "sel" && name != "nilai" && name != "keluar")
    throw std::runtime_error(Name(page) + ": unknown marker " + name);
  if (w.empty()) throw std::runtime_error(Name(page) + ": marker " + name + " names no run");
  return Value(page, name, w, false);
}

// "kutip "TEXT"", "kutip-id "TEXT" GLOSS" and "kutip-jendela "TEXT" ARG...": a program text,
// bold between double quotes, for kutip-id with its English gloss in brackets, for kutip-jendela
// the windows' translation of TEXT.
std::string Book::Quote(const Page& page, const std::string& name, const std::string& args) const {
  // The text ends at the second double quote, so it cannot contain one itself; what follows is the
  // gloss or the values to fill in.
  const std::size_t close = args.find('"', 1);
  if (args.empty() || args[0] != '"' || close == std::string::npos)
    throw std::runtime_error(Name(page) + ": " + name + " wants a text in double quotes: " + args);
  const std::string text = args.substr(1, close - 1);
  const std::string gloss = Trim(std::string_view(args).substr(close + 1));
  if (name == "kutip") {
    if (!gloss.empty()) throw std::runtime_error(Name(page) + ": kutip wants nothing after its text: " + args);
    // The text comes from a template, which is HTML already, and goes back as it stands; texts
    // from the program pass through Escape in ProgramText.
    return "<b>\"" + text + "\"</b>";
  }
  if (language_ == BookLanguage::Indonesian)
    throw std::runtime_error(Name(page) + ": " + name + " quotes an Indonesian text in a translation");
  const auto translation = [&] {
    try {
      // An error from the lookup is thrown again with the page's name before it, so that the
      // message leads to the template.
      return windows_.Translation(text);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(Name(page) + ": " + e.what());
    }
  };
  if (name == "kutip-jendela") {
    const std::optional<std::string> shown = translation();
    if (!shown)
      throw std::runtime_error(Name(page) + ": kutip-jendela quotes \"" + text +
                               "\", which no window has in the translation file");
    // %1, %2, ... as the window fills them in.
    const std::vector<std::string> fill = Words(gloss);
    // The highest place number used so far, to be compared with the number of values at the end.
    std::size_t filled = 0;
    std::string quoted;
    for (std::size_t at = 0; at < shown->size(); ++at) {
      const char c = (*shown)[at];
      // A place is a percent sign and a single digit, so "%12" is place 1 followed by a 2. With
      // the value "a.bmp", the text "File %1" becomes "File a.bmp". A percent sign without a digit
      // after it is ordinary text.
      if (c == '%' && at + 1 < shown->size() && std::isdigit(static_cast<unsigned char>((*shown)[at + 1]))) {
        const std::size_t n = static_cast<std::size_t>((*shown)[++at] - '0');
        if (n == 0 || n > fill.size())
          throw std::runtime_error(Name(page) + ": kutip-jendela \"" + text + "\" wants a value for %" +
                                   std::to_string(n));
        quoted += fill[n - 1];
        filled = std::max(filled, n);
        continue;
      }
      quoted += Escape(std::string_view(&c, 1));
    }
    // Two values for a text that has only %1 leave the highest place at 1 and stop here, so a
    // value too many is not lost unseen.
    if (filled != fill.size())
      throw std::runtime_error(Name(page) + ": kutip-jendela \"" + text + "\" has no place for " + gloss);
    return "<b>\"" + quoted + "\"</b>";
  }
  if (gloss.empty()) throw std::runtime_error(Name(page) + ": kutip-id wants an English gloss: " + args);
  // A hand-written gloss is meant for texts that have no translation. As soon as the translation
  // file has the text, the page has to change to kutip-jendela and cannot go on showing a
  // different wording.
  if (translation())
    throw std::runtime_error(Name(page) + ": kutip-id quotes \"" + text +
                             "\", which the windows have in the translation: quote it with kutip-jendela");
  // Once the book's runs speak English, a text of the engine has its English text to quote.
  if (program_ != BookLanguage::Indonesian && !EngineTextQuoted(text).empty())
    throw std::runtime_error(Name(page) + ": kutip-id quotes \"" + text +
                             "\", which the program has in English: quote its English text");
  return "<b>\"" + text + "\"</b> [" + gloss + "]";
}

// Formulas and numbers are shown with words false, since they need no gloss; messages are shown
// with it true.
std::string Book::ProgramText(const std::string& text, bool words) const {
  return "<b>\"" + Escape(text) + "\"</b>" + (words ? GlossOf(text, language_, program_) : "");
}

// What the parameter dialog shows of a typed formula, from the dialog's own code.
std::string Book::TypedNote(const Page& page, const std::string& name, const std::string& args) {
  if (name == "rumus-galat") {
    const std::size_t close = args.find('"', 1);
    if (args.empty() || args[0] != '"' || close == std::string::npos)
      throw std::runtime_error(Name(page) + ": rumus-galat wants a text in double quotes: " + args);
    std::string error;
    // The marker shows an error message, so the formula has to fail: one that can be read would
    // leave nothing to show.
    if (Formula::Read(args.substr(1, close - 1), FormulaRole::F, error))
      throw std::runtime_error(Name(page) + ": the dialog reads " + args);
    return ProgramText(error, true);
  }
  const std::vector<std::string> w = Words(args);
  if (w.size() != 1) throw std::runtime_error(Name(page) + ": marker " + name + " wants a run: " + args);
  const BatchCommand& cmd = Run(w[0]).cmd;
  // The notes belong to a formula that was typed in; a run of a catalogue function has none to
  // show.
  if (!cmd.Has("fx")) throw std::runtime_error(Name(page) + ": " + w[0] + " types no f(x)");
  const FormulaNotes notes = DialogNotes(cmd);
  if (name == "turunan") {
    if (notes.derivedDfx.empty())
      throw std::runtime_error(Name(page) + ": the dialog derives no f'(x) for " + w[0]);
    return ProgramText(notes.derivedDfx, false);
  }
  // What remains is gmiring: the slope of g at the start, followed by the divergence warning when
  // the dialog's notes carry it.
  if (notes.gSlope.empty()) throw std::runtime_error(Name(page) + ": the dialog shows no |g'(x0)| for " + w[0]);
  std::string html = ProgramText(notes.gSlope, false);
  if (notes.gDivergent) html += " " + ProgramText(std::string(Say(TextKey::GDivergent)), true);
  return html;
}

// Copies the text between the markers unchanged and puts each replacement in its marker's place.
// Answer calls it again for the text of an exercise, so it keeps its state in local variables.
std::string Book::Expand(const Page& page, const std::string& text) {
  std::string out;
  std::size_t at = 0;
  for (const Marker& m : Markers(text)) {
    out.append(text, at, m.begin - at);
    out += Replace(page, m.name, m.args);
    at = m.end;
  }
  out.append(text, at, std::string::npos);
  return out;
}

// To be called once per book, since the lists of pages, exercises and runs are filled without
// being emptied first. A translation inside the source's folder has to come after it, because the
// source's own Write clears that folder.
void Book::Write(const fs::path& folder) {
  // Set before anything else, since Picture builds its paths from it, in this book and in a
  // translation of it.
  out_ = folder;
  ReadTemplates();
  CheckBesideSource();
  CollectExercises();
  // Comes after CheckBesideSource, which makes sure that a translation's run markers carry the
  // source's ids and options, so that the lookups in the source succeed.
  RunExamples();
  // Removes everything in the folder, which must therefore hold nothing but the book. The steps
  // above come first so that an error in them leaves the previous book in place.
  fs::remove_all(out_);
  fs::create_directories(out_ / "gambar");
  // The cek markers are compared only while their page is expanded, so a disagreement found here
  // leaves the pages before it already written.
  for (const Page& page : pages_) WriteFile(out_ / page.file, Expand(page, page.text));
  // A translation whose pictures are all the Indonesian book's needs no folder of its own.
  if (source_ && fs::is_empty(out_ / "gambar")) fs::remove(out_ / "gambar");
}

}  // namespace veldar::book
