/*
 * Turns command-line options into a PDF with exercise pages followed by their answer keys.
 * RunWorksheetCommand reads the options, and Confirm prepares them on one engine and has RecordRun
 * replay the confirmed settings on a second one, whose tables, results, stops and messages are
 * gathered by silent ports. With a count and a seed, RandomExercises draws option lists and keeps
 * those whose recorded run passes SoundExercise. WorksheetPages then lays out the recorded runs
 * through Flow and TableWriter, and SaveBytes puts the finished bytes in place. Layout works on
 * recorded runs only, so a run must be complete before its pages are made.
 */
#include "setup/worksheet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

#include "catalogue/formula.h"
#include "catalogue/functions.h"
#include "engine/engine.h"
#include "engine/methods.h"
#include "engine/stop.h"
#include "engine/texts.h"
#include "graph/mapped_graph.h"
#include "setup/batch.h"
#include "setup/commandline.h"
#include "setup/headless.h"
#include "setup/parameters.h"

namespace veldar {
namespace {

// --- Recording a run ---

using Box = WorksheetMessage;

// Stands in for the main window: message boxes are collected instead of shown. The aborted flag
// holds only until the next ready, finished or started call clears it, so it has to be read
// directly after the step it is about.
class RecordingMain final : public SilentMain {
 public:
  void SetUiReady() override { aborted = false; }
  void SetUiFinished() override { aborted = false; }
  void SetUiAborted() override { aborted = true; }
  void SetUiStarted() override { aborted = false; }
  void ShowBox(BoxKind kind, std::string_view text) override {
    boxes.push_back({kind, std::string(text)});
  }

  std::vector<Box> boxes;
  bool aborted = false;
};

// Collects the reasons in the order in which the engine reports them; RecordRun turns them into
// texts afterwards.
class RecordingStops final : public SilentIterates {
 public:
  void RunStopped(const StopReason& why) override { stops.push_back(why); }
  std::vector<StopReason> stops;
};

// Tags each final result with the method the engine is working on at that moment, because a
// mtBerurutan run goes through several methods and MethodPrefix must tell their results apart
// later. The engine is held by reference and has to outlive this object.
class RecordingGraph final : public MappedGraph {
 public:
  explicit RecordingGraph(const Engine& engine) : engine_(engine) {}
  void ShowFinalResult(std::string_view name, double x, std::string_view text) override {
    results.push_back({engine_.CurrentMethod(), std::string(name), x, std::string(text)});
  }

  std::vector<WorksheetResult> results;

