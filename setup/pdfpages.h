// Pages of text, lines and shaded boxes written as a PDF file with its fonts embedded. The PDF
// library (cairo) is loaded when the first document is written, so that the commands that write
// none start without it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veldar {

// A4 in points; a landscape page has the two exchanged.
inline constexpr double A4Width = 595.276;
inline constexpr double A4Height = 841.890;

enum class PdfFont { Sans, SansBold, Mono, MonoBold };

// The advance of one character of the mono fonts (DejaVu Sans Mono), in ems.
inline constexpr double MonoAdvance = 0.602;

enum class PdfAlign { Left, Right, Centre };

struct PdfText {
  double x, y;  // the baseline's start (Left), end (Right) or middle (Centre)
  PdfFont font;
  double size;
  std::string text;  // UTF-8
  PdfAlign align = PdfAlign::Left;
};

struct PdfLine {
  double x1, y1, x2, y2;
  double width;
};

struct PdfBox {
  double x, y, w, h;
  double gray;  // 0 black .. 1 white
};

struct PdfPage {
  bool landscape = false;
  std::vector<PdfBox> boxes;  // drawn first, under the lines and texts
  std::vector<PdfLine> lines;
  std::vector<PdfText> texts;

  double Width() const { return landscape ? A4Height : A4Width; }
  double Height() const { return landscape ? A4Width : A4Height; }
};

// The pages as the bytes of a PDF file titled `title`, in `pdf`; the reason it could not be
// made otherwise (the library missing, say).
std::optional<std::string> WritePdf(const std::vector<PdfPage>& pages, const std::string& title,
                                    std::string& pdf);

// The advance of `text` in `font` at `size` points, as WritePdf draws it; nothing when the PDF
// library cannot be loaded.
std::optional<double> TextAdvance(PdfFont font, double size, const std::string& text);

// The shared library that WritePdf loads.
inline constexpr const char* PdfLibraryName = "libcairo.so.2";

}  // namespace veldar
