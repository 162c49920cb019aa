#include "forms/livetexts.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <utility>

namespace veldar {
namespace {

Language windowLanguage = Language::Indonesian;

}  // namespace

void SetWindowLanguage(Language language) { windowLanguage = language; }

Language WindowLanguage() { return windowLanguage; }

LiveTexts::LiveTexts(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

LiveTexts& LiveTexts::Of(QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* texts = dynamic_cast<LiveTexts*>(child)) return *texts;
  }
  return *new LiveTexts(window);
}

void LiveTexts::Add(std::function<void()> set) {
  set();
  sets_.push_back(std::move(set));
}

void LiveTexts::Refresh() {
  for (const auto& set : sets_) set();
}

// Before the window's own handler and its children see the change, so that a layout that it
// starts measures the new texts.
bool LiveTexts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == parent()) Refresh();
  return QObject::eventFilter(watched, event);
}

KeptEdits::KeptEdits(QWidget& form) {
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) edits_.emplace_back(edit, edit->text());
}

void KeptEdits::Restore() const {
  for (const auto& [edit, text] : edits_) {
    if (!edit || edit->text() == text) continue;
    const QSignalBlocker quiet(edit);
    // An editable box tells of its edit's changes itself.
    const QSignalBlocker quietBox(edit->parent());
    edit->setText(text);
  }
}

}  // namespace veldar