 private:
  const Engine& engine_;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The loop goes one past the last character so that the final part is stored too. Empty parts
  // are kept: "a,,b" split at commas gives three parts, and an empty text gives one empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

WorksheetTable TableOf(const TextGrid& grid, std::string_view caption) {
  WorksheetTable table{std::string(caption), {}};
  std::string lines = GridLines(grid);
  // Without this the newline that ends the last row would make Split add an extra row with one
  // empty cell.
  if (!lines.empty() && lines.back() == '\n') lines.pop_back();
  if (lines.empty()) return table;
  for (const std::string& line : Split(lines, '\n')) table.rows.push_back(Split(line, '\t'));
  return table;
}

// Strips blanks only; tabs and newlines stay. A text of nothing but blanks gives an empty string.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The shortest decimal text that reads back as the same number, never in exponent form.
std::string NumberText(double v) {
  // Fixed notation can need more than 64 characters: 0.1 is written as "0.1", but 1e100 has 101
  // digits, so to_chars reports an error and RealToStr writes the number instead.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
  if (ec != std::errc()) return RealToStr(v, 1, 7);
  return std::string(buffer, end);
}

// --- The run's texts ---

std::string StartValuesText(const TPNL& p) {
  // Shows just the start values that the method uses. A method without a case of its own falls to
  // the default and is described by its interval a0..b0, so a new point method needs a case here
  // and in RunOptions.
  const std::string a0 = NumberText(p.A0), b0 = NumberText(p.B0);
  const std::string x0 = NumberText(p.X0), x1 = NumberText(p.XMinus1);
  switch (p.Method) {
    case mtLelaranLangsung:
    case mtNewtonRaphson: return Say(TextKey::WorksheetStartPoint, {{"x0", x0}});
    case mtSecant: return Say(TextKey::WorksheetStartSecant, {{"x1", x1}, {"x0", x0}});
    case mtBerurutan:
    case mtSemua:
      return Say(TextKey::WorksheetStartAll, {{"a0", a0}, {"b0", b0}, {"x1", x1}, {"x0", x0}});
    default: return Say(TextKey::WorksheetStartInterval, {{"a0", a0}, {"b0", b0}});
  }
}

std::string StopText(const TPNL& p) {
  const std::string e1 = NumberText(p.E1), e2 = NumberText(p.E2);
  switch (p.StopCondition) {
    case kbMutlak: return Say(TextKey::WorksheetStopE1, {{"e1", e1}});
    case kbRelatif: return Say(TextKey::WorksheetStopE2, {{"e2", e2}});
    case kbMutlakRelatif: return Say(TextKey::WorksheetStopBoth, {{"e1", e1}, {"e2", e2}});
    // Leaves the switch for the return below it, which gives the number of iterations.
    case kbJumlahLelaran: break;
  }
  return Say(TextKey::WorksheetStopN, {{"n", p.N}});
}

// Quotes a word for a POSIX shell. Inside single quotes a quote cannot be escaped, so the string
// is closed, an escaped quote added and the string opened again: it's becomes 'it'\''s'. An empty
// word becomes '' so that it still counts as an argument.
std::string Quoted(const std::string& word) {
  if (word.find_first_of(" '\"\\$`*?()[]{}<>|&;!#~") == std::string::npos && !word.empty())
    return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command in the sheet's language: an English sheet's method names are read in English only.
std::string CommandText(const TPNL& p) {
  std::string command = "veldar --tabel";
  for (const std::string& word : RunOptions(p)) command += " " + Quoted(word);
  if (CurrentLanguage() == Language::English) command += " --bahasa en";
  return command;
}

// The whole trimmed cell must be a number: an empty cell fails, and so does "1.5x", although value
// may already hold 1.5 by then. Callers use value only after a true return.
bool ParseCell(const std::string& cell, double& value) {
  const std::string text = Trimmed(cell);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Semua's question: the method(s) with the smallest absolute error in the table's last row.
std::string SmallestErrorAnswer(const WorksheetTable& table) {
  // Row 0 is the heading, so a table with fewer than two rows holds no errors to compare.
  if (table.rows.size() < 2) return {};
  const std::vector<std::string>& last = table.rows.back();
  double best = std::numeric_limits<double>::infinity();
  std::vector<int> methods;
  // The absolute errors stand in columns 1.. in the order of the combined methods.
  for (std::size_t i = 0; i < CombinedMethodCount && i + 1 < last.size(); ++i) {
    double v = 0;
    if (!ParseCell(last[i + 1], v)) continue;
    // A smaller error restarts the list and an equal one joins it. With 0.002, 0.001, 0.001 the
    // first method is dropped when the second is read, and the second and third are both named.
    // The errors are compared as printed, so a difference beyond the printed decimals is a tie.
    if (v < best) {
      best = v;
      methods.clear();
    }
    if (v == best) methods.push_back(static_cast<int>(i));
  }
  if (methods.empty()) return {};
  std::string names;
  for (int i : methods) names += (names.empty() ? "" : ", ") + std::string(MethodText(CombinedMethods()[i]));
  return Say(TextKey::WorksheetSmallestError,
             {{"r", Trimmed(last[0])}, {"methods", names}, {"value", Trimmed(last[methods.front() + 1])}});
}

// --- Page layout ---

constexpr double kMargin = 48;
// Height kept free above the bottom margin, so that the flow's content stays clear of the page
// number that WorksheetPages adds there.
constexpr double kFooter = 18;
constexpr double kLabelWidth = 112;  // at least; a wider label moves the values right
constexpr double kLabelGap = 8;
constexpr double kTextSize = 10.5;
constexpr double kCellPad = 0.35;  // ems on each side of a cell's text
// Below this size in a portrait page a table goes on landscape pages.
constexpr double kSmallestPortraitSize = 8.0;

// A cursor that moves down the last page of a shared page list and adds pages of one orientation
// as they are needed. NewPage must come before anything is drawn, since Page() is the last element
// of the list. A reference from Page() does not outlast a NewPage, because the vector may move its
// elements.
class Flow {
 public:
  Flow(std::vector<PdfPage>& pages, bool landscape) : pages_(pages), landscape_(landscape) {}

  void NewPage() {
    pages_.push_back(PdfPage{landscape_, {}, {}, {}});
    y_ = kMargin;
  }
  PdfPage& Page() { return pages_.back(); }
  double Left() const { return kMargin; }
  double Right() const { return Page().Width() - kMargin; }
  double Width() const { return Right() - Left(); }
  double Bottom() const { return Page().Height() - kMargin - kFooter; }
  double Y() const { return y_; }
  void Down(double h) { y_ += h; }
  // Reserves room without moving the cursor. Calling it with the height of a whole group, before
  // the first item is drawn, keeps that group on one page.
  void Need(double h) {
    if (y_ + h > Bottom()) NewPage();
  }

  // Puts the text one font size below the cursor and leaves the cursor where it is, which lets
  // Field set a label and its value side by side before moving down once.
  void Text(double x, PdfFont font, double size, std::string text, PdfAlign align = PdfAlign::Left) {
    Page().texts.push_back({x, y_ + size, font, size, std::move(text), align});
  }
  void Line(PdfFont font, double size, std::string text, double x) {
    Need(size * 1.45);
    Text(x, font, size, std::move(text));
    Down(size * 1.45);
  }
  void Line(PdfFont font, double size, std::string text) { Line(font, size, std::move(text), Left()); }
  void Field(const std::string& label, std::string value, double labelWidth) {
    Need(kTextSize * 1.45);
    Text(Left(), PdfFont::SansBold, kTextSize, label);
    Text(Left() + labelWidth, PdfFont::Sans, kTextSize, ": " + std::move(value));
    Down(kTextSize * 1.45);
  }

 private:
  const PdfPage& Page() const { return pages_.back(); }
  std::vector<PdfPage>& pages_;
  bool landscape_;
  double y_ = kMargin;
};

// Column widths in characters; a heading wider than its column's cells takes two lines.
struct TableShape {
  std::vector<int> chars;
  std::vector<std::vector<std::string>> headings;  // one or two lines per column
  int headingLines = 1;
};

// Measures the columns from the trimmed cells first, then fits the headings to them. The heading
// row fixes the number of columns; further cells of a longer row are not measured.
TableShape ShapeOf(const WorksheetTable& table) {
  TableShape shape;
  if (table.rows.empty()) return shape;
  const std::size_t cols = table.rows.front().size();
  // Each column gets room for at least two characters, even when its cells are blank.
  shape.chars.assign(cols, 2);
  for (std::size_t r = 1; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < cols && c < table.rows[r].size(); ++c)
      shape.chars[c] = std::max<int>(shape.chars[c], static_cast<int>(Trimmed(table.rows[r][c]).size()));
  for (std::size_t c = 0; c < cols; ++c) {
    const std::string heading = Trimmed(table.rows.front()[c]);
    const std::size_t blank = heading.rfind(' ');
    std::vector<std::string> lines{heading};
    // The break is at the last blank. A 14-character heading "absolute error" over 8-character
    // cells becomes "absolute" and "error", and the column stays 8 wide. A heading without a blank
    // stays whole and widens the column in the loop below.
    if (static_cast<int>(heading.size()) > shape.chars[c] && blank != std::string::npos)
      lines = {Trimmed(heading.substr(0, blank)), Trimmed(heading.substr(blank + 1))};
    for (const std::string& line : lines)
      shape.chars[c] = std::max<int>(shape.chars[c], static_cast<int>(line.size()));
    shape.headingLines = std::max<int>(shape.headingLines, static_cast<int>(lines.size()));
    shape.headings.push_back(std::move(lines));
  }
  return shape;
}

// The largest font size, up to `most`, at which the table fits `width` points.
double FittingSize(const TableShape& shape, double width, double most) {
  // Widths are summed in ems, that is, in multiples of the font size, so dividing the available
  // points by the sum gives the size: 60 ems in 480 points give 8. A shape without columns gives
  // `most`, which avoids a division by zero.
  double ems = 0;
  for (int chars : shape.chars) ems += chars * MonoAdvance + 2 * kCellPad;
  return ems > 0 ? std::min(most, width / ems) : most;
}

// A table drawn row by row down the flow; a row that does not fit starts a new page, where the
// heading row is repeated.
class TableWriter {
 public:
  // `fill`: the columns widen to the flow's width, room for handwriting.
  TableWriter(Flow& flow, const TableShape& shape, double size, double rowHeight, bool fill)
      : flow_(flow), shape_(shape), size_(size), rowHeight_(rowHeight) {
    // Natural widths come from the character counts plus the padding on both sides. The shape and
    // the flow are kept by reference and must live as long as the writer.
    double total = 0;
    for (int chars : shape.chars) {
      widths_.push_back(chars * MonoAdvance * size + 2 * kCellPad * size);
      total += widths_.back();
    }
    // The extra room is shared in proportion: a table 300 points wide in a flow of 480 has each
    // column multiplied by 1.6. The total is updated only after the loop, as the loop still
    // divides by the old one.
    if (fill && total < flow.Width()) {
      for (double& w : widths_) w *= flow.Width() / total;
      total = flow.Width();
    }
    // A narrower table is centred; one as wide as the flow or wider begins at the left margin.
    left_ = flow.Left() + std::max(0.0, (flow.Width() - total) / 2);
    right_ = left_ + total;
  }

  void Heading() {
    const double h = HeadingHeight();
    // Asks for the heading and one row together, so that a heading is not left alone at the foot
    // of a page. This has to come before Begin, which notes the table's top on the page that is
    // current then.
    flow_.Need(h + rowHeight_);
    Begin();
    flow_.Page().boxes.push_back({left_, flow_.Y(), right_ - left_, h, 0.86});
    double x = left_;
    for (std::size_t c = 0; c < widths_.size(); ++c) {
      const std::vector<std::string>& lines = shape_.headings[c];
      const double lineHeight = h / static_cast<double>(shape_.headingLines);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // Headings stand at the bottom of the heading row. Where the row has two lines, a heading
        // of one line gets 0 + 2 - 1 = 1 and is drawn on the second line, next to the cells.
        const double top = flow_.Y() + lineHeight * static_cast<double>(i + shape_.headingLines - lines.size());
        Baseline(x + widths_[c] / 2, top, lineHeight, PdfFont::MonoBold, lines[i], PdfAlign::Centre);
      }
      x += widths_[c];
    }
    flow_.Down(h);
    Rule();
  }

  // A row of cells; an empty vector is a row to fill by hand.
  void Row(const std::vector<std::string>& cells, bool shaded) {
    // The order matters: Close draws the column lines down to the cursor on the old page, and only
    // then may the page change. Heading then sets a new top for the part on the next page.
    if (flow_.Y() + rowHeight_ > flow_.Bottom()) {
      Close();
      flow_.NewPage();
      Heading();
    }
    if (shaded) flow_.Page().boxes.push_back({left_, flow_.Y(), right_ - left_, rowHeight_, 0.95});
    double x = left_;
    for (std::size_t c = 0; c < widths_.size(); ++c) {
      // Cells missing from a short or empty row are drawn as blank text, so the same code draws
      // both the filled rows and the rows for handwriting.
      const std::string text = c < cells.size() ? Trimmed(cells[c]) : std::string();
      // The row label is centred; the other cells are set flush right, so that numbers with
      // equally many decimals line up.
      if (c == 0)
        Baseline(x + widths_[c] / 2, flow_.Y(), rowHeight_, PdfFont::Mono, text, PdfAlign::Centre);
      else
        Baseline(x + widths_[c] - kCellPad * size_, flow_.Y(), rowHeight_, PdfFont::Mono, text,
                 PdfAlign::Right);
      x += widths_[c];
    }
    flow_.Down(rowHeight_);
    Rule();
  }

  // The column lines of the part of the table on the current page.
  void Close() {
    // Must follow the last row, while the table's page is still the current one. With n columns
    // there are n + 1 lines, hence the <= in the loop and the test before the width is added.
    PdfPage& page = flow_.Page();
    double x = left_;
    for (std::size_t c = 0; c <= widths_.size(); ++c) {
      page.lines.push_back({x, top_, x, flow_.Y(), 0.6});
      if (c < widths_.size()) x += widths_[c];
    }
  }

 private:
  double HeadingHeight() const { return shape_.headingLines * size_ * 1.5; }
  // Notes where this page's part of the table starts, for the lines that Close draws, and draws
  // the top rule.
  void Begin() {
    top_ = flow_.Y();
    flow_.Page().lines.push_back({left_, top_, right_, top_, 0.6});
  }
  void Rule() { flow_.Page().lines.push_back({left_, flow_.Y(), right_, flow_.Y(), 0.6}); }
  void Baseline(double x, double top, double height, PdfFont font, const std::string& text,
                PdfAlign align) {
    // Moves the text 0.36 of the font size below the middle of the row, so that the letters and
    // not their baseline look centred: in a row of 20 points at size 10 the text goes 13.6 below
    // the top.
    flow_.Page().texts.push_back({x, top + height / 2 + size_ * 0.36, font, size_, text, align});
  }

  Flow& flow_;
  const TableShape& shape_;
  double size_;
  double rowHeight_;
  std::vector<double> widths_;
  double left_ = 0, right_ = 0, top_ = 0;
};

// One wide table turns all pages of the run, as a flow has a single orientation. Exercise and Key
// both ask here, so an exercise and its key are turned alike.
bool NeedsLandscape(const WorksheetRun& w) {
  const double portrait = A4Width - 2 * kMargin;
  return std::any_of(w.tables.begin(), w.tables.end(), [&](const WorksheetTable& t) {
    return FittingSize(ShapeOf(t), portrait, 10) < kSmallestPortraitSize;
  });
}

std::string Numbered(const std::string& title, std::size_t index, std::size_t count) {
  if (count == 1) return title;
  return Say(TextKey::WorksheetNumbered, {{"title", title}, {"n", index + 1}, {"count", count}});
}

void RunFields(Flow& flow, const TPNL& p) {
  // A typed formula takes precedence over the catalogue number, here and for g(x) below.
  const std::string f = p.TypedF ? p.TypedF->Text() : std::string(FunctionText(p.FunctionNo));
  std::vector<std::pair<std::string, std::string>> fields{
      {std::string(Say(TextKey::WorksheetFieldMethod)), MethodText(p.Method)},
      {std::string(Say(TextKey::WorksheetFieldFunction)),
       Say(TextKey::WorksheetFunction, {{"f", f}})}};
  // The iteration function is listed only for methods that use one.
  if (UsesGx(p.Method)) {
    const std::string g = p.TypedG ? p.TypedG->Text() : std::string(GText(p.FunctionNo, p.GChoice));
    fields.emplace_back(Say(TextKey::WorksheetFieldIteration),
                        Say(TextKey::WorksheetIteration, {{"g", g}}));
  }
  fields.emplace_back(Say(TextKey::WorksheetFieldStart), StartValuesText(p));
  fields.emplace_back(Say(TextKey::WorksheetFieldStop), StopText(p));
  // The values stand in one column, clear of the widest label.
  double labelWidth = kLabelWidth;
  for (const auto& field : fields)
    if (const std::optional<double> advance = TextAdvance(PdfFont::SansBold, kTextSize, field.first))
      labelWidth = std::max(labelWidth, *advance + kLabelGap);
  // The values are moved out here, after the loop above has measured all the labels.
  for (auto& [label, value] : fields) flow.Field(label, std::move(value), labelWidth);
}

// Asks for a final result with the value left blank; the name is printed only when the run ends
// after a fixed number of iterations.
std::string ResultQuestion(const WorksheetResult& r, const TPNL& p) {
  // Under an error bound the name would tell where the run stops.
  const std::string_view name = p.StopCondition == kbJumlahLelaran ? std::string_view(r.name)
                                                                    : Say(TextKey::WorksheetNameBlank);
  return Say(TextKey::FinalResult, {{"name", name}, {"value", Say(TextKey::WorksheetValueBlank)}});
}

// Only a mtBerurutan run gets the prefix, because its results come from several methods and would
// otherwise look alike.
std::string MethodPrefix(const WorksheetRun& w, const WorksheetResult& r) {
  return w.run.Method == mtBerurutan ? std::string(ComparisonTables::CaptionText(r.method)) + ":  "
                                     : std::string();
}

// Draws what the student gets: the settings, the tables with only their start rows filled in, and
// the questions. The recorded run supplies the column widths and the number of rows, but the
// computed rows themselves must not be printed here.
void Exercise(std::vector<PdfPage>& pages, const WorksheetRun& w, std::size_t index,
              std::size_t count) {
  Flow flow(pages, NeedsLandscape(w));
  flow.NewPage();
  flow.Line(PdfFont::SansBold, 16, Numbered(std::string(Say(TextKey::WorksheetTitle)), index, count));
  flow.Down(4);
  flow.Line(PdfFont::Sans, kTextSize, std::string(Say(TextKey::WorksheetNameLine)));
  flow.Down(6);
  RunFields(flow, w.run);
  flow.Down(6);

  const bool secant = w.run.Method == mtSecant;
  const TextKey filled = w.run.Method == mtBerurutan ? TextKey::WorksheetFilledFirstRows
                         : secant                    ? TextKey::WorksheetFilledSecantRows
                                                     : TextKey::WorksheetFilledRow;
  flow.Line(PdfFont::Sans, kTextSize, Say(TextKey::WorksheetFillTable, {{"filled", Say(filled)}}));
  flow.Line(PdfFont::Sans, kTextSize, Say(TextKey::WorksheetDecimals, {{"decimals", w.decimals}}));
  if (w.run.StopCondition != kbJumlahLelaran)
    flow.Line(PdfFont::Sans, kTextSize, std::string(Say(TextKey::WorksheetSpareRows)));
  flow.Down(8);

  for (const WorksheetTable& t : w.tables) {
    if (t.rows.empty()) continue;
    const TableShape shape = ShapeOf(t);
    const double size = FittingSize(shape, flow.Width(), 10);
    if (!t.caption.empty()) {
      // Keeps a caption on the page of its table. At size 10 this asks for 15.75 + 60 points; the
      // caption line uses 15.225, and the 60.525 left hold a two-line heading of 30 and the
      // 20-point row that Heading asks for.
      flow.Need(kTextSize * 1.5 + 3 * std::max(20.0, size * 2));
      flow.Line(PdfFont::SansBold, kTextSize, t.caption);
    }
    // Rows are at least 20 points high and the columns fill the page, to leave space for
    // handwriting.
    TableWriter table(flow, shape, size, std::max(20.0, size * 2), true);
    table.Heading();
    std::size_t start = 0;
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
      // Start rows are copied from the run and shaded. They are counted because the loop below
      // takes them off the number of blank rows.
      if (IsStartRow(t.rows[r])) {
        table.Row(t.rows[r], true);
        ++start;
      }
    }
    // The rows to fill: as many as the key has, and a few more when the student decides where
    // the run stops.
    const std::size_t spare = w.run.StopCondition == kbJumlahLelaran ? 0 : 3;
    // With a heading, one start row and ten iterations the table has 12 rows and start is 1, so r
    // runs from 2 to 11 and gives ten blank rows. Under an error bound the three spare ones make
    // it thirteen.
    for (std::size_t r = start + 1; r < t.rows.size() + spare; ++r) table.Row({}, false);
    table.Close();
    flow.Down(12);
  }

  // Room for three lines, so that the question's heading, its text and the first answer line stay
  // together.
  flow.Need(kTextSize * 1.45 * 3);
  auto say = [](TextKey key) { return std::string(Say(key)); };
  flow.Line(PdfFont::SansBold, kTextSize, say(TextKey::WorksheetQuestion));
  // The question depends on what the run gave: mtSemua asks for the smallest error, a run without
  // a final result asks why it stopped, and other runs ask for each result.
  if (w.run.Method == mtSemua) {
    flow.Line(PdfFont::Sans, kTextSize, say(TextKey::WorksheetAskSmallestError));
    flow.Line(PdfFont::Sans, kTextSize, say(TextKey::WorksheetAnswerLine));
  } else if (w.results.empty()) {
    flow.Line(PdfFont::Sans, kTextSize, say(TextKey::WorksheetAskWhyStopped));
    flow.Line(PdfFont::Sans, kTextSize, say(TextKey::WorksheetAnswerLine));
  } else {
    flow.Line(PdfFont::Sans, kTextSize, say(TextKey::WorksheetAskResult));
    for (const WorksheetResult& r : w.results)
      flow.Line(PdfFont::Mono, 9.5, MethodPrefix(w, r) + ResultQuestion(r, w.run));
  }
}

// Draws the solution of the run that Exercise posed, with the same index and count, so that the
// two numbers in the titles match.
void Key(std::vector<PdfPage>& pages, const WorksheetRun& w, std::size_t index,
         std::size_t count) {
  Flow flow(pages, NeedsLandscape(w));
  flow.NewPage();
  auto say = [](TextKey key) { return std::string(Say(key)); };
  flow.Line(PdfFont::SansBold, 16, Numbered(say(TextKey::WorksheetKeyTitle), index, count));
  flow.Down(4);
  RunFields(flow, w.run);
  // The printed command lets the reader repeat the run that the key shows.
  flow.Line(PdfFont::Mono, 8, CommandText(w.run));
  flow.Down(8);

  for (const WorksheetTable& t : w.tables) {
    if (t.rows.empty()) continue;
    const TableShape shape = ShapeOf(t);
    const double size = FittingSize(shape, flow.Width(), 9);
    if (!t.caption.empty()) {
      // Three rows of 1.5 times the font size are as much as a two-line heading and one row need,
      // so the caption is not parted from its table.
      flow.Need(kTextSize * 1.5 + 3 * size * 1.5);
      flow.Line(PdfFont::SansBold, kTextSize, t.caption);
    }
    TableWriter table(flow, shape, size, size * 1.5, false);
    table.Heading();
    // Row 0 is skipped because Heading draws it, on this page and again after a page break.
    for (std::size_t r = 1; r < t.rows.size(); ++r) table.Row(t.rows[r], IsStartRow(t.rows[r]));
    table.Close();
    flow.Down(12);
  }

  if (w.run.Method == mtSemua && !w.tables.empty()) {
    flow.Line(PdfFont::SansBold, kTextSize, say(TextKey::WorksheetAnswer));
    // A mtSemua run has a single table, which holds the errors of the combined methods side by
    // side.
    flow.Line(PdfFont::Sans, kTextSize, SmallestErrorAnswer(w.tables.front()));
    flow.Down(6);
  }
  if (!w.results.empty()) {
    flow.Line(PdfFont::SansBold, kTextSize, say(TextKey::WorksheetResults));
    for (const WorksheetResult& r : w.results) flow.Line(PdfFont::Mono, 9.5, MethodPrefix(w, r) + r.text);
    flow.Down(6);
  }
  if (!w.stopTexts.empty()) {
    flow.Line(PdfFont::SansBold, kTextSize, say(TextKey::WorksheetStops));
    for (const std::string& why : w.stopTexts) flow.Line(PdfFont::Mono, 9.5, why);
    flow.Down(6);
  }
  if (!w.messages.empty()) {
    flow.Line(PdfFont::SansBold, kTextSize, say(TextKey::WorksheetMessages));
    for (const WorksheetMessage& m : w.messages) flow.Line(PdfFont::Sans, 9.5, Trimmed(m.text));
  }
}

// --- Random exercises ---

using GivenMap = std::map<std::string, std::string, std::less<>>;

// The options as name-value pairs (they passed the batch line's reading).
GivenMap Given(const std::vector<std::string>& options) {
  // Steps by two, so each name must be followed by its value. The names are stored without their
  // dashes, which is the form that RandomExercises looks up.
  GivenMap given;
  for (std::size_t i = 0; i + 1 < options.size(); i += 2)
    if (options[i].rfind("--", 0) == 0) given[options[i].substr(2)] = options[i + 1];
  return given;
}

// Interval widths b0 - a0 that the generator draws from, multiples of a half.
constexpr double kWidths[] = {0.5, 1, 1.5, 2, 2.5, 3, 4};
// Distances from x0 to x_1. Zero is left out, since the two start points must differ.
constexpr double kSteps[] = {-1, -0.75, -0.5, -0.25, 0.25, 0.5, 0.75, 1};
constexpr int kAttempts = 4000;  // per exercise

// f of a run, unguarded: a catalogue function or a typed one.
struct RunFunction {
  // Used only when no typed formula is set.
  std::uint8_t fn = 1;
  std::shared_ptr<const Formula> typed;
  double operator()(double x) const {
    return typed ? typed->Eval(x, false, nullptr) : veldar::EvalF(fn, x, false, nullptr);
  }
};

// A root of f within `radius` of x: a change of sign that bisection narrows to |f| < 1e-6 (a
// pole changes the sign too, but f grows there).
bool NearRoot(const RunFunction& F, double x, double radius) {
  constexpr int kPoints = 32;
  // The stretch is sampled in 32 equal pieces, each 0.125 long for a radius of 2. A root that f
  // touches without crossing, or two roots within one piece, may show no change of sign and go
  // unnoticed.
  double p = x - radius, fp = F(p);
  for (int i = 1; i <= kPoints; ++i) {
    const double q = x - radius + 2 * radius * i / kPoints, fq = F(q);
    if ((fp <= 0) != (fq <= 0) || fp == 0) {
      double a = p, b = q, fa = fp;
      // Each round halves the piece and keeps the half whose ends differ in sign. Sixty rounds
      // shrink a piece of 0.125 by a factor of 2^60, down to the limit of what doubles resolve for
      // ordinary x.
      for (int k = 0; k < 60; ++k) {
        const double m = (a + b) / 2, fm = F(m);
        if ((fa <= 0) == (fm <= 0)) {
          a = m;
          fa = fm;
        } else {
          b = m;
        }
      }
      if (std::fabs(F((a + b) / 2)) < 1e-6) return true;
    }
    p = q;
    fp = fq;
  }
  return false;
}

std::uint8_t FunctionNumber(const std::string& value) {
  int fn = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), fn);
  // A number counts only when it uses up the whole value and is in the catalogue's range; anything
  // else, 0 included, is looked up as text.
  if (ec == std::errc() && end == value.data() + value.size() && fn >= 1 && fn <= FunctionCount)
    return static_cast<std::uint8_t>(fn);
  return FunctionFromText(value);
}

// A run confirmed from batch options: refused (the batch line's exit status 2), prepared with
// its initial interval rejected, or prepared and run to its end.
struct Confirmation {
  // Exactly one outcome holds after Confirm: refused, rejected, or a run that has a value. Code
  // that has ruled out the first two may use the run without a further test.
  bool refused = false;
  bool rejected = false;
  std::vector<Box> boxes;  // those of the confirmation and the preparation
  std::optional<WorksheetRun> run;
};

// Prepares the options on an engine of its own and then has RecordRun repeat them on a fresh one.
// This keeps the boxes of the confirmation apart from the messages of the run, which are stored in
// the run itself.
Confirmation Confirm(const std::vector<std::string>& options, std::ostream& err) {
  Engine engine;
  RecordingMain main;
  engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);
  Confirmation c;
  c.refused = PrepareTabelRun(engine, options, err, [&engine] { engine.RunWindowsCreated(); }) != 0;
  c.rejected = !c.refused && main.aborted;
  c.boxes = main.boxes;
  // The table's number format is handed on with the settings, so that the recorded cells have the
  // width and decimals of the confirmed run.
  if (!c.refused && !c.rejected)
    c.run = RecordRun(engine.Pnl, engine.Table.NumberWidth, engine.Table.NumberDecimals);
  return c;
}

