/*
 * Paints the slideshow as numbered bitmaps and draws the two button glyphs. Each slide is a
 * Painting, a function that closes over its texts and paints a full slide when called, so Slides
 * only builds the list and nothing is drawn until WriteSlides hands each entry a painter on a
 * fresh image. The paintings hold the Scenes object by reference, because the runs behind the
 * pictures are kept there, and so it has to outlive them. Save is the shared last step for slides
 * and glyphs, and a failure anywhere leaves as an exception.
 */
#include "presentation/bookgen/slides.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include <QImage>
#include <QPainterPath>

#include "presentation/bookgen/plot.h"

namespace veldar::book {
namespace {

// Sizes for a projector: a title the back row reads, body text no smaller than 28 pixels.
constexpr int kTitlePx = 34;
constexpr int kBodyPx = 28;
// Includes the 4-pixel yellow stripe at its foot, so whatever is placed from kTitleH down starts
// clear of it.
constexpr int kTitleH = 62;
// A slide with a caption leaves its scene 400 - 62 - 52 = 286 pixels of height; without one it has
// 338.
constexpr int kCaptionH = 52;

const QColor kNavy(11, 37, 69);
const QColor kDeep(16, 30, 58);
const QColor kYellow(255, 221, 0);
const QColor kWhite(255, 255, 255);
const QColor kAqua(0, 255, 255);

using Painting = std::function<void(QPainter&)>;

// The slides' words in one language: T("Indonesian", "English").
class Texts {
 public:
  explicit Texts(BookLanguage language) : language_(language) {}
  // The length goes along because a string_view need not end in a zero byte; the source texts are
  // UTF-8, with signs such as ₀ and → in them.
  QString operator()(std::string_view id, std::string_view en) const {
    const std::string_view text = Say(language_, id, en);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

 private:
  BookLanguage language_;
};

void Title(QPainter& p, const QString& text) {
  p.fillRect(QRectF(0, 0, kSlideWidth, kTitleH), kNavy);
  // The stripe covers y = 58 to 62, and the title's box stops at 58, so the centring of the text
  // does not count it.
  p.fillRect(QRectF(0, kTitleH - 4, kSlideWidth, 4), kYellow);
  DrawText(p, QRectF(18, 0, kSlideWidth - 30, kTitleH - 4), text, kTitlePx, true, kWhite,
           Qt::AlignLeft | Qt::AlignVCenter);
}

// A slide with a title and lines of text; a line starting with '!' is yellow (a key line), and
// a line "KEY\tTEXT" shows the key in yellow in a column of its own.
Painting TextSlide(const QString& title, const QStringList& lines, int px = kBodyPx) {
  // Copies the title, the lines and the size, since the painting runs long after the arguments are
  // gone.
  return [=](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, title);
    const double lineH = px * 1.55;
    // Centres the block in the space under the title. Six lines at 28 pixels are 6 * 43.4 = 260.4
    // high, so the first starts at 62 + (338 - 260.4) / 2 = 100.8. Seven lines still fit; eight
    // need 347.2 and would start inside the title bar.
    double y = kTitleH + (kSlideHeight - kTitleH - lineH * lines.size()) / 2;
    // A copy of each line, because the marks are cut out of it below while the captured list stays
    // as it is for another call.
    for (QString line : lines) {
      QColor colour = kWhite;
      // The '!' goes before the tab is looked for, so a line may carry both marks, and the key
      // then starts without it.
      if (line.startsWith('!')) {
        colour = kYellow;
        line.remove(0, 1);
      }
      // -1 when the line has no key; the text then starts at the left margin instead of in the
      // second column.
      const int tab = line.indexOf('\t');
      if (tab >= 0) {
        DrawText(p, QRectF(28, y, 170, lineH), line.left(tab), px, true, kYellow,
                 Qt::AlignLeft | Qt::AlignVCenter);
        line = line.mid(tab + 1);
      }
      DrawText(p, QRectF(tab >= 0 ? 190 : 28, y, kSlideWidth - 48, lineH), line, px, true, colour,
               Qt::AlignLeft | Qt::AlignVCenter);
      y += lineH;
    }
  };
}

// A slide with a title, a scene (its words in `language`) and one caption line under it.
Painting SceneSlide(Scenes& scenes, BookLanguage language, const QString& title,
                    const std::string& scene, const QString& caption) {
  // Only the scenes are held by reference; the strings are copied, as the caller passes
  // temporaries.
  return [&scenes, language, title, scene, caption](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, title);
    // Without a caption the scene takes the caption's strip as well.
    const double bottom = caption.isEmpty() ? kSlideHeight : kSlideHeight - kCaptionH;
    // The scene is looked up by name only now, so a misspelt name shows up when the slide is
    // painted, and the exception ends the whole set.
    if (!scenes.Draw(scene, p, QRectF(0, kTitleH, kSlideWidth, bottom - kTitleH), SlideStyle(),
                     language))
      throw std::runtime_error("no scene " + scene);
    if (!caption.isEmpty())
      DrawText(p, QRectF(10, bottom, kSlideWidth - 20, kCaptionH), caption, kBodyPx, true, kYellow,
               Qt::AlignCenter);
  };
}

Painting TitleSlide(const Texts& T) {
  return [T](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    DrawText(p, QRectF(0, 22, kSlideWidth, 100), QStringLiteral("VELDAR"), 84, true, kYellow,
             Qt::AlignCenter);
    DrawText(p, QRectF(0, 118, kSlideWidth, 46),
            T("Mencari akar persamaan", "Finding roots of equations"), 34, true, kWhite, Qt::AlignCenter);
    DrawText(p, QRectF(0, 162, kSlideWidth, 60), QStringLiteral("f(x) = 0"), 48, true, kAqua,
             Qt::AlignCenter);
    // The curve of x^2 - 2x - 3 crossing the axis at its two roots, as in the program's icon.
    p.setRenderHint(QPainter::Antialiasing);
    // 62 pixels to a unit, with the parabola's axis x = 1 in the middle of the slide: the roots -1
    // and 3 land at 176 and 424, equally far from the centre.
    const auto X = [](double x) { return 300 + 62 * (x - 1); };
    // The minus turns the picture the right way up, as pixel rows grow downwards. The lowest
    // point, y = -4, comes to 300 + 80 = 380, still on the slide.
    const auto Y = [](double y) { return 300 - 20 * y; };
    p.setPen(QPen(QColor(90, 120, 170), 3));
    p.drawLine(QPointF(60, Y(0)), QPointF(540, Y(0)));
    QPainterPath curve;
    for (int i = 0; i <= 100; ++i) {
      // 101 points from -2.6 to 4.6, both 3.6 away from x = 1, so the two arms end at the same
      // height.
      const double x = -2.6 + 7.2 * i / 100;
      const QPointF at(X(x), Y((x - 2) * x - 3));
      // The first point only places the pen; a lineTo there would draw a stray line from the
      // path's origin (0, 0).
      i == 0 ? curve.moveTo(at) : curve.lineTo(at);
    }
    p.setPen(QPen(QColor(0, 220, 0), 5));
    // The arms reach y = 8.96, which is pixel row 120.8, in the middle of the words above. The
    // clip cuts them at 236, below the formula's box, which ends at 222.
    p.setClipRect(QRectF(0, 236, kSlideWidth, kSlideHeight - 236));
    p.drawPath(curve);
    p.setClipping(false);
    p.setBrush(kAqua);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(X(-1), Y(0)), 10, 10);
    p.drawEllipse(QPointF(X(3), Y(0)), 10, 10);
  };
}

