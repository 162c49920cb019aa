#include "presentation/bookgen/book.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "presentation/bookgen/catalogue_pages.h"
#include "presentation/bookgen/html.h"

namespace veldar::book {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOpen = "<!--veldar:";
constexpr std::string_view kClose = "-->";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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

std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// "ID/K" as the id and the index K - 1 (0 when no K is given).
std::pair<std::string, std::size_t> RunRef(const std::string& ref) {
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
  std::size_t begin, end;  // the whole comment
  std::string name, args;
};

std::vector<Marker> Markers(const std::string& text) {
  std::vector<Marker> markers;
  for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
    const std::size_t close = text.find(kClose, at);
    if (close == std::string::npos) throw std::runtime_error("unclosed marker");
    const std::string body = Trim(std::string_view(text).substr(at + kOpen.size(),
                                                                close - at - kOpen.size()));
    const std::size_t blank = body.find(' ');
    markers.push_back({at, close + kClose.size(), body.substr(0, blank),
                       blank == std::string::npos ? std::string() : Trim(body.substr(blank))});
    at = close;
  }
  return markers;
}

}  // namespace

Book::Book(fs::path templates, std::string version, PictureMaker& pictures)
    : templates_(std::move(templates)), version_(std::move(version)), pictures_(pictures) {}

void Book::ReadTemplates() {
  style_ = ReadFile(templates_ / "gaya.css");
  std::map<std::string, Page> byName;
  for (const fs::directory_entry& e : fs::directory_iterator(templates_)) {
    if (e.path().extension() != ".html") continue;
    Page page{e.path().filename().string(), "", ReadFile(e.path())};
    std::smatch title;
    if (!std::regex_search(page.text, title, std::regex("<title>([^<]*)</title>")))
      throw std::runtime_error(page.file + " has no title");
    page.title = title[1];
    byName[page.file] = page;
  }
  if (!byName.count("index.html")) throw std::runtime_error("no index.html");

  // The reading order is the order in which the contents page first links each page.
  pages_.push_back(byName.at("index.html"));
  const std::string& contents = pages_[0].text;
  const std::regex link("href=\"([^\"#]+\\.html)");
  for (auto it = std::sregex_iterator(contents.begin(), contents.end(), link);
       it != std::sregex_iterator(); ++it) {
    const std::string file = (*it)[1];
    const bool listed = std::any_of(pages_.begin(), pages_.end(),
                                    [&](const Page& p) { return p.file == file; });
    if (listed) continue;
    if (!byName.count(file)) throw std::runtime_error("the contents link a missing " + file);
    pages_.push_back(byName.at(file));
  }
  for (const auto& [file, page] : byName) {
    const bool listed = std::any_of(pages_.begin(), pages_.end(),
                                    [&](const Page& p) { return p.file == file; });
    if (!listed) throw std::runtime_error(file + " is not linked from the contents");
  }
}

void Book::RunExamples() {
  for (const Page& page : pages_) {
    for (const Marker& m : Markers(page.text)) {
      if (m.name != "tabel" && m.name != "sampling") continue;
      const std::size_t blank = m.args.find(' ');
      const std::string id = m.args.substr(0, blank);
      if (runs_.count(id)) throw std::runtime_error("run " + id + " named twice");
      BatchCommand cmd = BatchCommand::Parse(blank == std::string::npos ? "" : m.args.substr(blank + 1));
      cmd.mode = "--" + m.name;
      runs_[id] = {cmd, RunCommand(cmd)};
    }
  }
}

const Book::NamedRun& Book::Run(const std::string& id) const {
  const auto it = runs_.find(id);
  if (it == runs_.end()) throw std::runtime_error("no run named " + id);
  return it->second;
}

std::string Book::Picture(const std::string& name) {
  const std::string file = "gambar/" + name + ".png";
  const PictureMaker::Size size = pictures_.Draw(name, out_ / file);
  return "<img src=\"" + file + "\" width=\"" + std::to_string(size.width) + "\" height=\"" +
         std::to_string(size.height) + "\">";
}

