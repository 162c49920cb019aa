#include "app/aboutbox.h"

#include "app/shelldialog.h"

namespace veldar {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  MakeShellDialog(*this, QStringLiteral("Tentang Program"), {423, 280});
}

}  // namespace veldar
