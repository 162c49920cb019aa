#include "setup/batch.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <ostream>
#include <string>

#include "setup/headless.h"
#include "catalogue/functions.h"
#include "engine/engine.h"
#include "setup/options.h"
#include "setup/parameters.h"
#include "setup/worksheet.h"

namespace veldar {
namespace {

using Options = std::map<std::string, std::string, std::less<>>;

constexpr const char* kTabelOptions[] = {"metode", "fungsi", "gx", "a0", "b0", "x0", "x_1",
                                         "n",      "e1",     "e2", "fx", "dfx", "g"};
constexpr const char* kSamplingOptions[] = {"fungsi", "a0", "b0", "selang", "fx"};
// --tabel's one option without a value: a stop: line that says why the run stopped.
constexpr std::string_view kReasonFlag = "--alasan";

// "--name VALUE" pairs; a refusal names the first unknown or incomplete one.
template <std::size_t N>
bool ParseOptions(const std::vector<std::string>& args, const char* const (&known)[N],
                  Options& out, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view arg = args[i];
    const bool isKnown =
        arg.size() > 2 && arg.substr(0, 2) == "--" &&
        std::any_of(std::begin(known), std::end(known),
                    [&](const char* k) { return arg.substr(2) == k; });
    if (!isKnown) {
      err << "error: " << Say(TextKey::BatchUnknownOption, {{"option", arg}}) << '\n';
      return false;
    }
    if (i + 1 >= args.size()) {
      err << "error: " << Say(TextKey::BatchMissingValue, {{"option", arg}}) << '\n';
      return false;
    }
    out[std::string(arg.substr(2))] = args[i + 1];
  }
  return true;
}

std::string Option(const Options& o, std::string_view name, std::string fallback) {
  const auto it = o.find(name);
  return it == o.end() ? fallback : it->second;
}

// A decimal integer (optional sign, digits only) within [lo, hi].
bool ReadInteger(std::string_view text, int lo, int hi, int& value) {
  std::size_t i = text.size() > 0 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == text.size() || text.size() - i > 6) return false;
  for (std::size_t j = i; j < text.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return false;
  const int v = std::stoi(std::string(text));
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

// The display text a --fungsi value names: a number 1..21 or the text itself.
std::string FunctionOption(const std::string& value) {
  int fn = 0;
  if (ReadInteger(value, 1, FunctionCount, fn)) return std::string(FunctionText(fn));
  return value;
}

void PrintGrid(const TextGrid& grid, std::ostream& out) { out << GridLines(grid); }

void PrintTables(const Engine& engine, std::ostream& out) {
  if (engine.Pnl.Method != mtBerurutan) {
    PrintGrid(engine.Table.SG, out);
    return;
  }
  for (TMetode m : CombinedMethods()) {
    out << ComparisonTables::CaptionText(m) << '\n';
    PrintGrid(engine.Table6.Grid(m), out);
    out << '\n';
  }
}

// Takes --alasan out of the run options, where it stands in the place of an option's name.
bool TakeReasonFlag(std::vector<std::string>& options) {
  bool found = false;
  for (std::size_t i = 0; i < options.size();) {
    if (options[i] == kReasonFlag) {
      options.erase(options.begin() + static_cast<std::ptrdiff_t>(i));
      found = true;
    } else {
      i += 2;
    }
  }
  return found;
}

int RunTabel(std::vector<std::string> options, std::ostream& out, std::ostream& err) {
  HeadlessMain main(err);
  HeadlessGraph graph(err);
  Engine engine;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  HeadlessStops stops(engine, err);
  if (TakeReasonFlag(options)) engine.SetIterateObserver(&stops);
  if (const int refused =
          PrepareTabelRun(engine, options, err, [&engine] { engine.RunWindowsCreated(); }))
    return refused;
  const bool rejected = main.Aborted();
  if (!rejected) {
    engine.Mulai1Click();
    while (engine.Pnl.Running) engine.IdleStep();
  }
  PrintTables(engine, out);
  return rejected || engine.Pnl.ErrorStop ? 1 : 0;
}

int RunSampling(const std::vector<std::string>& options, std::ostream& out, std::ostream& err) {
  Options o;
  if (!ParseOptions(options, kSamplingOptions, o, err)) return 2;
  HeadlessMain main(err);
  Engine engine;
  engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);

  if (o.count("selang") && !ApplySamplingStep(engine, o.at("selang"))) return 2;

  ParameterLogic dialog(engine);
  ParameterFields f;
  dialog.FormActivate(f);
  // --fungsi names a catalogue function only; --fx is the typed one.
  const std::string named = FunctionOption(Option(o, "fungsi", "1"));
  f.fungsi = o.count("fx") ? o.at("fx") : FunctionFromText(named) != NoFunction ? named : "";
  f.ea0 = Option(o, "a0", f.ea0);
  f.eb0 = Option(o, "b0", f.eb0);

  TextGrid grid(2, 500);
  WriteSamplingHeadings(grid);
  switch (SamplingClick(dialog, f, grid, [] {})) {
    case SamplingResult::Listed: PrintGrid(grid, out); return 0;
    case SamplingResult::TooManyPoints: return 1;
    case SamplingResult::BadStartValues:
    case SamplingResult::UnknownFunction: break;
  }
  return 2;
}

}  // namespace

