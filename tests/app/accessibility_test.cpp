// Every window read as a screen reader reads it, through its QAccessible tree: each control that
// the user operates has a name that says what it is, not its value, and an open context menu is
// in the tree under the application.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/aboutbox.h"
#include "app/helpform.h"
#include "app/mainform.h"
#include "app/program.h"
#include "app/referensi.h"
#include "app/runwindows.h"
#include "graph/graph_form.h"
#include "presentation/apreform.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "setup/samplingform.h"
#include "tests/app/support.h"

namespace veldar {
namespace {

using testing::RecordingBoxes;

// What a user operates, and so what a screen reader must name.
bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ScrollBar:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::Document: return true;
    default: return false;
  }
}

// The controls that hold a value beside their name.
bool HoldsAValue(QAccessible::Role role) {
  return role == QAccessible::ComboBox || role == QAccessible::SpinBox ||
         role == QAccessible::EditableText || role == QAccessible::Slider;
}

// The widget behind a node and the widgets it lies in, by class and object name.
std::string Where(const QAccessibleInterface* iface) {
  std::string where;
  for (const QObject* o = iface->object(); o; o = o->parent()) {
    const bool first = where.empty();
    where += std::string(first ? "" : " in ") + o->metaObject()->className();
    if (!o->objectName().isEmpty()) where += " " + o->objectName().toStdString();
    if (first && o->isWidgetType() && !static_cast<const QWidget*>(o)->toolTip().isEmpty())
      where += " (hint '" + static_cast<const QWidget*>(o)->toolTip().toStdString() + "')";
    if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) break;
  }
  if (where.empty()) where = "an item of " + (iface->parent() ? Where(iface->parent()) : "?");
  return where;
}

// The title of the group box that the node's widget lies in, directly.
QString GroupTitle(const QAccessibleInterface* iface) {
  const QObject* o = iface->object();
  const auto* group = o ? qobject_cast<const QGroupBox*>(o->parent()) : nullptr;
  return group ? group->title().trimmed() : QString();
}

// The visible controls under `iface` whose name is missing, or only repeats their value or the
// title of the group they lie in (Qt's name for a field that has no label of its own).
void CollectUnnamed(QAccessibleInterface* iface, std::vector<std::string>& found) {
  if (!iface || iface->state().invisible) return;
  const QAccessible::Role role = iface->role();
  const QString name = iface->text(QAccessible::Name).trimmed();
  const QString value = iface->text(QAccessible::Value).trimmed();
  const bool words =
      std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
  if (IsControl(role) && !words)
    found.push_back((name.isEmpty() ? "unnamed" : "named by signs '" + name.toStdString() + "'") +
                    ": " + Where(iface));
  else if (HoldsAValue(role) && !value.isEmpty() && name == value)
    found.push_back("named by its value '" + value.toStdString() + "': " + Where(iface));
  else if (IsControl(role) && name == GroupTitle(iface))
    found.push_back("named by its group '" + name.toStdString() + "': " + Where(iface));
  for (int i = 0; i < iface->childCount(); ++i) CollectUnnamed(iface->child(i), found);
}

std::vector<std::string> Unnamed(QWidget* window) {
  std::vector<std::string> found;
  CollectUnnamed(QAccessible::queryAccessibleInterface(window), found);
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The program's set-up of the application, before any window exists.
struct Application {
  Application() { InitApplication(); }
};

// The widgets in `window` that have a context menu of their own.
std::vector<QWidget*> ContextMenuOwners(QWidget* window) {
  std::vector<QWidget*> owners;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets)
    if (w->isVisible() && w->isEnabled() && w->contextMenuPolicy() == Qt::ActionsContextMenu &&
        !w->actions().isEmpty())
      owners.push_back(w);
  return owners;
}

// Where the keyboard opens the owner's menu: the owner, or the first control in it, that Tab
// reaches. Null when Tab reaches neither.
QWidget* KeyboardPlace(QWidget* owner) {
  const auto reached = [](const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  };
  if (reached(owner)) return owner;
  for (QWidget* w : owner->findChildren<QWidget*>())
    if (reached(w)) return w;
  return nullptr;
}

QStringList ItemNames(QAccessibleInterface* menu) {
  QStringList names;
  for (int i = 0; i < menu->childCount(); ++i)
    if (QAccessibleInterface* item = menu->child(i); item && item->role() == QAccessible::MenuItem)
      names << item->text(QAccessible::Name);
  return names;
}

// Opens the context menu at `place` as the menu key does and returns the items of the menus
// that a walk from the application found among its children while it was open.
QStringList MenuAsTheTreeShowsIt(QWidget* place) {
  QStringList items;
  bool walked = false;
  QTimer::singleShot(0, [&] {
    walked = true;
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; i < application->childCount(); ++i)
      if (QAccessibleInterface* child = application->child(i);
          child && child->role() == QAccessible::PopupMenu) {
        items += ItemNames(child);
        EXPECT_EQ(application->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), application) << "the menu names the application as its parent";
      }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->close();
  });
  const QPoint at = place->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, place->mapToGlobal(at));
  QApplication::sendEvent(place, &event);
  while (!walked) QApplication::processEvents();
  return items;
}

