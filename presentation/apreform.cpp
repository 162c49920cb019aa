#include "presentation/apreform.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "forms/contrast.h"
#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/messageboxes.h"
#include "forms/panel.h"
#include "forms/texts.h"
#include "forms/zoom.h"

namespace veldar {
namespace {

constexpr QSize kClientSize(624, 488);
// Room for the window's frame and title bar on the screen.
constexpr QSize kFrameAllowance(16, 48);

QPushButton* Button(QWidget* parent, const QString& text, QRect place, const QFont& font) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(place);
  button->setFont(font);
  // Black while enabled, unless the desktop's buttons are dark; a disabled button keeps the
  // style's grey text.
  QPalette palette = button->palette();
  const QColor black = OwnOrDesktopText(Qt::black, palette.color(QPalette::Button),
                                        palette.color(QPalette::ButtonText));
  palette.setColor(QPalette::Active, QPalette::ButtonText, black);
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, black);
  button->setPalette(palette);
  return button;
}

enum class Picture { Read, Missing, Unreadable };

// A file that cannot be opened is missing; one that opens but holds no picture is unreadable.
Picture ReadPicture(const QString& path, QImage& image) {
  if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) return Picture::Missing;
  QImageReader reader(path);
  image = reader.read();
  return image.isNull() ? Picture::Unreadable : Picture::Read;
}

QString UnreadableText(const QString& path) {
  return TApreForm::tr("File %1 bukan gambar yang dapat dibaca !")
      .arg(QDir::toNativeSeparators(path));
}

// One half of a two-part glyph, with the colour of the bitmap's bottom-left pixel transparent.
QPixmap GlyphPart(const QImage& glyphs, int part, QRgb transparent) {
  const int width = glyphs.width() / 2;
  const QImage half = glyphs.copy(part * width, 0, width, glyphs.height());
  QPixmap pixmap = QPixmap::fromImage(half);
  pixmap.setMask(QBitmap::fromImage(half.createMaskFromColor(transparent, Qt::MaskInColor)));
  return pixmap;
}

}  // namespace

TApreForm::TApreForm(DataFolder data, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), data_(std::move(data)), boxes_(boxes) {
  MakeDialogFrame(*this, QString(), kClientSize);
  setFont(SystemFont(13));

  Bevel1 = new FrameBevel(Bevel::Raised, this);
  Bevel1->setGeometry(8, 8, 609, 409);
  Image1 = new QLabel(this);
  Image1->setGeometry(12, 12, 600, 400);

  Panel1 = new BevelPanel(palette().color(QPalette::Window), Bevel::Lowered, Bevel::Raised, this);
  Panel1->setGeometry(28, 428, 369, 49);
  Next = Button(Panel1, QStringLiteral(">"), {20, 8, 121, 33}, SansFont(21, true));
  Previ = Button(Panel1, QStringLiteral("<"), {152, 8, 65, 33}, SansFont(19, true));
  Sinambung = Button(Panel1, QString(), {228, 8, 121, 33}, SansFont(13, true));
  Sinambung->setIconSize({16, 16});
  Tutup = Button(this, QString(), {440, 432, 137, 37}, SansFont(13, true));
  Tutup->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  LiveTexts::Of(*this).Add([this] { ShowTexts(); });

  for (QWidget* control : {static_cast<QWidget*>(Bevel1), static_cast<QWidget*>(Image1),
                           static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Next),
                           static_cast<QWidget*>(Previ), static_cast<QWidget*>(Sinambung),
                           static_cast<QWidget*>(Tutup)})
    places_.push_back({control, control->geometry(), control->font()});

  connect(Next, &QPushButton::clicked, this, &TApreForm::NextClick);
  connect(Previ, &QPushButton::clicked, this, &TApreForm::PreviClick);
  connect(Sinambung, &QPushButton::clicked, this, &TApreForm::SinambungClick);
  connect(Tutup, &QPushButton::clicked, this, &TApreForm::TutupClick);

  // The wait of auto-play is a timer rather than a pause, so that the window answers at once.
  autoTimer_.setSingleShot(true);
  connect(&autoTimer_, &QTimer::timeout, this, &TApreForm::SlideIdle);
  FormCreate();
}

