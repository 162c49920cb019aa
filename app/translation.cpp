/*
 * Picks the start language from command line, settings or locale, and switches window and Qt texts
 * at run time by installing one translator and removing the other. The switch goes from Use
 * through UseForWindows, which loads a catalogue when its language is first chosen and then makes
 * sure that a LanguageChange goes out.
 */
#include "app/translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include <cstdlib>

#include "forms/livetexts.h"
#include "setup/language.h"

namespace veldar {

QString QtTranslationPath(const DataFolder& data) {
  return data.Path(QStringLiteral("translations/qt_id.qm"));
}

QString ProgramTranslationPath(const DataFolder& data) {
  return data.Path(QStringLiteral("translations/veldar_en.qm"));
}

QTranslator* InstallQtTranslation(const DataFolder& data) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // A failed load skips the installation; either failure deletes the translator at once instead of
  // leaving it to its parent, the application.
  if (!translator->load(QtTranslationPath(data)) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

Language LanguageOfLocale(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    // Only an unset or empty variable passes the choice on; the first other value returns from the
    // loop, even if its code is not recognised.
    if (!value || !*value) continue;
    // "en", "en_GB.UTF-8", "en@quot", "en_US:id": the letters before the first separator.
    std::string_view locale(value);
    // "en_US:id" is cut at index 2 to "en"; without a separator the whole value stays.
    locale = locale.substr(0, locale.find_first_of("_.@:-"));
    Language language = Language::Indonesian;
    return ReadLanguage(locale, language) ? language : Language::Indonesian;
  }
  return Language::Indonesian;
}

Language LanguageOfLocale() {
  return LanguageOfLocale([](const char* name) { return std::getenv(name); });
}

Language StartLanguage(std::optional<Language> given, std::optional<Language> kept,
                       Language locale) {
  if (given) return *given;
  if (kept) return *kept;
  return locale;
}

ProgramLanguage::ProgramLanguage(DataFolder data) : data_(std::move(data)) {}

ProgramLanguage::~ProgramLanguage() {
  if (qt_) QCoreApplication::removeTranslator(qt_);
  if (program_) QCoreApplication::removeTranslator(program_);
  delete qt_;
  delete program_;
}

void ProgramLanguage::Use(Language language) {
  // Set before the windows are told, since they read engine texts again on the change.
  SetLanguage(language);
  UseForWindows(language);
}

void ProgramLanguage::UseForWindows(Language language) {
  // current_ starts as Indonesian, so without used_ a first switch to Indonesian would return here
  // and never load Qt's catalogue.
  if (used_ && language == current_) return;
  used_ = true;
  current_ = language;
  SetWindowLanguage(language);
  const bool english = language == Language::English;
  if (english && !program_) {
    program_ = new QTranslator;
    // After a failed load the pointer stays set, so later switches neither retry the file nor
    // install it.
    programLoaded_ = program_->load(ProgramTranslationPath(data_));
  }
  if (!english && !qt_) {
    qt_ = new QTranslator;
    qtLoaded_ = qt_->load(QtTranslationPath(data_));
  }
  // Each change of the translators tells every window; the windows read their texts again.
  bool told = false;
  if (qt_ && qtLoaded_) {
    told |= english ? QCoreApplication::removeTranslator(qt_)
                    : QCoreApplication::installTranslator(qt_);
  }
  if (program_ && programLoaded_) {
    told |= english ? QCoreApplication::installTranslator(program_)
                    : QCoreApplication::removeTranslator(program_);
  }
  // Without a catalogue the windows are told all the same: some of their texts are the engine's.
  if (!told && QCoreApplication::instance()) {
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
}

}  // namespace veldar
