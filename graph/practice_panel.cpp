/*
 * Asks one question at a time, a typed value or a choice between two halves, and hands the answer
 * to a callback without judging it. The texts are kept as functions, so ShowTexts can call them
 * again for new strings when the language changes. A question sets its texts, shows the widgets it
 * needs and hides the others. Changes to texts, widgets or zoom end in Fit, which sizes the panel
 * to what is then visible.
 */
#include "graph/practice_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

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
  // Enter on a focused half becomes a click in eventFilter, so the buttons do without
  // auto-default.
  for (QPushButton* b : {Left, Right}) {
    b->setAutoDefault(false);
    b->installEventFilter(this);
  }
  // The callback is looked up when Enter is pressed, so it may be set after construction; while it
  // is unset, Enter does nothing. The text is passed on as typed, neither trimmed nor parsed.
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

// Feedback already set stays visible under the new question until SetFeedback or Tell replaces it.
void PracticePanel::AskValue(Text prompt) {
  prompt_ = std::move(prompt);
  ShowTexts();
  Prompt->show();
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

void PracticePanel::AskHalf(Text prompt, Text left, Text right) {
  prompt_ = std::move(prompt);
  left_ = std::move(left);
  right_ = std::move(right);
  ShowTexts();
  Prompt->show();
  Answer->hide();
  Left->show();
  Right->show();
  Fit();
  show();
  raise();
  // The halves are chosen with the keyboard: the style shows which one has the focus.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  Left->setFocus(Qt::TabFocusReason);
}

void PracticePanel::SetFeedback(Text text) {
  feedback_ = std::move(text);
  ShowTexts();
  Fit();
}

// The new text needs no ShowTexts here, because EndQuestion calls it after hiding the question.
void PracticePanel::Tell(Text text) {
  feedback_ = std::move(text);
  EndQuestion();
}

void PracticePanel::EndQuestion() {
  Prompt->hide();
  Answer->hide();
  Left->hide();
  Right->hide();
  ShowTexts();
  Fit();
  show();
  raise();
}

// Hidden widgets get their texts too, and an unset function counts as an empty string. Only the
// feedback label's visibility is decided here: an empty text hides it, so its row takes no space.
void PracticePanel::ShowTexts() {
  const QString prompt = prompt_ ? prompt_() : QString();
  Prompt->setText(prompt);
  // A screen reader names the field by its question.
  Answer->setAccessibleName(prompt.trimmed());
  Left->setText(left_ ? left_() : QString());
  Right->setText(right_ ? right_() : QString());
  const QString feedback = feedback_ ? feedback_() : QString();
  Feedback->setText(feedback);
  Feedback->setVisible(!feedback.isEmpty());
}

void PracticePanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ShowTexts();
    Fit();
  }
  QFrame::changeEvent(event);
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

// Activating the layout first makes adjustSize work from the current texts and visibility, not
// from a layout still pending.
void PracticePanel::Fit() {
  layout()->activate();
  adjustSize();
}

// The two halves are chosen with the arrow keys and Enter as well as with Tab and Space.
bool PracticePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == Left || watched == Right)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Each arrow names its side and does not toggle: Left on the left half keeps the focus there.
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
