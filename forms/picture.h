// Taking a window's picture away: as a PNG file where the user chooses, or to the clipboard.
// The graph window and the convergence view offer three context-menu commands for it, the
// error chart two.
#pragma once

#include <QImage>
#include <QObject>

#include <functional>

#include "engine/ports.h"
#include "forms/savefile.h"

class QAction;
class QWidget;

namespace veldar {

class Engine;

// Asks where in the "Simpan Gambar" dialog and writes the image there as PNG; a write that fails
// shows its error box through `main`.
void SavePicture(QWidget* parent, const SaveDialog& dialog, const QImage& image, MainPort& main);

// "Simpan Gambar..." (the picture at the window's size), "Simpan Gambar 2×..." (drawn again at
// twice the size) and "Salin Gambar", in the context menu of `target`. `render(scale)` draws the
// picture at `scale` times the window's size in pixels.
class PictureCommands final : public QObject {
 public:
  PictureCommands(QWidget& target, Engine& engine, std::function<QImage(int scale)> render);

  void Save(int scale);
  void Copy();
  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

  QAction* SaveAction() const { return save_; }
  QAction* Save2xAction() const { return save2x_; }
  QAction* CopyAction() const { return copy_; }

 private:
  QWidget& target_;
  Engine& engine_;
  std::function<QImage(int)> render_;
  SaveDialog saveDialog_;
  QAction* save_ = nullptr;
  QAction* save2x_ = nullptr;
  QAction* copy_ = nullptr;
};

}  // namespace veldar