// A run that makes a sound exercise: confirmed without a box, ended by its stop condition, and
// every final result an approximation of a root of f (not of a pole, nor a fixed point of g
// that is no root).
bool SoundExercise(const std::vector<std::string>& options) {
  // What the trial would print about a refused choice is collected here and dropped, as a rejected
  // draw is no news to the user.
  std::ostringstream refusals;
  const Confirmation c = Confirm(options, refusals);
  // Every stop the one of a stop condition that was met: no special case, no cap of 50
  // iterations, no verdict "divergent".
  if (!c.run || !c.boxes.empty() || !c.run->endedNormally || c.run->stops.empty() ||
      std::any_of(c.run->stops.begin(), c.run->stops.end(), [](const StopReason& why) {
        return why.kind != StopKind::E1Met && why.kind != StopKind::E2Met &&
               why.kind != StopKind::BothMet && why.kind != StopKind::NReached;
      }))
    return false;
  // No warning either, such as the verdict that a direct iteration oscillates.
  if (std::any_of(c.run->messages.begin(), c.run->messages.end(), [](const WorksheetMessage& m) {
        return m.kind == BoxKind::Warning || m.kind == BoxKind::Error;
      }))
    return false;
  // Takes the function from the recorded run, so a typed f(x) is checked as well as one from the
  // catalogue.
  const RunFunction f{c.run->run.FunctionNo, c.run->run.TypedF};
  // A run without final results passes this test, since there is nothing in it to contradict; its
  // sheet then asks a different question.
  return std::all_of(c.run->results.begin(), c.run->results.end(), [&](const WorksheetResult& r) {
    return NearRoot(f, r.x, 0.5);
  });
}

}  // namespace

