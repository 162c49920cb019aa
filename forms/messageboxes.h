// The program's modal message boxes, behind one interface so that the window tests record them
// instead of blocking.
#pragma once

#include <QString>

#include "engine/ports.h"

class QWidget;

namespace veldar {

// The application's title; the plain message box takes it too.
inline constexpr char kApplicationTitle[] = "VELDAR";

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Returns when the user has closed the box.
  virtual void Show(QWidget* parent, BoxKind kind, const QString& text) = 0;
};

// The real boxes: information, warning and error with their icons and one OK button; the plain
// box without an icon, titled with the application title.
MessageBoxes& ModalMessageBoxes();

// The title of a box of that kind.
QString BoxTitle(BoxKind kind);

}  // namespace veldar
