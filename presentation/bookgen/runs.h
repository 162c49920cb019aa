// The runs the course book shows: each is a batch-line run (`veldar --tabel ...`), so that a
// reader can repeat it, and its table comes from the batch line itself. Pictures need the
// iterates as numbers; a trace runs the same run in the engine and keeps its states, and is
// refused unless its tables equal the batch line's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run.h"
#include "presentation/bookgen/language.h"

namespace veldar::book {

// One batch-line command: `veldar --tabel OPTIONS` or `veldar --sampling OPTIONS`.
struct BatchCommand {
  std::string mode = "--tabel";  // or "--sampling"
  std::vector<std::string> args;  // "--metode", "Regula Falsi", "--fungsi", "1", ...
  // The language the batch line prints its texts in; Indonesian needs no --bahasa.
  BookLanguage language = BookLanguage::Indonesian;

  // Blank-separated words; a double-quoted word may hold blanks. Throws on a lone quote.
  static BatchCommand Parse(std::string_view text);
  // The value of --name, or fallback when it is not given.
  std::string Option(std::string_view name, std::string_view fallback = {}) const;
  bool Has(std::string_view name) const;
  // "veldar --tabel ...", with the words that hold blanks in double quotes, and "--bahasa en"
  // last for English.
  std::string CommandLine() const;
};

using Grid = std::vector<std::vector<std::string>>;  // rows of cells, the heading row first

struct Message {
  std::string kind;  // info, warning, error, message, result
  std::string text;
};

struct BatchOutput {
  int exitCode = 0;
  std::vector<std::string> captions;  // Berurutan: one caption per grid; otherwise empty
  std::vector<Grid> grids;
  std::vector<Message> messages;
};

// The method the options name (the dialog's method box, any case); throws when none.
TMetode RunMethod(const BatchCommand& cmd);
// The command in the language: its --bahasa, and its method named as that language names it.
BatchCommand InLanguage(const BatchCommand& cmd, BookLanguage language);
// The run object as the parameter dialog leaves it for these options.
TPNL RunObject(const BatchCommand& cmd);

// Splits the batch line's stdout into its grids (and captions) and its stderr into messages.
BatchOutput ParseBatchOutput(int exitCode, std::string_view out, std::string_view err);

// Runs the command through the batch line's own code, in the command's language. Throws when
// the options are refused (exit status 2), since a book example must be a run.
BatchOutput RunCommand(const BatchCommand& cmd);

// Throws unless `translated`, the same run printed in another language, gives what `original`
// gives: the exit status, the tables' cells below their headings, as many headings, captions and
// messages of the same kinds, and the same numbers in each message.
void CheckSameNumbers(const BatchOutput& original, const BatchOutput& translated,
                      const std::string& what);

// The method state records at one moment of a run.
struct EngineState {
  std::array<BracketState, 3> bracket;
  MrfState mrf;
  PointState direct;
  PointState newton;
  SecantState secant;
  std::array<std::array<float, 6>, 2> chart;  // the error chart's bars (Semua)
};

struct Trace {
  TMetode method = mtBagidua;
  std::uint8_t fn = 1;
  std::uint8_t gChoice = 1;
  // states[k] is the state before step k; the last entry is the state after the last step.
  std::vector<EngineState> states;
  BatchOutput batch;  // the same run on the batch line
};

// Runs the options in the engine, keeping its states. Throws when the engine's tables or
// messages differ from the batch line's for the same options in Indonesian.
Trace TraceRun(const BatchCommand& cmd);

}  // namespace veldar::book