// --- Recording ---

WorksheetRun RecordRun(const TPNL& confirmed, std::uint8_t width, std::uint8_t decimals) {
  // The engine is declared first because the graph keeps a reference to it.
  Engine engine;
  RecordingMain main;
  RecordingGraph graph(engine);
  RecordingStops stops;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  engine.SetIterateObserver(&stops);
  engine.Pnl = confirmed;
  // The settings may be a copy taken with the flags of another run; these two are cleared so that
  // this run starts afresh and its end can be read from them.
  engine.Pnl.Running = false;
  engine.Pnl.ErrorStop = false;
  engine.RunWindowsCreated();
  // Set before the run fills the table, since the cells are stored as text and are not formatted
  // again later.
  engine.Table.NumberWidth = width;
  engine.Table.NumberDecimals = decimals;
  engine.PrepareRun();

  WorksheetRun w;
  // Copied after the preparation and before the first step, so the sheet describes the settings as
  // the run started with them.
  w.run = engine.Pnl;
  w.decimals = decimals;
  // Read before the run begins, because the started and finished calls clear the flag.
  const bool prepared = !main.aborted;
  if (prepared) {
    // Without the window's idle loop the steps are driven by hand. A run still going when the
    // bound is reached fails the test for endedNormally below.
    engine.Mulai1Click();
    // The stop test ends every run within 50 iterations; the bound only guards a fault of it.
    for (int steps = 0; engine.Pnl.Running && steps < 1000; ++steps) engine.IdleStep();
  }
  // A mtBerurutan run has one captioned table for each combined method; any other run has one
  // table without a caption.
  if (engine.Pnl.Method == mtBerurutan) {
    for (TMetode m : CombinedMethods())
      w.tables.push_back(TableOf(engine.Table6.Grid(m), ComparisonTables::CaptionText(m)));
  } else {
    w.tables.push_back(TableOf(engine.Table.SG, {}));
  }
  w.results = graph.results;
  w.messages = main.boxes;
  w.stops = stops.stops;
  w.stopTexts.clear();
  for (const StopReason& why : w.stops) w.stopTexts.push_back(StopReasonText(why, engine.Pnl.Method));
  // The run must have been prepared and have stopped by itself, with no error flag, no abort and
  // no stop for a fault or divergence. RunWorksheetCommand prints no sheet for a run that fails
  // this.
  w.endedNormally = prepared && !engine.Pnl.Running && !engine.Pnl.ErrorStop && !main.aborted &&
                    std::none_of(w.stops.begin(), w.stops.end(), [](const StopReason& why) {
                      return why.kind == StopKind::Fault || why.kind == StopKind::Diverged;
                    });
  return w;
}

