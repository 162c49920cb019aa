// The help window over a fixture book: the contents page and its list, links, anchors and the
// history, links that lead out of the book, find in page, the zoom, and a missing book.
#include "app/helpform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "tests/support/fixture_data.h"

// Drives a THelpForm over the book of a fixture folder and checks what it then shows: source
// address, contents list, scroll position, status bar message and font sizes. Each HelpFormTest
// case gets its own data and window, and calls ShowContents first, since that loads the book's
// first page; clicks, key presses, list rows and actions then move through the book. ClickLink and
// HeadingSize walk the laid-out document, so they see the page as rendered and not its HTML. The
// last test runs the same window over the generated book instead of the fixture. PrintTo stands in
// the global namespace, beside QUrl, so that gtest finds it by argument-dependent lookup when a
// comparison fails.
inline void PrintTo(const QUrl& url, std::ostream* os) { *os << url.toString().toStdString(); }

namespace veldar {
namespace {

using testing::FixtureData;
using testing::Parts;

QStringList ListTexts(const QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
  return texts;
}

// Clicks the link with this target in the page shown, as the reader does.
bool ClickLink(BookBrowser& browser, const QString& href) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // The target is compared as the page writes it, not resolved, so "akar.html" and "#bawah"
      // match only links written exactly so.
      if (fragment.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(browser.document());
      // One character into the link, so that the cursor's rectangle does not lie on the link's
      // left edge, where a click could miss it.
      cursor.setPosition(fragment.position() + 1);
      browser.ensureCursorVisible();
      browser.setTextCursor(cursor);
      // Scrolls the link into view before its rectangle is taken: cursorRect gives viewport
      // coordinates, which go stale with any later scrolling.
      browser.ensureCursorVisible();
      const QPoint at = browser.cursorRect(cursor).center();
      QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
      // Leaves both loops at once, because the click may have loaded another page and the
      // iterators would then point into content that is gone.
      return true;
    }
  }
  return false;
}

// The point size of the first character of the page's first heading of that level.
double HeadingSize(const BookBrowser& browser, int level = 1) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == level) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        // Blank fragments are passed over; a heading with no visible text at all lets the search
        // go on to the next one of that level.
        if (!it.fragment().text().trimmed().isEmpty()) return it.fragment().charFormat().fontPointSize();
      }
    }
  }
  // No such heading gives 0, which fails any comparison with a real size.
  return 0;
}

// Only a number that directly follows "font-size:" and carries pt or px is scaled, so the margin
// in the first row keeps its 20px. Pixels come out whole: 13px * 1.5 = 19.5 becomes 20px, while
// points may keep a fraction. The last row shows that the match does not depend on being inside a
// style: 8pt in running text is halved, but the 9pt after it has no "font-size:" of its own and
// stays.
TEST(ZoomedFontSizes, MultipliesTheFontSizesInPointsAndPixelsOnly) {
  const struct {
    const char* text;
    double zoom;
    const char* zoomed;
  } cases[] = {
      {"h1 { font-size: 20pt; margin-top: 20px }", 1.2, "h1 { font-size: 24pt; margin-top: 20px }"},
      {"<p style=\"font-size:9pt\">", 2.0, "<p style=\"font-size:18pt\">"},
      {"p { FONT-SIZE: 13px }", 1.5, "p { FONT-SIZE: 20px }"},
      {"td { font-size: 10.5 pt }", 2.0, "td { font-size: 21 pt }"},
      {"p { font-size: 120% } h2 { font-size: large }", 3.0, "p { font-size: 120% } h2 { font-size: large }"},
      {"h1 { font-size: 20pt }", 1.0, "h1 { font-size: 20pt }"},
      {"Ukuran font-size: 8pt dan 9pt", 0.5, "Ukuran font-size: 4pt dan 9pt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZoomedFontSizes(QString::fromLatin1(c.text), c.zoom), QString::fromLatin1(c.zoomed));
  }
}

class HelpFormTest : public ::testing::Test {
 protected:
  // A derived fixture passes other parts to set up a folder in which something is absent.
  explicit HelpFormTest(Parts parts = {}) : data(parts) {}

  QUrl Page(const QString& name, const QString& anchor = {}) const {
    QUrl url = QUrl::fromLocalFile(data.Path("materi/" + name));
    // A null string removes the fragment, while an empty one would leave a bare "#", and QUrl
    // counts those two addresses as different.
    url.setFragment(anchor.isEmpty() ? QString() : anchor);
    return url;
  }

  // Must stay declared before help, whose initializer reads it; members are built in this order
  // and destroyed in reverse.
  FixtureData data;
  THelpForm help{data.Data()};
};

TEST_F(HelpFormTest, OpensAtTheContentsPageWithTheBooksPagesListed) {
  EXPECT_EQ(help.windowTitle(), "Materi Ajar VELDAR");
  EXPECT_FALSE(help.isModal());
  help.ShowContents();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.Browser->source(), Page("index.html"));
  EXPECT_EQ(help.ContentsUrl(), Page("index.html"));
  EXPECT_TRUE(help.Browser->toPlainText().contains("Materi Ajar VELDAR"));
  // Each page of the book once, in the order of its links, under its title; the address outside
  // it not at all.
  EXPECT_EQ(ListTexts(*help.Isi),
            QStringList({"Daftar Isi", "Akar persamaan", "Metode Bagidua & galatnya"}));
  EXPECT_EQ(help.Isi->currentRow(), 0);
  for (QAction* action : {help.DaftarIsi, help.Kembali, help.Maju, help.Cari})
    EXPECT_FALSE(action->text().isEmpty());
  EXPECT_EQ(help.DaftarIsi->text(), "Daftar Isi");
  EXPECT_EQ(help.Kembali->text(), "Kembali");
  EXPECT_EQ(help.Maju->text(), "Maju");
  EXPECT_EQ(help.Cari->text(), "Cari");
  // The first page is the start of the history, so there is nothing to go back or forward to.
  EXPECT_FALSE(help.Kembali->isEnabled());
  EXPECT_FALSE(help.Maju->isEnabled());
}

