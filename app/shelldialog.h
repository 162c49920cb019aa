// The common frame of the program's modal dialogs while they hold no more than a caption and a
// close button.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace veldar {

// Gives the dialog its caption, fixed client size and a "&Tutup" button that closes it.
void MakeShellDialog(QDialog& dialog, const QString& caption, QSize clientSize);

}  // namespace veldar
