/*
 * Builds HTML strings that set the catalogue's own answers (method mask, function text, g(x) text)
 * beside the written formulas and notes and the computed roots and fixed points. FunctionList and
 * both g(x) tables link their rows to fungsi.html by the same anchor names that FunctionDetails
 * writes. The small helpers put one fact into words in the page's language, so the g(x) tables
 * describe slopes in the same terms. Nothing is kept between calls.
 */
#include "presentation/bookgen/catalogue_pages.h"

#include <cmath>
#include <cstdio>

#include "catalogue/functions.h"
#include "engine/run.h"
#include "presentation/bookgen/analysis.h"
#include "presentation/bookgen/formulas.h"
#include "presentation/bookgen/html.h"
#include "presentation/bookgen/language.h"

namespace veldar::book {
namespace {

// Bit m of the mask stands for the method whose enum value is m, so the mask and the order of
// TMetode must change together.
bool Allows(int fn, TMetode m) { return (MethodMask(static_cast<std::uint8_t>(fn)) >> m) & 1; }

std::string Anchor(int fn) { return "f" + std::to_string(fn); }

std::string AllowedMethods(int fn, BookLanguage language) {
  std::string s;
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    if (!Allows(fn, static_cast<TMetode>(m))) continue;
    if (!s.empty()) s += ", ";
    s += MethodName(static_cast<TMetode>(m), language);
  }
  // The combined methods are added as one phrase, hence only when both of their bits are set.
  if (Allows(fn, mtBerurutan) && Allows(fn, mtSemua))
    s += Say(language, "; juga Berurutan dan Semua", "; also Sequential and Side by Side");
  return s;
}

std::string Verdict(double slope, BookLanguage language) {
  const double s = std::fabs(slope);
  // The absolute value is compared, so a slope near −1 lands here as well as one near 1: 0.9995
  // and −1.0004 both do, while 0.998 goes on to the convergent branch.
  if (std::fabs(s - 1) < 1e-3)
    return std::string(Say(language, "|g'(x)| ≈ 1: lelaran sangat lambat atau tidak menentu",
                           "|g'(x)| ≈ 1: the iteration is very slow or erratic"));
  // The size of the slope says whether errors shrink, its sign whether they change sides. For g(x)
  // = 3 / (x − 2) the slope is −3 / (x − 2)², which is −1/3 at x = −1 (convergent, oscillating)
  // and −3 at x = 3 (divergent, oscillating).
  std::string v(s < 1 ? Say(language, "konvergen", "convergent") : Say(language, "divergen", "divergent"));
  v += slope >= 0 ? Say(language, " monoton", ", monotone") : Say(language, " berosilasi", ", oscillating");
  return v;
}

std::string FixedPointText(int fn, int variant, BookLanguage language) {
  const std::vector<FixedPoint> points =
      FixedPoints(static_cast<std::uint8_t>(fn), static_cast<std::uint8_t>(variant));
  if (points.empty()) return std::string(Say(language, "tidak ada di selang gambar", "none in the picture's interval"));
  std::string s;
  for (const FixedPoint& p : points) {
    if (!s.empty()) s += "<br>";
    // A slope beyond 100 in size, of either sign, is put into words instead of digits; Verdict
    // still receives the number itself.
    const std::string slope = std::fabs(p.slope) > 100
                                  ? std::string(Say(language, "g'(x) sangat besar", "g'(x) very large"))
                                  : "g'(x) ≈ " + Fixed(p.slope, 3);
    s += "x ≈ " + Fixed(p.x, 4) + ", " + slope +
         std::string(Say(language, ": di dekatnya ", ": near it ")) + Verdict(p.slope, language);
    if (!p.rootOfF) s += Say(language, ". <b>Bukan akar f(x)!</b>", ". <b>No root of f(x)!</b>");
  }
  return s;
}

const char* NoteOf(const FunctionNotes& n, BookLanguage language) {
  return language == BookLanguage::English ? n.noteEn : n.note;
}

const char* NoteOf(const GNotes& g, BookLanguage language) {
  return language == BookLanguage::English ? g.noteEn : g.note;
}

}  // namespace

