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
constexpr int kTitleH = 62;
constexpr int kCaptionH = 52;

const QColor kNavy(11, 37, 69);
const QColor kDeep(16, 30, 58);
const QColor kYellow(255, 221, 0);
const QColor kWhite(255, 255, 255);
const QColor kAqua(0, 255, 255);

using Painting = std::function<void(QPainter&)>;

void Title(QPainter& p, const QString& text) {
  p.fillRect(QRectF(0, 0, kSlideWidth, kTitleH), kNavy);
  p.fillRect(QRectF(0, kTitleH - 4, kSlideWidth, 4), kYellow);
  DrawText(p, QRectF(18, 0, kSlideWidth - 30, kTitleH - 4), text, kTitlePx, true, kWhite,
           Qt::AlignLeft | Qt::AlignVCenter);
}

// A slide with a title and lines of text; a line starting with '!' is yellow (a key line), and
// a line "KEY\tTEXT" shows the key in yellow in a column of its own.
Painting TextSlide(const QString& title, const QStringList& lines, int px = kBodyPx) {
  return [=](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, title);
    const double lineH = px * 1.55;
    double y = kTitleH + (kSlideHeight - kTitleH - lineH * lines.size()) / 2;
    for (QString line : lines) {
      QColor colour = kWhite;
      if (line.startsWith('!')) {
        colour = kYellow;
        line.remove(0, 1);
      }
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

// A slide with a title, a scene and one caption line under it.
Painting SceneSlide(Scenes& scenes, const QString& title, const std::string& scene,
                    const QString& caption) {
  return [&scenes, title, scene, caption](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, title);
    const double bottom = caption.isEmpty() ? kSlideHeight : kSlideHeight - kCaptionH;
    if (!scenes.Draw(scene, p, QRectF(0, kTitleH, kSlideWidth, bottom - kTitleH), SlideStyle()))
      throw std::runtime_error("no scene " + scene);
    if (!caption.isEmpty())
      DrawText(p, QRectF(10, bottom, kSlideWidth - 20, kCaptionH), caption, kBodyPx, true, kYellow,
               Qt::AlignCenter);
  };
}

Painting TitleSlide() {
  return [](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    DrawText(p, QRectF(0, 22, kSlideWidth, 100), QStringLiteral("VELDAR"), 84, true, kYellow,
             Qt::AlignCenter);
    DrawText(p, QRectF(0, 118, kSlideWidth, 46), QStringLiteral("Mencari akar persamaan"), 34,
             true, kWhite, Qt::AlignCenter);
    DrawText(p, QRectF(0, 162, kSlideWidth, 60), QStringLiteral("f(x) = 0"), 48, true, kAqua,
             Qt::AlignCenter);
    // The curve of x^2 - 2x - 3 crossing the axis at its two roots, as in the program's icon.
    p.setRenderHint(QPainter::Antialiasing);
    const auto X = [](double x) { return 300 + 62 * (x - 1); };
    const auto Y = [](double y) { return 300 - 20 * y; };
    p.setPen(QPen(QColor(90, 120, 170), 3));
    p.drawLine(QPointF(60, Y(0)), QPointF(540, Y(0)));
    QPainterPath curve;
    for (int i = 0; i <= 100; ++i) {
      const double x = -2.6 + 7.2 * i / 100;
      const QPointF at(X(x), Y((x - 2) * x - 3));
      i == 0 ? curve.moveTo(at) : curve.lineTo(at);
    }
    p.setPen(QPen(QColor(0, 220, 0), 5));
    p.setClipRect(QRectF(0, 236, kSlideWidth, kSlideHeight - 236));
    p.drawPath(curve);
    p.setClipping(false);
    p.setBrush(kAqua);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(X(-1), Y(0)), 10, 10);
    p.drawEllipse(QPointF(X(3), Y(0)), 10, 10);
  };
}

