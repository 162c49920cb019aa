// The back buffer: the same logical pixels at any device pixel ratio, exact XOR, idempotent
// copy-mode text.
#include "graph/canvas.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

namespace veldar {
namespace {

// A TColor keeps red in its low byte and blue in its high one, the reverse of an RGB triple. In
// yellow, aqua and lime some bytes are equal, so 0x00123456 is the case that pins all three: red
// 0x56, green 0x34, blue 0x12.
TEST(ToQColor, ReadsBlueGreenRed) {
  EXPECT_EQ(ToQColor(clYellow), QColor(255, 255, 0));
  EXPECT_EQ(ToQColor(clAqua), QColor(0, 255, 255));
  EXPECT_EQ(ToQColor(clLime), QColor(0, 255, 0));
  EXPECT_EQ(ToQColor(0x00123456), QColor(0x56, 0x34, 0x12));
}

// Copy-mode lines of every style, a filled rectangle, and XOR figures over them.
void DrawFigures(TCanvas& c) {
  c.FillRect(QRect(10, 10, 30, 20), clWhite);
  c.Line({5, 50, 190, 70}, psSolid, clLime, pmCopy);
  c.Line({20, 5, 30, 190}, psDot, clYellow, pmCopy);
  c.Line({190, 100, 0, 140}, psDashDot, clWhite, pmCopy);
  std::array<PixelPoint, 8> pointer;
  // A failed ASSERT_ leaves only the function it stands in, which must return void; the calling
  // test would then go on with a half-drawn canvas.
  ASSERT_TRUE(PointerOutline(40, 40, pdUp, pointer));
  c.Polyline(pointer, clAqua, pmXor);
  // The diagonal crosses the white rectangle from (10, 10) to (29, 29), so XOR is compared over
  // lit pixels as well as over black.
  c.Line({0, 0, 199, 199}, psSolid, clYellow, pmXor);
  const PixelRun runs[] = {{100, 100, 5, 1}, {102, 98, 1, 6}};
  c.Runs(runs, clWhite, pmXor);
}

TEST(TCanvas, DoubledPixelRatioKeepsTheGeometry) {
  TCanvas one;
  TCanvas two;
  one.Resize(QSize(200, 200), 1);
  two.Resize(QSize(200, 200), 2);
  DrawFigures(one);
  DrawFigures(two);
  const QImage& a = one.Image();
  const QImage& b = two.Image();
  ASSERT_EQ(b.size(), QSize(400, 400));
  int lit = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const QRgb p = a.pixel(x, y);
      lit += (p & 0xFFFFFF) != 0;
      for (int k = 0; k < 4; ++k) {
        // k counts through the 2 x 2 block of one logical pixel: (0,0), (1,0), (0,1), (1,1).
        ASSERT_EQ(b.pixel(2 * x + k % 2, 2 * y + k / 2), p) << x << "," << y;
      }
    }
  }
  // Two blank canvases would also agree. The rectangle alone gives 600 lit pixels, so this needs
  // the lines too.
  EXPECT_GT(lit, 1000);
}

TEST(TCanvas, XorTwiceRestoresEveryPixel) {
  for (qreal dpr : {1.0, 2.0}) {
    TCanvas c;
    c.Resize(QSize(200, 200), dpr);
    // Half white, half black, so that the figures are undone over both backgrounds.
    c.FillRect(QRect(0, 0, 100, 200), clWhite);
    c.Line({0, 10, 200, 150}, psDot, clLime, pmCopy);
    const QImage before = c.Image().copy();
    std::array<PixelPoint, 8> pointer;
    ASSERT_TRUE(PointerOutline(100, 100, pdLeft, pointer));
    c.Polyline(pointer, clAqua, pmXor);
    c.Line({5, 190, 195, 3}, psSolid, clYellow, pmXor);
    // Without this check an XOR mode that drew nothing would pass.
    EXPECT_NE(c.Image(), before);
    c.Line({5, 190, 195, 3}, psSolid, clYellow, pmXor);
    c.Polyline(pointer, clAqua, pmXor);
    EXPECT_EQ(c.Image(), before) << dpr;
  }
}

TEST(TCanvas, XorOnBlackGivesThePenColour) {
  TCanvas c;
  c.Resize(QSize(50, 50), 1);
  c.Line({10, 10, 30, 10}, psSolid, clAqua, pmXor);
  const QImage& image = c.Image();
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 255, 255));
  EXPECT_EQ(image.pixel(29, 10), qRgb(0, 255, 255));
  // The end pixel is left out, so a segment that starts there touches it once; under XOR a second
  // touch would clear it.
  EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 0));
}

TEST(TCanvas, TextDrawnTwiceLeavesTheSamePixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  font.setItalic(true);
  // Antialiased edges would blend again with the first drawing and change on the second.
  font.setStyleStrategy(QFont::NoAntialias);
  TCanvas c;
  c.Resize(QSize(100, 40), 1);
  c.Text(10, 10, QStringLiteral("-12 y"), font, clWhite);
  const QImage once = c.Image().copy();
  c.Text(10, 10, QStringLiteral("-12 y"), font, clWhite);
  EXPECT_EQ(c.Image(), once);
  EXPECT_NE(once, QImage(once.size(), once.format()));
  // The text's cell starts at the given row: nothing above it.
  for (int x = 0; x < 100; ++x) EXPECT_EQ(once.pixel(x, 9) & 0xFFFFFF, 0u);
}

TEST(TCanvas, DirtyAreaCoversWhatWasDrawn) {
  TCanvas c;
  c.Resize(QSize(200, 200), 1);
  (void)c.TakeDirty();
  c.Line({10, 20, 60, 20}, psSolid, clWhite, pmCopy);
  std::array<PixelPoint, 8> pointer;
  ASSERT_TRUE(PointerOutline(150, 150, pdDown, pointer));
  c.Polyline(pointer, clAqua, pmXor);
  const QRegion dirty = c.TakeDirty();
  EXPECT_TRUE(dirty.contains(QRect(10, 20, 50, 1)));
  EXPECT_TRUE(dirty.contains(QRect(140, 120, 21, 21)));
  // The point (100, 100) lies inside the bounding rectangle of the line and the pointer together,
  // so a single merged rectangle would fail here.
  EXPECT_FALSE(dirty.contains(QPoint(100, 100)));  // two small areas, not their union
  // Taking the region also empties it, so the same change is not reported twice.
  EXPECT_TRUE(c.TakeDirty().isEmpty());
}

}  // namespace
}  // namespace veldar