// Both columns come from one lambda: three method names, then notes whose first character picks
// the colour and is not shown, '+' for a strength and '-' for a drawback.
Painting FamiliesSlide(const Texts& T) {
  return [T](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, T("Dua keluarga metode", "Two families of methods"));
    const auto column = [&p](double left, const QString& head, QColor colour,
                             const QStringList& lines) {
      DrawText(p, QRectF(left, 78, 280, 44), head, 30, true, colour, Qt::AlignLeft | Qt::AlignVCenter);
      double y = 128;
      for (const QString& line : lines) {
        const bool note = line.startsWith('+') || line.startsWith('-');
        DrawText(p, QRectF(left, y, 285, 40), note ? line.mid(1) : line, kBodyPx, true,
                 note ? (line.startsWith('+') ? kAqua : QColor(255, 150, 120)) : kWhite,
                 Qt::AlignLeft | Qt::AlignVCenter);
        y += note ? 40 : 38;
        // The gap between names and notes. The third line is recognised by its text, so a column
        // needs at least three lines and must not repeat that one. The rows start at 128, 166,
        // 204, then 256, 296 and 336.
        if (line == lines[2]) y += 14;
      }
    };
    column(18, T("Tertutup", "Bracketing"), kYellow,
           {T("Bagidua", "Bisection"), QStringLiteral("Regula Falsi"), QStringLiteral("Mod. R. Falsi"),
            T("+selang [a, b]", "+interval [a, b]"), T("+pasti konvergen", "+sure to converge"),
            T("-lambat", "-slow")});
    column(304, T("Terbuka", "Open"), kYellow,
           {T("Lelaran Langsung", "Fixed-Point"), QStringLiteral("Newton-Raphson"), QStringLiteral("Secant"),
            T("+tebakan awal", "+a first guess"), T("+cepat", "+fast"), T("-bisa gagal", "-may fail")});
    p.fillRect(QRectF(290, 84, 3, 290), QColor(80, 110, 160));
  };
}