QString TApreForm::SlideNames(int index) {
  return QStringLiteral("apre%1.bmp").arg(index);
}

QString TApreForm::AnimatnPath() const { return data_.Path(QStringLiteral("glyph/animatn.bmp")); }
QString TApreForm::VcrstopPath() const { return data_.Path(QStringLiteral("glyph/vcrstop.bmp")); }

// The slides of the program's language: the English set in images/en.
void TApreForm::FormCreate() {
  SlideFolder = data_.Path(WindowLanguage() == Language::English ? QStringLiteral("images/en")
                                                                  : QStringLiteral("images"));
}

// The texts in the current language, the auto-play button's as its state has it; a new
// language also takes the slides of that language from the next slide shown on.
void TApreForm::ShowTexts() {
  setWindowTitle(tr("Apresiasi KUVO"));
  Tutup->setText(SharedTexts::tr("&Tutup"));
  // The arrows on the buttons, in words for a screen reader.
  Next->setAccessibleName(tr("Slide berikutnya"));
  Previ->setAccessibleName(tr("Slide sebelumnya"));
  Sinambung->setText(!shownOnce_ ? tr("Me&nerus") : AutoPlay ? tr(" he&ntikan") : tr("Si&nambung"));
  FormCreate();
}

// Each showing starts once the window is on the screen, so that the boxes of a missing file
// appear over it.
void TApreForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous() || activationPending_) return;
  activationPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!activationPending_) return;
    activationPending_ = false;
    FormActivate();
  });
}

void TApreForm::SetZoom(double zoom) {
  zoom_ = std::clamp(zoom, 1.0, ProjectorZoom);
  scale_ = zoom_;
  if (zoom_ > 1) {
    // As large as the zoom asks, unless the screen is smaller.
    if (const QScreen* shown = screen()) {
      const QSize room = shown->availableGeometry().size() - kFrameAllowance;
      scale_ = std::min({scale_, double(room.width()) / kClientSize.width(),
                         double(room.height()) / kClientSize.height()});
    }
    scale_ = std::max(scale_, 1.0);
  }
  ApplyScale();
}

void TApreForm::ApplyScale() {
  const auto scaled = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  setFixedSize(scaled(kClientSize.width()), scaled(kClientSize.height()));
  for (const Place& p : places_) {
    QFont font = p.font;
    if (font.pixelSize() > 0) font.setPixelSize(std::max(1, scaled(font.pixelSize())));
    p.control->setFont(font);
    p.control->setGeometry(scaled(p.rect.x()), scaled(p.rect.y()), scaled(p.rect.width()),
                           scaled(p.rect.height()));
  }
  Sinambung->setIconSize({scaled(glyphSize_.width()), scaled(glyphSize_.height())});
  ShowPicture();
}