TEST_F(HelpFormTest, FollowsALinkAndGoesBackAndForward) {
  help.ShowContents();
  ASSERT_TRUE(ClickLink(*help.Browser, "akar.html"));
  EXPECT_EQ(help.Browser->source(), Page("akar.html"));
  EXPECT_EQ(help.Isi->currentRow(), 1) << "the list marks the page shown";
  EXPECT_TRUE(help.Kembali->isEnabled());
  help.Kembali->trigger();
  EXPECT_EQ(help.Browser->source(), Page("index.html"));
  EXPECT_EQ(help.Isi->currentRow(), 0);
  EXPECT_TRUE(help.Maju->isEnabled());
  help.Maju->trigger();
  EXPECT_EQ(help.Browser->source(), Page("akar.html"));
  // Opens the contents page as a new entry after akar.html, which is why the next step back lands
  // on akar.html.
  help.DaftarIsi->trigger();
  EXPECT_EQ(help.Browser->source(), Page("index.html"));
  help.Kembali->trigger();
  EXPECT_EQ(help.Browser->source(), Page("akar.html")) << "\"Daftar Isi\" is a step of the history";
}

TEST_F(HelpFormTest, TheContentsListOpensItsPagesAtTheirAnchors) {
  help.ShowContents();
  // Selecting a row is enough to open its page. This row's link carries an anchor, so the source
  // has the fragment "langkah" as well as the file.
  help.Isi->setCurrentRow(2);
  EXPECT_EQ(help.Browser->source(), Page("bagidua.html", "langkah"));
  EXPECT_TRUE(help.Browser->toPlainText().contains("trisektris"));
  help.Isi->setCurrentRow(0);
  EXPECT_EQ(help.Browser->source(), Page("index.html"));
}

TEST_F(HelpFormTest, AnAnchorOfThePageScrollsItAndIsAStepOfTheHistory) {
  // Small enough for the page to be taller than the view; if it all fitted, the scroll bar would
  // stay at 0 and the jump could not be seen.
  help.resize(700, 400);
  help.ShowContents();
  help.Isi->setCurrentRow(1);
  ASSERT_EQ(help.Browser->verticalScrollBar()->value(), 0);
  ASSERT_TRUE(ClickLink(*help.Browser, "#bawah"));
  EXPECT_EQ(help.Browser->source(), Page("akar.html", "bawah"));
  EXPECT_GT(help.Browser->verticalScrollBar()->value(), 0);
  help.Kembali->trigger();
  EXPECT_EQ(help.Browser->source(), Page("akar.html"));
}

