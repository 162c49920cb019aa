// The about box.
#pragma once

#include <QDialog>

namespace veldar {

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace veldar
