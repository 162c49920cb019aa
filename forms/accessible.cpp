#include "forms/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace veldar {
namespace {

// A combo box as Qt presents it (its list and, when editable, its edit as children; the value
// is the text it shows; it opens and closes its list), but named by its label where it has one:
// on Linux Qt names it by its value.
class LabelledComboBox final : public QAccessibleWidget {
 public:
  explicit LabelledComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const QString value = Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
    if (t == QAccessible::Value) return value;
    const QString text = QAccessibleWidget::text(t);
    // A box without a label (one of Qt's dialogs) keeps Qt's name, its value.
    return t == QAccessible::Name && text.isEmpty() ? value : text;
  }

  int childCount() const override { return Box()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->isEditable())
      return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == Box()->view()) return 0;
    if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
    return -1;
  }

  QAccessibleInterface* focusChild() const override {
    if (Box()->view()->isVisible()) return QAccessible::queryAccessibleInterface(Box()->view());
    return Box()->isEditable() ? QAccessible::queryAccessibleInterface(Box()->lineEdit()) : nullptr;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Box()->view()->isVisible();
    s.editable = Box()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
  }

  void doAction(const QString& action) override {
    if (action != QAccessibleActionInterface::showMenuAction() &&
        action != QAccessibleActionInterface::pressAction())
      return;
    if (Box()->view()->isVisible())
      Box()->hidePopup();
    else
      Box()->showPopup();
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(object()); }
};

// A context menu is a window of its own that no menu bar or menu holds: Qt leaves it out of the
// application's children, though the menu names the application as its parent.
bool IsOpenContextMenu(const QWidget* w) {
  const auto* menu = qobject_cast<const QMenu*>(w);
  return menu && menu->isVisible() && menu->menuAction()->associatedObjects().isEmpty();
}

class ApplicationWithMenus final : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QObjectList children = Children();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
  }

 private:
  QObjectList Children() const {
    QObjectList children;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i)
      if (QAccessibleInterface* c = QAccessibleApplication::child(i)) children << c->object();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (IsOpenContextMenu(w)) children << w;
    return children;
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox"))
    return new LabelledComboBox(static_cast<QComboBox*>(object));
  if (className == QLatin1String("QApplication") && object == qApp) return new ApplicationWithMenus;
  return nullptr;
}

}  // namespace

QString FieldName(const QString& labelText) {
  QString name = labelText;
  name.remove(QLatin1Char('&'))
      .replace(QLatin1Char(':'), QLatin1Char(' '))
      .replace(QLatin1Char('='), QLatin1Char(' '));
  return name.simplified();
}

void NameField(QWidget& field, const QString& labelText) {
  const QString name = FieldName(labelText);
  field.setAccessibleName(name);
  if (auto* combo = qobject_cast<QComboBox*>(&field); combo && combo->lineEdit())
    combo->lineEdit()->setAccessibleName(name);
}

void InstallAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
  // The application's interface may have been made already (Qt makes interfaces for the events
  // of objects as they are built): made again, it is this one.
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  if (app && !dynamic_cast<ApplicationWithMenus*>(app))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(app));
}

}  // namespace veldar
