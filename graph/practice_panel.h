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
  // A text of the panel, made again whenever the language changes: its words come through tr()
  // at each call, so that a question left open speaks the new language.
  using Text = std::function<QString()>;

  explicit PracticePanel(QWidget* parent = nullptr);

  // A number to type after the prompt ("c0 = "); Enter gives it to `valueGiven`.
  void AskValue(Text prompt);
  // One of two halves; the chosen one goes to `halfChosen` (true: the left one).
  void AskHalf(Text prompt, Text left, Text right);
  // The answer's verdict, a hint or the answer, under the question; none when null.
  void SetFeedback(Text text);
  // Words without a question: the last verdict while the step runs, the score at the end.
  void Tell(Text text);
  // The question gone, its last verdict stays.
  void EndQuestion();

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
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();
  void Fit();
  double zoom_ = 1;
  Text prompt_, left_, right_, feedback_;
};

}  // namespace veldar
