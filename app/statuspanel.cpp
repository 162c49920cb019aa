#include "app/statuspanel.h"

#include <QLabel>

#include <algorithm>

#include "forms/fonts.h"
#include "forms/zoom.h"

namespace veldar {
namespace {

const QColor kSilver(192, 192, 192);
constexpr int kHeight = 25;
constexpr int kLabelTop = 4;
constexpr int kLabelHeight = 16;
constexpr int kLabelX[] = {8, 158, 308, 458, 608, 758};
constexpr QRect kBevel3(787, 2, 2, 21);
constexpr int kKStateX = 846;
// The main window's font, which the bar shows.
QFont StatusFont() { return SystemFont(16); }

}  // namespace

void SetAutoSizeLabel(QLabel& label, const QString& text, int height) {
  label.setText(text);
  label.resize(text.isEmpty() ? 0 : label.sizeHint().width(), height);
}

StatusPanel::StatusPanel(QWidget* parent) : BevelPanel(kSilver, Bevel::Lowered, Bevel::Lowered, parent) {
  // The bar is silver on any desktop, so its text is black on any desktop too.
  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);
  setPalette(black);
  setFont(StatusFont());
  for (QLabel*& label : L) {
    label = new QLabel(this);
    label->resize(0, kLabelHeight);
  }
  Bevel3 = new RightLineBevel(this);
  // L6's text runs past the bevel: the label covers the line, as an opaque label does.
  Bevel3->lower();
  QPalette opaque = L[5]->palette();
  opaque.setColor(QPalette::Window, kSilver);
  L[5]->setPalette(opaque);
  L[5]->setAutoFillBackground(true);
  LKState = new QLabel(this);
  SetAutoSizeLabel(*LKState, QString(), kLabelHeight);
  Message = new QLabel(this);
  Message->setPalette(opaque);
  Message->setAutoFillBackground(true);
  Message->hide();
  Layout();
}

void StatusPanel::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFont(Zoomed(StatusFont(), zoom_));
  Layout();
}

// Every place at the zoom; each label takes the width of its text in the font of the zoom.
void StatusPanel::Layout() {
  const auto z = [this](int length) { return Scaled(length, zoom_); };
  setFixedHeight(z(kHeight));
  for (int i = 0; i < 6; ++i) {
    L[i]->move(z(kLabelX[i]), z(kLabelTop));
    SetAutoSizeLabel(*L[i], L[i]->text(), z(kLabelHeight));
  }
  Bevel3->setGeometry(z(kBevel3.x()), z(kBevel3.y()), z(kBevel3.width()), z(kBevel3.height()));
  SetAutoSizeLabel(*LKState, LKState->text(), z(kLabelHeight));
  PlaceKState();
  Message->setGeometry(z(kLabelX[0]), z(kLabelTop), std::max(0, width() - 2 * z(kLabelX[0])),
                       z(kLabelHeight));
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
  BevelPanel::resizeEvent(event);
  Layout();
}

void StatusPanel::ShowMessage(const QString& text) {
  Message->setText(text);
  Message->setToolTip(text);
  Message->setVisible(!text.isEmpty());
  Message->raise();
}

void StatusPanel::SetStatus(int label, const QString& text) {
  if (label < 1 || label > 6) return;
  if (!text.isEmpty()) Message->hide();
  SetAutoSizeLabel(*L[label - 1], text, Scaled(kLabelHeight, zoom_));
  if (label == 6) PlaceKState();
}

void StatusPanel::SetKState(const QString& text) {
  SetAutoSizeLabel(*LKState, text, Scaled(kLabelHeight, zoom_));
  LKState->setToolTip(text);  // a long message runs past the bar's end
  PlaceKState();
}

// A long L6 (the f(b0) of a bracketing run) reaches past the message's place: the message
// then begins after it, so that neither is written over the other.
void StatusPanel::PlaceKState() {
  const auto z = [this](int length) { return Scaled(length, zoom_); };
  int x = z(kKStateX);
  if (!L[5]->text().isEmpty()) x = std::max(x, L[5]->x() + L[5]->width() + z(6));
  LKState->move(x, z(kLabelTop));
}

void StatusPanel::RepaintStatus(int firstLabel, int lastLabel) {
  for (int i = std::max(firstLabel, 1); i <= std::min(lastLabel, 6); ++i) L[i - 1]->repaint();
}

void StatusPanel::Clear() {
  for (QLabel* label : L) SetAutoSizeLabel(*label, QString(), Scaled(kLabelHeight, zoom_));
  SetKState(QString());
  Message->hide();
}

}  // namespace veldar
