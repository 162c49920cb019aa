// Qt's own dialogs (the file dialog, the print dialog and its page settings, the standard
// buttons and the edit menus) speak Indonesian, as the program does: Debian ships no Indonesian
// catalogue for them, so the program brings its own, compiled into the data folder.
#pragma once

#include <QString>

class QTranslator;

#include "forms/datafolder.h"

namespace veldar {

// The catalogue's place in the data folder.
QString QtTranslationPath(const DataFolder& data);

// Loads the catalogue and installs it in the application, which owns it; null when it cannot be
// read, and Qt's dialogs then stay in English.
QTranslator* InstallQtTranslation(const DataFolder& data);

}  // namespace veldar
