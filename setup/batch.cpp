/*
 * Runs the program from the command line, without its windows. RunCommand settles the language and
 * the simple options, then RunBatch picks the command. A table run goes the way a user would:
 * PrepareRun fills the parameter dialog's fields from the options and presses OK, and RunTabel
 * steps the engine until it stops and prints its tables. The exit code is 0 for success, 1 for a
 * run that was rejected, stopped on an error or had too many points, and 2 for options refused.
 */
#include "setup/batch.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "catalogue/functions.h"
#include "engine/engine.h"
#include "setup/commandline.h"
#include "setup/headless.h"
#include "setup/language.h"
#include "setup/options.h"
#include "setup/parameters.h"
#include "setup/worksheet.h"

namespace veldar {
namespace {

// A value given, or the caller's fallback.
std::string Option(const OptionValues& o, std::string_view name, std::string fallback) {
  // An option given with an empty value still counts as given and hides the fallback.
  const auto it = o.find(name);
  return it == o.end() ? fallback : it->second;
}

// The display text a --fungsi value names: a number 1..21 or the text itself.
std::string FunctionOption(const std::string& value) {
  // "3" becomes the text of function 3. A number out of range, such as "99", is passed on as text,
  // and the caller's own lookup then decides.
  int fn = 0;
  if (ReadInteger(value, 1, FunctionCount, fn)) return std::string(FunctionText(fn));
  return value;
}

void PrintGrid(const TextGrid& grid, std::ostream& out) { out << GridLines(grid); }

void PrintTables(const Engine& engine, std::ostream& out) {
  // The combined run keeps one grid for each method in Table6; any other run has its rows in the
  // single grid of Table.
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

// The run of the options read, confirmed as the parameter dialog confirms it.
int PrepareRun(Engine& engine, const OptionValues& o, std::ostream& err,
               const std::function<void()>& createRunWindows);

// Prints the tables even when the run was rejected or stopped on an error, so the rows reached can
// still be read; the exit code tells the difference.
int RunTabel(const std::vector<std::string>& options, std::ostream& out, std::ostream& err) {
  OptionValues o;
  switch (ReadBatchOptions(options, kTabelCommand, true, o, err)) {
    case ParsedOptions::Help: out << HelpText(); return 0;
    case ParsedOptions::Refused: return 2;
    case ParsedOptions::Read: break;
  }
  HeadlessMain main(err);
  HeadlessGraph graph(err);
  Engine engine;
  engine.SetPorts(&main, &graph, nullptr, nullptr, nullptr);
  HeadlessStops stops(engine, err);
  // The observer is attached before the run is prepared, and lives in the same scope as the engine
  // it watches.
  if (o.count("alasan")) engine.SetIterateObserver(&stops);
  if (const int refused =
          PrepareRun(engine, o, err, [&engine] { engine.RunWindowsCreated(); }))
    return refused;
  // The dialog can accept the fields while the main window's port reports an abort; the run is
  // then not started.
  const bool rejected = main.Aborted();
  if (!rejected) {
    // The click only starts the run. The loop after it does the work of a desktop's idle events,
    // one step at a time, until the engine clears Running.
    engine.Mulai1Click();
    while (engine.Pnl.Running) engine.IdleStep();
  }
  PrintTables(engine, out);
  return rejected || engine.Pnl.ErrorStop ? 1 : 0;
}

int RunSampling(const std::vector<std::string>& options, std::ostream& out, std::ostream& err) {
  OptionValues o;
  switch (ReadBatchOptions(options, kSamplingCommand, true, o, err)) {
    case ParsedOptions::Help: out << HelpText(); return 0;
    case ParsedOptions::Refused: return 2;
    case ParsedOptions::Read: break;
  }
  HeadlessMain main(err);
  Engine engine;
  engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);

  // The step goes into the engine before the dialog logic is built on it.
  if (o.count("selang") && !ApplySamplingStep(engine, o.at("selang"))) return 2;

  ParameterLogic dialog(engine);
  ParameterFields f;
  // Fills the fields with their starting values, which serve below as fallbacks for --a0 and --b0.
  dialog.FormActivate(f);
  // --fungsi names a catalogue function only; --fx is the typed one.
  const std::string named = FunctionOption(OptionValue(o, "fungsi"));
  // --fx wins over --fungsi. A --fungsi text that is not in the catalogue becomes an empty field,
  // so it cannot pass for a typed function.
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

// Looks at argv[1] alone, so a command behind other arguments is not recognised; RunCommand shifts
// argv for that reason.
bool IsBatchCommand(int argc, const char* const* argv) {
  return argc > 1 && (std::strcmp(argv[1], "--tabel") == 0 || std::strcmp(argv[1], "--sampling") == 0 ||
                      std::strcmp(argv[1], "--lembar-kerja") == 0);
}

int RunBatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (!IsBatchCommand(argc, argv)) return 2;
  const std::vector<std::string> options(argv + 2, argv + argc);
  // The worksheet command is what remains, since IsBatchCommand has let only three names through.
  const BatchCommand command = std::strcmp(argv[1], "--tabel") == 0    ? kTabelCommand
                               : std::strcmp(argv[1], "--sampling") == 0 ? kSamplingCommand
                                                                         : kWorksheetCommand;
  // The whole run in the language asked for, its refusals included.
  Language language = CurrentLanguage();
  // Picked out before the options are read in full, as reading them may already print a message.
  // An empty code keeps the current language.
  const std::string code = LanguageCode(options, command);
  if (!code.empty() && !ReadLanguage(code, language)) {
    err << "error: " << Say(TextKey::BatchUnknownLanguage, {{"code", EscapedArgument(code)}})
        << '\n';
    return 2;
  }
  const LanguageScope scope(language);
  if (command == kTabelCommand) return RunTabel(options, out, err);
  if (command == kWorksheetCommand) return RunWorksheetCommand(options, err);
  return RunSampling(options, out, err);
}

int RunCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const char* version) {
  if (argc < 2) return kStartDesktop;
  const std::vector<std::string> args(argv + 1, argv + argc);
  Language language = CurrentLanguage();
  // The number of arguments the language option took at the front, or a negative number when it
  // was refused.
  const int taken = LeadingLanguage(args, language, err);
  if (taken < 0) return 2;
  // The desktop program reads the language from the arguments passed on.
  if (taken == argc - 1) return kStartDesktop;
  const LanguageScope scope(language);
  // Within bounds: the case where the language arguments were all there was has returned above.
  const char* first = argv[1 + taken];
  if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
    out << HelpText();
    return 0;
  }
  if (std::strcmp(first, "--version") == 0) {
    out << "veldar " << version << '\n';
    return 0;
  }
  // The shift puts the command at index 1, where RunBatch expects it. With two arguments taken,
  // index 0 holds the second of them in place of the program's name, which RunBatch does not read.
  if (IsBatchCommand(argc - taken, argv + taken)) return RunBatch(argc - taken, argv + taken, out, err);
  err << "error: " << Say(TextKey::CommandUnknownOption, {{"option", EscapedArgument(first)}})
      << '\n';
  return 2;
}

