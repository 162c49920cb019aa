// A small data folder that the window tests write into a temporary folder: 17 slides of one
// colour each, the two auto-play glyphs and a three-page course book.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include "forms/datafolder.h"

namespace veldar::testing {

// The colour of slide i, 1..17, all different.
inline QColor SlideColor(int index) {
  return QColor::fromHsv((index * 21) % 360, 200, 100 + index * 8).toRgb();
}

inline const QColor kGlyphBackground(192, 192, 192);
inline const QColor kGlyphInk[] = {QColor(0, 176, 0), QColor(208, 0, 0)};  // animatn, vcrstop
inline const QColor kGlyphDisabledInk(128, 128, 128);

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline void WriteSlide(const QString& path, int index, QSize size = {600, 400}) {
  QImage slide(size, QImage::Format_RGB32);
  slide.fill(SlideColor(index));
  slide.save(path, "BMP");
}

// A two-part glyph, 32 x 16: the enabled figure on the left, the disabled one on the right, on
// the background colour that the bottom-left pixel gives.
inline void WriteGlyph(const QString& path, QColor ink) {
  QImage glyph(32, 16, QImage::Format_RGB32);
  glyph.fill(kGlyphBackground);
  QPainter p(&glyph);
  p.fillRect(3, 3, 10, 10, ink);
  p.fillRect(19, 3, 10, 10, kGlyphDisabledInk);
  p.end();
  glyph.save(path, "BMP");
}

inline const char kIndexPage[] = R"(<html><head><title>Daftar Isi</title></head><body>
<p><a href="akar.html">Berikutnya &rsaquo;</a></p>
<h1>Materi Ajar VELDAR</h1>
<ol>
<li><a href="akar.html">Akar persamaan</a></li>
<li><a href="bagidua.html#langkah">Metode <b>Bagidua</b></a></li>
<li><a href="https://example.org/luar.html">Tautan luar</a></li>
<li><a href="akar.html">Akar persamaan sekali lagi</a></li>
</ol></body></html>
)";

inline QByteArray AkarPage() {
  QByteArray page = R"(<html><head><title>Akar persamaan</title></head><body>
<h1 style="font-size: 20pt">Akar persamaan</h1>
<p>Akar f(x) = 0 adalah titik potong kurva dengan sumbu x. <a href="#bawah">Ke bawah</a></p>
<p><img src="../images/apre1.bmp" width="60" height="40"></p>
)";
  for (int i = 0; i < 60; ++i) page += "<p>Baris pengisi agar halaman ini bergulir.</p>\n";
  page += R"(<p><a name="bawah"></a>Bagian bawah: <a href="bagidua.html">Metode Bagidua</a>,
<a href="hilang.html">halaman yang tidak ada</a>, <a href="../../rahasia.html">di luar buku</a>.</p>
</body></html>
)";
  return page;
}

inline const char kStyleSheet[] = "h2 { font-size: 15pt; color: #0b2545 }\n";

inline const char kBagiduaPage[] = R"(<html><head><title>Metode Bagidua &amp; galatnya</title>
<link rel="stylesheet" type="text/css" href="gaya.css"></head><body>
<h1 style="font-size: 20pt">Metode Bagidua</h1>
<h2><a name="langkah"></a>Langkah</h2>
<p>Selang dibagi dua. Kata penanda: trisektris. Sekali lagi: trisektris.</p>
<p><a href="index.html">Daftar Isi</a></p>
</body></html>
)";

struct Parts {
  bool slides = true;
  bool glyphs = true;
  bool book = true;
};

// A data folder in a temporary folder that goes when the object goes.
class FixtureData {
 public:
  explicit FixtureData(Parts parts = {}) {
    QDir root(dir_.path());
    if (parts.slides) {
      root.mkpath("images");
      for (int i = 1; i <= 17; ++i) WriteSlide(root.filePath(QStringLiteral("images/apre%1.bmp").arg(i)), i);
    }
    if (parts.glyphs) {
      root.mkpath("glyph");
      WriteGlyph(root.filePath("glyph/animatn.bmp"), kGlyphInk[0]);
      WriteGlyph(root.filePath("glyph/vcrstop.bmp"), kGlyphInk[1]);
    }
    if (parts.book) {
      root.mkpath("materi");
      WriteFile(root.filePath("materi/index.html"), kIndexPage);
      WriteFile(root.filePath("materi/akar.html"), AkarPage());
      WriteFile(root.filePath("materi/bagidua.html"), kBagiduaPage);
      WriteFile(root.filePath("materi/gaya.css"), kStyleSheet);
    }
  }

  DataFolder Data() const { return DataFolder(dir_.path()); }
  QString Path(const QString& relative) const { return Data().Path(relative); }
  bool Remove(const QString& relative) const { return QFile::remove(Path(relative)); }

 private:
  QTemporaryDir dir_;
};

}  // namespace veldar::testing