Painting FamiliesSlide() {
  return [](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, QStringLiteral("Dua keluarga metode"));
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
        if (line == lines[2]) y += 14;
      }
    };
    column(18, QStringLiteral("Tertutup"), kYellow,
           {QStringLiteral("Bagidua"), QStringLiteral("Regula Falsi"), QStringLiteral("Mod. R. Falsi"),
            QStringLiteral("+selang [a, b]"), QStringLiteral("+pasti konvergen"), QStringLiteral("-lambat")});
    column(304, QStringLiteral("Terbuka"), kYellow,
           {QStringLiteral("Lelaran Langsung"), QStringLiteral("Newton-Raphson"), QStringLiteral("Secant"),
            QStringLiteral("+tebakan awal"), QStringLiteral("+cepat"), QStringLiteral("-bisa gagal")});
    p.fillRect(QRectF(290, 84, 3, 290), QColor(80, 110, 160));
  };
}

// Newton-Raphson from x0 = 5: the error |x - 3| of each iterate, the correct digits doubling.
Painting NewtonDigitsSlide(Scenes& scenes) {
  return [&scenes](QPainter& p) {
    const Trace& t = scenes.TraceOf("--metode Newton-Raphson --fungsi 1 --x0 5 --n 5");
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, QStringLiteral("Newton: cepat sekali"));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(kBodyPx);
    mono.setBold(true);
    p.setFont(mono);
    const double rowH = 36;
    double y = kTitleH + 14;
    p.setPen(kYellow);
    p.drawText(QRectF(24, y, 560, rowH), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("r  x[r]          galat"));
    y += rowH;
    p.setPen(kWhite);
    for (std::size_t k = 0; k < t.states.size(); ++k) {
      const double x = t.states[k].newton.X;
      const double e = std::fabs(x - 3);
      const QString err = e >= 1 ? QString::number(e, 'f', 0) : QString::number(e, 'e', 0).replace("e-0", "e-");
      p.drawText(QRectF(24, y, 560, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("%1  %2  %3").arg(k).arg(x, -12, 'f', 9).arg(err));
      y += rowH;
    }
    DrawText(p, QRectF(10, kSlideHeight - 50, kSlideWidth - 20, 44),
             QStringLiteral("angka benar berlipat dua"), kBodyPx, true, kYellow, Qt::AlignCenter);
  };
}

// Two scenes side by side under one title, each with its caption.
Painting PairSlide(Scenes& scenes, const QString& title, const std::string& left,
                   const QString& leftCaption, const std::string& right, const QString& rightCaption) {
  return [=, &scenes](QPainter& p) {
    p.fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), kDeep);
    Title(p, title);
    const double bottom = kSlideHeight - kCaptionH;
    PlotStyle s = SlideStyle();
    s.tickPx = 20;
    s.labelPx = 22;
    s.tickNumbers = false;
    scenes.Draw(left, p, QRectF(0, kTitleH, 297, bottom - kTitleH), s);
    scenes.Draw(right, p, QRectF(303, kTitleH, 297, bottom - kTitleH), s);
    p.fillRect(QRectF(297, kTitleH, 6, bottom - kTitleH), kDeep);
    DrawText(p, QRectF(0, bottom, 300, kCaptionH), leftCaption, 26, true, kAqua, Qt::AlignCenter);
    DrawText(p, QRectF(300, bottom, 300, kCaptionH), rightCaption, 26, true, QColor(255, 150, 120),
             Qt::AlignCenter);
  };
}

