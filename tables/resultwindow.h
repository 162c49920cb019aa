// What the iteration table, the comparison tables and the error chart share: their icons, read
// from the data folder's icons each time a look is set, and the idle look; and for the two
// tables the looks and window states that the engine's table port asks for.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "engine/ports.h"

namespace veldar {

class ResultWindow : public QWidget {
 public:
  // Where the looks read their icon files (the data folder's icons/); none until set.
  void SetIconFolder(QString folder) { iconFolder_ = std::move(folder); }

 protected:
  using QWidget::QWidget;

  // Idle look: disabled, the blank icon, minimised, under its own name, so that the minimised
  // window says what it is.
  void ShowBlankLook(const QString& caption);
  QString IconPath(const QString& file) const;

 private:
  QString iconFolder_;
};

// A table window: the blank look or its own (enabled, its icon and caption, the window state
// unchanged), minimised and normal on the engine's request, and shown or hidden by the main
// window's table button.
class TableWindow : public ResultWindow, public TableWindowPort {
 public:
  void ShowBlank() override { ShowBlankLook(caption_()); }
  void ShowActive();
  void Minimise() override;
  void ShowNormal() override;
  // Only the iteration table has a line for it.
  void ShowStopReason(std::string_view) override {}
  // Minimised: to the front in the normal state; otherwise minimised.
  void ToggleTable();

 protected:
  // The caption in the current language, on the window and its frame at once and whenever the
  // language changes.
  TableWindow(std::function<QString()> caption, QString iconFile, QWidget* parent);

 private:
  std::function<QString()> caption_;
  QString iconFile_;
};

}  // namespace veldar
