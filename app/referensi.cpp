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

constexpr Book kBooks[TReferensi::kBookCount] = {
    {"1. Applied Numerical Analysis",
     "Curtis F. Gerald dan Patrick O. Wheatley, penerbit Addison-Wesley"},
    {"2. Applied Numerical Methods in C",
     "Shoichiro Nakamura, penerbit Prentice Hall, Englewood Cliffs, New Jersey"},
    {"3. Dasar-dasar Analisis Numerik", "Buku acuan analisis numerik"},
    {"4. Metode Numerik, Jilid 1.", "Buku acuan metode numerik, jilid pertama"},
    {"5. Numerical Methods", "Buku acuan metode numerik"},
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
  MakeDialogFrame(*this, QStringLiteral("Daftar Buku Acuan Kuliah"), {624, 410});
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
    Titles[i] = Label(this, QString::fromUtf8(kBooks[i].title), {24, y}, title);
    Authors[i] = Label(this, QString::fromUtf8(kBooks[i].authors), {48, y + 26}, authors);
  }
  Tutup = AddCloseButton(*this);
}

}  // namespace veldar
