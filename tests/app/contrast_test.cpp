// The program on a dark desktop: every window rendered with a dark palette, and the contrast of
// each text measured in the picture where it is drawn on a plain ground: at least 4.5 : 1. The
// ground is the colour that most of the text's box shows; the text is the pixel in it that
// differs most from the ground.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolButton>

#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "app/aboutbox.h"
#include "app/clientarea.h"
#include "app/helpform.h"
#include "app/mainform.h"
#include "app/referensi.h"
#include "app/runwindows.h"
#include "forms/contrast.h"
#include "presentation/apreform.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "setup/samplingform.h"
#include "tests/support/recording_boxes.h"

namespace veldar {
namespace {

// A dark desktop as the common dark themes colour it, the links left a dark blue.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(45, 45, 48), text(230, 230, 230), base(30, 30, 32), button(58, 58, 62);
  // The active and inactive groups get the same colours, so what is measured does not depend on
  // which window has the focus when the picture is taken.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, window);
    p.setColor(g, QPalette::WindowText, text);
    p.setColor(g, QPalette::Base, base);
    p.setColor(g, QPalette::AlternateBase, QColor(40, 40, 43));
    p.setColor(g, QPalette::Text, text);
    p.setColor(g, QPalette::Button, button);
    p.setColor(g, QPalette::ButtonText, text);
    p.setColor(g, QPalette::BrightText, Qt::white);
    p.setColor(g, QPalette::Highlight, QColor(42, 110, 200));
    p.setColor(g, QPalette::HighlightedText, Qt::white);
    p.setColor(g, QPalette::Link, QColor(20, 60, 160));
    p.setColor(g, QPalette::LinkVisited, QColor(90, 40, 140));
    p.setColor(g, QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(g, QPalette::ToolTipText, text);
    p.setColor(g, QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(g, QPalette::Light, QColor(80, 80, 84));
    p.setColor(g, QPalette::Midlight, QColor(66, 66, 70));
    p.setColor(g, QPalette::Mid, QColor(40, 40, 42));
    p.setColor(g, QPalette::Dark, QColor(25, 25, 26));
    p.setColor(g, QPalette::Shadow, Qt::black);
  }
  // Disabled controls keep the dark grounds and get a dimmer grey for their text. TextSpots passes
  // over disabled controls, so this grey is not held to the contrast limit.
  p.setColor(QPalette::Disabled, QPalette::Window, window);
  p.setColor(QPalette::Disabled, QPalette::Base, base);
  p.setColor(QPalette::Disabled, QPalette::Button, button);
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, r, QColor(120, 120, 120));
  return p;
}

// The contrast of the text in `box` of the picture; none where the box shows no plain ground.
std::optional<double> TextContrast(const QImage& picture, QRect box) {
  // Clipping comes first, because pixel() may only be asked for points inside the picture. A box
  // that lies wholly outside becomes empty and is turned away by the next line, so the map below
  // holds at least one colour and begin() can be dereferenced.
  box &= picture.rect();
  if (box.width() < 2 || box.height() < 2) return std::nullopt;
  // Counts the pixels of each colour. The alpha byte is forced to opaque, so pixels that differ in
  // alpha alone count as one colour.
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
  // The most frequent colour is the ground. On a tie the strict comparison keeps the one that
  // comes first in the map, which is the smaller colour value.
  auto ground = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > ground->second) ground = it;
  // The ground must fill at least 30 % of the box, reckoned in whole numbers. A box of 100 x 20
  // has 2000 pixels: with 600 of the ground, 6000 < 6000 is false and the box is measured; with
  // 599, 5990 < 6000 holds and there is no result.
  if (ground->second * 10 < box.width() * box.height() * 3) return std::nullopt;
  // Glyph edges are blended with the ground, so the pixel farthest from it stands for the stroke's
  // own colour. The search starts at 1, the ratio of a colour to itself: a text that has vanished
  // into its ground leaves a box of one colour, keeps the 1 and fails in Check instead of being
  // skipped.
  double most = 1;
  for (const auto& [colour, n] : counts) most = std::max(most, ContrastRatio(QColor(colour), QColor(ground->first)));
  return most;
}

