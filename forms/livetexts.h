// Texts that follow the program's language while it runs: each is set at once and again every
// time its window is told that the language changed (Qt's LanguageChange, which installing or
// removing a translator sends to every window), so that a window open at the change shows the
// new language in full.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "engine/texts.h"

class QLineEdit;
class QWidget;

namespace veldar {

// The language the windows speak, which the program sets with the translators; the engine's
// texts may follow later (a run under way keeps its language). Indonesian until set.
void SetWindowLanguage(Language language);
Language WindowLanguage();

class LiveTexts final : public QObject {
 public:
  // Watches `window`, whose child it becomes.
  explicit LiveTexts(QWidget& window);
  // The live texts of `window`: those made for it before, or new ones.
  static LiveTexts& Of(QWidget& window);

  // Runs `set` now and on every change of language; `set` reads its texts through tr() each
  // time, so that they come from the translation installed then.
  void Add(std::function<void()> set);
  // Runs every setter again.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::function<void()>> sets_;
};

// What the edits of a Designer form hold, kept across its retranslateUi, which sets them to the
// form's texts again; given back without telling anyone that they changed.
class KeptEdits {
 public:
  explicit KeptEdits(QWidget& form);
  void Restore() const;

 private:
  std::vector<std::pair<QPointer<QLineEdit>, QString>> edits_;
};

}  // namespace veldar
