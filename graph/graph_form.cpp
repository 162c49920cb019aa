// The graph window's life cycle, mapping settings, full redraw and screen updates.
#include "graph/graph_form.h"
#include "graph/practice_panel.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "forms/livetexts.h"
#include "forms/picture.h"
#include "forms/runwindowframe.h"
#include "forms/zoom.h"

namespace veldar {
namespace {

constexpr QSize kSmallestSize(400, 300);

// A point size as the pixel size it has at 96 dots per inch, the resolution the picture is laid
// out for.
QFont CanvasFont(int points, bool bold, bool italic) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize((points * 96 + 36) / 72);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The caption labels and the note: Arial of 15 pixels, slot 5 bold.
QFont LabelFont(bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(15);
  font.setBold(bold);
  return font;
}

QFont CommentFont() { return LabelFont(true); }

QString CreatedCaption() { return TGraphForm::tr("fungsi f(x) = .."); }

}  // namespace

TGraphForm::TGraphForm(Engine& engine, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      axisFont_(CanvasFont(10, true, true)),
      tickFont_(CanvasFont(8, false, false)),
      markFont_(CanvasFont(11, false, false)) {
  setObjectName(QStringLiteral("GraphForm"));
  // The window's own title until a run gives it one.
  LiveTexts::Of(*this).Add([this] {
    if (!ownTitle_) return;
    setWindowTitle(CreatedCaption());
    if (FrameOf(*this)) OuterOf(*this).setWindowTitle(CreatedCaption());
  });
  // The buffer covers the whole client area, so Qt need not erase anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::black);
  setPalette(black);
  QFont formFont(QStringLiteral("Arial"));
  formFont.setPixelSize(16);
  formFont.setBold(true);
  setFont(formFont);

  keterangan_ = MakeLabel(false);
  keterangan_->setObjectName(QStringLiteral("Keterangan"));
  keterangan_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  for (std::uint8_t slot : {1, 2, 3, 5}) {
    captions_[slot] = MakeLabel(slot == 5);
    captions_[slot]->setObjectName(QStringLiteral("L%1").arg(slot));
  }

  comment_ = new QLabel(this);
  comment_->setObjectName(QStringLiteral("Comment"));
  comment_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  comment_->setLineWidth(1);
  comment_->setAlignment(Qt::AlignCenter);
  comment_->setAutoFillBackground(true);
  QPalette aqua = comment_->palette();
  aqua.setColor(QPalette::Window, ToQColor(clAqua));
  aqua.setColor(QPalette::WindowText, Qt::black);
  comment_->setPalette(aqua);
  comment_->setFont(CommentFont());
  comment_->raise();  // the panel lies above the caption labels

  pictures_ = new PictureCommands(*this, engine_, [this](int scale) { return Picture(scale); });
  FormCreate();
}

TGraphForm::~TGraphForm() = default;

QLabel* TGraphForm::MakeLabel(bool bold) {
  auto* label = new QLabel(this);
  label->setFont(LabelFont(bold));
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, ToQColor(clYellow));
  label->setPalette(pal);
  label->hide();
  return label;
}

// --- Outer size -------------------------------------------------------------------------

// The origin follows the size at once, so that everything placed before the axes are drawn
// again (the caption labels, the note) already uses it.
void TGraphForm::TakeOuterSize(QSize size) {
  view_.Width = size.width();
  view_.Height = size.height();
  view_.SetOrigin();
}

void TGraphForm::SetOuterSize(QSize size) {
  TakeOuterSize(size);
  OuterOf(*this).resize(Scaled(size, zoom_));
}

QSize TGraphForm::LogicalOuterSize() const {
  const QSize outer = OuterSizeOf(*this);
  return Unscaled(outer, zoom_);
}

QRegion TGraphForm::ToWidget(const QRegion& logical) const {
  if (zoom_ == 1) return logical;
  QRegion out;
  for (const QRect& r : logical) {
    out += QRectF(r.x() * zoom_, r.y() * zoom_, r.width() * zoom_, r.height() * zoom_)
               .toAlignedRect();
  }
  return out;
}

// Rounded up: the logical box covers the label.
int TGraphForm::LogicalWidth(const QWidget& label) const {
  return static_cast<int>(std::ceil(label.width() / zoom_ - 1e-9));
}

// --- Projector view -----------------------------------------------------------------------

void TGraphForm::SetZoom(double zoom) {
  zoom = std::clamp(zoom, 1.0, ProjectorZoom);
  if (zoom == zoom_) return;
  const QSize normal = NormalOuterSizeOf(*this);
  const QSize logical = Unscaled(normal, zoom_);
  zoom_ = zoom;
  for (std::uint8_t slot : {1, 2, 3, 5}) {
    captions_[slot]->setFont(Zoomed(LabelFont(slot == 5), zoom_));
    captions_[slot]->adjustSize();
  }
  keterangan_->setFont(Zoomed(LabelFont(false), zoom_));
  keterangan_->adjustSize();
  comment_->setFont(Zoomed(CommentFont(), zoom_));
  LayoutComment();
  if (practice_) practice_->Place({25, 25}, zoom_);
  // A maximised frame keeps its size, so the logical size follows the zoom; a minimised one
  // keeps its logical size. Once normal again either is its logical size times the zoom.
  TakeOuterSize(OuterOf(*this).isMaximized() ? LogicalOuterSize() : logical);
  ResizeOuter(*this, Scaled(logical, zoom_));
  EnsureBuffer();
  RebuildPicture();
}

void TGraphForm::FormCreate() {
  ResetGraphContent();
  view_.ScaleX = 50;
  view_.ScaleY = 50;
  view_.CenterX = 0;
  view_.CenterY = 0;
  SetOuterSize(CreatedSize);
  delayFactor_ = 5;
  keterangan_->clear();
  keterangan_->hide();
  SetLabelCaption(3, {});
}

void TGraphForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutComment();
  FormResize();
}

