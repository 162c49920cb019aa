// The exercise mode's panel in the graph window: it asks for the new point of the next step,
// then for a bracketing method for the half of the interval that the step keeps, and tells
// whether an answer is right. It asks and tells; the main window decides what and when.
#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldar {

class PracticePanel final : public QFrame {
 public:
  explicit PracticePanel(QWidget* parent = nullptr);

  // A number to type after the prompt ("c0 = "); Enter gives it to `valueGiven`.
  void AskValue(const QString& prompt);
  // One of two halves; the chosen one goes to `halfChosen` (true: the left one).
  void AskHalf(const QString& prompt, const QString& left, const QString& right);
  // The answer's verdict, a hint or the answer, under the question.
  void SetFeedback(const QString& text);
  // Words without a question: the last verdict while the step runs, the score at the end.
  void Tell(const QString& text);

  // At `zoom` times its fonts and place; the top-left corner at `logical` of the window.
  void Place(QPoint logical, double zoom);

  std::function<void(const QString& text)> valueGiven;
  std::function<void(bool left)> halfChosen;

  QLabel* Prompt = nullptr;
  QLineEdit* Answer = nullptr;
  QPushButton* Left = nullptr;
  QPushButton* Right = nullptr;
  QLabel* Feedback = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();
  double zoom_ = 1;
};

}  // namespace veldar
