// The program's help window "Materi Ajar VELDAR": the course book, HTML pages of the data folder's
// materi/ folder, with a contents list, history, find in page and a font zoom for projectors. It
// is a window of its own beside the main window and takes no part in a run.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

#include "engine/texts.h"
#include "forms/datafolder.h"
#include "forms/livetexts.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;

namespace veldar {

// The text with every font size that it gives in points or pixels (a style sheet, or the style
// attributes of a page) multiplied by the zoom.
QString ZoomedFontSizes(const QString& text, double zoom);

// The colours of a page or style sheet of the book for a window whose ground is `ground`: on a
// dark ground every background becomes a tint of it, lighter by as much as it was darker than
// white, and every border is mirrored; on any ground every text colour, and the links, in
// `link` unless the page names theirs, read on the ground and on those backgrounds.
QString BookColours(const QString& text, const QColor& ground, const QColor& link);

// A browser of the book's pages whose text grows and shrinks as a whole: every font size of a
// page, the ones its style sheet fixes included, is multiplied by the zoom as the page is read.
class BookBrowser final : public QTextBrowser {
 public:
  explicit BookBrowser(QWidget* parent = nullptr);

  double Zoom() const { return zoom_; }
  // Sets the zoom and loads the page shown again, near the same place.
  void SetZoom(double zoom);
  // The page shown in place of a page file that does not exist.
  void SetMissingPage(std::function<QString(const QUrl&)> page) { missingPage_ = std::move(page); }

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  // A new palette shows the page again in its colours.
  void changeEvent(QEvent* event) override;

 private:
  QString Shown(const QString& text) const;

  double zoom_ = 1.0;
  std::function<QString(const QUrl&)> missingPage_;
};

class THelpForm final : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(veldar::THelpForm)

 public:
  explicit THelpForm(DataFolder data, QWidget* parent = nullptr);

  // Shows the window at the book's contents page, or raises it where the reader left it.
  void ShowContents();
  // Shows the window at a page of the book, `page` relative to its folder and with an anchor
  // where one is given ("pemakaian.html#parameter").
  void ShowPage(const QString& page);
  // Runs when the reader changes what is kept: the zoom, or the window's place as it closes.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  // The size and zoom of the window's first opening.
  void RestoreDefaults();

  // The contents page index.html of the book of the current language, and the folder it lies
  // in: materi/, the English book in materi/en/.
  QUrl ContentsUrl() const;
  QString BookFolder() const;

  // The zoom steps of the text, 1.0 the page as written.
  static constexpr double kZoomSteps[] = {0.8, 0.9, 1.0, 1.2, 1.4, 1.7, 2.0, 2.5, 3.0};
  static constexpr int kNormalZoom = 2;
  int ZoomStep() const { return zoomStep_; }
  void SetZoomStep(int step);

  // Finds the text in the page shown, forward or backward from the selection, around the end.
  bool FindInPage(const QString& text, bool backward = false);

  // --- Controls ---
  QAction* DaftarIsi = nullptr;
  QAction* Kembali = nullptr;
  QAction* Maju = nullptr;
  QAction* Cari = nullptr;
  QAction* Perbesar = nullptr;
  QAction* Perkecil = nullptr;
  QListWidget* Isi = nullptr;         // the contents list
  BookBrowser* Browser = nullptr;
  QWidget* FindBar = nullptr;
  QLineEdit* FindText = nullptr;
  QLabel* FindState = nullptr;

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateActions();
  void Open();
  QWidget* CreateFindBar();
  void OpenContents();
  void ReadContentsList();
  void FitContentsList();
  void FollowLink(const QUrl& link);
  bool InBook(const QUrl& url) const;
  void MarkCurrentPage(const QUrl& url);
  void OpenFindBar();
  void CloseFindBar();

  QString BookFolderOf(Language language) const;

  DataFolder data_;
  Language bookLanguage_ = WindowLanguage();  // of the book shown
  QSplitter* splitter_ = nullptr;
  int zoomStep_ = kNormalZoom;
  std::function<void()> changed_;
};

}  // namespace veldar
