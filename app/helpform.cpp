/*
 * Shows the course book in a window with a page list, a text browser and a search bar. Pages and
 * style sheets pass through loadResource, which rewrites their colours for the palette and their
 * font sizes for the zoom before they are laid out, so a change of either needs a reload. Links,
 * the list and a language change all lead to the browser's setSource, whose sourceChanged signal
 * then marks the matching row. The list itself is read from the links of the book's index page.
 */
#include "app/helpform.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/contrast.h"
#include "forms/glyphs.h"
#include "forms/livetexts.h"

namespace veldar {
namespace {

constexpr double kBasePointSize = 11.0;
constexpr QSize kCreatedSize(980, 700);

// Without their fragments, two links to different anchors of one page compare equal. The URL is
// taken by value, so the caller's own keeps its fragment.
QUrl WithoutFragment(QUrl url) {
  url.setFragment(QString());
  return url;
}

// The title of a page file, or nothing when it has none.
QString PageTitle(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The lazy group stops at the first closing tag, and the dot also matches line breaks, so a
  // title split over two lines is found.
  static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = title.match(QString::fromUtf8(file.readAll()));
  // Parsing the captured text as HTML resolves its entities; simplified() then turns line breaks
  // and runs of blanks into single spaces.
  return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified()
                      : QString();
}

QString MissingPageText(const QUrl& page) {
  return THelpForm::tr("Halaman %1 tidak ditemukan !")
      .arg(QDir::toNativeSeparators(page.toLocalFile()));
}

// The text is escaped because it can hold a folder path, where an ampersand or angle bracket would
// otherwise be read as HTML.
QString Paragraph(const QString& text) {
  return QStringLiteral("<html><body><p>") + text.toHtmlEscaped() +
         QStringLiteral("</p></body></html>");
}

}  // namespace

// Copies the text piece by piece and replaces just the number of each font-size given in pt or px,
// keeping the spacing and the unit. At zoom 1.25, 12pt becomes 15pt, while 13px gives 16.25 and is
// written as 16px, since pixel sizes are rounded to whole numbers. Sizes in other units are not
// matched and stay as they are.
QString ZoomedFontSizes(const QString& text, double zoom) {
  if (zoom == 1.0) return text;
  static const QRegularExpression size(
      QStringLiteral(R"((font-size\s*:\s*)(\d+(?:\.\d+)?|\.\d+)(\s*)(pt|px)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  QString zoomed;
  qsizetype from = 0;
  for (auto it = size.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    zoomed += QStringView(text).mid(from, m.capturedStart() - from);
    const double value = m.captured(2).toDouble() * zoom;
    zoomed += m.captured(1) + (m.captured(4).compare(QLatin1String("px"), Qt::CaseInsensitive) == 0
                                   ? QString::number(qRound(value))
                                   : QString::number(value, 'g', 4)) +
              m.captured(3) + m.captured(4);
    from = m.capturedEnd();
  }
  zoomed += QStringView(text).mid(from);
  return zoomed;
}

namespace {

// Matches a colour property written as CSS or as an HTML attribute, and captures the property, the
// separator and the hex value apart. The word boundary after the digits keeps the first three
// digits of a longer value from being taken for a short colour. Named colours do not match.
const QRegularExpression& ColourDeclaration() {
  static const QRegularExpression colour(
      QStringLiteral(R"(\b(background-color|border-color|color|bgcolor)(\s*[:=]\s*"?)(#[0-9A-Fa-f]{6}\b|#[0-9A-Fa-f]{3}\b))"),
      QRegularExpression::CaseInsensitiveOption);
  return colour;
}

// Carries a box's distance from white over to a dark ground. White itself lands on the ground's
// lightness, and a box of lightness 0.9 on a ground of 0.12 becomes 0.22. A dark box on that
// ground could pass 1, hence the clamp.
QColor Tint(const QColor& background, const QColor& ground) {
  const QColor b = background.toHsl();
  const float l = std::clamp(ground.lightnessF() + (1.0f - b.lightnessF()), 0.0f, 1.0f);
  return QColor::fromHslF(b.hslHueF(), b.hslSaturationF(), l).toRgb();
}

// Flips the lightness and keeps hue and saturation: 0.8 becomes 0.2.
QColor Mirrored(const QColor& c) {
  const QColor h = c.toHsl();
  return QColor::fromHslF(h.hslHueF(), h.hslSaturationF(), 1.0f - h.lightnessF()).toRgb();
}

}  // namespace

// Works in two passes over the same matches. The first collects the page's ground and all the box
// backgrounds as they will be shown; the second rewrites the colours. One pass would not do,
// because a text colour may stand before a background it has to be read on.
QString BookColours(const QString& text, const QColor& ground, const QColor& link) {
  const bool dark = IsDarkGround(ground);
  QList<QColor> grounds{ground};
  for (auto it = ColourDeclaration().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString property = m.captured(1).toLower();
    // The tinted form is stored, not the one in the file, so that text is fitted to what the
    // reader will see. It must stay the same calculation as in the second pass.
    if (property == QLatin1String("background-color") || property == QLatin1String("bgcolor"))
      grounds << (dark ? Tint(QColor(m.captured(3)), ground) : QColor(m.captured(3)));
  }
  QString out;
  qsizetype from = 0;
  for (auto it = ColourDeclaration().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString property = m.captured(1).toLower();
    const QColor c(m.captured(3));
    QColor shown = c;
    if (property == QLatin1String("background-color") || property == QLatin1String("bgcolor")) {
      if (dark) shown = Tint(c, ground);
    } else if (property == QLatin1String("border-color")) {
      if (dark) shown = Mirrored(c);
    } else {
      // The pattern cannot tell which box a text lies in, so the colour is checked against all the
      // collected grounds.
      shown = Readable(c, grounds);
    }
    // Copies everything up to the hex value, then writes the new one; the property name, separator
    // and quote stay untouched. A short value such as #abc comes out in the long form, #aabbcc.
    out += QStringView(text).mid(from, m.capturedStart(3) - from);
    out += shown.name();
    from = m.capturedEnd(3);
  }
  out += QStringView(text).mid(from);
  const QString links =
      QStringLiteral("a[href] { color: %1; }\n").arg(Readable(link, grounds).name());
  // The link rule goes at the end of the first style block, after the rules already there. A page
  // with tags but no such block gets one in front, and text without any tag is taken for a style
  // sheet and has the rule appended.
  if (const qsizetype end = out.indexOf(QLatin1String("</style>"), 0, Qt::CaseInsensitive); end >= 0)
    out.insert(end, links);
  else if (out.contains(QLatin1Char('<')))
    out.prepend(QStringLiteral("<style type=\"text/css\">") + links + QStringLiteral("</style>"));
  else
    out += links;
  return out;
}

// --- BookBrowser ---

BookBrowser::BookBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Links are followed by the help window, which keeps the reader inside the book.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  QFont base({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  base.setPointSizeF(kBasePointSize);
  setFont(base);
}

// Changes the base font, which text without a size of its own follows, and reloads the page so
// that sizes written in it are multiplied anew. With no page open the new zoom waits for the next
// load.
void BookBrowser::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  QFont base = font();
  base.setPointSizeF(kBasePointSize * zoom_);
  setFont(base);
  if (source().isEmpty()) return;
  const QScrollBar* bar = verticalScrollBar();
  // The reading position is kept as a fraction because the page's height changes with the zoom:
  // 300 of 1200 is 0.25, which becomes 400 when the new maximum is 1600. A page that fits without
  // scrolling counts as 0.
  const double at = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
  reload();
  verticalScrollBar()->setValue(int(at * verticalScrollBar()->maximum() + 0.5));
}

// Pages and style sheets are read with their font sizes multiplied by the zoom, so that a page
// is laid out once, at its zoomed size.
QVariant BookBrowser::loadResource(int type, const QUrl& name) {
  // A missing local page is replaced by the text of the callback, if one is set. It takes the same
  // path through Shown as a real page, so it follows palette and zoom too.
  if (type == QTextDocument::HtmlResource && missingPage_ && name.isLocalFile() &&
      !QFileInfo(name.toLocalFile()).isFile()) {
    return Shown(missingPage_(name));
  }
  const QVariant resource = QTextBrowser::loadResource(type, name);
  // Images and other resources are passed on unchanged.
  if (type != QTextDocument::HtmlResource && type != QTextDocument::StyleSheetResource) return resource;
  QString text;
  if (resource.userType() == QMetaType::QByteArray) {
    const QByteArray bytes = resource.toByteArray();
    // The decoder follows a byte order mark or the charset the page declares; without a valid
    // decoder the bytes are read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    text = decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes);
  } else if (resource.userType() == QMetaType::QString) {
    text = resource.toString();
  } else {
    return resource;
  }
  return Shown(text);
}

QString BookBrowser::Shown(const QString& text) const {
  return ZoomedFontSizes(
      BookColours(text, palette().color(QPalette::Base), palette().color(QPalette::Link)), zoom_);
}

// The colours were written into the text when it was loaded, so a new palette shows in the page
// only after loading it again.
void BookBrowser::changeEvent(QEvent* event) {
  QTextBrowser::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !source().isEmpty()) reload();
}

// --- THelpForm ---

THelpForm::THelpForm(DataFolder data, QWidget* parent) : QMainWindow(parent), data_(std::move(data)) {
  LiveTexts& texts = LiveTexts::Of(*this);
  texts.Add([this] { setWindowTitle(tr("Materi Ajar VELDAR")); });
  setWindowIcon(ProgramIcon());
  resize(kCreatedSize);

  Browser = new BookBrowser;
  Browser->SetMissingPage([this](const QUrl& url) {
    // If the index page itself is missing, the message names the folder where the book was looked
    // for instead of a single page.
    if (WithoutFragment(url) == ContentsUrl()) {
      return Paragraph(tr("Buku materi tidak ditemukan di folder %1 !")
                           .arg(QDir::toNativeSeparators(BookFolder())));
    }
    return Paragraph(MissingPageText(url));
  });
  Isi = new QListWidget;
  texts.Add([this] { Isi->setAccessibleName(tr("Daftar halaman")); });
  Isi->setMinimumWidth(200);
  Isi->setSpacing(2);
  Isi->setFont(Browser->font());

  auto* pages = new QWidget;
  auto* pagesLayout = new QVBoxLayout(pages);
  pagesLayout->setContentsMargins(0, 0, 0, 0);
  pagesLayout->setSpacing(0);
  pagesLayout->addWidget(Browser, 1);
  pagesLayout->addWidget(CreateFindBar());

  splitter_ = new QSplitter;
  splitter_->addWidget(Isi);
  splitter_->addWidget(pages);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({240, 740});
  setCentralWidget(splitter_);
  // Must come before the connections below, which need Kembali and Maju to exist.
  CreateActions();
  statusBar();

  connect(Browser, &QTextBrowser::anchorClicked, this, &THelpForm::FollowLink);
  connect(Browser, &QTextBrowser::sourceChanged, this, &THelpForm::MarkCurrentPage);
  connect(Browser, &QTextBrowser::backwardAvailable, Kembali, &QAction::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, Maju, &QAction::setEnabled);
  connect(Browser, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
          [this](const QUrl& link) { statusBar()->showMessage(link.toString()); });
  // The item is null when no row is current. MarkCurrentPage and ReadContentsList block the list's
  // signals, so their own changes do not load a page from here.
  connect(Isi, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) Browser->setSource(item->data(Qt::UserRole).toUrl());
  });
}

void THelpForm::CreateActions() {
  QToolBar* bar = addToolBar(QString());
  LiveTexts& texts = LiveTexts::Of(*this);
  texts.Add([bar] { bar->setWindowTitle(tr("Navigasi")); });
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The texts are source texts for tr(); a text of none is a sign and stays.
  const auto add = [this, bar, &texts](const char* text, const char* tip,
                                       const QList<QKeySequence>& keys, auto handler,
                                       QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    // The window owns the action. The callback keeps the bare text pointers, which works because
    // the callers pass string literals; tr() looks them up again each time it runs.
    auto* action = new QAction(this);
    if (icon != QStyle::SP_CustomBase) action->setIcon(style()->standardIcon(icon));
    texts.Add([action, text, tip] {
      if (text) action->setText(tr(text));
      action->setToolTip(tr(tip));
    });
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    bar->addAction(action);
    return action;
  };
  DaftarIsi = add(QT_TR_NOOP("Daftar Isi"), QT_TR_NOOP("Halaman daftar isi (Alt+Home)"),
                  {Qt::ALT | Qt::Key_Home}, [this] { OpenContents(); }, QStyle::SP_DirHomeIcon);
  Kembali = add(QT_TR_NOOP("Kembali"), QT_TR_NOOP("Halaman sebelumnya (Alt+Kiri)"),
                {QKeySequence::Back}, [this] { Browser->backward(); }, QStyle::SP_ArrowBack);
  Maju = add(QT_TR_NOOP("Maju"), QT_TR_NOOP("Halaman berikutnya (Alt+Kanan)"),
             {QKeySequence::Forward}, [this] { Browser->forward(); }, QStyle::SP_ArrowForward);
  bar->addSeparator();
  Cari = add(QT_TR_NOOP("Cari"), QT_TR_NOOP("Cari di halaman ini (Ctrl+F)"),
             {QKeySequence::Find}, [this] { OpenFindBar(); });
  bar->addSeparator();
  // Ctrl with the equals key is accepted too, because on many keyboards plus is Shift and that
  // key.
  Perbesar = add(nullptr, QT_TR_NOOP("Perbesar huruf (Ctrl++)"),
                 {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal},
                 [this] { SetZoomStep(zoomStep_ + 1); });
  Perkecil = add(nullptr, QT_TR_NOOP("Perkecil huruf (Ctrl+-)"),
                 {QKeySequence::ZoomOut}, [this] { SetZoomStep(zoomStep_ - 1); });
  // This action has no button; adding it to the window is what makes its shortcut work.
  auto* normal = new QAction(this);
  normal->setShortcut(Qt::CTRL | Qt::Key_0);
  connect(normal, &QAction::triggered, this, [this] { SetZoomStep(kNormalZoom); });
  addAction(normal);
  // There is no history yet. The browser's backwardAvailable and forwardAvailable signals switch
  // these two from here on.
  Kembali->setEnabled(false);
  Maju->setEnabled(false);
  Perbesar->setText(QStringLiteral("A+"));
  Perkecil->setText(QStringLiteral("A\u2212"));
  // The zoom buttons show a sign; a screen reader reads what they do.
  texts.Add([this, bar] {
    // widgetForAction finds a button only for an action already on the bar, so this has to follow
    // the add calls.
    bar->widgetForAction(Perbesar)->setAccessibleName(tr("Perbesar huruf"));
    bar->widgetForAction(Perkecil)->setAccessibleName(tr("Perkecil huruf"));
  });
}

QWidget* THelpForm::CreateFindBar() {
  FindBar = new QWidget;
  auto* layout = new QHBoxLayout(FindBar);
  layout->setContentsMargins(6, 3, 6, 3);
  FindText = new QLineEdit;

  FindText->setClearButtonEnabled(true);
  const auto button = [this](auto handler) {
    auto* b = new QToolButton;
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, handler);
    return b;
  };
  FindState = new QLabel;
  auto* findLabel = new QLabel;
  QToolButton* previous = button([this] { FindInPage(FindText->text(), true); });
  QToolButton* next = button([this] { FindInPage(FindText->text()); });
  layout->addWidget(findLabel);
  layout->addWidget(FindText, 1);
  layout->addWidget(previous);
  layout->addWidget(next);
  layout->addWidget(FindState);
  QToolButton* close = button([this] { CloseFindBar(); });
  close->setText(QStringLiteral("\u00d7"));
  layout->addWidget(close);
  // A screen reader names the field by its label and the cross by what it does.
  findLabel->setBuddy(FindText);
  LiveTexts::Of(*this).Add([=, this] {
    FindText->setPlaceholderText(tr("Teks yang dicari"));
    findLabel->setText(tr("Cari:"));
    previous->setText(tr("Sebelumnya"));
    next->setText(tr("Berikutnya"));
    close->setAccessibleName(tr("Tutup pencarian"));
    // The label is either empty or says that nothing was found, so any text in it can simply be
    // replaced by the new translation.
    if (!FindState->text().isEmpty()) FindState->setText(tr("Tidak ditemukan"));
  });

