/*
 * Puts save and copy commands into a widget's context menu and carries them out on a picture drawn
 * on demand. A save runs from the render callback through the file dialog and an in-memory PNG to
 * the atomic write, and a failure ends in an error box. Copying renders at scale 1 and goes
 * straight to the clipboard.
 */
#include "forms/picture.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImageWriter>
#include <QWidget>

#include "engine/engine.h"
#include "forms/livetexts.h"
#include "forms/texts.h"

namespace veldar {

void SavePicture(QWidget* parent, const SaveDialog& dialog, const QImage& image, MainPort& main) {
  const std::optional<SaveChoice> choice = dialog(parent, SharedTexts::tr("Simpan Gambar"),
                                                  {SharedTexts::tr("Gambar PNG (*.png)")},
                                                  QStringLiteral("png"));
  if (!choice) return;
  // Encoding goes to memory first, so a file already at the chosen path is not touched until the
  // PNG is complete.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "PNG");
  // A picture that cannot be encoded saves nothing, rather than an empty file.
  const std::optional<QString> reason =
      writer.write(image) ? SaveAtomically(choice->path, png) : writer.errorString();
  if (reason) {
    // Both arguments are filled in by one call, so a path that itself contains "%2" stays as it
    // is. The byte array must outlive the ShowBox call, whose view points into it.
    const QByteArray text = SharedTexts::tr("Gambar tidak dapat disimpan ke %1 : %2")
                                .arg(choice->path, *reason)
                                .toUtf8();
    main.ShowBox(BoxKind::Error, std::string_view(text.constData(), text.size()));
  }
}

// The object is a child of `target` and is deleted with it at the latest; `engine` is held by
// reference and must outlive the commands.
PictureCommands::PictureCommands(QWidget& target, Engine& engine,
                                 std::function<QImage(int scale)> render)
    : QObject(&target),
      target_(target),
      engine_(engine),
      render_(std::move(render)),
      saveDialog_(FileSaveDialog()) {
  save_ = new QAction(&target);
  connect(save_, &QAction::triggered, this, [this] { Save(1); });
  save2x_ = new QAction(&target);
  connect(save2x_, &QAction::triggered, this, [this] { Save(2); });
  copy_ = new QAction(&target);
  // The callback sets the captions through all three actions, so they are created before it is
  // handed over.
  LiveTexts::Of(target).Add([this] {
    save_->setText(SharedTexts::tr("Simpan Gambar..."));
    save2x_->setText(SharedTexts::tr("Simpan Gambar 2×..."));
    copy_->setText(SharedTexts::tr("Salin Gambar"));
  });
  connect(copy_, &QAction::triggered, this, &PictureCommands::Copy);
  target.addActions({save_, save2x_, copy_});
  // Qt builds the menu from the widget's own actions, in the order they were added.
  target.setContextMenuPolicy(Qt::ActionsContextMenu);
  // The menu key opens the menu where the focus is: the picture takes the focus that its window
  // gives on activation and that Tab gives.
  if (target.focusPolicy() == Qt::NoFocus) target.setFocusPolicy(Qt::StrongFocus);
}

void PictureCommands::Save(int scale) {
  // The picture is rendered before the dialog opens, so it shows the moment of the command, and
  // the work is done even if the user cancels.
  SavePicture(target_.window(), saveDialog_, render_(scale), engine_.Main());
}

void PictureCommands::Copy() { QApplication::clipboard()->setImage(render_(1)); }

}  // namespace veldar
