#include "app/statuspanel.h"

#include <QLabel>

#include <algorithm>

namespace veldar {
namespace {

const QColor kSilver(192, 192, 192);
constexpr int kLabelHeight = 16;

}  // namespace

void SetAutoSizeLabel(QLabel& label, const QString& text, int height) {
  label.setText(text);
  label.resize(text.isEmpty() ? 0 : label.sizeHint().width(), height);
}

StatusPanel::StatusPanel(QWidget* parent) : BevelPanel(kSilver, Bevel::Lowered, Bevel::Lowered, parent) {
  setFixedHeight(25);
  constexpr int kLabelX[] = {8, 158, 308, 458, 608, 758};
  for (int i = 0; i < 6; ++i) {
    L[i] = new QLabel(this);
    L[i]->move(kLabelX[i], 4);
    L[i]->resize(0, kLabelHeight);
  }
  Bevel3 = new RightLineBevel(this);
  Bevel3->setGeometry(787, 2, 2, 21);
  // L6's text runs past the bevel: the label covers the line, as an opaque label does.
  Bevel3->lower();
  QPalette opaque = L[5]->palette();
  opaque.setColor(QPalette::Window, kSilver);
  L[5]->setPalette(opaque);
  L[5]->setAutoFillBackground(true);
  LKState = new QLabel(this);
  LKState->move(846, 4);
  SetAutoSizeLabel(*LKState, QString(), kLabelHeight);
}

void StatusPanel::SetStatus(int label, const QString& text) {
  if (label < 1 || label > 6) return;
  SetAutoSizeLabel(*L[label - 1], text, kLabelHeight);
}

void StatusPanel::SetKState(const QString& text) { SetAutoSizeLabel(*LKState, text, kLabelHeight); }

void StatusPanel::RepaintStatus(int firstLabel, int lastLabel) {
  for (int i = std::max(firstLabel, 1); i <= std::min(lastLabel, 6); ++i) L[i - 1]->repaint();
}

void StatusPanel::Clear() {
  for (QLabel* label : L) SetAutoSizeLabel(*label, QString(), kLabelHeight);
  SetKState(QString());
}

}  // namespace veldar
