/*
 * Shows a constant table of five books as pairs of labels, a bold title with its author lines
 * below, on a grey dialog. The constructor builds the widgets once and without text; the window
 * title and the label texts are set in callables handed to LiveTexts. Those read the table through
 * tr(), so the wording follows the translation in force when they run.
 */
#include "app/referensi.h"

#include <QLabel>
#include <QPushButton>

#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/panel.h"

namespace veldar {
namespace {

// Both strings are source texts for tr() to look up. The context in each QT_TRANSLATE_NOOP has to
// equal the class's own translation context, or tr() finds no translation and returns the source
// text.
struct Book {
  const char* title;
  // Authors, edition, publisher, place and year, as far as they are certain; up to two lines.
  const char* authors;
};

// Read through tr() where they are shown.
constexpr Book kBooks[TReferensi::kBookCount] = {
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "1. Applied Numerical Analysis"),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "Curtis F. Gerald dan Patrick O. Wheatley, edisi ke-5,\n"
                       "Addison-Wesley, Reading, Massachusetts, 1994")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "2. Applied Numerical Methods in C"),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "Shoichiro Nakamura, edisi pertama,\n"
                       "Prentice Hall, Englewood Cliffs, New Jersey, 1993")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "3. Dasar-dasar Analisis Numerik"),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "S. D. Conte dan Carl de Boor, terjemahan dari Elementary Numerical "
                       "Analysis:\nAn Algorithmic Approach, edisi ke-3 (McGraw-Hill, New York, "
                       "1980)")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "4. Metode Numerik, Jilid 1."),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "Steven C. Chapra dan Raymond P. Canale, terjemahan dari\n"
                       "Numerical Methods for Engineers (McGraw-Hill, New York)")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "5. Numerical Methods"),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "Germund Dahlquist dan Åke Björck, terjemahan Ned Anderson,\n"
                       "Prentice-Hall, Englewood Cliffs, New Jersey, 1974")},
};

// Sized to its text as it is set.
QLabel* Label(QWidget* parent, QPoint at, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setFont(font);
  // QLabel draws its text in WindowText; setting it keeps the text black on the grey even under a
  // dark desktop theme.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->move(at);
  return label;
}

}  // namespace

TReferensi::TReferensi(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QString(), {624, 410});
  LiveTexts& texts = LiveTexts::Of(*this);
  texts.Add([this] { setWindowTitle(tr("Daftar Buku Acuan Kuliah")); });
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);

  // Created before the labels, so it lies beneath them: Qt stacks later siblings on top.
  Bevel1 = new FrameBevel(Bevel::Lowered, this);
  Bevel1->setGeometry(8, 8, 608, 346);
  const QFont title = SerifFont(20, true);
  const QFont authors = SerifFont(17, false);
  for (int i = 0; i < kBookCount; ++i) {
    // Titles start at 22, 88, 154, 220 and 286; the last author label starts at 312, above the
    // bevel's lower edge at 354.
    const int y = 22 + i * 66;
    Titles[i] = Label(this, {24, y}, title);
    Authors[i] = Label(this, {48, y + 26}, authors);
  }
  // The labels must exist before this runs. No layout sizes them, so without adjustSize a longer
  // text would be cut off.
  texts.Add([this] {
    for (int i = 0; i < kBookCount; ++i) {
      Titles[i]->setText(tr(kBooks[i].title));
      Titles[i]->adjustSize();
      Authors[i]->setText(tr(kBooks[i].authors));
      Authors[i]->adjustSize();
    }
  });
  Tutup = AddCloseButton(*this);
}

}  // namespace veldar
