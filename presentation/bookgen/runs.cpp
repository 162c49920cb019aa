/*
 * Turns batch commands into runs whose results can be printed or drawn. A parsed command goes
 * either through RunBatch, whose two output streams are cut into grids, captions and messages, or
 * by way of RunObject into an Engine that is stepped while its state is copied. TraceRun does both
 * and compares them, so that a picture drawn from the states agrees with the printed table.
 * Options sit in args as pairs of name and value, and the lookups walk them two at a time.
 * Failures found here are thrown as std::runtime_error.
 */
#include "presentation/bookgen/runs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "setup/batch.h"
#include "setup/headless.h"
#include "engine/engine.h"
#include "engine/methods.h"

namespace veldar::book {
namespace {

// A final newline adds no empty line, but a blank line in the middle is kept, since
// ParseBatchOutput needs it to see where a grid ends.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find('\t', start);
    // At the last cell end is npos, and npos - start is at least the length of the rest, so substr
    // takes all that is left. A tab at the end of the line gives an empty last cell.
    cells.push_back(line.substr(start, end - start));
    if (end == std::string::npos) return cells;
    start = end + 1;
  }
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values other than EOF, and a char of UTF-8 text may be
  // negative.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

double Number(const BatchCommand& cmd, std::string_view name, double fallback) {
  if (!cmd.Has(name)) return fallback;
  const std::string text = cmd.Option(name);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The first test catches text that starts with no number, such as an empty value; the second
  // catches a tail, so "0.5x" is refused and not read as 0.5.
  if (end == text.c_str() || *end != '\0')
    throw std::runtime_error("--" + std::string(name) + " is no number: " + text);
  return v;
}

}  // namespace

// Compares the name with each method's listText in Indonesian and then in English, both sides in
// upper case, so a command may name its method in either language whatever its own language is.
TMetode RunMethod(const BatchCommand& cmd) {
  const std::string wanted = Upper(cmd.Option("metode", "Bagidua"));
  for (const Language language : {Language::Indonesian, Language::English})
    for (int m = mtBagidua; m <= mtSemua; ++m)
      if (Upper(std::string(TextIn(language, MethodOf(static_cast<TMetode>(m)).listText))) == wanted)
        return static_cast<TMetode>(m);
  throw std::runtime_error("unknown method " + wanted);
}

BatchCommand InLanguage(const BatchCommand& cmd, BookLanguage language) {
  BatchCommand in = cmd;
  in.language = language;
  const Language texts = language == BookLanguage::English ? Language::English : Language::Indonesian;
  // The method is looked up in the untouched cmd and only the copy is changed. Without --metode
  // the loop changes nothing and the method stays the default.
  for (std::size_t i = 0; i + 1 < in.args.size(); i += 2)
    if (in.args[i] == "--metode")
      in.args[i + 1] = std::string(TextIn(texts, MethodOf(RunMethod(cmd)).listText));
  return in;
}

namespace {

// A typed formula of the options; throws when it cannot be read.
std::shared_ptr<const Formula> Typed(const BatchCommand& cmd, std::string_view name, FormulaRole role) {
  // A missing option reads as empty text here, so the callers ask Has first.
  std::string error;
  auto f = Formula::Read(cmd.Option(name), role, error);
  if (!f) throw std::runtime_error("--" + std::string(name) + ": " + error);
  return f;
}

}  // namespace

TPNL RunObject(const BatchCommand& cmd) {
  TPNL p;
  p.Method = RunMethod(cmd);
  p.FunctionNo = static_cast<std::uint8_t>(Number(cmd, "fungsi", 1));
  p.GChoice = static_cast<std::uint8_t>(Number(cmd, "gx", 1));
  // --fx, --dfx and --g as the batch line takes them: f'(x) derived where it is not typed.
  if (cmd.Has("fx")) {
    p.TypedF = Typed(cmd, "fx", FormulaRole::F);
    // --dfx counts only along with --fx. A derivative is made only for methods that need one, so a
    // formula that Derive cannot handle still serves the others.
    if (cmd.Has("dfx")) {
      p.TypedDF = Typed(cmd, "dfx", FormulaRole::DF);
    } else if (NeedsDerivative(p.Method)) {
      Derivative d = Derive(*p.TypedF);
      if (!d.formula) throw std::runtime_error("--fx: " + d.error);
      p.TypedDF = std::move(d.formula);
    }
  }
  if (cmd.Has("g")) p.TypedG = Typed(cmd, "g", FormulaRole::G);
  p.A0 = Number(cmd, "a0", p.A0);
  p.B0 = Number(cmd, "b0", p.B0);
  p.X0 = Number(cmd, "x0", p.X0);
  p.XMinus1 = Number(cmd, "x_1", p.XMinus1);
  const bool e1 = cmd.Has("e1");
  const bool e2 = cmd.Has("e2");
  // A tolerance outranks a step count: for "--e1 0.001 --n 5" the condition is kbMutlak, --n is
  // not read and N keeps its default.
  if (e1 || e2) {
    p.StopCondition = e1 && e2 ? kbMutlakRelatif : e1 ? kbMutlak : kbRelatif;
    p.E1 = Number(cmd, "e1", p.E1);
    p.E2 = Number(cmd, "e2", p.E2);
  } else {
    p.StopCondition = kbJumlahLelaran;
    p.N = static_cast<std::int16_t>(Number(cmd, "n", p.N));
  }
  return p;
}

