/*
 * Picks the data folder by testing two paths relative to the program's own folder, and builds file
 * paths from the choice.
 */
#include "app/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veldar {

QString FindDataFolder(const QString& programDir) {
  const QDir dir(programDir);
  // For a program in /usr/bin, cleanPath turns this into /usr/share/veldar.
  const QString installed = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/veldar")));
  const QString buildTree = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("data")));
  if (QFileInfo(installed).isDir()) return installed;
  if (QFileInfo(buildTree).isDir()) return buildTree;
  return installed;
}

const QString& DataFolder() {
  static const QString folder = FindDataFolder(QCoreApplication::applicationDirPath());
  return folder;
}

QString DataPath(const QString& relative) { return DataFolder() + QLatin1Char('/') + relative; }

}  // namespace veldar