  connect(FindText, &QLineEdit::returnPressed, this, [this] { FindInPage(FindText->text()); });
  auto* backward = new QShortcut(Qt::SHIFT | Qt::Key_Return, FindText);
  // Limits Shift+Return to the field itself, while Escape below works from any widget of the bar.
  backward->setContext(Qt::WidgetShortcut);
  connect(backward, &QShortcut::activated, this, [this] { FindInPage(FindText->text(), true); });
  auto* escape = new QShortcut(Qt::Key_Escape, FindBar);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &THelpForm::CloseFindBar);
  // Typing searches as the text grows, from where the last match began.
  connect(FindText, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Collapses the selection to its start before searching. With "ab" found at 10 to 12, typing
    // "abc" searches from 10 and can extend the same match; from 12 it would skip it.
    QTextCursor cursor = Browser->textCursor();
    cursor.setPosition(cursor.selectionStart());
    Browser->setTextCursor(cursor);
    FindInPage(text);
  });
  FindBar->hide();
  return FindBar;
}

QUrl THelpForm::ContentsUrl() const {
  return QUrl::fromLocalFile(BookFolder() + QStringLiteral("/index.html"));
}

QString THelpForm::BookFolder() const { return BookFolderOf(WindowLanguage()); }

QString THelpForm::BookFolderOf(Language language) const {
  return data_.Path(language == Language::English ? QStringLiteral("materi/en")
                                                  : QStringLiteral("materi"));
}

