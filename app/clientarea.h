// The main window's client area, where the run windows open. While it holds none it shows a
// short hint, centred, of how to begin. Ctrl+Tab brings a minimised window it activates back to
// its normal size.
#pragma once

#include <QMdiArea>
#include <QString>

namespace veldar {

class HintedMdiArea final : public QMdiArea {
 public:
  explicit HintedMdiArea(QWidget* parent = nullptr);

  // The hint shown; empty: none.
  void SetHint(const QString& hint);
  const QString& Hint() const { return hint_; }
  // Where the hint's box lies in the viewport; empty without a hint.
  QRect HintRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QString hint_;
  bool cycling_ = false;  // Ctrl+Tab pressed, until Ctrl is let go
};

}  // namespace veldar