// Newton-Raphson from x0 = 5: the error |x - 3| of each iterate, the correct digits doubling.
Painting NewtonDigitsSlide(Scenes& scenes, const Texts& T) {
  // The run is asked for when the slide is painted, not when the list is built.
  return [&scenes, T](QPainter& p) {
    const Trace& t = scenes.TraceOf("--metode Newton-Raphson --fungsi 1 --x0 5 --n 5");
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, T("Newton: cepat sekali", "Newton: very fast"));
    // A fixed-width font, because the columns are lined up by counting characters.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(kBodyPx);
    mono.setBold(true);
    p.setFont(mono);
    const double rowH = 36;
    double y = kTitleH + 14;
    p.setPen(kYellow);
    // The spaces match the row format below: one digit and two spaces put x[r] at column 3, and 12
    // characters plus two spaces put the error at column 17.
    p.drawText(QRectF(24, y, 560, rowH), Qt::AlignLeft | Qt::AlignVCenter,
               T("r  x[r]          galat", "r  x[r]          error"));
    y += rowH;
    p.setPen(kWhite);
    // One row for each recorded state. The first starts at 112 and the closing line at 350, so six
    // rows of 36 fit between; a longer run needs a smaller rowH.
    for (std::size_t k = 0; k < t.states.size(); ++k) {
      const double x = t.states[k].newton.X;
      // Measured against the root 3 itself, not against the previous iterate as the stopping rules
      // do.
      const double e = std::fabs(x - 3);
      // One significant digit is enough to show the digits doubling. An error of 2 prints as "2";
      // 0.5 prints as "5e-01" and is shortened to "5e-1". A two-digit exponent such as e-10 has no
      // "e-0" in it and stays whole.
      const QString err = e >= 1 ? QString::number(e, 'f', 0) : QString::number(e, 'e', 0).replace("e-0", "e-");
      // The negative width pads on the right: 3.5 becomes "3.500000000" and one space, which keeps
      // the errors in one column.
      p.drawText(QRectF(24, y, 560, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("%1  %2  %3").arg(k).arg(x, -12, 'f', 9).arg(err));
      y += rowH;
    }
    DrawText(p, QRectF(10, kSlideHeight - 50, kSlideWidth - 20, 44),
             T("angka benar berlipat dua", "correct digits double"), kBodyPx, true, kYellow, Qt::AlignCenter);
  };
}

// Two scenes side by side under one title, each with its caption.
Painting PairSlide(Scenes& scenes, BookLanguage language, const QString& title, const std::string& left,
                   const QString& leftCaption, const std::string& right, const QString& rightCaption) {
  // Everything but the scenes is copied, the two scene names included.
  return [=, &scenes](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, title);
    const double bottom = kSlideHeight - kCaptionH;
    // A copy of the style, so the smaller lettering for half-width pictures stays on this slide.
    PlotStyle s = SlideStyle();
    s.tickPx = 20;
    s.labelPx = 22;
    s.tickNumbers = false;
    // The halves are 297 pixels each with 6 between them, 600 in all.
    scenes.Draw(left, p, QRectF(0, kTitleH, 297, bottom - kTitleH), s, language);
    scenes.Draw(right, p, QRectF(303, kTitleH, 297, bottom - kTitleH), s, language);
    // Painted after both scenes, so that anything they draw over their inner edges is covered and
    // the gap stays plain.
    p.fillRect(QRectF(297, kTitleH, 6, bottom - kTitleH), kDeep);
    DrawText(p, QRectF(0, bottom, 300, kCaptionH), leftCaption, 26, true, kAqua, Qt::AlignCenter);
    DrawText(p, QRectF(300, bottom, 300, kCaptionH), rightCaption, 26, true, QColor(255, 150, 120),
             Qt::AlignCenter);
  };
}