std::string FunctionPictureName(int fn) {
  char name[16];
  std::snprintf(name, sizeof name, "fungsi-%02d", fn);
  return name;
}

std::string FunctionList(BookLanguage language) {
  // One heading for each cell that the method loop below writes, in the same order; the last
  // covers the two combined methods. A new method needs an entry here too, or headings and cells
  // no longer line up.
  const std::string_view heads[] = {
      "B", "RF", "MRF", Say(language, "LL", "FPI"), "NR", "S",
      Say(language, "Berurutan, Semua", "Sequential, Side by Side")};
  std::string html =
      "<table class=\"daftar\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th>No</th>"
      "<th>" + std::string(Say(language, "f(x) di program", "f(x) in the program")) + "</th>";
  for (std::string_view h : heads) html += "<th>" + std::string(h) + "</th>";
  html += "</tr>\n";
  for (int fn = 1; fn <= FunctionCount; ++fn) {
    html += "<tr><td align=\"right\"><a href=\"fungsi.html#" + Anchor(fn) + "\">" +
            std::to_string(fn) + "</a></td><td><code>" +
            Escape(FunctionText(static_cast<std::uint8_t>(fn))) + "</code></td>";
    for (int m = mtBagidua; m <= mtSemua; ++m) {
      // Sequential shares the last column with Side by Side, and the tick there is taken from
      // mtSemua's bit alone.
      if (m == mtBerurutan) continue;
      html += std::string("<td align=\"center\">") +
              (Allows(fn, static_cast<TMetode>(m)) ? "✓" : "–") + "</td>";
    }
    html += "</tr>\n";
  }
  html += "</table>\n";
  return html;
}

std::string FunctionDetails(const std::function<std::string(const std::string&)>& picture,
                            BookLanguage language) {
  const auto say = [language](std::string_view id, std::string_view en) {
    return std::string(Say(language, id, en));
  };
  std::string html;
  for (int fn = 1; fn <= FunctionCount; ++fn) {
    const auto n = static_cast<std::uint8_t>(fn);
    const FunctionNotes& notes = NotesOf(n);
    // The heading shows the program's text of the function, as the parameter dialog lists it.
    const std::string text = Escape(FunctionText(n));
    html += "<h3><a name=\"" + Anchor(fn) + "\">" + say("Fungsi ", "Function ") + std::to_string(fn) +
            ": " + (language == BookLanguage::English ? "<code>" + text + "</code>" : text) +
            "</a></h3>\n";
    html += "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td valign=\"top\">" +
            picture(FunctionPictureName(fn)) + "</td><td valign=\"top\">\n<p>";
    // The formula is HTML already and must not pass through Escape, which would show its markup as
    // text; FunctionText is plain text and does need it.
    html += say("<b>Yang dihitung:</b> f(x) = ", "<b>Computed:</b> f(x) = ") +
            std::string(notes.formula) + "<br>\n";
    // The table's null pointer picks the sentence, but the method list below comes from the
    // catalogue's mask. The two agree only while the functions without a derivative here are the
    // ones whose mask lacks Newton-Raphson.
    if (notes.derivative)
      html += say("<b>Turunan:</b> f'(x) = ", "<b>Derivative:</b> f'(x) = ") +
              std::string(notes.derivative) + "<br>\n";
    else
      html += say("<b>Turunan:</b> tidak tersedia, sehingga Newton-Raphson tidak ditawarkan<br>\n",
                  "<b>Derivative:</b> not available, so Newton-Raphson is not offered<br>\n");
    html += say("<b>Metode:</b> ", "<b>Methods:</b> ") + AllowedMethods(fn, language) + "<br>\n";
    html += say("<b>Akar di selang gambar [", "<b>Roots in the picture's interval [") +
            Fixed(notes.x0, 2) + ", " + Fixed(notes.x1, 2) + "]:</b> ";
    const std::vector<FoundRoot>& roots = RootsInView(n);
    if (roots.empty()) html += say("tidak ada", "none");
    for (std::size_t i = 0; i < roots.size(); ++i)
      html += (i > 0 ? ", " : "") + std::string("x ≈ ") + roots[i].text;
    html += say("<br>\n<b>Lelaran Langsung:</b> ", "<br>\n<b>Fixed-Point Iteration:</b> ");
    if (GChoiceCount(n) == 0)
      html += say("tidak ditawarkan (tidak ada fungsi g(x))", "not offered (there is no g(x))");
    // Numbering follows the catalogue's count of choices, and each number is looked up in the
    // notes. A choice without a row in AllGNotes prints nothing, and a row numbered above the
    // count would show up in GList but not here.
    for (int v = 1; v <= GChoiceCount(n); ++v) {
      for (const GNotes& g : AllGNotes()) {
        if (g.fn != fn || g.variant != v) continue;
        // The note may be empty but must not be null, since its first character is read below to
        // decide whether to print it.
        const char* note = NoteOf(g, language);
        html += "<br>\n&nbsp;&nbsp;" + std::to_string(v) + ". <code>" +
                Escape(GText(n, static_cast<std::uint8_t>(v))) + "</code>" +
                say(", dihitung g(x) = ", ", computed g(x) = ") + g.formula +
                (*note ? std::string(". <i>") + note + "</i>" : std::string());
      }
    }
    html += "</p>\n";
    if (*NoteOf(notes, language))
      html += "<p class=\"catatan\">" + std::string(NoteOf(notes, language)) + "</p>\n";
    html += "</td></tr></table>\n";
  }
  return html;
}

