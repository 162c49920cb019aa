#include "app/aboutbox.h"

#include <QLabel>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "forms/contrast.h"
#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/glyphs.h"
#include "forms/livetexts.h"
#include "forms/panel.h"

namespace veldar {
namespace {

const QColor kNavy(0, 0, 128);

// The rectangle is relative to the parent, which also owns the label and deletes it.
QLabel* Line(QWidget* parent, const QString& text, QRect place, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

QPixmap TAboutBox::TitlePicture() {
  QPixmap picture(360, 80);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, 80);
  sky.setColorAt(0, QColor(0, 0, 96));
  sky.setColorAt(1, QColor(0, 48, 160));
  p.fillRect(picture.rect(), sky);

  // The name as large as fits left of the curve, with a shadow.
  const QString title = QStringLiteral("VELDAR");
  const QRect room(14, 0, 232, 80);
  QFont name = SerifFont(66, true);
  // Shrinks the font one pixel at a time until the word fits the 232 pixels of the room, or the
  // font is down to 10 pixels.
  while (name.pixelSize() > 10 && QFontMetrics(name).horizontalAdvance(title) > room.width())
    name.setPixelSize(name.pixelSize() - 1);
  p.setFont(name);
  p.setPen(QColor(0, 0, 40));
  // The shadow goes first, two pixels right and down, so that the white text covers most of it.
  p.drawText(room.translated(2, 2), Qt::AlignCenter, title);
  p.setPen(Qt::white);
  p.drawText(room, Qt::AlignCenter, title);

  // y = f(x) on the right: the program's icon picture, drawn large.
  DrawRootPicture(p, QRectF(256, 8, 94, 66), 52, 270, 1.5);
  p.end();
  return picture;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QString(), {423, 280});
  LiveTexts& texts = LiveTexts::Of(*this);
  texts.Add([this] { setWindowTitle(tr("Tentang Program")); });
  // A dialog border without title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The namespace is spelled out because the label member ProgramIcon hides the function of the
  // same name here.
  setWindowIcon(veldar::ProgramIcon());

  const QColor face = palette().color(QPalette::Window);
  Panel1 = new BevelPanel(face, Bevel::Raised, Bevel::None, this);
  Panel1->setGeometry(8, 8, 407, 222);

  TitleImage = new QLabel(Panel1);
  TitleImage->setGeometry(23, 10, 360, 80);
  TitleImage->setScaledContents(true);
  TitleImage->setPixmap(TitlePicture());

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(23, 102, 32, 32);
  ProgramIcon->setPixmap(veldar::ProgramIcon().pixmap(32, 32));

  Label3 = new QLabel(Panel1);
  texts.Add([this] {
    Label3->setText(tr("Visualisasi Metode Numerik untuk Akar Persamaan f(x) = 0"));
  });
  Label3->setGeometry(63, 96, 320, 46);
  Label3->setFont(SerifFont(20, true));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignCenter);
  QPalette navy = Label3->palette();
  navy.setColor(QPalette::WindowText, Readable(kNavy, face));
  Label3->setPalette(navy);

  Panel2 = new BevelPanel(face, Bevel::Lowered, Bevel::None, Panel1);
  Panel2->setGeometry(23, 148, 360, 64);
  const QFont credit = SansFont(16, false);
  // The labels start empty but must exist before the callback below, which writes through Credits.
  // Each row is 19 pixels high, so the tops are 3, 22 and 41.
  Credits[0] = Line(Panel2, QString(), {2, 3, 356, 19}, credit);
  Credits[1] = Line(Panel2, QString(), {2, 22, 356, 19}, credit);
  texts.Add([this] {
    Credits[0]->setText(tr("Program ajar VELDAR"));
    Credits[1]->setText(tr("Versi %1").arg(QStringLiteral(VELDAR_VERSION)));
  });
  Credits[2] = Line(Panel2, QStringLiteral("\u00a9 ") + QStringLiteral(VELDAR_YEAR) +
                                QStringLiteral(" VELDAR"),
                    {2, 41, 356, 19}, credit);

  OKButton = AddCloseButton(*this);
  OKButton->setFocus();
}

}  // namespace veldar