// The book of the new language, at the page the reader had open where that book has it.
void THelpForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || bookLanguage_ == WindowLanguage()) return;
  // The old folder has to be worked out before bookLanguage_ is overwritten. The trailing slash
  // makes the prefix test below match whole folder names.
  const QString oldFolder = QDir::cleanPath(BookFolderOf(bookLanguage_)) + QLatin1Char('/');
  bookLanguage_ = WindowLanguage();
  const QUrl shown = Browser->source();
  if (Isi->count() == 0 && shown.isEmpty()) return;  // not opened yet
  const QString path = QDir::cleanPath(shown.toLocalFile());
  QUrl page = ContentsUrl();
  if (shown.isLocalFile() && path.startsWith(oldFolder)) {
    QUrl same = QUrl::fromLocalFile(BookFolder() + QLatin1Char('/') + path.mid(oldFolder.size()));
    same.setFragment(shown.fragment());
    if (QFileInfo(same.toLocalFile()).isFile()) page = same;
  }
  // The list is refilled before the page is set, so that MarkCurrentPage finds the page among the
  // new rows.
  ReadContentsList();
  Browser->clearHistory();
  Browser->setSource(page);
}

// A window already on screen keeps its page and just comes to the front; a hidden one starts at
// the contents. The list is fitted again after show(), when the splitter has its real width.
void THelpForm::ShowContents() {
  if (!isVisible()) {
    OpenContents();
    show();
    FitContentsList();
  }
  Open();
}

