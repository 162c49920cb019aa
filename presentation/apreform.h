// The appreciation slideshow: 17 pictures of the data folder shown one at a time, stepped by hand
// or advanced by a timer. While it is open the main window's step driver makes no steps. In the
// projector view the window and its slides are shown larger, as large as the screen allows.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>

#include <vector>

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

  // The projector view: `zoom` (1 up to ProjectorZoom) times the window and its controls, less
  // where the screen is smaller, with every slide scaled smoothly to fit its place, its
  // proportions kept. At zoom 1 the slides show at their own size from the top-left corner.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The factor the window is shown at: 1, or up to the zoom in the projector view.
  double Scale() const { return scale_; }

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
  void ShowTexts();
  void FormActivate();
  void FormClose();
  void SlideIdle();
  void ShowSlide(const QString& folder, const QString& name);
  void LoadGlyph(const QString& path);
  QString AnimatnPath() const;
  QString VcrstopPath() const;
  void ApplyScale();
  void ShowPicture();

  DataFolder data_;
  MessageBoxes& boxes_;
  QTimer autoTimer_;
  int intervalMs_ = kAutoPlayIntervalMs;
  bool activationPending_ = false;
  bool shownOnce_ = false;  // the button says "Me&nerus" until the first showing
  double zoom_ = 1;
  double scale_ = 1;
  QImage slide_;  // the picture shown, as read
  QSize glyphSize_{16, 16};  // of the button's picture, at factor 1
  struct Place {
    QWidget* control;
    QRect rect;
    QFont font;
  };
  std::vector<Place> places_;  // every control at factor 1
};

}  // namespace veldar