QStringList ActionNames(const QWidget* owner) {
  QStringList names;
  for (const QAction* action : owner->actions())
    if (!action->isSeparator()) names << QString(action->text()).remove(QLatin1Char('&'));
  return names;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() : form(&boxes, DataFolder(QStringLiteral(VELDAR_DATA_DIR))) {
    form.resize(1280, 800);
    form.show();
    QApplication::processEvents();
  }

  Application application;
  RecordingBoxes boxes;
  TMainForm form;
};

TEST_F(AccessibilityTest, TheMainWindowNamesEveryControl) { EXPECT_EQ(Lines(Unnamed(&form)), ""); }

// The run windows of each kind of run (one method, the sequential tables, the comparison chart)
// and the convergence view, within the main window's tree, once the run has ended.
TEST_F(AccessibilityTest, TheRunWindowsNameEveryControl) {
  for (const TMetode method : {mtBagidua, mtLelaranLangsung, mtBerurutan, mtSemua}) {
    SCOPED_TRACE(MethodText(method));
    form.engine().Pnl.Method = method;
    form.CreateRunWindows();
    form.engine().PrepareRun();
    if (TGraphForm* graph = form.Runs().Graph()) graph->SetZeroDelay(true);
    form.Mulai1Click();
    for (int i = 0; i < 2000 && form.engine().Pnl.Running; ++i) QApplication::processEvents();
    form.Runs().ShowConvergence();
    // Each window as the user opens it, the minimised ones restored.
    for (QMdiSubWindow* window : form.findChild<QMdiArea*>()->subWindowList()) window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Lines(Unnamed(&form)), "");
    ASSERT_TRUE(form.Runs().CloseAll());
    QApplication::processEvents();
  }
}

// Each context menu of the run windows opens from the keyboard, where Tab reaches, and is then
// in the tree under the application with its items named.
TEST_F(AccessibilityTest, ContextMenusOpenFromTheKeyboardIntoTheTree) {
  for (const TMetode method : {mtBagidua, mtBerurutan, mtSemua}) {
    SCOPED_TRACE(MethodText(method));
    form.engine().Pnl.Method = method;
    form.CreateRunWindows();
    form.Runs().ShowConvergence();
    for (QMdiSubWindow* window : form.findChild<QMdiArea*>()->subWindowList()) window->showNormal();
    QApplication::processEvents();
    const std::vector<QWidget*> owners = ContextMenuOwners(&form);
    EXPECT_GE(owners.size(), 3u) << "the graph, a table and the convergence view";
    for (QWidget* owner : owners) {
      SCOPED_TRACE(owner->metaObject()->className());
      QWidget* place = KeyboardPlace(owner);
      ASSERT_NE(place, nullptr) << "Tab reaches nothing that opens the menu";
      EXPECT_EQ(MenuAsTheTreeShowsIt(place), ActionNames(owner));
    }
    ASSERT_TRUE(form.Runs().CloseAll());
    QApplication::processEvents();
  }
}

// The parameter dialog as each method arranges it: its fields by their labels.
TEST_F(AccessibilityTest, TheParameterDialogNamesEachFieldByItsLabel) {
  for (int m = mtBagidua; m <= mtSemua; ++m) {
    SCOPED_TRACE(MethodText(static_cast<TMetode>(m)));
    form.engine().Pnl.Method = static_cast<TMetode>(m);
    form.InputForm().show();
    QApplication::processEvents();
    EXPECT_EQ(Lines(Unnamed(&form.InputForm())), "");
    form.InputForm().hide();
  }
}

TEST_F(AccessibilityTest, TheOtherWindowsNameEveryControl) {
  const std::pair<const char*, std::function<QWidget*()>> windows[] = {
      {"options", [&]() -> QWidget* { return &form.OptionForm(); }},
      {"root-interval list",
       [&]() -> QWidget* {
         form.SamplingForm().ListFilled();
         return &form.SamplingForm();
       }},
      {"about", [&]() -> QWidget* { return &form.AboutBox(); }},
      {"references", [&]() -> QWidget* { return &form.Referensi(); }},
      {"course book",
       [&]() -> QWidget* {
         form.HelpForm().ShowContents();
         return &form.HelpForm();
       }},
      {"course book, finding",
       [&]() -> QWidget* {
         form.HelpForm().ShowContents();
         QTest::keySequence(&form.HelpForm(), QKeySequence::Find);
         return &form.HelpForm();
       }},
      {"slideshow", [&]() -> QWidget* { return &form.ApreForm(); }},
  };
  for (const auto& [what, open] : windows) {
    SCOPED_TRACE(what);
    QWidget* window = open();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(Lines(Unnamed(window)), "");
    window->hide();
  }
}

}  // namespace
}  // namespace veldar
