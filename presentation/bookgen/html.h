// HTML pieces of the course book, in the rich-text subset that the help window shows.
#pragma once

#include <string>
#include <string_view>

#include "presentation/bookgen/runs.h"

namespace veldar::book {

// Text with &, <, > and " escaped.
std::string Escape(std::string_view text);
// Escaped, and every blank a non-breaking space, so that leading and repeated blanks stay.
std::string Spaced(std::string_view text);

// The words in front of a message of a run, by its kind: "Kotak informasi" for info, ...
std::string_view MessageLabel(std::string_view kind);

// What the user types into the parameter dialog for these options, in one line.
std::string DialogSummary(const BatchCommand& cmd);

// A run as the book shows it: the dialog's entries, the batch command, the table(s) exactly as
// the batch line prints them (monospaced, blanks kept) and the messages of the run.
std::string RenderRun(const BatchCommand& cmd, const BatchOutput& run);

// A number written with `decimals` digits after the decimal point.
std::string Fixed(double v, int decimals);

}  // namespace veldar::book