std::string Book::Navigation(const Page& page) const {
  std::size_t i = 0;
  while (pages_[i].file != page.file) ++i;
  std::string html = "<p class=\"navigasi\">";
  if (i > 1)
    html += "<a href=\"" + pages_[i - 1].file + "\">‹ " + Escape(pages_[i - 1].title) +
            "</a> &nbsp;|&nbsp; ";
  if (i > 0) html += "<a href=\"index.html\">Daftar Isi</a>";
  if (i > 0 && i + 1 < pages_.size()) html += " &nbsp;|&nbsp; ";
  if (i + 1 < pages_.size())
    html += "<a href=\"" + pages_[i + 1].file + "\">" + Escape(pages_[i + 1].title) + " ›</a>";
  html += "</p>";
  return html;
}

std::string Book::Replace(const Page& page, const std::string& name, const std::string& args) {
  const std::vector<std::string> w = Words(args);
  const auto need = [&](std::size_t n) {
    if (w.size() != n)
      throw std::runtime_error(page.file + ": marker " + name + " wants " + std::to_string(n) +
                               " arguments: " + args);
  };
  if (name == "gaya") return "<style type=\"text/css\">\n" + style_ + "</style>";
  if (name == "navigasi") return Navigation(page);
  if (name == "versi") return Escape(version_);
  if (name == "fungsi-daftar") return FunctionList();
  if (name == "gx-daftar") return GList();
  if (name == "fungsi-rinci")
    return FunctionDetails([this](const std::string& picture) { return Picture(picture); });
  if (name == "gambar") {
    need(1);
    return Picture(w[0]);
  }
  if (name == "tabel" || name == "sampling") {
    const NamedRun& run = Run(w.at(0));
    return RenderRun(run.cmd, run.output);
  }

  const auto [id, k] = RunRef(w.at(0));
  const NamedRun& run = Run(id);
  std::vector<std::string> results;
  for (const Message& m : run.output.messages)
    if (m.kind == "result") results.push_back(m.text.substr(m.text.find("akar ") + 5));
  const bool numbered = w[0].find('/') != std::string::npos;
  // "c5 =    2.9996": the name of the last point and its value.
  const std::string* result = nullptr;
  if (numbered ? k < results.size() : !results.empty())
    result = numbered ? &results[k] : &results.back();
  if (name == "akar") {
    need(1);
    if (!result) throw std::runtime_error(page.file + ": run " + id + " has no result");
    const std::size_t eq = result->find('=');
    return Escape(Trim(result->substr(0, eq)) + " = " + Trim(result->substr(eq + 1)));
  }
  if (k >= run.output.grids.size())
    throw std::runtime_error(page.file + ": run " + id + " has no table " + std::to_string(k + 1));
  const Grid& grid = run.output.grids[k];
  if (name == "lelaran") {
    need(1);
    // The result names the last point: c_r after r + 1 bisections, x_r after r steps. A table
    // can be shorter than its run (rows beyond its last row are not shown).
    if (result)
      return std::to_string(std::stoi(result->substr(1)) + ((*result)[0] == 'c' ? 1 : 0));
    if (grid.size() < 2) return "0";
    const int last = std::stoi(grid.back()[0]);
    return std::to_string(grid[0].size() == 9 ? last + 1 : last);
  }
  if (name == "sel") {
    need(3);
    std::size_t col = grid[0].size();
    for (std::size_t c = 0; c < grid[0].size(); ++c)
      if (WithoutBlanks(grid[0][c]) == w[1]) col = c;
    if (col == grid[0].size() && std::all_of(w[1].begin(), w[1].end(), ::isdigit))
      col = std::stoul(w[1]);
    const std::vector<std::string>* row = nullptr;
    for (std::size_t r = 1; r < grid.size(); ++r)
      if (Trim(grid[r][0]) == w[2]) row = &grid[r];
    if (w[2] == "akhir" && grid.size() > 1) row = &grid.back();
    if (!row || col >= row->size())
      throw std::runtime_error(page.file + ": no cell " + args);
    return Escape(Trim((*row)[col]));
  }
  throw std::runtime_error(page.file + ": unknown marker " + name);
}

std::string Book::Expand(const Page& page) {
  std::string out;
  std::size_t at = 0;
  for (const Marker& m : Markers(page.text)) {
    out.append(page.text, at, m.begin - at);
    out += Replace(page, m.name, m.args);
    at = m.end;
  }
  out.append(page.text, at, std::string::npos);
  return out;
}

void Book::Write(const fs::path& folder) {
  out_ = folder;
  ReadTemplates();
  RunExamples();
  fs::remove_all(out_);
  fs::create_directories(out_ / "gambar");
  for (const Page& page : pages_) WriteFile(out_ / page.file, Expand(page));
}

}  // namespace veldar::book