void TGraphForm::LayoutComment() {
  const int comment = Scaled(CommentHeight, zoom_);
  comment_->setGeometry(0, height() - comment, width(), comment);
}

void TGraphForm::FormResize() {
  // A new child window keeps the size it had on its own while its frame settles.
  const QSize outer = LogicalOuterSize();
  if (!FrameSettling(*this)) TakeOuterSize(outer);
  sizeLimit_.Check(
      *this, outer.width() < kSmallestSize.width() || outer.height() < kSmallestSize.height(),
      [this] { SetOuterSize(LogicalOuterSize().expandedTo(kSmallestSize)); });
  EnsureBuffer();
  RebuildPicture();
}

void TGraphForm::FormPaint() {
  if (IsPointMethod(engine_.Pnl.Method)) {
    RedrawMarks();
  } else {
    // The note follows the current scale.
    PlaceNote(notePos_.X, notePos_.Y, keterangan_->text().toStdString());
  }
  RedrawGraph();
  if (showScales_) showScales_(view_.ScaleX, view_.ScaleY);
}

void TGraphForm::RepaintWindow() {
  EnsureBuffer();
  RebuildPicture();
}

void TGraphForm::RebuildPicture() {
  LostXorFigures();
  canvas_.FillRect(QRect(QPoint(0, 0), canvas_.Size()), clBlack);
  FormPaint();
  Flush();
}

void TGraphForm::ResetGraphContent() {
  lineCount_ = 1;
  markCount_ = 0;
  for (std::uint8_t slot : {1, 2, 3, 5}) SetLabelCaption(slot, {});
  keterangan_->clear();
  keterangan_->hide();
  comment_->clear();
}

void TGraphForm::ShowBlank() {
  ownTitle_ = true;
  ApplyLook(*this, {false, IconPath(QStringLiteral("blank.png")), CreatedCaption(), LookState::Minimised});
}

// The caption stays as the run setup wrote it.
void TGraphForm::ShowActive() {
  ApplyLook(*this,
            {true, IconPath(QStringLiteral("veldar.png")), std::nullopt, LookState::Normal});
}

// The icon file is read each time a look is set.
QString TGraphForm::IconPath(const QString& file) const {
  return iconFolder_.isEmpty() ? QString() : iconFolder_ + QLatin1Char('/') + file;
}

void TGraphForm::SetScaleDisplay(std::function<void(std::int16_t, std::int16_t)> show) {
  showScales_ = std::move(show);
}

// --- Mapping and view ---------------------------------------------------------------------

