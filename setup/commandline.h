// The options of the batch line: one table of them, from which their reader, `veldar --help` and
// the manual page are made, so that a new option is one more row.
#pragma once

#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldar {

// The batch commands, as bits: an option's row names the commands that take it.
enum BatchCommand : unsigned {
  kTabelCommand = 1u << 0,
  kSamplingCommand = 1u << 1,
};

struct BatchOption {
  const char* name;       // without the leading "--"
  const char* value;      // the value's name in the help; nullptr: a flag, given without value
  unsigned commands;      // BatchCommand bits
  const char* byDefault;  // what a command uses when the option is left out; nullptr: nothing
  const char* meaning;    // the help's text, in one sentence without a full stop
  const char* valueEn;    // the value's name and
  const char* meaningEn;  // the help's text in English
};

// A form of the command `veldar` as the help's usage lists it.
struct BatchUsage {
  const char* form;  // what follows "veldar "
  const char* meaning;
  const char* formEn;
  const char* meaningEn;
};

std::span<const BatchOption> BatchOptions();
std::span<const BatchUsage> BatchUsages();

// The options given, by name (without "--"); a flag's value is empty.
using OptionValues = std::map<std::string, std::string, std::less<>>;

enum class ParsedOptions { Read, Help, Refused };

// Reads the options of `command`: "--name VALUE", "--name=VALUE" and flags. Where a name stands,
// "--help" or "-h" asks for the help (when `help` allows it) and the rest is not read. A refusal
// names the first unknown or incomplete option in one "error: " line on `err`.
ParsedOptions ReadBatchOptions(const std::vector<std::string>& args, BatchCommand command,
                               bool help, OptionValues& values, std::ostream& err);

// The value given for an option, or its row's default when it was left out ("" when it has
// none).
std::string OptionValue(const OptionValues& values, std::string_view name);

// An integer option: a string of decimal digits, optionally signed, of any length, whose value
// lies in [lo, hi].
bool ReadInteger(std::string_view text, int lo, int hi, int& value);

// An argument as a refusal echoes it: on one line, its control characters written as escapes
// (\n, \t, \r, \xHH; \u0080 ... \u009F for the C1 controls).
std::string EscapedArgument(std::string_view text);

// The code of the last --bahasa among the options of `command`, found as ReadBatchOptions reads
// them (another option's value is not taken for one) but past whatever it would refuse, so that
// a refusal is told in the language asked for; empty without one.
std::string LanguageCode(const std::vector<std::string>& args, BatchCommand command);

// What `veldar --help` prints: the usage, every option with its default, the methods and the
// 21 functions with the methods each allows, the exit status. Lines of at most 79 columns. In
// the current language.
std::string HelpText();

// The same as the sections of a manual page (roff): OPTIONS, METHODS, FUNCTIONS, in the current
// language.
std::string ManualPageSections();

}  // namespace veldar
