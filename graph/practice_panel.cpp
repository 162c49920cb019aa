#include "graph/practice_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/fonts.h"
#include "forms/zoom.h"

namespace veldar {
namespace {

constexpr int kFeedbackWidth = 420;  // logical pixels; longer texts wrap

QFont PanelFont() { return SansFont(16, false); }

}  // namespace

PracticePanel::PracticePanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 200));
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);

  Prompt = new QLabel(this);
  Answer = new QLineEdit(this);
  Left = new QPushButton(this);
  Right = new QPushButton(this);
  Feedback = new QLabel(this);
  Feedback->setWordWrap(true);
  auto* layout = new QGridLayout(this);
  layout->addWidget(Prompt, 0, 0);
  layout->addWidget(Answer, 0, 1);
  layout->addWidget(Left, 0, 2);
  layout->addWidget(Right, 0, 3);
  layout->addWidget(Feedback, 1, 0, 1, 4);
  for (QPushButton* b : {Left, Right}) {
    b->setAutoDefault(false);
    b->installEventFilter(this);
  }
  connect(Answer, &QLineEdit::returnPressed, this, [this] {
    if (valueGiven) valueGiven(Answer->text());
  });
  connect(Left, &QPushButton::clicked, this, [this] {
    if (halfChosen) halfChosen(true);
  });
  connect(Right, &QPushButton::clicked, this, [this] {
    if (halfChosen) halfChosen(false);
  });
  Place({25, 25}, 1);
  hide();
}

void PracticePanel::AskValue(const QString& prompt) {
  Prompt->setText(prompt);
  Prompt->show();
  // A screen reader names the field by its question.
  Answer->setAccessibleName(prompt.trimmed());
  Answer->clear();
  Answer->show();
  Answer->setEnabled(true);
  Left->hide();
  Right->hide();
  Fit();
  show();
  raise();
  Answer->setFocus(Qt::OtherFocusReason);
}

void PracticePanel::AskHalf(const QString& prompt, const QString& left, const QString& right) {
  Prompt->setText(prompt);
  Prompt->show();
  Answer->hide();
  Left->setText(left);
  Right->setText(right);
  Left->show();
  Right->show();
  Fit();
  show();
  raise();
  // The halves are chosen with the keyboard: the style shows which one has the focus.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  Left->setFocus(Qt::TabFocusReason);
}

void PracticePanel::SetFeedback(const QString& text) {
  Feedback->setText(text);
  Feedback->setVisible(!text.isEmpty());
  Fit();
}

void PracticePanel::Tell(const QString& text) {
  Prompt->hide();
  Answer->hide();
  Left->hide();
  Right->hide();
  SetFeedback(text);
  show();
  raise();
}

void PracticePanel::Place(QPoint logical, double zoom) {
  zoom_ = zoom;
  const QFont font = Zoomed(PanelFont(), zoom);
  for (QWidget* w : std::initializer_list<QWidget*>{this, Prompt, Answer, Left, Right, Feedback})
    w->setFont(font);
  Answer->setFixedWidth(Scaled(110, zoom));
  Feedback->setMaximumWidth(Scaled(kFeedbackWidth, zoom));
  layout()->setContentsMargins(Scaled(6, zoom), Scaled(4, zoom), Scaled(6, zoom), Scaled(4, zoom));
  move(Scaled(logical.x(), zoom), Scaled(logical.y(), zoom));
  Fit();
}

void PracticePanel::Fit() {
  layout()->activate();
  adjustSize();
}

// The two halves are chosen with the arrow keys and Enter as well as with Tab and Space.
bool PracticePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == Left || watched == Right)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      (key == Qt::Key_Left ? Left : Right)->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace veldar
