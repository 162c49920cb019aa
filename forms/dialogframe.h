// The frame that the program's modal dialogs share: caption, a fixed client size, a title bar
// with only the system menu, centred over the main window.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QPushButton;

namespace veldar {

void MakeDialogFrame(QDialog& dialog, const QString& caption, QSize clientSize);

// A "&Tutup" button centred at the bottom that closes the dialog; the default button.
QPushButton* AddCloseButton(QDialog& dialog);

}  // namespace veldar