std::string GList(BookLanguage language) {
  std::string html =
      "<table class=\"daftar\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>" +
      std::string(Say(language,
                      "<th>Fungsi</th><th>Pilihan</th><th>Teks di program</th><th>Yang dihitung</th>"
                      "<th>Titik tetap di selang gambar fungsi</th>",
                      "<th>Function</th><th>Choice</th><th>Text in the program</th><th>Computed</th>"
                      "<th>Fixed points in the function's picture interval</th>")) +
      "</tr>\n";
  for (const GNotes& g : AllGNotes()) {
    const char* note = NoteOf(g, language);
    html += "<tr><td><a href=\"fungsi.html#" + Anchor(g.fn) + "\">" + std::to_string(g.fn) +
            "</a></td><td align=\"center\">" + std::to_string(g.variant) + "</td><td><code>" +
            Escape(GText(g.fn, g.variant)) + "</code></td><td>g(x) = " + g.formula +
            (*note ? std::string("<br><i>") + note + "</i>" : std::string()) + "</td><td>" +
            FixedPointText(g.fn, g.variant, language) + "</td></tr>\n";
  }
  html += "</table>\n";
  return html;
}

std::string GListNotRoots(BookLanguage language) {
  std::string html =
      "<table class=\"daftar\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>" +
      std::string(Say(language,
                      "<th>Fungsi</th><th>Pilihan</th><th>Teks di program</th><th>Titik tetap yang "
                      "bukan akar f(x)</th>",
                      "<th>Function</th><th>Choice</th><th>Text in the program</th><th>Fixed points "
                      "that are no root of f(x)</th>")) +
      "</tr>\n";
  for (const GNotes& g : AllGNotes()) {
    std::string points;
    for (const FixedPoint& p : FixedPoints(g.fn, g.variant)) {
      // A rearrangement can have fixed points that f does not share. Choice 1 of function 14,
      // √(e^x / 2), is fixed where 2x² = e^x, while f is zero where 3x² = e^x.
      if (p.rootOfF) continue;
      if (!points.empty()) points += ", ";
      points += "x ≈ " + Fixed(p.x, 4) + " (" + Verdict(p.slope, language) + ")";
    }
    // Choices whose fixed points are all roots, or that have none in the window, get no row.
    if (points.empty()) continue;
    html += "<tr><td><a href=\"fungsi.html#" + Anchor(g.fn) + "\">" + std::to_string(g.fn) +
            "</a></td><td align=\"center\">" + std::to_string(g.variant) + "</td><td><code>" +
            Escape(GText(g.fn, g.variant)) + "</code></td><td>" + points + "</td></tr>\n";
  }
  html += "</table>\n";
  return html;
}

}  // namespace veldar::book