// Writes settings back as batch options, for the command printed in the key. Only the options that
// the method and its stop condition use are written: a secant run with catalogue function 3 and
// ten iterations gives --metode, --fungsi 3, --x_1, --x0 and --n 10.
std::vector<std::string> RunOptions(const TPNL& p) {
  std::vector<std::string> o{"--metode", MethodText(p.Method)};
  if (p.TypedF) {
    o.insert(o.end(), {"--fx", p.TypedF->Text()});
    // A typed derivative is passed on only together with a typed f(x).
    if (p.TypedDF) o.insert(o.end(), {"--dfx", p.TypedDF->Text()});
  } else {
    o.insert(o.end(), {"--fungsi", std::to_string(p.FunctionNo)});
  }
  if (UsesGx(p.Method)) {
    if (p.TypedG)
      o.insert(o.end(), {"--g", p.TypedG->Text()});
    else
      o.insert(o.end(), {"--gx", std::to_string(p.GChoice)});
  }
  // Numbers go through NumberText, so that the command reads back to the same doubles where fixed
  // notation fits.
  auto add = [&o](const char* name, double v) { o.insert(o.end(), {name, NumberText(v)}); };
  switch (p.Method) {
    case mtLelaranLangsung:
    case mtNewtonRaphson: add("--x0", p.X0); break;
    case mtSecant:
      add("--x_1", p.XMinus1);
      add("--x0", p.X0);
      break;
    case mtBerurutan:
    case mtSemua:
      add("--a0", p.A0);
      add("--b0", p.B0);
      add("--x_1", p.XMinus1);
      add("--x0", p.X0);
      break;
    default:
      add("--a0", p.A0);
      add("--b0", p.B0);
      break;
  }
  switch (p.StopCondition) {
    case kbMutlak: add("--e1", p.E1); break;
    case kbRelatif: add("--e2", p.E2); break;
    case kbMutlakRelatif:
      add("--e1", p.E1);
      add("--e2", p.E2);
      break;
    case kbJumlahLelaran: o.insert(o.end(), {"--n", std::to_string(p.N)}); break;
  }
  return o;
}

