// The status bar of the main window: the run's start and current values in L1 .. L6 and the
// verdict of direct iteration in LKState, with the bevel line between them.
#pragma once

#include <QString>

#include <array>

#include "forms/panel.h"

class QLabel;

namespace veldar {

class StatusPanel final : public BevelPanel {
 public:
  explicit StatusPanel(QWidget* parent = nullptr);

  // Label 1..6; other numbers are ignored.
  void SetStatus(int label, const QString& text);
  void SetKState(const QString& text);
  // Repaints the labels first..last at once, in that order.
  void RepaintStatus(int firstLabel, int lastLabel);
  // Every label empty, the message too.
  void Clear();
  // One line across the bar, over the labels, until a label is written or the bar is cleared.
  void ShowMessage(const QString& text);

  // The projector view: the bar, its labels with their font and places, and the bevel line at
  // `zoom` times their size.
  void SetZoom(double zoom);

  // --- Controls, named as in the window's layout ---
  std::array<QLabel*, 6> L{};     // L1 .. L6 at x = 8, 158, ... 758
  RightLineBevel* Bevel3 = nullptr;  // the line between L6 and LKState
  QLabel* LKState = nullptr;
  QLabel* Message = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Layout();
  void PlaceKState();

  double zoom_ = 1;
};

// Labels size themselves to their text; an empty one takes no room.
void SetAutoSizeLabel(QLabel& label, const QString& text, int height);

}  // namespace veldar
