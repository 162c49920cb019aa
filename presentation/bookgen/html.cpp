/*
 * Turns a run of the program into the HTML the book shows: dialog entries, command line, grids and
 * messages, in that order. RenderRun is the main path and calls the other functions for the parts.
 * Text from the program passes through Escape or Spaced before it joins the markup, while the
 * labels from Say go in as they are. The page's language and the language the program ran in are
 * separate, and GlossOf compares them.
 */
#include "presentation/bookgen/html.h"

#include <cstdio>
#include <stdexcept>

#include "catalogue/functions.h"
#include "engine/equation.h"
#include "engine/methods.h"

namespace veldar::book {
namespace {

void RenderGrid(const Grid& grid, std::string& html) {
  html += "<table class=\"lelaran\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  for (std::size_t row = 0; row < grid.size(); ++row) {
    // Row 0 holds the headings; an empty grid still gives an empty table.
    const char* cell = row == 0 ? "th" : "td";
    html += "<tr>";
    for (const std::string& text : grid[row]) {
      html += '<';
      html += cell;
      html += " align=\"left\">";
      html += Spaced(text);
      html += "</";
      html += cell;
      html += '>';
    }
    html += "</tr>\n";
  }
  html += "</table>\n";
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Each character is replaced once and the output is not scanned again, so the ampersand of a
    // new entity is not escaped a second time.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Spaced(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Browsers fold a run of blanks into one, which would lose the alignment of padded text. In
    // return the text no longer wraps at its blanks.
    if (c == ' ')
      out += "&nbsp;";
    else
      out += Escape(std::string_view(&c, 1));
  }
  return out;
}

std::string_view MessageLabel(std::string_view kind, BookLanguage language) {
  if (kind == "result") return Say(language, "Panel keterangan grafik", "Graph window's comment panel");
  if (kind == "info") return Say(language, "Kotak informasi", "Information box");
  if (kind == "warning") return Say(language, "Kotak peringatan", "Warning box");
  if (kind == "error") return Say(language, "Kotak kesalahan", "Error box");
  if (kind == "message") return Say(language, "Kotak pesan", "Message box");
  // An unlisted kind raises an error instead of appearing without a label.
  throw std::runtime_error("unknown message kind " + std::string(kind));
}

std::string MethodName(TMetode m, BookLanguage language) {
  if (language == BookLanguage::Indonesian) return MethodText(m);
  // Indexed by the enum value, so the order must match TMetode and a new method needs a name here.
  static constexpr const char* kEnglish[] = {"Bisection",     "Regula Falsi",          "Modified Regula Falsi",
                                             "Fixed-Point Iteration", "Newton-Raphson", "Secant",
                                             "Sequential",    "Side by Side"};
  return kEnglish[m];
}