namespace {

Grid GridOf(const TextGrid& g) {
  Grid rows;
  // LastUsedRow is inclusive, and each row gets all ColCount cells, empty ones too, because
  // TraceRun compares whole rows with those SplitTabs cut.
  for (int row = 0; row <= g.LastUsedRow(); ++row) {
    rows.emplace_back();
    for (int col = 0; col < g.ColCount(); ++col) rows.back().push_back(g.Cell(col, row));
  }
  return rows;
}

EngineState StateOf(const Engine& e) {
  // The scenes index this array with the mt constants and with plain 0 to 2, so the order here
  // must stay that of the constants.
  const std::array<BracketState, 3> bracket{e.Bracket[mtBagidua], e.Bracket[mtRegulaFalsi],
                                            e.Bracket[mtModRegulaFalsi]};
  return {bracket, e.Mrf, e.Direct, e.Newton, e.Secant, e.Chart.Values};
}

bool SameMessages(const std::vector<Message>& a, const std::vector<Message>& b) {
  // With both ends given, std::equal also returns false when the lengths differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Message& x, const Message& y) {
    return x.kind == y.kind && x.text == y.text;
  });
}

}  // namespace

BatchCommand BatchCommand::Parse(std::string_view text) {
  BatchCommand cmd;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::string word;
    // A quote counts only at the start of a word; inside one it is an ordinary character. What
    // follows the closing quote starts a new word.
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos)
        throw std::runtime_error("unbalanced quote in: " + std::string(text));
      word = std::string(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      word = std::string(text.substr(start, i - start));
    }
    cmd.args.push_back(word);
  }
  return cmd;
}

// The name comes without its dashes. The length test keeps g from matching --gx and keeps substr
// within the word. The first of repeated options wins, and a last word without a partner is
// ignored.
std::string BatchCommand::Option(std::string_view name, std::string_view fallback) const {
  for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    if (args[i].size() == name.size() + 2 && args[i].substr(2) == name) return args[i + 1];
  return std::string(fallback);
}

bool BatchCommand::Has(std::string_view name) const {
  for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    if (args[i].size() == name.size() + 2 && args[i].substr(2) == name) return true;
  return false;
}

std::string BatchCommand::CommandLine() const {
  std::string line = "veldar " + mode;
  // Inside double quotes a shell still acts on $, the backquote and the backslash, so words with
  // these get single quotes. A formula such as x^2-3 needs only double quotes.
  for (const std::string& a : args) {
    line += ' ';
    // As a reader types it into a shell: a formula's brackets and powers are quoted too.
    if (a.find_first_of("\"$`\\!") != std::string::npos)
      line += '\'' + a + '\'';
    else if (a.find_first_of(" ()[]*?^;&|<>{}~#'") != std::string::npos)
      line += '"' + a + '"';
    else
      line += a;
  }
  if (language != BookLanguage::Indonesian) line += " --bahasa " + std::string(LanguageCode(language));
  return line;
}

BatchOutput ParseBatchOutput(int exitCode, std::string_view out, std::string_view err) {
  BatchOutput result;
  result.exitCode = exitCode;
  bool inGrid = false;
  for (const std::string& line : Lines(out)) {
    // A blank line closes the grid. Outside a grid a line without a tab is a caption, inside one
    // it is a row of a single cell, so a grid has to begin with a line that holds a tab.
    if (line.empty()) {
      inGrid = false;
    } else if (!inGrid && line.find('\t') == std::string::npos) {
      result.captions.push_back(line);
    } else {
      if (!inGrid) result.grids.emplace_back();
      inGrid = true;
      result.grids.back().push_back(SplitTabs(line));
    }
  }
  for (const std::string& line : Lines(err)) {
    // Only the first ": " splits, so a later one stays in the text.
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) throw std::runtime_error("unexpected stderr line: " + line);
    result.messages.push_back({line.substr(0, colon), line.substr(colon + 2)});
  }
  return result;
}

BatchOutput RunCommand(const BatchCommand& cmd) {
  // argv holds bare pointers into cmd and code, which must stay alive and unchanged until RunBatch
  // returns; hence code is a named string and no temporary.
  std::vector<const char*> argv = {"veldar", cmd.mode.c_str()};
  for (const std::string& a : cmd.args) argv.push_back(a.c_str());
  const std::string code(LanguageCode(cmd.language));
  if (cmd.language != BookLanguage::Indonesian) {
    argv.push_back("--bahasa");
    argv.push_back(code.c_str());
  }
  std::ostringstream out, err;
  const int status = RunBatch(static_cast<int>(argv.size()), argv.data(), out, err);
  if (status == 2) throw std::runtime_error(cmd.CommandLine() + " refused: " + err.str());
  return ParseBatchOutput(status, out.str(), err.str());
}