// One text to measure: the description that a failure prints, and the place to look for it. The
// box must be in the coordinates of the window that Check grabs, not of the control that draws the
// text.
struct Spot {
  QString what;
  QRect box;  // in the window
};

QString Name(const QWidget& w) {
  return QString::fromLatin1(w.metaObject()->className()) + QLatin1Char(' ') + w.objectName();
}

// The boxes in which the window's controls draw their texts.
std::vector<Spot> TextSpots(QWidget& window) {
  std::vector<Spot> spots;
  // Takes a box in the control's own coordinates and stores it in the window's. Blank texts and
  // empty boxes are dropped here, so the branches below need not test for them; the text is cut to
  // 40 characters for the message only.
  const auto add = [&](const QWidget& w, QRect box, const QString& text) {
    if (text.trimmed().isEmpty() || box.isEmpty()) return;
    spots.push_back({Name(w) + QStringLiteral(" \"") + text.left(40) + QLatin1Char('"'),
                     QRect(w.mapTo(&window, box.topLeft()), box.size())});
  };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // isVisibleTo also rules out a control whose parent is hidden, and an empty visible region one
    // that is wholly clipped or covered. The picture shows no text of theirs, so their boxes would
    // measure whatever lies there instead.
    if (!w->isVisibleTo(&window) || !w->isEnabled() || w->visibleRegion().isEmpty()) continue;
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty()) continue;
      // With AutoText the label decides by its content, so the same test is made here. Plain text
      // on unwrapped lines gets the tight rectangle that the style computes; rich or wrapped text
      // has none that is as easily found, and its whole contents area is taken.
      const bool plain = label->textFormat() == Qt::PlainText ||
                         (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
      const QRect box = plain && !label->wordWrap()
                            ? label->style()->itemTextRect(fm, label->contentsRect(), label->alignment(),
                                                           true, label->text())
                            : label->contentsRect();
      add(*label, box, label->text());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      // Check boxes and radio buttons are also QAbstractButtons, so this branch has to come before
      // the general one. The contents rectangle leaves out the indicator, whose mark could
      // otherwise be taken for the most contrasting pixel of the text.
      auto* button = static_cast<QAbstractButton*>(w);
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QStyle::SubElement element = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                                     : QStyle::SE_RadioButtonContents;
      add(*button, button->style()->subElementRect(element, &option, button), button->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // The text is taken to be centred on the button, and its box is the size of the text plus a
      // small margin, which keeps the button's frame out. "&Tutup" is measured as "Tutup"; a
      // button with only an icon has no text and is dropped by add.
      QString text = button->text();
      text.remove(QLatin1Char('&'));
      QRect box(QPoint(), fm.size(Qt::TextShowMnemonic, text) + QSize(4, 2));
      box.moveCenter(button->rect().center());
      add(*button, box, text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      // The title is looked for in a strip one text line high at the top left of the group,
      // starting 8 pixels in, so the controls inside the group stay out of its box.
      add(*group, QRect(8, 0, fm.horizontalAdvance(group->title()) + 8, fm.height() + 2), group->title());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Three pixels are taken off each side to keep the frame out of the box. An empty field is
      // dropped by add, so a placeholder text is not measured.
      add(*edit, edit->rect().adjusted(3, 3, -3, -3), edit->text());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model() &&
                                                                  !qobject_cast<QTextBrowser*>(w)) {
      const QAbstractItemModel& model = *view->model();
      // At most 30 rows and 14 columns are looked at, which bounds the work on a large table.
      // Cells scrolled out of the viewport have an empty rectangle and are skipped, and so are
      // selected cells, which are drawn in the highlight colours.
      for (int r = 0; r < std::min(model.rowCount(view->rootIndex()), 30); ++r) {
        for (int c = 0; c < std::min(model.columnCount(view->rootIndex()), 14); ++c) {
          const QModelIndex index = model.index(r, c, view->rootIndex());
          const QRect cell = view->visualRect(index) & view->viewport()->rect();
          if (cell.isEmpty() || view->selectionModel()->isSelected(index)) continue;
          const QString text = index.data().toString();
          // Stored without add, because a cell's rectangle is relative to the viewport and not to
          // the view. One pixel comes off each side for the grid lines, and a blank cell is taken
          // out again just below.
          spots.push_back({Name(*view) + QStringLiteral(" cell \"") + text.left(30) + QLatin1Char('"'),
                           QRect(view->viewport()->mapTo(&window, cell.adjusted(1, 1, -1, -1).topLeft()),
                                 cell.adjusted(1, 1, -1, -1).size())});
          if (text.trimmed().isEmpty()) spots.pop_back();
        }
      }
    }
  }
  return spots;
}

