// Driving widgets as the user does: finding a control by its name, typing into it, opening a
// dialog, and acting inside the modal window an action opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace veldar::testing {

// The child of `parent` with that object name and type; fails the test when there is none.
template <typename T>
T* Control(const QObject& parent, const char* name) {
  T* w = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Replaces the text of an edit, or of an editable combo box, as the user does: everything
// selected, then the new text typed key by key.
inline void Type(QWidget* w, const QString& text) {
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
  if (!edit) edit = w->findChild<QLineEdit*>();  // a spin box's edit
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// Shows the dialog as the user meets it: on screen and holding the keyboard.
inline void Open(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Runs the action, and `inside` once the modal window that the action opens is up; `inside`
// closes it.
inline void WhileModal(const std::function<void(QWidget&)>& inside,
                       const std::function<void()>& action) {
  bool ran = false;
  QTimer timer;  // gone with this call, so it never fires into a later test
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    ran = true;
    inside(*modal);
  });
  timer.start(0);
  action();
  EXPECT_TRUE(ran) << "no modal window opened";
}

}  // namespace veldar::testing
