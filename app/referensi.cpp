#include "app/referensi.h"

#include "forms/dialogframe.h"

namespace veldar {

TReferensi::TReferensi(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QStringLiteral("Daftar Buku Acuan Kuliah"), {624, 410});
  AddCloseButton(*this);
}

}  // namespace veldar
