#include "app/referensi.h"

#include "app/shelldialog.h"

namespace veldar {

TReferensi::TReferensi(QWidget* parent) : QDialog(parent) {
  MakeShellDialog(*this, QStringLiteral("Daftar Buku Acuan Kuliah"), {624, 410});
}

}  // namespace veldar