// The order here is the order of the files: the first entry becomes apre1.bmp. Adding or removing
// a slide means changing kSlideCount too, or WriteSlides refuses the list.
std::vector<Painting> Slides(Scenes& scenes, BookLanguage language) {
  const Texts T(language);
  const QString sup2 = QStringLiteral("²");
  // The numbers on the bisection slide are worked by hand and belong to the interval of kSemuaRun:
  // 4 - 0.5 = 3.5, and 3.5 / 1024 is about 0.0034. They do not follow if that run is changed.
  return {
      TitleSlide(T),
      SceneSlide(scenes, language, T("Masalahnya: f(x) = 0", "The problem: f(x) = 0"), "akar",
                 T("Akar: kurva memotong sumbu x", "A root: the curve cuts the x axis")),
      TextSlide(T("Mengapa lelaran?", "Why iterate?"),
                {QStringLiteral("x") + sup2 + QStringLiteral(" − 2x − 3 = 0"),
                 T("    ada rumus abc", "    the quadratic formula"),
                 QStringLiteral("eˣ − 3x = 0"),
                 T("    tanpa fungsi elementer", "    no elementary formula"),
                 T("!Tebak, perbaiki, ulangi:", "!Guess, improve, repeat:"),
                 T("!x₀ → x₁ → x₂ → … → akar", "!x₀ → x₁ → x₂ → … → root")}),
      FamiliesSlide(T),
      SceneSlide(scenes, language, T("Bagidua: c = (a + b) / 2", "Bisection: c = (a + b) / 2"),
                 "bagidua", QString()),
      TextSlide(T("Bagidua: pasti, tapi lambat", "Bisection: sure, but slow"),
                {T("Tiap lelaran selang dibagi dua", "Each iteration halves the interval"),
                 T("Lebar: 3.5 → 1.75 → 0.875 → …", "Width: 3.5 → 1.75 → 0.875 → …"),
                 T("Setelah n lelaran:", "After n iterations:"),
                 T("!lebar = (b₀ − a₀) / 2ⁿ", "!width = (b₀ − a₀) / 2ⁿ"),
                 T("10 lelaran: 3.5 / 2¹⁰ ≈ 0.0034", "10 iterations: 3.5 / 2¹⁰ ≈ 0.0034")}),
      SceneSlide(scenes, language, QStringLiteral("Regula Falsi"), "regulafalsi",
                 T("c: tali busur memotong sumbu x", "c: the chord cuts the x axis")),
      SceneSlide(scenes, language, T("Modifikasi Regula Falsi", "Modified Regula Falsi"),
                 "modregulafalsi", T("Ujung tetap: nilai f dibagi 2", "Fixed end: its f value halved")),
      SceneSlide(scenes, language, T("Lelaran Langsung", "Fixed-Point Iteration"), "lelaran-monoton",
                 QStringLiteral("x[r+1] = g(x[r])")),
      PairSlide(scenes, language, T("Konvergen atau divergen?", "Convergent or divergent?"),
                "lelaran-osilasi", T("|g'| < 1: konvergen", "|g'| < 1: converges"),
                "lelaran-divergen", T("|g'| > 1: divergen", "|g'| > 1: diverges")),
      SceneSlide(scenes, language, QStringLiteral("Newton-Raphson"), "newton",
                 QStringLiteral("x[r+1] = x[r] − f / f'")),
      NewtonDigitsSlide(scenes, T),
      SceneSlide(scenes, language, QStringLiteral("Secant"), "secant",
                 T("Tanpa turunan: dua titik", "No derivative: two points")),
      TextSlide(T("Kapan berhenti?", "When to stop?"),
                {T("N: jumlah lelaran tetap", "N: a fixed number of iterations"),
                 T("E1: galat mutlak cukup kecil", "E1: absolute error small enough"),
                 QStringLiteral("!|x[r] − x[r−1]|"),
                 T("E2: galat relatif cukup kecil", "E2: relative error small enough"),
                 QStringLiteral("!|x[r] − x[r−1]| / |x[r−1]|"),
                 T("Paling banyak 50 lelaran", "At most 50 iterations")}),
      SceneSlide(scenes, language, T("Siapa paling cepat?", "Which is the fastest?"),
                 "semua-konvergensi", QString()),
      SceneSlide(scenes, language, T("Mode Semua", "Side by Side mode"), "semua-diagram",
                 T("Batang pendek: dekat ke akar", "A short bar: close to the root")),
      TextSlide(T("Selamat mencoba!", "Now try it yourself!"),
                {T("F3\tpilih parameter", "F3\tchoose the parameters"),
                 T("F9\tmulai", "F9\tstart"),
                 T("Ctrl+S\thentikan, lanjutkan", "Ctrl+S\tpause, resume"),
                 T("Ctrl+P\tbuku materi", "Ctrl+P\tthe course book"),
                 T("!Bandingkan keenam metode!", "!Compare all six methods!")}),
  };
}