// The same preparation for a caller with its own engine and windows. A request for help also
// returns 2 here, since no run comes of it.
int PrepareTabelRun(Engine& engine, const std::vector<std::string>& options, std::ostream& err,
                    const std::function<void()>& createRunWindows) {
  OptionValues o;
  if (ReadBatchOptions(options, kTabelCommand, false, o, err) != ParsedOptions::Read) return 2;
  return PrepareRun(engine, o, err, createRunWindows);
}

namespace {

// The order follows the dialog: the method first, then the function, then g(x), each looked up in
// a list read after the choice before it. Refusals return 2 before the engine is started.
int PrepareRun(Engine& engine, const OptionValues& o, std::ostream& err,
               const std::function<void()>& createRunWindows) {
  const std::string method = OptionValue(o, "metode");
  const bool errorBounds = o.count("e1") || o.count("e2");
  int n = 0;
  // n stays 0 when --n is absent, which further down means keeping the dialog's own count.
  if (o.count("n") && !ReadInteger(o.at("n"), 1, 25, n)) {
    err << "error: " << Say(TextKey::BatchNOutOfRange) << '\n';
    return 2;
  }
  TMetode named = mtBagidua;
  // An unknown method name is not refused here; it goes on into the dialog's field as given.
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
    f.dfx = OptionValue(o, "dfx");
  } else {
    const std::string fn = FunctionOption(OptionValue(o, "fungsi"));
    const bool listed =
        std::find(f.fungsiItems.begin(), f.fungsiItems.end(), fn) != f.fungsiItems.end();
    f.fungsi = listed ? fn : std::string();
  }
  dialog.CBFungsiChange(f);
  // --gx counts from 1, so 2 picks gxItems[1]. A missing or unfitting number leaves the field
  // empty, and a typed --g goes before it.
  int g = 0;
  if (o.count("g"))
    f.gx = o.at("g");
  else
    f.gx = ReadInteger(OptionValue(o, "gx"), 1, static_cast<int>(f.gxItems.size()), g)
               ? f.gxItems[g - 1]
               : std::string();

  // The start fields the method uses, from the options or the run object's defaults.
  const TPNL defaults;
  const std::string a0 = Option(o, "a0", FieldText(defaults.A0));
  const std::string b0 = Option(o, "b0", FieldText(defaults.B0));
  const std::string x0 = Option(o, "x0", FieldText(defaults.X0));
  const std::string x1 = Option(o, "x_1", FieldText(defaults.XMinus1));
  PutStartTexts(f, engine.Pnl.Method, a0, b0, x0, x1);
  if (errorBounds) {
    // An error bound switches off the fixed count, so an --n beside it is checked for range but
    // not used. With --e1 alone, only cbE1 is set and ee2 stays empty.
    f.rbIterate = false;
    f.cbE1 = o.count("e1") > 0;
    f.cbE2 = o.count("e2") > 0;
    f.ee1 = OptionValue(o, "e1");
    f.ee2 = OptionValue(o, "e2");
  } else {
    f.rbIterate = true;
    if (n > 0) f.nIterate = n;
  }
  return dialog.OKBtnClick(f, createRunWindows) ? 0 : 2;
}

}  // namespace
}  // namespace veldar