// The lines of the page that the browser shows, each in its box: from the place of its first
// letter to the end of its last, as the browser's cursor finds them.
std::vector<Spot> PageLines(QTextBrowser& browser, QWidget& window) {
  std::vector<Spot> spots;
  QWidget* viewport = browser.viewport();
  static const QRegularExpression word(QStringLiteral("\\w"));
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout) continue;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString text = block.text().mid(line.textStart(), line.textLength());
      // The replacement character stands for an object within the text, such as a picture, whose
      // pixels would be measured as if they were letters. Lines without a word character, such as
      // bare bullets or rules, are skipped as well.
      if (text.contains(QChar::ObjectReplacementCharacter) || !text.contains(word)) continue;
      // The box runs from the first visible letter to the last. For a line "  abc " the trimmed
      // text is "abc" and lead is 2, so the cursor is set 2 and then 5 characters after the line's
      // start.
      const int lead = static_cast<int>(text.indexOf(text.trimmed()));  // leading blanks
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + line.textStart() + lead);
      const QRect first = browser.cursorRect(cursor);
      cursor.setPosition(block.position() + line.textStart() + lead + text.trimmed().size());
      const QRect last = browser.cursorRect(cursor);
      // The position after the last letter of a wrapped line can also be the start of the next
      // one, where the cursor is then shown. The two rectangles would not span one line, so such a
      // line is left out.
      if (last.top() != first.top()) continue;  // the line's end is on the next line
      const QRect box(QPoint(first.left(), first.top()), QPoint(last.left(), first.bottom()));
      // Only lines wholly inside the viewport count; the part of a line beyond its edge is not in
      // the picture.
      if (!viewport->rect().contains(box)) continue;
      spots.push_back({QStringLiteral("page line \"") + text.left(40) + QLatin1Char('"'),
                       QRect(viewport->mapTo(&window, box.topLeft()), box.size())});
    }
  }
  return spots;
}

// Puts the dark palette on the whole application before a test body creates its windows, and
// restores the former palette afterwards, so that other tests in the same process are not
// affected.
class DarkDesktop : public ::testing::Test {
 protected:
  DarkDesktop() : before_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
  ~DarkDesktop() override { QApplication::setPalette(before_); }

  // Every text of the window that is drawn on a plain ground, with too little contrast.
  void Check(QWidget& window, const char* where, std::vector<Spot> more = {}) {
    // Pending layout and style changes are handled before the picture is taken, so that the boxes
    // computed from the controls match what it shows.
    QApplication::processEvents();
    const QImage picture = window.grab().toImage();
    std::vector<Spot> spots = TextSpots(window);
    spots.insert(spots.end(), more.begin(), more.end());
    int measured = 0;
    for (const Spot& spot : spots) {
      const std::optional<double> contrast = TextContrast(picture, spot.box);
      // A box without a plain ground is neither a failure nor counted. A test could therefore pass
      // without having measured anything, which is why each one ends by requiring a minimum of
      // measured_.
      if (!contrast) continue;
      ++measured;
      EXPECT_GE(*contrast, kReadableContrast) << where << ": " << spot.what.toStdString();
    }
    measured_ += measured;
  }