// Makes the folder first, as QImage::save does not; one that already exists is no error. The
// format is named outright, so it does not hang on the file's extension.
void Save(const QImage& image, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  if (!image.save(QString::fromStdString(file.string()), "BMP"))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteSlides(Scenes& scenes, const std::filesystem::path& folder, BookLanguage language) {
  const std::vector<Painting> slides = Slides(scenes, language);
  // Checked before the first image is painted, so a wrong count writes no file at all.
  if (slides.size() != kSlideCount) throw std::logic_error("the slideshow has 17 slides");
  for (std::size_t i = 0; i < slides.size(); ++i) {
    QImage image(kSlideWidth, kSlideHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(kDeep);
    // A new painter for each slide, so that no pen, font or clip of one slide carries over to the
    // next.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    slides[i](p);
    // The painter has to let go of the image before its pixels are converted and saved.
    p.end();
    // Saved one by one: when a later slide throws, the earlier files are already on disk. The
    // image is painted with 32 bits a pixel and converted to 24 for the file.
    Save(image.convertToFormat(QImage::Format_RGB888),
         folder / ("apre" + std::to_string(i + 1) + ".bmp"));
  }
}

void WriteGlyphs(const std::filesystem::path& folder) {
  const QColor silver(192, 192, 192);
  // Calls `draw` twice on one image, the enabled look first. Both shapes use coordinates within 16
  // x 16, and the translation alone moves the second into the right half.
  const auto glyph = [&](const std::function<void(QPainter&, bool)>& draw, const char* name) {
    QImage image(32, 16, QImage::Format_RGB32);
    // The shapes start at least 2 pixels in from the edges, so the bottom-left pixel keeps this
    // silver. The painter has no antialiasing, which keeps the edges free of blended colours.
    image.fill(silver);
    QPainter p(&image);
    draw(p, true);
    p.translate(16, 0);
    draw(p, false);
    p.end();
    Save(image.convertToFormat(QImage::Format_RGB888), folder / name);
  };
  // Disabled: the engraved look, a white shadow under a grey figure.
  const auto engraved = [](QPainter& p, const std::function<void(QPainter&)>& shape) {
    // The save and restore undo the one-pixel shift, so the grey figure lands in its true place.
    // It has to come second: it covers the white one except for a rim at the right and below.
    p.save();
    p.translate(1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    shape(p);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    shape(p);
  };
  glyph(
      [&](QPainter& p, bool enabled) {
        const auto play = [](QPainter& q) {
          const QPointF tri[] = {{4, 2}, {13, 8}, {4, 14}};
          q.drawPolygon(tri, 3);
        };
        if (!enabled) return engraved(p, play);
        p.setPen(QColor(0, 96, 0));
        p.setBrush(QColor(0, 176, 0));
        play(p);
      },
      "animatn.bmp");
  glyph(
      [&](QPainter& p, bool enabled) {
        // With a pen the rectangle covers 11 x 11 pixels, from 3 to 13; the engraved form has no
        // pen and covers 10 x 10.
        const auto square = [](QPainter& q) { q.drawRect(3, 3, 10, 10); };
        if (!enabled) return engraved(p, square);
        p.setPen(QColor(128, 0, 0));
        p.setBrush(QColor(208, 0, 0));
        square(p);
      },
      "vcrstop.bmp");
}

}  // namespace veldar::book
