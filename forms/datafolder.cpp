/*
 * Chooses the program's data folder by testing two places on disk and builds file paths beneath
 * it.
 */
#include "forms/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veldar {

QString FindDataFolder(const QString& programDir) {
  const QDir dir(programDir);
  const QString installed = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(VELDAR_DATA_FROM_PROGRAM)));
  const QString buildTree = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("data")));
  // A plain file with the folder's name does not count; isDir wants a directory or a link to one.
  if (QFileInfo(installed).isDir()) return installed;
  if (QFileInfo(buildTree).isDir()) return buildTree;
  return installed;
}

DataFolder DataFolder::OfProgram() {
  return DataFolder(FindDataFolder(QCoreApplication::applicationDirPath()));
}

QString DataFolder::Path(const QString& relative) const {
  return root_ + QLatin1Char('/') + relative;
}

}  // namespace veldar