// The page name is resolved against the index page, so a bare file name, with or without an
// anchor, means a file in the current language's book folder.
void THelpForm::ShowPage(const QString& page) {
  if (!isVisible()) {
    ReadContentsList();
    show();
    FitContentsList();
  }
  Browser->setSource(ContentsUrl().resolved(QUrl(page)));
  Open();
}

// Qt counts a minimised window as visible, so the callers skip show() for it and it has to be
// restored here.
void THelpForm::Open() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void THelpForm::RestoreDefaults() {
  if (isMaximized() || isFullScreen()) showNormal();
  resize(kCreatedSize);
  SetZoomStep(kNormalZoom);
}

void THelpForm::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  // Spontaneous hide events come from the window system, for instance on minimising, and are not
  // reported; hiding or closing from within the program is.
  if (!event->spontaneous() && changed_) changed_();
}

void THelpForm::OpenContents() {
  ReadContentsList();
  // Setting the address already shown would not read the file again, so the page is reloaded
  // instead.
  if (Browser->source() == ContentsUrl()) {
    Browser->reload();
  } else {
    Browser->setSource(ContentsUrl());
  }
}

// The list beside the pages: the contents page, then every page of the book that the contents
// page links to, in the order of its links, each once, under its title (the text of its first
// link where it has none).
void THelpForm::ReadContentsList() {
  // Clearing and filling the list can change its current item, which would otherwise load a page.
  const QSignalBlocker quiet(Isi);
  Isi->clear();
  QFile file(ContentsUrl().toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return;
  QTextDocument contents;
  contents.setBaseUrl(ContentsUrl());
  contents.setHtml(QString::fromUtf8(file.readAll()));

  // Holding the contents page from the start gives it the first row and makes a link back to it
  // count as already listed.
  std::vector<std::pair<QUrl, QString>> pages{{ContentsUrl(), tr("Daftar Isi")}};
  const auto listed = [&pages](const QUrl& url) {
    return std::any_of(pages.begin(), pages.end(),
                       [&url](const auto& page) { return WithoutFragment(page.first) == url; });
  };
  for (QTextBlock block = contents.begin(); block.isValid(); block = block.next()) {
    QString href;
    QString text;
    // Ends the link gathered so far and adds it if it leads to a new page of the book. The stored
    // address keeps its fragment; only the comparison drops it. The empty href between links is
    // rejected here.
    const auto flush = [&] {
      const QUrl url = WithoutFragment(ContentsUrl().resolved(QUrl(href)));
      if (!href.isEmpty() && InBook(url) && !listed(url))
        pages.emplace_back(ContentsUrl().resolved(QUrl(href)), text.simplified());
      href.clear();
      text.clear();
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QString fragmentHref = format.isAnchor() ? format.anchorHref() : QString();
      // Formatting can split one link into several fragments, for example where a word is bold.
      // Their texts are joined while the address stays the same, and the flush after the loop
      // takes a link that ends the block.
      if (fragmentHref != href) flush();
      href = fragmentHref;
      if (!href.isEmpty()) text += it.fragment().text();
    }
    flush();
  }
  for (auto& [url, text] : pages) {
    if (url != ContentsUrl()) {
      if (const QString title = PageTitle(url.toLocalFile()); !title.isEmpty()) text = title;
    }
    auto* item = new QListWidgetItem(text, Isi);
    item->setToolTip(text);
    item->setData(Qt::UserRole, url);
  }
  FitContentsList();
}

// The list as wide as its longest title, up to two fifths of the window.
void THelpForm::FitContentsList() {
  const QFontMetrics metrics(Isi->font());
  int widest = 0;
  for (int row = 0; row < Isi->count(); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(Isi->item(row)->text()));
  // An empty list leaves the splitter as it is.
  if (widest == 0) return;
  const int total = splitter_->width() > 0 ? splitter_->width() : width();
  const int wanted = widest + 4 * Isi->spacing() + 2 * Isi->frameWidth() +
                     Isi->verticalScrollBar()->sizeHint().width() + 8;
  // With a total of 980 the limit is 392: a list that wants 300 gets 300 and leaves 680 for the
  // page, one that wants 500 gets 392 and leaves 588.
  const int list = std::min(wanted, total * 2 / 5);
  splitter_->setSizes({list, total - list});
}

// A page of the book: an .html file in the book's folder.
bool THelpForm::InBook(const QUrl& url) const {
  if (!url.isLocalFile()) return false;
  // Cleaning the path first resolves any "..", so a link that climbs out of the folder fails the
  // prefix test. The added slash keeps out a sibling folder whose name merely begins the same way.
  const QString path = QDir::cleanPath(url.toLocalFile());
  const QString suffix = QFileInfo(path).suffix().toLower();
  return path.startsWith(QDir::cleanPath(BookFolder()) + QLatin1Char('/')) &&
         (suffix == QLatin1String("html") || suffix == QLatin1String("htm"));
}

// Links inside the book and anchors of a page are followed; any other address opens nowhere.
void THelpForm::FollowLink(const QUrl& link) {
  // Resolving against the current page turns a bare anchor into the same page with a fragment,
  // which then passes as a page of the book.
  const QUrl target = Browser->source().resolved(link);
  if (!InBook(target)) {
    statusBar()->showMessage(tr("Tautan ke luar buku tidak dibuka: %1").arg(link.toString()));
    return;
  }
  // Checked here so that a dead link leaves the current page open with a message in the status
  // bar.
  if (!QFileInfo(target.toLocalFile()).isFile()) {
    statusBar()->showMessage(MissingPageText(target));
    return;
  }
  statusBar()->clearMessage();
  Browser->setSource(target);
}

void THelpForm::MarkCurrentPage(const QUrl& url) {
  const QUrl page = WithoutFragment(url);
  // Without the blocker, selecting the row would call setSource with the row's own address and
  // lose the anchor just followed.
  const QSignalBlocker quiet(Isi);
  for (int row = 0; row < Isi->count(); ++row) {
    if (WithoutFragment(Isi->item(row)->data(Qt::UserRole).toUrl()) == page) {
      Isi->setCurrentRow(row);
      return;
    }
  }
  // A page that is not in the list leaves no row marked.
  Isi->setCurrentRow(-1);
}

// A step past either end is clamped, so it changes nothing and is not reported. The list takes
// over the browser's font, which is why SetZoom runs first, and is then fitted to the new text
// widths.
void THelpForm::SetZoomStep(int step) {
  const int before = zoomStep_;
  zoomStep_ = std::clamp(step, 0, int(std::size(kZoomSteps)) - 1);
  Browser->SetZoom(kZoomSteps[zoomStep_]);
  Isi->setFont(Browser->font());
  FitContentsList();
  Perbesar->setEnabled(zoomStep_ + 1 < int(std::size(kZoomSteps)));
  Perkecil->setEnabled(zoomStep_ > 0);
  if (zoomStep_ != before && changed_) changed_();
}

// Searches from the cursor and, failing that, once more from the other end of the page. With the
// cursor at 100 and the one match at 40, the forward search fails, restarts at 0 and finds it. An
// empty text just clears the message.
bool THelpForm::FindInPage(const QString& text, bool backward) {
  if (text.isEmpty()) {
    FindState->clear();
    return false;
  }
  const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = Browser->find(text, flags);
  if (!found) {
    QTextCursor cursor = Browser->textCursor();
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    Browser->setTextCursor(cursor);
    found = Browser->find(text, flags);
  }
  FindState->setText(found ? QString() : tr("Tidak ditemukan"));
  return found;
}

void THelpForm::OpenFindBar() {
  FindBar->show();
  FindText->setFocus();
  // The old search text is selected so that typing replaces it.
  FindText->selectAll();
}

void THelpForm::CloseFindBar() {
  FindBar->hide();
  FindState->clear();
  // Gives the keyboard back to the page, so that the arrow keys scroll it again.
  Browser->setFocus();
}

}  // namespace veldar
