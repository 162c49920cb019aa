// The data folder: the course book, the pictures and the icons that the windows read when they
// need them. It is share/veldar of the installation that holds the desktop program (which lies
// in libexec/veldar), or data/ beside the program in the build tree. It is found once at start
// and handed to the windows.
#pragma once

#include <QString>

namespace veldar {

// The data folder of a program that lies in `programDir`: the first of the two places that
// exists, otherwise the installed place (so that messages name where the files belong).
QString FindDataFolder(const QString& programDir);

class DataFolder {
 public:
  DataFolder() = default;  // no folder: every file is missing
  explicit DataFolder(QString root) : root_(std::move(root)) {}
  // The data folder of the program that runs (needs the application object).
  static DataFolder OfProgram();

  const QString& Root() const { return root_; }
  // A file or folder of the data folder, `relative` given with '/' separators
  // ("images/apre1.bmp").
  QString Path(const QString& relative) const;

 private:
  QString root_;
};

}  // namespace veldar