// A start row is one whose first cell is a whole number of 0 or less, so rows labelled -1 and 0
// count, while 1, an empty label and a word do not. A heading is not taken for a start row as long
// as its first cell is no such number.
bool IsStartRow(const std::vector<std::string>& row) {
  if (row.empty()) return false;
  const std::string label = Trimmed(row.front());
  int r = 0;
  const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), r);
  return ec == std::errc() && end == label.data() + label.size() && r <= 0;
}

std::vector<PdfPage> WorksheetPages(const std::vector<WorksheetRun>& runs) {
  std::vector<PdfPage> pages;
  // All exercises come before the first key, so the sheets can be handed out without the
  // solutions.
  for (std::size_t i = 0; i < runs.size(); ++i) Exercise(pages, runs[i], i, runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) Key(pages, runs[i], i, runs.size());
  // The numbering is a second pass because the total is known only once all the pages exist.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PdfPage& page = pages[i];
    page.texts.push_back({page.Width() / 2, page.Height() - kMargin, PdfFont::Sans, 8,
                          Say(TextKey::WorksheetPage, {{"page", i + 1}, {"pages", pages.size()}}),
                          PdfAlign::Centre});
  }
  return pages;
}

std::optional<std::string> WorksheetPdf(const std::vector<WorksheetRun>& runs, std::string& pdf) {
  // A returned text is the reason for a failure; no value means that pdf holds the document.
  return WritePdf(WorksheetPages(runs), std::string(Say(TextKey::WorksheetDocument)), pdf);
}

