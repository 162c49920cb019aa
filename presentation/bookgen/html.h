// HTML pieces of the course book, in the rich-text subset that the help window shows.
#pragma once

#include <string>
#include <string_view>

#include "presentation/bookgen/language.h"
#include "presentation/bookgen/runs.h"

namespace veldar::book {

// Text with &, <, > and " escaped.
std::string Escape(std::string_view text);
// Escaped, and every blank a non-breaking space, so that leading and repeated blanks stay.
std::string Spaced(std::string_view text);

// The words in front of a message of a run, by its kind: "Kotak informasi" (Indonesian) or
// "Information box" (English) for info, ...
std::string_view MessageLabel(std::string_view kind, BookLanguage language = BookLanguage::Indonesian);

// The method's name: the program's in Indonesian, the English name in English.
std::string MethodName(TMetode m, BookLanguage language);

// What the user types into the parameter dialog for these options, in one line of HTML.
std::string DialogSummary(const BatchCommand& cmd, BookLanguage language = BookLanguage::Indonesian);

// What follows a program text quoted in a page of language `page` when the program printed it
// in `program`: " [English gloss]" where the text is Indonesian and the page English, else
// nothing.
std::string GlossOf(std::string_view text, BookLanguage page, BookLanguage program);

// A run as a page of `language` shows it: the dialog's entries, the batch command, the table(s)
// exactly as the batch line prints them (monospaced, blanks kept) and the messages of the run,
// in the language the command ran in. An English page quotes each caption and message, glossed
// where the run printed it in Indonesian.
std::string RenderRun(const BatchCommand& cmd, const BatchOutput& run,
                      BookLanguage language = BookLanguage::Indonesian);

// A number written with `decimals` digits after the decimal point.
std::string Fixed(double v, int decimals);

}  // namespace veldar::book