FormulaNotes DialogNotes(const BatchCommand& cmd) {
  std::ostringstream boxes;
  HeadlessMain main(boxes);
  Engine e;
  e.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);
  ParameterLogic dialog(e);
  ParameterFields f;
  dialog.FormActivate(f);
  f.metode = cmd.Option("metode", "Bagidua");
  dialog.CBMetodeChange(f);
  f.fungsi = cmd.Option("fx");
  dialog.CBFungsiChange(f);
  f.ownDfx = cmd.Has("dfx");
  f.dfx = cmd.Option("dfx");
  if (cmd.Has("g")) f.gx = cmd.Option("g");
  // The start edits as the batch line fills them for the method.
  const TPNL defaults;
  const std::string a0 = cmd.Option("a0", FieldText(defaults.A0));
  const std::string b0 = cmd.Option("b0", FieldText(defaults.B0));
  const std::string x0 = cmd.Option("x0", FieldText(defaults.X0));
  const std::string x1 = cmd.Option("x_1", FieldText(defaults.XMinus1));
  // The method is read from e.Pnl and not from f.metode, so it has to be set there by now.
  PutStartTexts(f, e.Pnl.Method, a0, b0, x0, x1);
  return dialog.Notes(f);
}

namespace {

// The numbers a text holds ("c5 =    2.9996": 5 and 2.9996), sorted, since a translation may
// put them in another order.
std::vector<std::string> NumbersIn(const std::string& text) {
  // An exponent belongs to its number, so "1.5e-3" is one entry. The entries stay text: 2.5 and
  // 2.50 count as different.
  static const std::regex number("[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?");
  std::vector<std::string> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
       ++it)
    numbers.push_back(it->str());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

void CheckSameNumbers(const BatchOutput& source, const BatchOutput& translated,
                      const std::string& what) {
  const auto differ = [&](const std::string& where) {
    return std::runtime_error(what + ": the translated run differs in " + where);
  };
  // Counts are compared before contents, since the loops below index translated with the counts of
  // source.
  if (translated.exitCode != source.exitCode) throw differ("its exit status");
  if (translated.captions.size() != source.captions.size()) throw differ("its captions");
  if (translated.grids.size() != source.grids.size()) throw differ("its tables");
  for (std::size_t g = 0; g < source.grids.size(); ++g) {
    const Grid& a = source.grids[g];
    const Grid& b = translated.grids[g];
    if (a.size() != b.size() || (!a.empty() && a[0].size() != b[0].size()))
      throw differ("the size of table " + std::to_string(g + 1));
    // Row 0 is the heading, whose words change with the language, so only its width is compared.
    // Row 1 in the error text is the first row below it.
    for (std::size_t r = 1; r < a.size(); ++r)
      if (a[r] != b[r]) throw differ("row " + std::to_string(r) + " of table " + std::to_string(g + 1));
  }
  if (translated.messages.size() != source.messages.size()) throw differ("its messages");
  for (std::size_t m = 0; m < source.messages.size(); ++m) {
    if (translated.messages[m].kind != source.messages[m].kind ||
        NumbersIn(translated.messages[m].text) != NumbersIn(source.messages[m].text))
      throw differ("message " + std::to_string(m + 1) + ": " + translated.messages[m].text);
  }
}

Trace TraceRun(const BatchCommand& options) {
  BatchCommand cmd = options;
  // The messages are compared word for word below, so the batch run is made in one fixed language
  // whatever the options ask for.
  cmd.language = BookLanguage::Indonesian;
  Trace trace;
  trace.batch = RunCommand(cmd);

  std::ostringstream boxes;
  HeadlessMain main(boxes);
  HeadlessGraph graph(boxes);
  Engine e;
  e.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  e.Pnl = RunObject(cmd);
  trace.method = e.Pnl.Method;
  trace.fn = e.Pnl.FunctionNo;
  trace.typedF = e.Pnl.TypedF;
  trace.gChoice = e.Pnl.GChoice;
  e.RunWindowsCreated();
  e.PrepareRun();
  // A run of 3 steps leaves 4 states, one before each step and one after the last. An aborted
  // start skips the loop and leaves a single state.
  if (!main.Aborted()) {
    e.Mulai1Click();
    while (e.Pnl.Running) {
      trace.states.push_back(StateOf(e));
      e.IdleStep();
    }
  }
  trace.states.push_back(StateOf(e));

  std::vector<Grid> grids;
  if (e.Pnl.Method == mtBerurutan)
    for (const TextGrid& g : e.Table6.Grids) grids.push_back(GridOf(g));
  else
    grids.push_back(GridOf(e.Table.SG));
  // What main and graph wrote to boxes is read like the batch line's stderr. Exit status and
  // captions take no part in the comparison.
  const BatchOutput engineRun = ParseBatchOutput(0, "", boxes.str());
  if (grids != trace.batch.grids || !SameMessages(engineRun.messages, trace.batch.messages))
    throw std::runtime_error("the engine and the batch line disagree on " + cmd.CommandLine());
  return trace;
}

}  // namespace veldar::book
