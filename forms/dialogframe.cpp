#include "forms/dialogframe.h"

#include <QPushButton>

#include "forms/texts.h"

namespace veldar {

void MakeDialogFrame(QDialog& dialog, const QString& caption, QSize clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  dialog.setFixedSize(clientSize);
}

QPushButton* AddCloseButton(QDialog& dialog) {
  auto* close = new QPushButton(SharedTexts::tr("&Tutup"), &dialog);
  close->setDefault(true);
  close->adjustSize();
  const QSize client = dialog.size();
  close->move((client.width() - close->width()) / 2, client.height() - close->height() - 12);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  return close;
}

}  // namespace veldar