bool IsBatchCommand(int argc, const char* const* argv) {
  return argc > 1 && (std::strcmp(argv[1], "--tabel") == 0 || std::strcmp(argv[1], "--sampling") == 0 ||
                      std::strcmp(argv[1], "--lembar-kerja") == 0);
}

int RunBatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (!IsBatchCommand(argc, argv)) return 2;
  const std::vector<std::string> options(argv + 2, argv + argc);
  if (std::strcmp(argv[1], "--tabel") == 0) return RunTabel(options, out, err);
  if (std::strcmp(argv[1], "--lembar-kerja") == 0) return RunWorksheetCommand(options, err);
  return RunSampling(options, out, err);
}

int PrepareTabelRun(Engine& engine, const std::vector<std::string>& options, std::ostream& err,
                    const std::function<void()>& createRunWindows) {
  Options o;
  if (!ParseOptions(options, kTabelOptions, o, err)) return 2;
  const std::string method = Option(o, "metode", "Bagidua");
  const bool errorBounds = o.count("e1") || o.count("e2");
  int n = 0;
  if (o.count("n") && !ReadInteger(o.at("n"), 1, 25, n)) {
    err << "error: " << Say(TextKey::BatchNOutOfRange) << '\n';
    return 2;
  }
  TMetode named = mtBagidua;
  if (errorBounds && MethodFromText(method, named) && IsCombined(named)) {
    err << "error: " << Say(TextKey::BatchBoundsInCombinedMode) << '\n';
    return 2;
  }

  ParameterLogic dialog(engine);
  ParameterFields f;
  dialog.FormActivate(f);
  f.metode = method;
  dialog.CBMetodeChange(f);

  // The function box: a function that the method's list does not hold matches nothing; a
  // typed f(x) goes in as typed, with its typed f'(x) if any.
  if (o.count("fx")) {
    f.fungsi = o.at("fx");
    f.dfx = Option(o, "dfx", "");
  } else {
    const std::string fn = FunctionOption(Option(o, "fungsi", "1"));
    const bool listed =
        std::find(f.fungsiItems.begin(), f.fungsiItems.end(), fn) != f.fungsiItems.end();
    f.fungsi = listed ? fn : std::string();
  }
  dialog.CBFungsiChange(f);
  int g = 0;
  if (o.count("g"))
    f.gx = o.at("g");
  else
    f.gx = ReadInteger(Option(o, "gx", "1"), 1, static_cast<int>(f.gxItems.size()), g)
               ? f.gxItems[g - 1]
               : std::string();

  // The start fields the method uses, from the options or the run object's defaults.
  const TPNL defaults;
  const std::string a0 = Option(o, "a0", FieldText(defaults.A0));
  const std::string b0 = Option(o, "b0", FieldText(defaults.B0));
  const std::string x0 = Option(o, "x0", FieldText(defaults.X0));
  const std::string x1 = Option(o, "x_1", FieldText(defaults.XMinus1));
  switch (MethodOf(engine.Pnl.Method).starts) {
    case StartValues::OnePoint: f.ea0 = x0; break;
    case StartValues::TwoPoints:
      f.ea0 = x1;
      f.eb0 = x0;
      break;
    case StartValues::Interval:
    case StartValues::IntervalAndPoints:
      f.ea0 = a0;
      f.eb0 = b0;
      f.ex_1 = x1;
      f.ex0 = x0;
      break;
  }
  if (errorBounds) {
    f.rbIterate = false;
    f.cbE1 = o.count("e1") > 0;
    f.cbE2 = o.count("e2") > 0;
    f.ee1 = Option(o, "e1", "");
    f.ee2 = Option(o, "e2", "");
  } else {
    f.rbIterate = true;
    if (n > 0) f.nIterate = n;
  }
  return dialog.OKBtnClick(f, createRunWindows) ? 0 : 2;
}

}  // namespace veldar
