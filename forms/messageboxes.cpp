/*
 * Shows a message in a blocking Qt box and derives both its icon and its title from the box kind.
 * Callers get the box object as the interface, while BoxTitle can also be used without opening a
 * box.
 */
#include "forms/messageboxes.h"

#include <QMessageBox>

#include "forms/texts.h"

namespace veldar {
namespace {

class ModalBoxes final : public MessageBoxes {
 public:
  void Show(QWidget* parent, BoxKind kind, const QString& text) override {
    QMessageBox box(Icon(kind), BoxTitle(kind), text, QMessageBox::Ok, parent);
    box.exec();
  }

 private:
  static QMessageBox::Icon Icon(BoxKind kind) {
    switch (kind) {
      case BoxKind::Information: return QMessageBox::Information;
      case BoxKind::Warning: return QMessageBox::Warning;
      case BoxKind::Error: return QMessageBox::Critical;
      // Leaves the switch for the fallback below it, so a plain box gets no icon.
      case BoxKind::Plain: break;
    }
    return QMessageBox::NoIcon;
  }
};

}  // namespace

MessageBoxes& ModalMessageBoxes() {
  // Built on the first call and shared by every later one; callers must not delete it.
  static ModalBoxes boxes;
  return boxes;
}

QString BoxTitle(BoxKind kind) {
  switch (kind) {
    case BoxKind::Information: return SharedTexts::tr("Informasi");
    case BoxKind::Warning: return SharedTexts::tr("Peringatan");
    case BoxKind::Error: return SharedTexts::tr("Kesalahan");
    case BoxKind::Plain: break;
  }
  return QString::fromLatin1(kApplicationTitle);
}

}  // namespace veldar
