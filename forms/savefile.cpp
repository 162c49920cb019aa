#include "forms/savefile.h"

#include <QFileDialog>
#include <QSaveFile>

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
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // An uncommitted file removes its temporary file when it goes.
  if (file.write(data) != data.size()) return file.errorString();
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace veldar
