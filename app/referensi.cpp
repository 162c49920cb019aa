#include "app/referensi.h"

#include <QLabel>
#include <QPushButton>

#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/panel.h"

namespace veldar {
namespace {

struct Book {
  const char* title;
  // Only what is certain of the book; its subject where nothing more is.
  const char* authors;
};

// Read through tr() where they are shown.
constexpr Book kBooks[TReferensi::kBookCount] = {
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "1. Applied Numerical Analysis"),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "Curtis F. Gerald dan Patrick O. Wheatley, penerbit Addison-Wesley")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "2. Applied Numerical Methods in C"),
     QT_TRANSLATE_NOOP("veldar::TReferensi",
                       "Shoichiro Nakamura, penerbit Prentice Hall, Englewood Cliffs, New Jersey")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "3. Dasar-dasar Analisis Numerik"),
     QT_TRANSLATE_NOOP("veldar::TReferensi", "Buku acuan analisis numerik")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "4. Metode Numerik, Jilid 1."),
     QT_TRANSLATE_NOOP("veldar::TReferensi", "Buku acuan metode numerik, jilid pertama")},
    {QT_TRANSLATE_NOOP("veldar::TReferensi", "5. Numerical Methods"),
     QT_TRANSLATE_NOOP("veldar::TReferensi", "Buku acuan metode numerik")},
};

QLabel* Label(QWidget* parent, const QString& text, QPoint at, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->adjustSize();
  label->move(at);
  return label;
}

}  // namespace

TReferensi::TReferensi(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, tr("Daftar Buku Acuan Kuliah"), {624, 410});
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);

  Bevel1 = new FrameBevel(Bevel::Lowered, this);
  Bevel1->setGeometry(8, 8, 608, 346);
  const QFont title = SerifFont(20, true);
  const QFont authors = SerifFont(17, false);
  for (int i = 0; i < kBookCount; ++i) {
    const int y = 22 + i * 66;
    Titles[i] = Label(this, tr(kBooks[i].title), {24, y}, title);
    Authors[i] = Label(this, tr(kBooks[i].authors), {48, y + 26}, authors);
  }
  Tutup = AddCloseButton(*this);
}

}  // namespace veldar
