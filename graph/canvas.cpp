/*
 * Paints runs, lines and text into an in-memory image and gathers the touched area in a region
 * until TakeDirty hands it over. Drawing calls share one painter, which Painter opens on first use
 * and Finish closes. Line and Polyline turn their segments into pixel runs and pass them to Runs,
 * so strokes and plain runs are filled the same way. The shared painter keeps its last state, so
 * each operation sets its own composition mode before it draws.
 */
#include "graph/canvas.h"

#include <QPainter>

#include <algorithm>

namespace veldar {
namespace {

// Texts drawn far outside the buffer are clipped anyway; this keeps their coordinates sane.
constexpr std::int32_t kTextLimit = 1 << 20;
// The layout cache holds tick numbers, axis letters and marks; far fewer than this.
constexpr qsizetype kTextCacheLimit = 1024;

QPainter::CompositionMode ModeOf(TPenMode mode) {
  return mode == pmXor ? QPainter::RasterOp_SourceXorDestination
                       : QPainter::CompositionMode_Source;
}

}  // namespace

QColor ToQColor(TColor color) {
  // Red sits in the lowest byte: 0x0000FFFF gives red 255, green 255, blue 0, which is yellow.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::Resize(QSize size, qreal devicePixelRatio) {
  // The painter must end before its image is replaced; Qt does not allow a paint device to go away
  // under an active painter.
  Finish();
  // At least 1 x 1, because a painter cannot begin on an image of no size.
  size_ = size.expandedTo(QSize(1, 1));
  image_ = QImage(size_ * devicePixelRatio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(Qt::black);
  dirty_ = QRegion(QRect(QPoint(0, 0), size_));
}

const QImage& TCanvas::Image() {
  Finish();
  return image_;
}

QPainter& TCanvas::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setPen(Qt::NoPen);
  }
  return *painter_;
}

void TCanvas::Finish() { painter_.reset(); }

void TCanvas::AddDirty(const QRect& rect) {
  const QRect r = rect & QRect(QPoint(0, 0), size_);
  if (!r.isEmpty()) dirty_ += r;
}

QRegion TCanvas::TakeDirty() { return std::exchange(dirty_, QRegion()); }

void TCanvas::FillRect(const QRect& rect, TColor color) {
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(rect, ToQColor(color));
  AddDirty(rect);
}

void TCanvas::Runs(std::span<const PixelRun> runs, TColor color, TPenMode mode) {
  if (runs.empty()) return;
  rects_.clear();
  // Right and bottom are inclusive, as QRect's two-corner constructor expects: a run at X 10 with
  // W 3 ends at 12.
  int left = runs[0].X, top = runs[0].Y, right = left, bottom = top;
  for (const PixelRun& r : runs) {
    rects_.emplace_back(r.X, r.Y, r.W, r.H);
    left = std::min(left, r.X);
    top = std::min(top, r.Y);
    right = std::max(right, r.X + r.W - 1);
    bottom = std::max(bottom, r.Y + r.H - 1);
  }
  QPainter& p = Painter();
  p.setCompositionMode(ModeOf(mode));
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(color));
  p.drawRects(rects_.data(), static_cast<int>(rects_.size()));
  AddDirty(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void TCanvas::Line(PixelSegment s, TPenStyle style, TColor color, TPenMode mode) {
  runs_.clear();
  LineRuns(s, style, size_.width(), size_.height(), runs_);
  Runs(runs_, color, mode);
}

void TCanvas::Polyline(std::span<const PixelPoint> points, TColor color, TPenMode mode) {
  runs_.clear();
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Leaving out each end pixel means a joint is painted once, by the segment that starts there;
    // in XOR mode a second painting would erase it.
    LineRuns({points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y}, psSolid,
             size_.width(), size_.height(), runs_);
  }
  Runs(runs_, color, mode);
}

void TCanvas::Text(std::int32_t x, std::int32_t y, const QString& text, const QFont& font,
                   TColor color) {
  if (text.isEmpty()) return;
  x = std::clamp(x, -kTextLimit, kTextLimit);
  y = std::clamp(y, -kTextLimit, kTextLimit);
  // Emptied before the lookup, since clearing later would invalidate the iterator used below.
  if (texts_.size() > kTextCacheLimit) texts_.clear();
  auto it = texts_.find({&font, text});
  if (it == texts_.end()) {
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font);
    it = texts_.insert({&font, text}, layout);
  }
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setFont(font);
  p.setPen(ToQColor(color));
  p.drawStaticText(QPoint(x, y), *it);
  p.setPen(Qt::NoPen);
  // Italic glyphs lean a little beyond the layout's box.
  const QSize box = it->size().toSize();
  // For x 100 and a width of 20 this marks columns 98 to 122.
  AddDirty(QRect(x - 2, y, box.width() + 5, box.height() + 1));
}

}  // namespace veldar
