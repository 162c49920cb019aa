// The appreciation slideshow: 17 pictures of the data folder shown one at a time, stepped by hand
// or advanced by a timer. While it is open the main window's step driver makes no steps.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "forms/datafolder.h"

class QLabel;
class QPushButton;

namespace veldar {

class BevelPanel;
class MessageBoxes;

class TApreForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(veldar::TApreForm)

 public:
  static constexpr int kSlideCount = 17;
  static constexpr int kAutoPlayIntervalMs = 3000;

  TApreForm(DataFolder data, MessageBoxes& boxes, QWidget* parent = nullptr);

  // "apre1.bmp" .. "apre17.bmp", by slide number 1..17.
  static QString SlideNames(int index);

  // The wait between two advances of auto-play; 3000 ms unless a test makes it shorter.
  void SetAutoPlayInterval(int ms) { intervalMs_ = ms; }

  void NextClick();
  void PreviClick();
  void SinambungClick();
  void TutupClick();

  // --- Fields ---
  QString SlideFolder;
  bool AutoPlay = false;
  std::uint8_t SlideIndex = 1;

  // --- Controls ---
  QWidget* Bevel1 = nullptr;
  QLabel* Image1 = nullptr;
  BevelPanel* Panel1 = nullptr;
  QPushButton* Next = nullptr;
  QPushButton* Previ = nullptr;
  QPushButton* Sinambung = nullptr;
  QPushButton* Tutup = nullptr;

  // True while the next advance of auto-play is due.
  bool AdvanceDue() const { return autoTimer_.isActive(); }
  // True from the showing of the window until FormActivate has run, at the next turn of the
  // event loop.
  bool ActivationPending() const { return activationPending_; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormActivate();
  void FormClose();
  void SlideIdle();
  void ShowSlide(const QString& folder, const QString& name);
  void LoadGlyph(const QString& path);
  QString AnimatnPath() const;
  QString VcrstopPath() const;

  DataFolder data_;
  MessageBoxes& boxes_;
  QTimer autoTimer_;
  int intervalMs_ = kAutoPlayIntervalMs;
  bool activationPending_ = false;
};

}  // namespace veldar
