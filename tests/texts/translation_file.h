// The messages of the translation file VELDAR_TS_FILE (a definition of the test target), read by
// the tests of the windows' texts.
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

#include <gtest/gtest.h>

namespace veldar::testing {

// Turns the translation file into a flat list in one forward pass over its XML. The last name
// element read gives the context of the sources after it, so the order in the file matters: a
// source opens a message, and the translation after it completes the newest one.
struct Message {
  QString context, source, translation;
  bool unfinished = false;
};

inline std::vector<Message> TranslationFile() {
  QFile file(QStringLiteral(VELDAR_TS_FILE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VELDAR_TS_FILE;
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      // Pushed with an empty translation, which stays empty when no translation element follows
      // the source.
      messages.push_back({context, xml.readElementText(), {}});
    } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
      messages.back().unfinished = xml.attributes().value(QLatin1String("type")) ==
                                   QLatin1String("unfinished");
      messages.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

}  // namespace veldar::testing