TEST_F(HelpFormTest, LinksThatLeaveTheBookOpenNothing) {
  help.ShowContents();
  help.Isi->setCurrentRow(1);
  struct Case {
    const char* href;
    QString message;
  };
  // One address with another scheme, one relative path that climbs out of the book's folder, and
  // one page that would lie inside the folder but does not exist. The first two are quoted in the
  // message as the link gives them, the last as a full native path.
  const Case cases[] = {
      {"https://example.org/luar.html", "Tautan ke luar buku tidak dibuka: https://example.org/luar.html"},
      {"../../rahasia.html", "Tautan ke luar buku tidak dibuka: ../../rahasia.html"},
      {"hilang.html",
       "Halaman " + QDir::toNativeSeparators(data.Path("materi/hilang.html")) + " tidak ditemukan !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    // The signal is emitted directly, so the fixture page need not contain these links.
    emit help.Browser->anchorClicked(QUrl(QString::fromLatin1(c.href)));
    EXPECT_EQ(help.Browser->source(), Page("akar.html"));
    EXPECT_EQ(help.statusBar()->currentMessage(), c.message);
  }
}

TEST_F(HelpFormTest, CtrlFOpensTheFindBarThatFindsAroundThePage) {
  help.ShowContents();
  // Qt matches shortcuts against the active window, so without this Ctrl+F might not reach the
  // action.
  QApplication::setActiveWindow(&help);
  help.Isi->setCurrentRow(2);
  ASSERT_TRUE(help.Cari->shortcuts().contains(QKeySequence::Find));
  EXPECT_FALSE(help.FindBar->isVisible());
  QTest::keyClick(help.Browser, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(help.FindBar->isVisible());
  QTest::keyClicks(help.FindText, "trisek");
  EXPECT_EQ(help.Browser->textCursor().selectedText(), "trisek") << "found while typing";
  const int first = help.Browser->textCursor().selectionStart();
  // The field now holds "trisektris". The search has to start again from the beginning of the
  // current match; starting from its end would jump to the next occurrence.
  QTest::keyClicks(help.FindText, "tris");
  EXPECT_EQ(help.Browser->textCursor().selectionStart(), first) << "the match grows in place";
  QTest::keyClick(help.FindText, Qt::Key_Return);
  const int second = help.Browser->textCursor().selectionStart();
  EXPECT_GT(second, first);
  // The page has two matches, so a second Return wraps from the last to the first.
  QTest::keyClick(help.FindText, Qt::Key_Return);
  EXPECT_EQ(help.Browser->textCursor().selectionStart(), first) << "past the end it starts again";
  QTest::keyClick(help.FindText, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(help.Browser->textCursor().selectionStart(), second) << "backward, around the start";
  EXPECT_TRUE(help.FindState->text().isEmpty());
  // A text that is not there gives false as well as the words beside the field.
  EXPECT_FALSE(help.FindInPage("tidak ada di halaman ini"));
  EXPECT_EQ(help.FindState->text(), "Tidak ditemukan");
  QTest::keyClick(help.FindText, Qt::Key_Escape);
  EXPECT_FALSE(help.FindBar->isVisible());
}

TEST_F(HelpFormTest, TheZoomScalesEveryFontOfThePageAndLastsAcrossPages) {
  help.ShowContents();
  QApplication::setActiveWindow(&help);
  help.Isi->setCurrentRow(1);
  ASSERT_DOUBLE_EQ(HeadingSize(*help.Browser), 20.0) << "the size the page's style gives";
  // Taken before any zoom, as the base for the check of text whose size comes from the default
  // font and not from a style.
  const double body = help.Browser->document()->defaultFont().pointSizeF();
  QTest::keyClick(help.Browser, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(help.ZoomStep(), THelpForm::kNormalZoom + 1);
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser), 24.0);
  EXPECT_DOUBLE_EQ(help.Browser->document()->defaultFont().pointSizeF(), body * 1.2);
  EXPECT_EQ(help.Browser->source(), Page("akar.html")) << "the same page, laid out again";
  ASSERT_TRUE(ClickLink(*help.Browser, "bagidua.html"));
  ASSERT_EQ(help.Browser->source(), Page("bagidua.html"));
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser), 24.0) << "the next page comes zoomed";
  // The unzoomed size is 15, so 15 * 1.2 = 18.
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser, 2), 18.0) << "its linked style sheet too";
  help.Kembali->trigger();
  ASSERT_EQ(help.Browser->source(), Page("akar.html"));
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser), 24.0) << "a page from the history too";
  help.Browser->scrollToAnchor("bawah");
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser), 24.0) << "an anchor does not zoom twice";
  // Two steps down from one above normal end one below it, where the factor is 0.9: 20 * 0.9 = 18.
  QTest::keyClick(help.Browser, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(help.Browser, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser), 18.0);
  help.Isi->setCurrentRow(2);
  // 15 * 0.9 = 13.5; a sheet kept from the earlier visit in its zoomed form would still give 18.
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser, 2), 13.5) << "a style sheet read before is read again";
  // Triggering goes on after the last step is reached; a disabled action ignores it, so the step
  // stays within kZoomSteps.
  for (int i = 0; i < 20; ++i) help.Perbesar->trigger();
  EXPECT_EQ(help.ZoomStep(), int(std::size(THelpForm::kZoomSteps)) - 1);
  EXPECT_FALSE(help.Perbesar->isEnabled());
  // The largest factor is 3: 20 * 3 = 60.
  EXPECT_DOUBLE_EQ(HeadingSize(*help.Browser), 60.0);
}

