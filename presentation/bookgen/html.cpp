#include "presentation/bookgen/html.h"

#include <cstdio>
#include <stdexcept>

#include "catalogue/functions.h"
#include "engine/methods.h"

namespace veldar::book {
namespace {

void RenderGrid(const Grid& grid, std::string& html) {
  html += "<table class=\"lelaran\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  for (std::size_t row = 0; row < grid.size(); ++row) {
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
    if (c == ' ')
      out += "&nbsp;";
    else
      out += Escape(std::string_view(&c, 1));
  }
  return out;
}

std::string_view MessageLabel(std::string_view kind) {
  if (kind == "result") return "Panel keterangan grafik";
  if (kind == "info") return "Kotak informasi";
  if (kind == "warning") return "Kotak peringatan";
  if (kind == "error") return "Kotak kesalahan";
  if (kind == "message") return "Kotak pesan";
  throw std::runtime_error("unknown message kind " + std::string(kind));
}

std::string DialogSummary(const BatchCommand& cmd) {
  const TPNL p = RunObject(cmd);
  const TMetode m = p.Method;
  std::string s = "Metode: " + std::string(MethodText(m));
  s += " · f(x) = " + std::string(FunctionText(p.FunctionNo));
  if (m == mtLelaranLangsung || IsCombined(m))
    s += " · x[r+1] = " + std::string(GText(p.FunctionNo, p.GChoice));
  const std::string a0 = "a0 = " + cmd.Option("a0", "0.5");
  const std::string b0 = "b0 = " + cmd.Option("b0", "4");
  const std::string x0 = "x0 = " + cmd.Option("x0", "3");
  const std::string x1 = "x_1 = " + cmd.Option("x_1", "2.5");
  if (IsBracketing(m))
    s += " · " + a0 + ", " + b0;
  else if (m == mtSecant)
    s += " · " + x1 + ", " + x0;
  else if (IsCombined(m))
    s += " · " + a0 + ", " + b0 + ", " + x1 + ", " + x0;
  else
    s += " · " + x0;
  if (cmd.Has("e1") || cmd.Has("e2")) {
    s += " · Batas Galat:";
    if (cmd.Has("e1")) s += " Mutlak E1 = " + cmd.Option("e1");
    if (cmd.Has("e1") && cmd.Has("e2")) s += " dan";
    if (cmd.Has("e2")) s += " Relatif E2 = " + cmd.Option("e2");
  } else {
    s += " · Jumlah Lelaran N = " + cmd.Option("n", "6");
  }
  return s;
}

std::string RenderRun(const BatchCommand& cmd, const BatchOutput& run) {
  std::string html;
  if (cmd.mode == "--tabel")
    html += "<p class=\"isian\"><b>Isian dialog Parameter:</b> " + Escape(DialogSummary(cmd)) +
            "</p>\n";
  html += "<p class=\"perintah\"><b>Baris perintah:</b><br><code>" + Escape(cmd.CommandLine()) +
          "</code></p>\n";
  for (std::size_t i = 0; i < run.grids.size(); ++i) {
    if (i < run.captions.size())
      html += "<p class=\"judul-tabel\"><b>" + Escape(run.captions[i]) + "</b></p>\n";
    RenderGrid(run.grids[i], html);
  }
  if (!run.messages.empty()) {
    html += "<p class=\"pesan\">";
    for (std::size_t i = 0; i < run.messages.size(); ++i) {
      if (i > 0) html += "<br>";
      html += "<b>" + std::string(MessageLabel(run.messages[i].kind)) + ":</b> " +
              Spaced(run.messages[i].text);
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
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return s;
}

}  // namespace veldar::book