void TGraphForm::SetScaleX(std::int16_t scale) {
  view_.ScaleX = std::clamp<std::int16_t>(scale, 1, 255);
}

void TGraphForm::SetScaleY(std::int16_t scale) {
  view_.ScaleY = std::clamp<std::int16_t>(scale, 1, 255);
}

void TGraphForm::SetCenterX(std::int16_t centerX) { view_.CenterX = centerX; }

void TGraphForm::SetCenterY(std::int16_t centerY) { view_.CenterY = centerY; }

void TGraphForm::SetDelayFactor(std::uint8_t factor) {
  delayFactor_ = std::clamp<std::uint8_t>(factor, 1, 10);
}

void TGraphForm::KeepXAxisVisible() { view_.KeepXAxisVisible(); }

void TGraphForm::ClearPlot() {
  EnsureBuffer();
  LostXorFigures();
  canvas_.FillRect(QRect(QPoint(0, 0), QPoint(view_.Width - 1, view_.Height - 25)), clBlack);
  Flush();
}

void TGraphForm::RedrawGraph() {
  EnsureBuffer();
  RepositionLabels();
  DrawAxes();
  DrawCurve(pmCopy);
  RedrawLines();
  RedrawMarks();
  ReplayXorFigures();
  Flush();
}

// Alone or as the stage of Berurutan that runs.
bool TGraphForm::IsDirectIteration() const {
  return engine_.Pnl.Method == mtLelaranLangsung ||
         (engine_.Pnl.Method == mtBerurutan && engine_.SeqMethod == mtLelaranLangsung);
}

// --- The picture's state ------------------------------------------------------------------

void TGraphForm::SetLineCount(std::uint8_t count) {
  lineCount_ = std::clamp<std::uint8_t>(count, 1, LineSlots + 1);
}

void TGraphForm::SetMarkCount(std::uint8_t count) {
  markCount_ = std::min<std::uint8_t>(count, MarkSlots);
}

TGraphLine& TGraphForm::Line(std::uint8_t slot) {
  if (slot >= 1 && slot <= LineSlots) return lines_[slot];
  spareLine_ = TGraphLine{};
  return spareLine_;
}

const TGraphMark& TGraphForm::Mark(std::uint8_t slot) const {
  return marks_[slot >= 1 && slot <= MarkSlots ? slot : 0];
}

WorldPoint TGraphForm::Anchor(std::uint8_t slot) const {
  return anchors_[slot >= 1 && slot <= AnchorSlots ? slot : 0];
}

QLabel* TGraphForm::CaptionLabel(std::uint8_t slot) const {
  return slot <= AnchorSlots ? captions_[slot] : nullptr;
}

// --- Buffer and screen --------------------------------------------------------------------

// The buffer covers the client area in logical pixels, each zoom_ times the screen's ratio (and
// pictureScale_ times that while a picture is drawn at a larger size).
void TGraphForm::EnsureBuffer() {
  const QSize client(static_cast<int>(std::ceil(width() / zoom_ - 1e-9)),
                     static_cast<int>(std::ceil(height() / zoom_ - 1e-9)));
  const qreal dpr = devicePixelRatioF() * zoom_ * pictureScale_;
  if (canvas_.Size() != client || canvas_.DevicePixelRatio() != dpr) canvas_.Resize(client, dpr);
}

// Inside an animation the frame shows what was drawn, at once.
void TGraphForm::Flush() {
  if (animating_ > 0) return;
  ++flushes_;
  const QRegion dirty = canvas_.TakeDirty();
  canvas_.Finish();
  if (!dirty.isEmpty()) update(ToWidget(dirty));
}

void TGraphForm::FlushNow() {
  if (quiet_) return;
  const QRegion dirty = canvas_.TakeDirty();
  canvas_.Finish();
  if (!dirty.isEmpty()) repaint(ToWidget(dirty));
}

void TGraphForm::SetQuiet(bool quiet) {
  quiet_ = quiet;
  if (!quiet) Flush();
}

