// The program's language: the windows' texts (the translation file veldar_en.qm), Qt's own
// dialogs, and the engine's texts, switched together. Indonesian is the language of the sources;
// English comes from the translation file. Qt's own dialogs (the file dialog, the print dialog
// and its page settings, the standard buttons and the edit menus) speak Indonesian as the
// program does: Debian ships no Indonesian catalogue for them, so the program brings its own,
// compiled into the data folder; in English they keep Qt's own texts.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "engine/texts.h"
#include "forms/datafolder.h"

class QTranslator;

namespace veldar {

// The catalogues' places in the data folder.
QString QtTranslationPath(const DataFolder& data);
QString ProgramTranslationPath(const DataFolder& data);

// Loads Qt's Indonesian catalogue and installs it in the application, which owns it; null when
// it cannot be read, and Qt's dialogs then stay in English.
QTranslator* InstallQtTranslation(const DataFolder& data);

// The language the locale asks for: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides; English when its language code (of its first entry, for the list
// that LANGUAGE may hold) is "en", Indonesian otherwise.
Language LanguageOfLocale(const std::function<const char*(const char*)>& variable);
// The same from the process's environment.
Language LanguageOfLocale();

// The language in which the program starts: the one given on the command line, else the one
// kept in the settings, else the locale's.
Language StartLanguage(std::optional<Language> given, std::optional<Language> kept,
                       Language locale);

// Switches the whole program: the engine's texts, the translators of the windows and of Qt's
// dialogs, which tells every window of the change (LanguageChange); or the windows alone. The
// catalogues are read once, on the first switch that needs them; one that cannot be read leaves
// those texts in Indonesian (the program's) or English (Qt's).
class ProgramLanguage {
 public:
  explicit ProgramLanguage(DataFolder data);
  ~ProgramLanguage();
  ProgramLanguage(const ProgramLanguage&) = delete;
  ProgramLanguage& operator=(const ProgramLanguage&) = delete;

  void Use(Language language);
  // The windows and Qt's dialogs, the engine staying in its language.
  void UseForWindows(Language language);
  Language Current() const { return current_; }
  // False when the English translation file could not be read.
  bool TranslationRead() const { return programLoaded_; }

 private:
  DataFolder data_;
  Language current_ = Language::Indonesian;
  bool used_ = false;
  QTranslator* qt_ = nullptr;
  QTranslator* program_ = nullptr;
  bool qtLoaded_ = false;
  bool programLoaded_ = false;
};

}  // namespace veldar