TEST_F(HelpFormTest, OpeningAgainRaisesTheWindowWhereTheReaderLeftIt) {
  help.ShowContents();
  help.Isi->setCurrentRow(1);
  // The window is still visible, so this call must leave the page alone.
  help.ShowContents();
  EXPECT_EQ(help.Browser->source(), Page("akar.html"));
  help.close();
  help.ShowContents();
  EXPECT_EQ(help.Browser->source(), Page("index.html")) << "a closed window opens at its contents";
}

class MissingBookTest : public HelpFormTest {
 protected:
  // The third part is left out, so the folder has no book to open.
  MissingBookTest() : HelpFormTest(Parts{true, true, false}) {}
};

TEST_F(MissingBookTest, ShowsThePageThatNamesTheBooksRealFolder) {
  help.ShowContents();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.Browser->toPlainText(), "Buku materi tidak ditemukan di folder " +
                                             QDir::toNativeSeparators(data.Path("materi")) + " !");
  EXPECT_EQ(ListTexts(*help.Isi), QStringList()) << "no pages to list";
  // A zoom lays the page out again; the message has no file behind it and must survive that.
  help.SetZoomStep(THelpForm::kNormalZoom + 2);
  EXPECT_TRUE(help.Browser->toPlainText().startsWith("Buku materi tidak ditemukan"));
}

// The book that the build generated: its contents list names every page of the book folder,
// and each of them opens.
TEST(GeneratedBook, TheContentsListOpensEveryPageOfTheBook) {
  THelpForm help(DataFolder(QStringLiteral(VELDAR_PROGRAM_DIR "/data")));
  help.ShowContents();
  const QStringList files = QDir(help.BookFolder()).entryList({"*.html"});
  // Keeps the comparisons below from passing on an empty or nearly empty folder.
  ASSERT_GT(files.size(), 1);
  EXPECT_EQ(help.Isi->count(), files.size()) << "the contents page and every page it lists";
  QSet<QString> opened;
  for (int row = 0; row < help.Isi->count(); ++row) {
    SCOPED_TRACE(help.Isi->item(row)->text().toStdString());
    EXPECT_FALSE(help.Isi->item(row)->text().isEmpty());
    help.Isi->setCurrentRow(row);
    // toLocalFile drops the anchor and fileName the folder, which leaves a name comparable with
    // the folder's entries.
    const QString file = QFileInfo(help.Browser->source().toLocalFile()).fileName();
    opened.insert(file);
    EXPECT_FALSE(help.Browser->toPlainText().contains("tidak ditemukan !"));
    EXPECT_GT(help.Browser->toPlainText().size(), 100);
  }
  // Together with the equal counts above, this means that each row opens a different file and no
  // page is left out.
  EXPECT_EQ(opened, QSet<QString>(files.begin(), files.end()));
}

}  // namespace
}  // namespace veldar
