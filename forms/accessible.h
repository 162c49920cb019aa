// What a screen reader reads of the program beyond Qt's own accessible interfaces: a combo box
// named by its label (its accessible name, or the text of the label whose buddy it is) rather
// than by the item it shows, and an open context menu among the application's children, where a
// walk of the tree from the application finds it.
#pragma once

class QString;
class QWidget;

namespace veldar {

// The name that a label's text gives the field after it: its words without the mnemonic mark
// and the ':' and '=' that lead to the field ("Jumlah Lelaran : N = " names "Jumlah Lelaran N").
QString FieldName(const QString& labelText);

// Names the field, and the edit inside an editable combo box, by the label's text.
void NameField(QWidget& field, const QString& labelText);

// Installs the interfaces. Once, after the QApplication exists and before any window does: Qt
// keeps the interface it made first for each object.
void InstallAccessibleInterfaces();

}  // namespace veldar
