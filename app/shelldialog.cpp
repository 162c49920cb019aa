/*
 * Sets up a dialog owned by the caller, with a default button, parented to the dialog, whose click
 * ends it as accepted.
 */
#include "app/shelldialog.h"

#include <QPushButton>

namespace veldar {

void MakeShellDialog(QDialog& dialog, const QString& caption, QSize clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setFixedSize(clientSize);
  auto* close = new QPushButton(QStringLiteral("&Tutup"), &dialog);
  close->setDefault(true);
  // Sized before the move, which centres the button by its final width.
  close->adjustSize();
  close->move((clientSize.width() - close->width()) / 2, clientSize.height() - close->height() - 12);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
}

}  // namespace veldar
