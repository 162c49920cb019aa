#include "presentation/bookgen/catalogue_pages.h"

#include <cmath>
#include <cstdio>

#include "catalogue/functions.h"
#include "engine/run.h"
#include "presentation/bookgen/analysis.h"
#include "presentation/bookgen/formulas.h"
#include "presentation/bookgen/html.h"

namespace veldar::book {
namespace {

bool Allows(int fn, TMetode m) { return (MethodMask(static_cast<std::uint8_t>(fn)) >> m) & 1; }

std::string Anchor(int fn) { return "f" + std::to_string(fn); }

std::string AllowedMethods(int fn) {
  std::string s;
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    if (!Allows(fn, static_cast<TMetode>(m))) continue;
    if (!s.empty()) s += ", ";
    s += MethodText(static_cast<TMetode>(m));
  }
  if (Allows(fn, mtBerurutan) && Allows(fn, mtSemua)) s += "; juga Berurutan dan Semua";
  return s;
}

std::string Verdict(double slope) {
  const double s = std::fabs(slope);
  if (std::fabs(s - 1) < 1e-3) return "|g'(x)| ≈ 1: lelaran sangat lambat atau tidak menentu";
  std::string v = s < 1 ? "konvergen" : "divergen";
  v += slope >= 0 ? " monoton" : " berosilasi";
  return v;
}

std::string FixedPointText(int fn, int variant) {
  const std::vector<FixedPoint> points =
      FixedPoints(static_cast<std::uint8_t>(fn), static_cast<std::uint8_t>(variant));
  if (points.empty()) return "tidak ada di selang gambar";
  std::string s;
  for (const FixedPoint& p : points) {
    if (!s.empty()) s += "<br>";
    const std::string slope =
        std::fabs(p.slope) > 100 ? "g'(x) sangat besar" : "g'(x) ≈ " + Fixed(p.slope, 3);
    s += "x ≈ " + Fixed(p.x, 4) + ", " + slope + ": di dekatnya " + Verdict(p.slope);
    if (!p.rootOfF) s += ". <b>Bukan akar f(x)!</b>";
  }
  return s;
}

}  // namespace

std::string FunctionPictureName(int fn) {
  char name[16];
  std::snprintf(name, sizeof name, "fungsi-%02d", fn);
  return name;
}

std::string FunctionList() {
  static constexpr const char* kHeads[] = {"B", "RF", "MRF", "LL", "NR", "S", "Berurutan, Semua"};
  std::string html =
      "<table class=\"daftar\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th>No</th>"
      "<th>f(x) di program</th>";
  for (const char* h : kHeads) html += std::string("<th>") + h + "</th>";
  html += "</tr>\n";
  for (int fn = 1; fn <= FunctionCount; ++fn) {
    html += "<tr><td align=\"right\"><a href=\"fungsi.html#" + Anchor(fn) + "\">" +
            std::to_string(fn) + "</a></td><td><code>" +
            Escape(FunctionText(static_cast<std::uint8_t>(fn))) + "</code></td>";
    for (int m = mtBagidua; m <= mtSemua; ++m) {
      if (m == mtBerurutan) continue;
      html += std::string("<td align=\"center\">") +
              (Allows(fn, static_cast<TMetode>(m)) ? "✓" : "–") + "</td>";
    }
    html += "</tr>\n";
  }
  html += "</table>\n";
  return html;
}

