#include "forms/savefile.h"

#include <QFileDialog>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>

namespace veldar {

SaveDialog FileSaveDialog() {
  return [](QWidget* parent, const QString& title, const QStringList& filters,
            const QString& suffix) -> std::optional<SaveChoice> {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().front(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
  };
}

std::optional<QString> SaveAtomically(const QString& path, const QByteArray& data) {
  QSaveFile file(path);
  // Unbuffered, so that every refused byte fails a write below. Bytes held in QSaveFile's
  // buffer are written only inside commit(), which renames the file over `path` even when
  // that write fails.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // An uncommitted file removes its temporary file when it goes. A short write is tried again
  // for the rest: the second attempt names the system's reason.
  for (qsizetype done = 0; done < data.size();) {
    const qint64 written = file.write(data.constData() + done, data.size() - done);
    if (written <= 0) return file.errorString();
    done += written;
  }
  // A file system that writes later (over a network, say) reports its failure here; commit()
  // syncs too but does not look at the result.
  if (::fsync(file.handle()) != 0 && errno != EINVAL) return qt_error_string(errno);
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace veldar
