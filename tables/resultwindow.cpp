/*
 * Looks are applied with an icon path rebuilt at each call, and captions come from a stored
 * function, so they follow the language. Window states are set on what OuterOf returns, not on the
 * table itself.
 */
#include "tables/resultwindow.h"

#include "forms/livetexts.h"
#include "forms/runwindowframe.h"

namespace veldar {

void ResultWindow::ShowBlankLook(const QString& caption) {
  ApplyLook(*this, {false, IconPath(QStringLiteral("blank.png")), caption, LookState::Minimised});
}

QString ResultWindow::IconPath(const QString& file) const {
  // An unset folder gives an empty path, not one from the root such as /blank.png.
  return iconFolder_.isEmpty() ? QString() : iconFolder_ + QLatin1Char('/') + file;
}

TableWindow::TableWindow(std::function<QString()> caption, QString iconFile, QWidget* parent)
    : ResultWindow(parent), caption_(std::move(caption)), iconFile_(std::move(iconFile)) {
  LiveTexts::Of(*this).Add([this] {
    setWindowTitle(caption_());
    if (FrameOf(*this)) OuterOf(*this).setWindowTitle(caption_());
  });
}

void TableWindow::ShowActive() {
  ApplyLook(*this, {true, IconPath(iconFile_), caption_(), LookState::Unchanged});
}

void TableWindow::Minimise() { OuterOf(*this).showMinimized(); }

void TableWindow::ShowNormal() { OuterOf(*this).showNormal(); }

void TableWindow::ToggleTable() { ToggleMinimised(*this); }

}  // namespace veldar