// --- The generator ---

// splitmix64: every step a fixed sequence of 64-bit integer operations.
std::uint64_t SeedSequence::Next() {
  // The sum and the products wrap modulo 2^64, which unsigned arithmetic defines, so a seed gives
  // the same numbers on any platform. A changed constant would give other exercises for seeds
  // already in use.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// n is a divisor and must not be 0. For n = 10 the largest 64-bit value ends in 5, so the limit is
// 5 below it, and the six values from the limit up are drawn again; the rest splits evenly over
// the ten remainders.
std::uint32_t SeedSequence::Below(std::uint32_t n) {
  // Draws above the last whole multiple of n are drawn again, so that every value is as likely.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                              std::numeric_limits<std::uint64_t>::max() % n;
  std::uint64_t v;
  do v = Next();
  while (v >= limit);
  return static_cast<std::uint32_t>(v % n);
}

// Draws options at random and tries them until enough sound exercises are found. The same count,
// seed and given options give the same list. There is no value when the typed formula cannot be
// read, the function is outside the catalogue, or one exercise uses up its attempts; exercises
// found before that are discarded.
std::optional<std::vector<std::vector<std::string>>> RandomExercises(
    int count, std::uint64_t seed, const std::vector<std::string>& givenOptions) {
  const GivenMap given = Given(givenOptions);
  auto has = [&given](const char* name) { return given.count(name) > 0; };
  // To be called only for a name that has() has confirmed, since at() throws for a missing one.
  auto number = [&given](const char* name) {
    double v = 0;
    ReadNumber(given.at(name), v);
    return v;
  };

  // A typed f(x) or g(x) is given, never chosen.
  std::shared_ptr<const Formula> typed;
  if (has("fx")) {
    std::string error;
    typed = Formula::Read(given.at("fx"), FormulaRole::F, error);
    if (!typed) return std::nullopt;
  }

  SeedSequence random(seed);
  std::vector<std::vector<std::string>> exercises;
  std::set<std::vector<std::string>> made;
  while (static_cast<int>(exercises.size()) < count) {
    bool found = false;
    for (int attempt = 0; attempt < kAttempts && !found; ++attempt) {
      // The draw is made even when the method is given, and then replaced. Adding, dropping or
      // reordering draws changes what a seed produces.
      TMetode m = CombinedMethods()[random.Below(CombinedMethodCount)];
      if (has("metode")) MethodFromText(given.at("metode"), m);
      std::vector<std::uint8_t> allowed;
      for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn)
        if (MethodMask(fn) & (1u << m)) allowed.push_back(fn);
      std::uint8_t fn = allowed[random.Below(static_cast<std::uint32_t>(allowed.size()))];
      // A given function replaces the draw without a look at the mask; whether it suits the method
      // shows when SoundExercise tries the options.
      if (has("fungsi")) fn = FunctionNumber(given.at("fungsi"));
      if (!typed && (fn < 1 || fn > FunctionCount)) return std::nullopt;

      std::vector<std::string> options = givenOptions;
      // Adds only what the user left out, so given options keep their values and stand ahead of
      // the chosen ones.
      auto choose = [&](const char* name, std::string value) {
        if (!has(name)) options.insert(options.end(), {std::string("--") + name, std::move(value)});
      };
      choose("metode", MethodText(m));
      if (!typed) choose("fungsi", std::to_string(fn));
      // The choices count from 1: with three of them, Below gives 0 to 2 and the option 1 to 3. A
      // typed f(x) has no catalogue choices to draw from.
      if (UsesGx(m) && !has("g") && !typed && GChoiceCount(fn) > 0)
        choose("gx", std::to_string(1 + random.Below(GChoiceCount(fn))));

      // Start values on a grid of quarters, exact in binary and short to write.
      std::vector<double> starts;
      // Bracketing methods need an interval, the other single methods a start point, and the
      // combined ones both.
      const bool interval = IsBracketing(m) || IsCombined(m);
      const bool point = !IsBracketing(m);
      if (interval) {
        const double width = kWidths[random.Below(std::size(kWidths))];
        // Drawn values of a0 run from -10 to 9.5 in halves. If only b0 is given, a0 follows from
        // it: b0 = 2 and width 1.5 give a0 = 0.5. If both are given, the drawn width is not used.
        const double a0 = has("a0") ? number("a0")
                          : has("b0") ? number("b0") - width
                                      : -10 + 0.5 * random.Below(40);
        const double b0 = has("b0") ? number("b0") : a0 + width;
        choose("a0", NumberText(a0));
        choose("b0", NumberText(b0));
        starts.insert(starts.end(), {a0, b0});
      }
      if (point) {
        const double step = kSteps[random.Below(std::size(kSteps))];
        // Drawn values of x0 run from -10 to 10 in quarters. If only x_1 is given, x0 is set back
        // by the step: x_1 = 1 and step 0.25 give x0 = 0.75, which keeps x_1 = x0 + step true.
        const double x0 = has("x0") ? number("x0")
                          : has("x_1") ? number("x_1") - step
                                       : -10 + 0.25 * random.Below(81);
        choose("x0", NumberText(x0));
        starts.push_back(x0);
        if (m == mtSecant || IsCombined(m)) {
          const double x1 = has("x_1") ? number("x_1") : x0 + step;
          choose("x_1", NumberText(x1));
          starts.push_back(x1);
        }
      }
      // A start value at a root makes no exercise; a point method starts near one.
      const RunFunction f{fn, typed};
      if (std::any_of(starts.begin(), starts.end(), [&](double v) { return std::fabs(f(v)) < 1e-9; }))
        continue;
      if (point && !NearRoot(f, starts.front(), 2)) continue;
      // The trial run is the costly test and comes last, after a look for duplicates. When the
      // given options leave nothing to choose, a second exercise can only repeat the first, and
      // the attempts run out.
      if (made.count(options) || !SoundExercise(options)) continue;
      // The copy for the set must be made before the next line moves the options away.
      made.insert(options);
      exercises.push_back(std::move(options));
      found = true;
    }
    if (!found) return std::nullopt;
  }
  return exercises;
}

