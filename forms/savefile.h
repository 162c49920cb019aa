// Saving what the user asked to save: a file dialog that the tests replace, and a write that
// never leaves a half-written or stray file behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace veldar {

struct SaveChoice {
  QString path;
  int filter = 0;  // the index of the chosen file type
};

// Asks where to save: the title, the file types, and the suffix that a name without one gets.
// Nothing when the user cancelled.
using SaveDialog = std::function<std::optional<SaveChoice>(
    QWidget* parent, const QString& title, const QStringList& filters, const QString& suffix)>;

// The desktop's modal save dialog.
SaveDialog FileSaveDialog();

// Writes `data` into a temporary file beside `path` and renames it to `path` once every byte is
// on the disk: on failure (a full or read-only disk, a folder that is gone) no file is left and
// a file already at `path` is unchanged. Returns the system's reason for a failure, nothing on
// success. Every command that writes a file the user chose saves through it.
std::optional<QString> SaveAtomically(const QString& path, const QByteArray& data);

}  // namespace veldar