  testing::RecordingBoxes boxes;
  // Texts measured so far, summed over every Check call of the test; a text that is checked in
  // several states counts once for each.
  int measured_ = 0;

 private:
  QPalette before_;
};

DataFolder BuiltData() { return DataFolder(QStringLiteral(VELDAR_BUILD_DATA_DIR)); }

TEST_F(DarkDesktop, TheMainWindowAndItsRunWindowsRead) {
  TMainForm form(&boxes, BuiltData());
  // Any maximized or full-screen state is cleared first, so that the size set next is the one the
  // window is shown with.
  form.setWindowState(Qt::WindowNoState);
  form.resize(1366, 768);
  form.show();
  QApplication::processEvents();
  auto* area = static_cast<HintedMdiArea*>(form.ClientArea());
  // The hint belongs to no label or other control that TextSpots knows, so its rectangle is handed
  // over separately, mapped from the viewport to the window.
  Check(form, "start", {{QStringLiteral("first steps' hint"),
                         QRect(area->viewport()->mapTo(&form, area->HintRect().topLeft()),
                               area->HintRect().size())}});
  for (TMetode m : {mtBagidua, mtBerurutan, mtSemua}) {
    // The method and the function are chosen before the run windows are created and the run is
    // prepared, so that both steps work from the new choice.
    form.engine().Pnl.Method = m;
    form.engine().Pnl.GChoice = 1;
    form.CreateRunWindows();
    form.engine().PrepareRun();
    QApplication::processEvents();
    form.Jendela1Click();
    if (m == mtSemua) form.ClientArea()->setActiveSubWindow(form.Runs().Frame(rwChart));
    Check(form, m == mtBagidua ? "Bagidua" : m == mtBerurutan ? "Berurutan" : "Semua");
  }
  form.GrafikKonvergensiClick();
  Check(form, "convergence view");
  // The convergence view is still on at this point, so the projector view is checked on top of it.
  form.TampilanProyektor->trigger();
  Check(form, "projector view");
  EXPECT_GT(measured_, 60) << "the main window's texts were measured";
}

TEST_F(DarkDesktop, TheDialogsRead) {
  TMainForm form(&boxes, BuiltData());
  form.CreateRunWindows();
  form.engine().PrepareRun();
  const std::pair<const char*, QWidget*> dialogs[] = {
      {"parameter dialog", &form.InputForm()}, {"options dialog", &form.OptionForm()},
      {"sampling list", &form.SamplingForm()}, {"about box", &form.AboutBox()},
      {"references", &form.Referensi()},       {"slideshow", &form.ApreForm()}};
  for (const auto& [name, dialog] : dialogs) {
    // show() returns at once, where a modal exec() would block the test until somebody closed the
    // dialog.
    dialog->show();
    Check(*dialog, name);
    dialog->hide();
  }
  EXPECT_GT(measured_, 30) << "the dialogs' texts were measured";
}

// The course book's pages, from top to bottom, links and tables included.
TEST_F(DarkDesktop, TheCourseBookReads) {
  THelpForm help(BuiltData());
  help.ShowContents();
  for (const char* page : {"index.html", "pemakaian.html", "bagidua.html", "berhenti.html",
                           "fungsi.html", "mode.html"}) {
    SCOPED_TRACE(page);
    help.ShowPage(QString::fromLatin1(page));
    QApplication::processEvents();
    QScrollBar* bar = help.Browser->verticalScrollBar();
    // Goes down the page one viewport step at a time, over seven positions at most. With a maximum
    // of 1200 and a step of 500 it stops at 0, 500 and 1000; a page that needs no scrolling has a
    // maximum of 0 and is checked once.
    for (int at = 0; at <= bar->maximum() && at <= 6 * bar->pageStep(); at += bar->pageStep()) {
      bar->setValue(at);
      QApplication::processEvents();
      Check(help, page, PageLines(*help.Browser, help));
    }
  }
  EXPECT_GT(measured_, 200);
}

}  // namespace
}  // namespace veldar