// The slide as it was read, at its own size from the top-left corner, or in the projector view
// scaled to fit the image with its proportions, centred.
void TApreForm::ShowPicture() {
  if (slide_.isNull()) return;
  if (scale_ == 1) {
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(slide_));
    return;
  }
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap::fromImage(
      slide_.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TApreForm::FormActivate() {
  shownOnce_ = true;
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setScaledContents(false);
  SlideIndex = 1;
  AutoPlay = false;
  autoTimer_.stop();
  Previ->setEnabled(false);
  Next->setEnabled(true);
  Sinambung->setEnabled(true);
  Sinambung->setText(tr("Si&nambung"));
  ShowSlide(SlideFolder, SlideNames(1));
  LoadGlyph(AnimatnPath());
  ShowSlide(SlideFolder, QStringLiteral("apre1.bmp"));
}

void TApreForm::ShowSlide(const QString& folder, const QString& name) {
  const QString path = folder + QLatin1Char('/') + name;
  QImage image;
  switch (ReadPicture(path, image)) {
    case Picture::Read:
      slide_ = image;
      ShowPicture();
      return;
    case Picture::Missing:
      if (AutoPlay) SinambungClick();
      boxes_.Show(this, BoxKind::Error,
                  tr("Jalur direktori %1 atau file %2 tidak ditemukan !")
                      .arg(QDir::toNativeSeparators(folder), name));
      return;
    case Picture::Unreadable:
      boxes_.Show(this, BoxKind::Error, UnreadableText(path));
      return;
  }
}

void TApreForm::LoadGlyph(const QString& path) {
  QImage glyphs;
  switch (ReadPicture(path, glyphs)) {
    case Picture::Read: {
      const QRgb transparent = glyphs.pixel(0, glyphs.height() - 1);
      QIcon icon;
      icon.addPixmap(GlyphPart(glyphs, 0, transparent), QIcon::Normal);
      icon.addPixmap(GlyphPart(glyphs, 1, transparent), QIcon::Disabled);
      Sinambung->setIcon(icon);
      glyphSize_ = {glyphs.width() / 2, glyphs.height()};
      Sinambung->setIconSize({static_cast<int>(std::lround(glyphSize_.width() * scale_)),
                              static_cast<int>(std::lround(glyphSize_.height() * scale_))});
      return;
    }
    case Picture::Missing:
      boxes_.Show(this, BoxKind::Error,
                  tr("Direktori atau file %1 tidak ditemukan !")
                      .arg(QDir::toNativeSeparators(path)));
      return;
    case Picture::Unreadable:
      boxes_.Show(this, BoxKind::Error, UnreadableText(path));
      return;
  }
}

void TApreForm::NextClick() {
  if (SlideIndex >= kSlideCount) return;
  if (SlideIndex == 1) {
    Previ->setEnabled(true);
  } else if (SlideIndex == kSlideCount - 1) {
    Next->setEnabled(false);
    Sinambung->setEnabled(false);
  }
  ++SlideIndex;
  ShowSlide(SlideFolder, SlideNames(SlideIndex));
}

void TApreForm::PreviClick() {
  if (SlideIndex <= 1) return;
  if (SlideIndex == kSlideCount) {
    Next->setEnabled(true);
    Sinambung->setEnabled(true);
  } else if (SlideIndex == 2) {
    Previ->setEnabled(false);
  }
  --SlideIndex;
  ShowSlide(SlideFolder, SlideNames(SlideIndex));
}

void TApreForm::SinambungClick() {
  if (AutoPlay) {
    AutoPlay = false;
    autoTimer_.stop();
    Sinambung->setText(tr("Si&nambung"));
    LoadGlyph(AnimatnPath());
    Next->setEnabled(SlideIndex != kSlideCount);
    Previ->setEnabled(SlideIndex != 1);
  } else {
    Sinambung->setText(tr(" he&ntikan"));
    LoadGlyph(VcrstopPath());
    Next->setEnabled(false);
    Previ->setEnabled(false);
    AutoPlay = true;
    // The first advance comes at the next turn of the event loop.
    autoTimer_.start(0);
  }
}

// One advance of auto-play; the next one is due after the interval.
void TApreForm::SlideIdle() {
  if (!AutoPlay) return;
  if (SlideIndex < kSlideCount) {
    ++SlideIndex;
    ShowSlide(SlideFolder, SlideNames(SlideIndex));
  } else {
    SinambungClick();
    Sinambung->setEnabled(false);
  }
  if (AutoPlay) autoTimer_.start(intervalMs_);
}

void TApreForm::TutupClick() {
  AutoPlay = false;
  autoTimer_.stop();
  accept();
}

// Every way of closing (the button, Esc, the title bar) comes through here.
void TApreForm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TApreForm::FormClose() {
  activationPending_ = false;
  AutoPlay = false;
  autoTimer_.stop();
}

}  // namespace veldar