// --- The command ---

namespace {

// Writes the bytes into a temporary file beside `path` and renames it to `path` once they are
// on the disk, so that a failure leaves no file and an earlier file unchanged.
std::optional<std::string> SaveBytes(const std::string& path, const std::string& bytes) {
  // The temporary file is in the same directory because rename replaces a file in one step only
  // within a file system. mkstemp overwrites the six X with characters that make the name unique.
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return std::string(std::strerror(errno));
  // Takes the error as an argument because close and unlink may change errno before the text is
  // made.
  auto fail = [&](int error) {
    close(fd);
    unlink(temporary.c_str());
    return std::optional<std::string>(std::strerror(error));
  };
  // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
  // interrupted call is repeated, and a call that writes nothing is reported as a full disk
  // instead of being tried forever.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  // EINVAL is accepted because some special files and file systems do not support fsync; any other
  // error means the bytes may not have reached the disk.
  if (fsync(fd) != 0 && errno != EINVAL) return fail(errno);
  // A file the user reads and shares, not a private temporary one.
  const mode_t mask = umask(0);
  umask(mask);
  // mkstemp creates the file for its owner alone. With a mask of 022 this gives 0644, as for a
  // newly created ordinary file.
  fchmod(fd, 0666 & ~mask);
  // A failed close does not go through fail, which would close the descriptor a second time.
  if (close(fd) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return std::string(std::strerror(error));
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return std::string(std::strerror(error));
  }
  return std::nullopt;
}

// Decimal digits whose value lies in lo..hi.
bool ReadCount(const std::string& text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& value) {
  // Only digits pass, so signs, blanks and an empty text are refused before the conversion, and a
  // number too large for 64 bits by it. On false, value is left unchanged.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  value = v;
  return true;
}

void PrintBoxes(const std::vector<Box>& boxes, std::ostream& err) {
  for (const Box& b : boxes) err << BoxKindName(b.kind) << ": " << b.text << '\n';
}

}  // namespace

int RunWorksheetCommand(const std::vector<std::string>& args, std::ostream& err) {
  // The first argument is the file to write; one that begins with dashes is an option, which means
  // that the file name was left out. The command returns 2 when the options cannot be used or
  // yield too few exercises, 1 when the run or the writing fails, and 0 on success.
  if (args.empty() || args.front().rfind("--", 0) == 0) {
    err << "error: " << Say(TextKey::BatchMissingValue, {{"option", "--lembar-kerja"}}) << '\n';
    return 2;
  }
  const std::string file = args.front();
  OptionValues given;
  if (ReadBatchOptions({args.begin() + 1, args.end()}, kWorksheetCommand, false, given, err) !=
      ParsedOptions::Read)
    return 2;
  // The run's options go on as --tabel reads them; --acak and --benih are the worksheet's own.
  std::vector<std::string> options;
  std::optional<std::string> countText, seedText;
  // Goes through the option table and not the command line, so the options come out in one fixed
  // order however the user typed them, and a seed gives the same exercises.
  for (const BatchOption& o : BatchOptions()) {
    const auto it = given.find(o.name);
    if (it == given.end()) continue;
    if (it->first == "acak") {
      countText = it->second;
    } else if (it->first == "benih") {
      seedText = it->second;
    } else {
      options.push_back(std::string("--") + o.name);
      if (o.value) options.push_back(it->second);
    }
  }
  std::uint64_t count = 0, seed = 0;
  // Count and seed are accepted only together: a count alone could not be repeated, and a seed
  // alone has nothing to choose.
  if (countText.has_value() != seedText.has_value()) {
    err << "error: " << Say(TextKey::WorksheetCountWithoutSeed) << '\n';
    return 2;
  }
  if (countText && !ReadCount(*countText, 1, 50, count)) {
    err << "error: " << Say(TextKey::WorksheetCountOutOfRange) << '\n';
    return 2;
  }
  if (seedText && !ReadCount(*seedText, 0, std::numeric_limits<std::uint64_t>::max(), seed)) {
    err << "error: " << Say(TextKey::WorksheetSeedOutOfRange) << '\n';
    return 2;
  }

  // The run options are read and confirmed as --tabel reads and confirms them.
  Confirmation confirmed = Confirm(options, err);
  std::vector<WorksheetRun> runs;
  if (countText) {
    // Only refusals count: the generator chooses what the options leave out.
    if (confirmed.refused) {
      // A rejected interval or a faulty run is passed over here, because the trial ran without the
      // values that the generator still has to choose.
      PrintBoxes(confirmed.boxes, err);
      return 2;
    }
    const auto exercises = RandomExercises(static_cast<int>(count), seed, options);
    if (!exercises) {
      err << "error: " << Say(TextKey::WorksheetTooFew, {{"count", count}}) << '\n';
      return 2;
    }
    for (const std::vector<std::string>& o : *exercises) {
      std::ostringstream ignored;
      // The run has a value here because SoundExercise accepted these same options after
      // confirming and running them, and a repetition gives the same outcome.
      runs.push_back(*Confirm(o, ignored).run);
    }
  } else {
    // Boxes are printed before the outcome is tested, so that warnings show even when the
    // worksheet is made.
    PrintBoxes(confirmed.boxes, err);
    if (confirmed.refused) return 2;
    if (confirmed.rejected) return 1;
    // The run has a value, since refusal and rejection have just been ruled out.
    if (!confirmed.run->endedNormally) {
      PrintBoxes(confirmed.run->messages, err);
      err << "error: " << Say(TextKey::WorksheetRunFaulted) << '\n';
      return 1;
    }
    runs.push_back(std::move(*confirmed.run));
  }

  std::string pdf;
  // The whole document is built in memory first, so a failure here does not touch the file named
  // by the user.
  if (const std::optional<std::string> failure = WorksheetPdf(runs, pdf)) {
    err << "error: " << Say(TextKey::WorksheetNotMade, {{"reason", *failure}}) << '\n';
    return 1;
  }
  if (const std::optional<std::string> failure = SaveBytes(file, pdf)) {
    err << "error: " << Say(TextKey::WorksheetNotSaved, {{"file", file}, {"reason", *failure}}) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace veldar
