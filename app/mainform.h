// The main window.
#pragma once

#include <QMainWindow>

namespace veldar {

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
};

}  // namespace veldar