std::string FunctionDetails(const std::function<std::string(const std::string&)>& picture) {
  std::string html;
  for (int fn = 1; fn <= FunctionCount; ++fn) {
    const auto n = static_cast<std::uint8_t>(fn);
    const FunctionNotes& notes = NotesOf(n);
    html += "<h3><a name=\"" + Anchor(fn) + "\">Fungsi " + std::to_string(fn) + ": " +
            Escape(FunctionText(n)) + "</a></h3>\n";
    html += "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td valign=\"top\">" +
            picture(FunctionPictureName(fn)) + "</td><td valign=\"top\">\n<p>";
    html += "<b>Yang dihitung:</b> f(x) = " + std::string(notes.formula) + "<br>\n";
    if (notes.derivative)
      html += "<b>Turunan:</b> f'(x) = " + std::string(notes.derivative) + "<br>\n";
    else
      html += "<b>Turunan:</b> tidak tersedia, sehingga Newton-Raphson tidak ditawarkan<br>\n";
    html += "<b>Metode:</b> " + AllowedMethods(fn) + "<br>\n";
    html += "<b>Akar di selang gambar [" + Fixed(notes.x0, 2) + ", " + Fixed(notes.x1, 2) +
            "]:</b> ";
    const std::vector<FoundRoot>& roots = RootsInView(n);
    if (roots.empty()) html += "tidak ada";
    for (std::size_t i = 0; i < roots.size(); ++i)
      html += (i > 0 ? ", " : "") + std::string("x ≈ ") + roots[i].text;
    html += "<br>\n<b>Lelaran Langsung:</b> ";
    if (GChoiceCount(n) == 0) html += "tidak ditawarkan (tidak ada fungsi g(x))";
    for (int v = 1; v <= GChoiceCount(n); ++v) {
      for (const GNotes& g : AllGNotes())
        if (g.fn == fn && g.variant == v)
          html += "<br>\n&nbsp;&nbsp;" + std::to_string(v) + ". <code>" +
                  Escape(GText(n, static_cast<std::uint8_t>(v))) + "</code>, dihitung g(x) = " +
                  g.formula + (*g.note ? std::string(". <i>") + g.note + "</i>" : std::string());
    }
    html += "</p>\n";
    if (*notes.note) html += "<p class=\"catatan\">" + std::string(notes.note) + "</p>\n";
    html += "</td></tr></table>\n";
  }
  return html;
}

std::string GList() {
  std::string html =
      "<table class=\"daftar\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>"
      "<th>Fungsi</th><th>Pilihan</th><th>Teks di program</th><th>Yang dihitung</th>"
      "<th>Titik tetap di selang gambar fungsi</th></tr>\n";
  for (const GNotes& g : AllGNotes()) {
    html += "<tr><td><a href=\"fungsi.html#" + Anchor(g.fn) + "\">" + std::to_string(g.fn) +
            "</a></td><td align=\"center\">" + std::to_string(g.variant) + "</td><td><code>" +
            Escape(GText(g.fn, g.variant)) + "</code></td><td>g(x) = " + g.formula +
            (*g.note ? std::string("<br><i>") + g.note + "</i>" : std::string()) + "</td><td>" +
            FixedPointText(g.fn, g.variant) + "</td></tr>\n";
  }
  html += "</table>\n";
  return html;
}

std::string GListNotRoots() {
  std::string html =
      "<table class=\"daftar\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>"
      "<th>Fungsi</th><th>Pilihan</th><th>Teks di program</th><th>Titik tetap yang bukan akar "
      "f(x)</th></tr>\n";
  for (const GNotes& g : AllGNotes()) {
    std::string points;
    for (const FixedPoint& p : FixedPoints(g.fn, g.variant)) {
      if (p.rootOfF) continue;
      if (!points.empty()) points += ", ";
      points += "x ≈ " + Fixed(p.x, 4) + " (" + Verdict(p.slope) + ")";
    }
    if (points.empty()) continue;
    html += "<tr><td><a href=\"fungsi.html#" + Anchor(g.fn) + "\">" + std::to_string(g.fn) +
            "</a></td><td align=\"center\">" + std::to_string(g.variant) + "</td><td><code>" +
            Escape(GText(g.fn, g.variant)) + "</code></td><td>" + points + "</td></tr>\n";
  }
  html += "</table>\n";
  return html;
}

}  // namespace veldar::book
