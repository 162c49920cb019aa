// Finding the windows' texts that did not come through the translator: a translator that gives
// back every source text between marks, and a walk over widgets that reads every text a user can
// see on them (titles, labels, buttons, menus and actions, tips, tabs, headings, chart titles).
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

namespace veldar::testing {

inline const QChar kMarkOpen(0x27E6);   // ⟦
inline const QChar kMarkClose(0x27E7);  // ⟧

inline QString Marked(const QString& source) { return kMarkOpen + source + kMarkClose; }

// Gives back every text it is asked for between marks, and keeps each context and source text.
class MarkingTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (!source || !*source) return {};
    asked.emplace(QString::fromUtf8(context ? context : ""), QString::fromUtf8(source));
    return Marked(QString::fromUtf8(source));
  }
  bool isEmpty() const override { return false; }

  mutable std::set<std::pair<QString, QString>> asked;
};

// What is left of a text outside its marked parts (a marked text may hold another one, as a
// system reason inside a message does).
inline QString Unmarked(const QString& text) {
  QString rest;
  int depth = 0;
  for (const QChar c : text) {
    if (c == kMarkOpen) {
      ++depth;
    } else if (c == kMarkClose) {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      rest += c;
    }
  }
  return rest;
}

// A text that did not come through the translator: outside its marks it holds a word of two
// letters or more. Numbers, symbols such as "x :" or "a0" and the program's name are no words.
inline bool Untranslated(const QString& text) {
  static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
  for (auto it = word.globalMatch(Unmarked(text)); it.hasNext();) {
    if (it.next().captured() != QLatin1String("VELDAR")) return true;
  }
  return false;
}

// The object's class and name, and those of its parents: where a text was found.
inline QString Where(const QObject* object) {
  QStringList chain;
  for (; object; object = object->parent()) {
    const char* mangled = typeid(*object).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    QString part = QString::fromLatin1(status == 0 ? name.get() : mangled);
    if (!object->objectName().isEmpty()) part += QLatin1Char('#') + object->objectName();
    chain.prepend(part);
  }
  return chain.join(QStringLiteral(" > "));
}

struct FoundText {
  QString where;  // the widget and what it holds, "... > QToolButton tool tip"
  QString text;
};

class TextWalk {
 public:
  // Texts that the engine writes into these widgets (status labels, captions, comments, the
  // entries the setup logic fills): not the windows' own. Their actions are still read.
  void Exempt(const QObject* object) { exempt_.insert(object); }
  // A window whose title the engine sets.
  void ExemptTitle(const QWidget* window) { exemptTitles_.insert(window); }

  // The widget and everything below it, hidden or not.
  void Walk(QWidget& root) {
    Widget(root);
    for (QWidget* child : root.findChildren<QWidget*>()) Widget(*child);
  }

  const std::vector<FoundText>& Texts() const { return texts_; }
  std::vector<FoundText> UntranslatedTexts() const {
    std::vector<FoundText> found;
    for (const FoundText& t : texts_)
      if (Untranslated(t.text)) found.push_back(t);
    return found;
  }
  // True when the walk read this text, marked as the translator marks it, somewhere (alone or
  // in a text composed of it).
  bool Saw(const QString& source) const {
    for (const FoundText& t : texts_)
      if (t.text.contains(Marked(source))) return true;
    return false;
  }

 private:
  void Read(const QObject& owner, const char* what, const QString& text) {
    if (!text.isEmpty()) texts_.push_back({Where(&owner) + QLatin1Char(' ') + what, text});
  }

  void Widget(QWidget& w) {
    if (!exempt_.contains(&w)) Own(w);
    for (QAction* action : w.actions()) Action(*action);
  }

  void Own(QWidget& w) {
    if (!exemptTitles_.contains(&w)) Read(w, "window title", w.windowTitle());
    Read(w, "tool tip", w.toolTip());
    Read(w, "status tip", w.statusTip());
    Read(w, "what's this", w.whatsThis());
    if (auto* label = qobject_cast<QLabel*>(&w)) Read(w, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) Read(w, "text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(&w)) Read(w, "title", box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) Read(w, "placeholder", edit->placeholderText());
    if (auto* combo = qobject_cast<QComboBox*>(&w)) {
      for (int i = 0; i < combo->count(); ++i) Read(w, "item", combo->itemText(i));
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&w)) {
      Read(w, "special value", spin->specialValueText());
      if (auto* plain = qobject_cast<QSpinBox*>(&w)) {
        Read(w, "prefix", plain->prefix());
        Read(w, "suffix", plain->suffix());
      }
    }
    if (auto* tabs = qobject_cast<QTabBar*>(&w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        Read(w, "tab", tabs->tabText(i));
        Read(w, "tab tip", tabs->tabToolTip(i));
      }
    }
    if (auto* menu = qobject_cast<QMenu*>(&w)) Read(w, "title", menu->title());
    if (auto* table = qobject_cast<QTableWidget*>(&w)) {
      for (int col = 0; col < table->columnCount(); ++col) {
        if (const QTableWidgetItem* heading = table->horizontalHeaderItem(col))
          Read(w, "heading", heading->text());
      }
    }
    if (auto* bar = qobject_cast<QStatusBar*>(&w)) Read(w, "message", bar->currentMessage());
    if (auto* view = qobject_cast<QChartView*>(&w)) Chart(w, *view->chart());
  }

  // The chart's title, its axes' titles and its bar sets' names; line series are named by the
  // engine's method names.
  void Chart(const QWidget& view, const QChart& chart) {
    Read(view, "chart title", chart.title());
    for (const QAbstractAxis* axis : chart.axes()) Read(view, "axis title", axis->titleText());
    for (const QAbstractSeries* series : chart.series()) {
      if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
        for (const QBarSet* set : bars->barSets()) Read(view, "bar set", set->label());
      }
    }
  }

  void Action(const QAction& action) {
    if (exempt_.contains(&action)) return;
    Read(action, "action text", action.text());
    Read(action, "action tool tip", action.toolTip());
    Read(action, "action status tip", action.statusTip());
    Read(action, "action what's this", action.whatsThis());
    Read(action, "action icon text", action.iconText());
  }

  std::set<const QObject*> exempt_;
  std::set<const QWidget*> exemptTitles_;
  std::vector<FoundText> texts_;
};

}  // namespace veldar::testing
