#include "app/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace veldar {

QString QtTranslationPath(const DataFolder& data) {
  return data.Path(QStringLiteral("translations/qt_id.qm"));
}

QTranslator* InstallQtTranslation(const DataFolder& data) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QtTranslationPath(data)) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace veldar
