// The data folder: the course book, the pictures and the icons that the windows read when they
// need them. It is share/veldar beside the installed program's bin folder, or data/ beside the
// program in the build tree.
#pragma once

#include <QString>

namespace veldar {

// The data folder of a program that lies in `programDir`: the first of the two places that
// exists, otherwise the installed place (so that messages name where the files belong).
QString FindDataFolder(const QString& programDir);

// The data folder of this program, found once (needs the application object).
const QString& DataFolder();

// A file of the data folder, `relative` given with '/' separators ("images/apre1.bmp").
QString DataPath(const QString& relative);

}  // namespace veldar
