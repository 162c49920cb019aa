#include "app/aboutbox.h"

#include "forms/dialogframe.h"

namespace veldar {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  MakeDialogFrame(*this, QStringLiteral("Tentang Program"), {423, 280});
  AddCloseButton(*this);
}

}  // namespace veldar