std::vector<Painting> Slides(Scenes& scenes) {
  const QString sup2 = QStringLiteral("²");
  return {
      TitleSlide(),
      SceneSlide(scenes, QStringLiteral("Masalahnya: f(x) = 0"), "akar",
                 QStringLiteral("Akar: kurva memotong sumbu x")),
      TextSlide(QStringLiteral("Mengapa lelaran?"),
                {QStringLiteral("x") + sup2 + QStringLiteral(" − 2x − 3 = 0"),
                 QStringLiteral("    ada rumus abc"),
                 QStringLiteral("eˣ − 3x = 0"),
                 QStringLiteral("    tanpa fungsi elementer"),
                 QStringLiteral("!Tebak, perbaiki, ulangi:"),
                 QStringLiteral("!x₀ → x₁ → x₂ → … → akar")}),
      FamiliesSlide(),
      SceneSlide(scenes, QStringLiteral("Bagidua: c = (a + b) / 2"), "bagidua", QString()),
      TextSlide(QStringLiteral("Bagidua: pasti, tapi lambat"),
                {QStringLiteral("Tiap lelaran selang dibagi dua"),
                 QStringLiteral("Lebar: 3.5 → 1.75 → 0.875 → …"),
                 QStringLiteral("Setelah n lelaran:"),
                 QStringLiteral("!lebar = (b₀ − a₀) / 2ⁿ"),
                 QStringLiteral("10 lelaran: 3.5 / 2¹⁰ ≈ 0.0034")}),
      SceneSlide(scenes, QStringLiteral("Regula Falsi"), "regulafalsi",
                 QStringLiteral("c: tali busur memotong sumbu x")),
      SceneSlide(scenes, QStringLiteral("Modifikasi Regula Falsi"), "modregulafalsi",
                 QStringLiteral("Ujung tetap: nilai f dibagi 2")),
      SceneSlide(scenes, QStringLiteral("Lelaran Langsung"), "lelaran-monoton",
                 QStringLiteral("x[r+1] = g(x[r])")),
      PairSlide(scenes, QStringLiteral("Konvergen atau divergen?"), "lelaran-osilasi",
                QStringLiteral("|g'| < 1: konvergen"), "lelaran-divergen",
                QStringLiteral("|g'| > 1: divergen")),
      SceneSlide(scenes, QStringLiteral("Newton-Raphson"), "newton",
                 QStringLiteral("x[r+1] = x[r] − f / f'")),
      NewtonDigitsSlide(scenes),
      SceneSlide(scenes, QStringLiteral("Secant"), "secant",
                 QStringLiteral("Tanpa turunan: dua titik")),
      TextSlide(QStringLiteral("Kapan berhenti?"),
                {QStringLiteral("N: jumlah lelaran tetap"),
                 QStringLiteral("E1: galat mutlak cukup kecil"),
                 QStringLiteral("!|x[r] − x[r−1]|"),
                 QStringLiteral("E2: galat relatif cukup kecil"),
                 QStringLiteral("!|x[r] − x[r−1]| / |x[r−1]|"),
                 QStringLiteral("Paling banyak 50 lelaran")}),
      SceneSlide(scenes, QStringLiteral("Siapa paling cepat?"), "semua-konvergensi", QString()),
      SceneSlide(scenes, QStringLiteral("Mode Semua"), "semua-diagram",
                 QStringLiteral("Batang pendek: dekat ke akar")),
      TextSlide(QStringLiteral("Selamat mencoba!"),
                {QStringLiteral("F3\tpilih parameter"),
                 QStringLiteral("F9\tmulai"),
                 QStringLiteral("Ctrl+S\thentikan, lanjutkan"),
                 QStringLiteral("Ctrl+P\tbuku materi"),
                 QStringLiteral("!Bandingkan keenam metode!")}),
  };
}

void Save(const QImage& image, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  if (!image.save(QString::fromStdString(file.string()), "BMP"))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteSlides(Scenes& scenes, const std::filesystem::path& folder) {
  const std::vector<Painting> slides = Slides(scenes);
  if (slides.size() != kSlideCount) throw std::logic_error("the slideshow has 17 slides");
  for (std::size_t i = 0; i < slides.size(); ++i) {
    QImage image(kSlideWidth, kSlideHeight, QImage::Format_RGB32);
    image.fill(kDeep);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    slides[i](p);
    p.end();
    Save(image.convertToFormat(QImage::Format_RGB888),
         folder / ("apre" + std::to_string(i + 1) + ".bmp"));
  }
}

void WriteGlyphs(const std::filesystem::path& folder) {
  const QColor silver(192, 192, 192);
  const auto glyph = [&](const std::function<void(QPainter&, bool)>& draw, const char* name) {
    QImage image(32, 16, QImage::Format_RGB32);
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
        const auto square = [](QPainter& q) { q.drawRect(3, 3, 10, 10); };
        if (!enabled) return engraved(p, square);
        p.setPen(QColor(128, 0, 0));
        p.setBrush(QColor(208, 0, 0));
        square(p);
      },
      "vcrstop.bmp");
}

}  // namespace veldar::book