std::string DialogSummary(const BatchCommand& cmd, BookLanguage language) {
  const TPNL p = RunObject(cmd);
  const TMetode m = p.Method;
  // An English page shows the catalogue's texts as program texts, in code.
  const bool english = language == BookLanguage::English;
  const auto program = [english](std::string_view text) {
    return english ? "<code>" + Escape(text) + "</code>" : Escape(text);
  };
  std::string s = std::string(Say(language, "Metode: ", "Method: ")) + Escape(MethodName(m, language));
  // As the dialog shows them: a typed f(x), f'(x) and g(x) as typed.
  const RunObjectEquation equation(p);
  s += " · f(x) = " + program(equation.FText());
  // TypedDF is read only after the run object says f was typed and the command carries dfx.
  if (p.TypedF && cmd.Has("dfx") && NeedsDerivative(m))
    s += " · f'(x) = " + program(p.TypedDF->Text());
  if (m == mtLelaranLangsung || IsCombined(m))
    s += " · x[r+1] = " + program(equation.GText());
  // The fallbacks appear when the command leaves an option out. They are literals here, not values
  // read from p, so a changed start value in the dialog must be repeated here.
  const std::string a0 = "a0 = " + Escape(cmd.Option("a0", "0.5"));
  const std::string b0 = "b0 = " + Escape(cmd.Option("b0", "4"));
  const std::string x0 = "x0 = " + Escape(cmd.Option("x0", "3"));
  const std::string x1 = "x_1 = " + Escape(cmd.Option("x_1", "2.5"));
  if (IsBracketing(m))
    s += " · " + a0 + ", " + b0;
  else if (m == mtSecant)
    s += " · " + x1 + ", " + x0;
  else if (IsCombined(m))
    s += " · " + a0 + ", " + b0 + ", " + x1 + ", " + x0;
  else
    s += " · " + x0;
  // N is shown only when neither bound is given; one bound is enough to replace it.
  if (cmd.Has("e1") || cmd.Has("e2")) {
    s += Say(language, " · Batas Galat:", " · Error bounds:");
    if (cmd.Has("e1"))
      s += std::string(Say(language, " Mutlak E1 = ", " absolute E1 = ")) + Escape(cmd.Option("e1"));
    if (cmd.Has("e1") && cmd.Has("e2")) s += Say(language, " dan", " and");
    if (cmd.Has("e2"))
      s += std::string(Say(language, " Relatif E2 = ", " relative E2 = ")) + Escape(cmd.Option("e2"));
  } else {
    s += std::string(Say(language, " · Jumlah Lelaran N = ", " · Number of iterations N = ")) +
         Escape(cmd.Option("n", "6"));
  }
  return s;
}

std::string GlossOf(std::string_view text, BookLanguage page, BookLanguage program) {
  // Only an English page quoting an Indonesian run gets a gloss; any other pairing adds nothing.
  if (page != BookLanguage::English || program != BookLanguage::Indonesian) return {};
  return " [" + Escape(EnglishGloss(text)) + "]";
}

std::string RenderRun(const BatchCommand& cmd, const BatchOutput& run, BookLanguage language) {
  // An English page quotes the program's texts, an Indonesian page shows them as they are.
  const bool quoting = language != BookLanguage::Indonesian;
  const std::string quote = quoting ? "\"" : "";
  std::string html;
  if (cmd.mode == "--tabel")
    html += "<p class=\"isian\"><b>" + std::string(Say(language, "Isian dialog Parameter:",
                                                        "Parameter dialog entries:")) +
            "</b> " + DialogSummary(cmd, language) + "</p>\n";
  // Written for each run, so html is not empty at the end. Like the grids and messages it closes
  // with a line break, which is the character pop_back removes.
  html += "<p class=\"perintah\"><b>" + std::string(Say(language, "Baris perintah:", "Command line:")) +
          "</b><br><code>" + Escape(cmd.CommandLine()) + "</code></p>\n";
  for (std::size_t i = 0; i < run.grids.size(); ++i) {
    // Captions pair with grids by position, and grids beyond the last caption go untitled.
    if (i < run.captions.size()) {
      const std::string& caption = run.captions[i];
      html += "<p class=\"judul-tabel\"><b>" + quote + Escape(caption) + quote + "</b>" +
              GlossOf(caption, language, cmd.language) + "</p>\n";
    }
    RenderGrid(run.grids[i], html);
  }
  if (!run.messages.empty()) {
    html += "<p class=\"pesan\">";
    for (std::size_t i = 0; i < run.messages.size(); ++i) {
      const Message& m = run.messages[i];
      if (i > 0) html += "<br>";
      html += "<b>" + std::string(MessageLabel(m.kind, language)) + ":</b> " + quote +
              Spaced(m.text) + quote + GlossOf(m.text, language, cmd.language);
    }
    html += "</p>\n";
  }
  // The page's own line break follows; two in a row would end the last line with a blank.
  html.pop_back();
  return html;
}

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // Rounding can leave a minus on zero: −0.0004 with three decimals prints as -0.000 and becomes
  // 0.000, while -0.050 keeps its sign because of the 5.
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return s;
}

}  // namespace veldar::book