void TGraphForm::paintEvent(QPaintEvent* event) {
  const QImage& image = canvas_.Image();
  const qreal dpr = image.devicePixelRatio();
  // Buffer pixels per pixel of the window: the screen's ratio, whatever the zoom.
  const qreal scale = dpr / zoom_;
  const QRect bounds(QPoint(0, 0), Scaled(canvas_.Size(), zoom_));
  QPainter p(this);
  for (const QRect& r : event->region()) {
    const QRect inside = r & bounds;
    if (inside.isEmpty()) continue;
    p.drawImage(QRectF(inside), image,
                QRectF(inside.x() * scale, inside.y() * scale, inside.width() * scale,
                       inside.height() * scale));
  }
  for (const QRect& r : event->region() - QRegion(bounds)) p.fillRect(r, Qt::black);
  PaintHandles(p);
  if (dpr != devicePixelRatioF() * zoom_ * pictureScale_) {
    // Moved to a screen of another pixel ratio: rebuild the buffer for it.
    QMetaObject::invokeMethod(this, [this] { FormResize(); }, Qt::QueuedConnection);
  }
  if (animating_ == 0) ScheduleScaleDisplay();
}

// The combos show the scales after every paint but an animation frame's; queued, so that no
// other widget changes while this one paints.
void TGraphForm::ScheduleScaleDisplay() {
  if (!showScales_ || scaleDisplayPending_) return;
  scaleDisplayPending_ = true;
  QMetaObject::invokeMethod(this, &TGraphForm::ShowScales, Qt::QueuedConnection);
}

void TGraphForm::ShowScales() {
  scaleDisplayPending_ = false;
  if (showScales_) showScales_(view_.ScaleX, view_.ScaleY);
}

// --- XOR figures --------------------------------------------------------------------------

PixelSegment TGraphForm::MapLine(double x1, double y1, double x2, double y2) const {
  return ClipToPlotBox({ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2)}, view_.Width,
                       view_.Height);
}

// Pointers are drawn only strictly inside the plot box; one that is not drawn gets no id.
TGraphForm::XorId TGraphForm::ShowPointer(std::int32_t x, std::int32_t y, std::uint8_t dir) {
  if (dir > pdRight || !PointerInsidePlotBox(x, y, view_.Width, view_.Height)) return 0;
  XorFigure pointer;
  pointer.IsPointer = true;
  pointer.X = x;
  pointer.Y = y;
  pointer.Dir = dir;
  return ShowXor(pointer);
}

// A segment with an end that is no number has no place on screen, and would never be matched
// by its erasing: it is not drawn at all.
TGraphForm::XorId TGraphForm::ShowXorLine(double x1, double y1, double x2, double y2,
                                          TPenStyle style, TColor color) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return 0;
  }
  XorFigure line;
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
  line.Drawn = MapLine(x1, y1, x2, y2);
  line.Style = style;
  line.Color = color;
  return ShowXor(line);
}

TGraphForm::XorId TGraphForm::ShowXor(XorFigure figure) {
  figure.Id = nextXorId_++;
  PaintXor(figure);
  xorFigures_.push_back(figure);
  return figure.Id;
}

void TGraphForm::HideXor(XorId id) {
  const auto it = std::find_if(xorFigures_.begin(), xorFigures_.end(),
                               [id](const XorFigure& f) { return f.Id == id; });
  if (it == xorFigures_.end()) return;
  if (it->Shown) PaintXor(*it);
  xorFigures_.erase(it);
}

void TGraphForm::PaintXor(const XorFigure& f) {
  if (f.IsPointer) {
    std::array<PixelPoint, 8> outline;
    if (PointerOutline(f.X, f.Y, f.Dir, outline)) canvas_.Polyline(outline, clAqua, pmXor);
  } else {
    canvas_.Line(f.Drawn, f.Style, f.Color, pmXor);
  }
}

// The picture is being rebuilt. An animation in progress gets its figures back at the end of
// the rebuild; anything left over from a finished one is gone, as it would be from the screen.
void TGraphForm::LostXorFigures() {
  if (animating_ > 0) {
    for (XorFigure& f : xorFigures_) f.Shown = false;
  } else {
    xorFigures_.clear();
  }
}

// Pointers at the pixels they were drawn at, lines mapped for the picture as it now stands.
void TGraphForm::ReplayXorFigures() {
  for (XorFigure& f : xorFigures_) {
    if (f.Shown) continue;
    if (!f.IsPointer) f.Drawn = MapLine(f.X1, f.Y1, f.X2, f.Y2);
    PaintXor(f);
    f.Shown = true;
  }
}

}  // namespace veldar
