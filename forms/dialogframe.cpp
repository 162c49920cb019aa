/*
 * Gives a dialog its fixed frame and a close button that is centred again whenever its live text
 * is set. MakeDialogFrame comes first, since the button is placed by the size the dialog has then.
 */
#include "forms/dialogframe.h"

#include <QPushButton>

#include "forms/livetexts.h"
#include "forms/texts.h"

namespace veldar {

void MakeDialogFrame(QDialog& dialog, const QString& caption, QSize clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  dialog.setFixedSize(clientSize);
}

QPushButton* AddCloseButton(QDialog& dialog) {
  auto* close = new QPushButton(&dialog);
  close->setDefault(true);
  // Centred on its text in every language.
  LiveTexts::Of(dialog).Add([close, &dialog] {
    close->setText(SharedTexts::tr("&Tutup"));
    close->adjustSize();
    const QSize client = dialog.size();
    // In a client 400 wide, a button 80 wide starts at 160.
    close->move((client.width() - close->width()) / 2, client.height() - close->height() - 12);
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  return close;
}

}  // namespace veldar
