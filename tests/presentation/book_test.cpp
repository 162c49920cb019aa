// The generated course material as the help window and the slideshow will read it: the book's
// pages are parsed by Qt's rich-text engine (the one QTextBrowser uses), walked from the contents
// page, and their worked examples are run again on the batch line.
#include <map>
#include <set>
#include <sstream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include "setup/batch.h"

namespace {

const QString kData = QStringLiteral(VELDAR_DATA_DIR);
const QString kBook = kData + QStringLiteral("/materi");

QString Read(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// One page as the rich-text engine sees it.
struct Page {
  QString title;
  std::vector<QString> links;   // href values
  std::set<QString> anchors;    // name values
  std::vector<std::pair<QString, QSize>> images;  // src and the size the page gives it
};

Page Parse(const QString& file) {
  QTextDocument doc;
  doc.setHtml(Read(file));
  Page page;
  page.title = doc.metaInformation(QTextDocument::DocumentTitle);
  for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) {
        const QTextImageFormat image = f.toImageFormat();
        page.images.push_back({image.name(), QSize(int(image.width()), int(image.height()))});
      }
      if (!f.anchorHref().isEmpty()) page.links.push_back(f.anchorHref());
      for (const QString& name : f.anchorNames()) page.anchors.insert(name);
    }
  }
  return page;
}

class Book : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Every page reachable from the contents, in the order of first reaching it.
    std::vector<QString> queue = {QStringLiteral("index.html")};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const Page page = Parse(kBook + '/' + queue[i]);
      pages_[queue[i]] = page;
      for (const QString& link : page.links) {
        const QString file = QUrl(link).path();
        if (file.isEmpty() || std::find(queue.begin(), queue.end(), file) != queue.end()) continue;
        if (QFileInfo::exists(kBook + '/' + file)) queue.push_back(file);
      }
    }
  }
  static std::map<QString, Page> pages_;
};
std::map<QString, Page> Book::pages_;

TEST_F(Book, EveryPageIsReachableFromTheContents) {
  const QStringList files = QDir(kBook).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_GE(files.size(), 10);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(pages_.count(file));
  }
}

TEST_F(Book, EveryPageHasATitle) {
  for (const auto& [file, page] : pages_) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_FALSE(page.title.trimmed().isEmpty());
  }
}

TEST_F(Book, NoLinkOrAnchorIsBroken) {
  for (const auto& [file, page] : pages_) {
    for (const QString& link : page.links) {
      SCOPED_TRACE((file + " -> " + link).toStdString());
      const QUrl url(link);
      EXPECT_TRUE(url.isRelative()) << "the book links only its own pages";
      const QString target = url.path().isEmpty() ? file : url.path();
      ASSERT_TRUE(pages_.count(target));
      if (url.hasFragment()) {
        EXPECT_TRUE(pages_.at(target).anchors.count(url.fragment()));
      }
    }
  }
}

TEST_F(Book, EveryPictureLoadsAtTheSizeThePageGivesIt) {
  int pictures = 0;
  for (const auto& [file, page] : pages_) {
    for (const auto& [src, size] : page.images) {
      SCOPED_TRACE((file + " -> " + src).toStdString());
      EXPECT_TRUE(QUrl(src).isRelative());
      const QImage image(kBook + '/' + src);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), size);
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 0);
}

// Each chapter (a page whose heading starts with its number) opens with its learning objectives
// and ends with a summary and at least three exercises, each with its answer.
TEST_F(Book, EveryChapterHasObjectivesASummaryAndExercisesWithAnswers) {
  int chapters = 0;
  for (const auto& [file, page] : pages_) {
    if (!QRegularExpression(QStringLiteral("<h1>\\d+\\. ")).match(Read(kBook + '/' + file)).hasMatch())
      continue;
    SCOPED_TRACE(file.toStdString());
    ++chapters;
    EXPECT_TRUE(page.anchors.count(QStringLiteral("tujuan")));
    EXPECT_TRUE(page.anchors.count(QStringLiteral("ringkasan")));
    EXPECT_TRUE(page.anchors.count(QStringLiteral("latihan")));
    int answered = 0;
    for (const QString& link : page.links)
      if (link.startsWith(QStringLiteral("jawaban.html#"))) ++answered;
    EXPECT_GE(answered, 3);
  }
  EXPECT_GE(chapters, 10);
}

// --- The worked examples ---

// The words of a shell command line; double quotes group words with blanks.
std::vector<std::string> Words(const QString& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (const QChar c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c.toLatin1();
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

using Rows = std::vector<std::vector<std::string>>;

struct Batch {
  std::vector<std::string> captions;
  std::vector<Rows> grids;
  std::vector<std::pair<std::string, std::string>> messages;  // kind, text
};

Batch RunCommand(const std::vector<std::string>& words) {
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  std::ostringstream out, err;
  veldar::RunBatch(static_cast<int>(argv.size()), argv.data(), out, err);
  Batch batch;
  std::istringstream lines(out.str());
  bool inGrid = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      inGrid = false;
      continue;
    }
    if (!inGrid && line.find('\t') == std::string::npos) {
      batch.captions.push_back(line);
      continue;
    }
    if (!inGrid) batch.grids.emplace_back();
    inGrid = true;
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (line.back() == '\t') cells.emplace_back();
    batch.grids.back().push_back(cells);
  }
  std::istringstream errLines(err.str());
  for (std::string line; std::getline(errLines, line);) {
    const std::size_t colon = line.find(": ");
    batch.messages.push_back({line.substr(0, colon), line.substr(colon + 2)});
  }
  return batch;
}

std::string Plain(QString text) { return text.replace(QChar(0xA0), ' ').toStdString(); }

std::string CellText(QTextTable* table, int row, int col) {
  const QTextTableCell cell = table->cellAt(row, col);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return Plain(c.selectedText());
}

// The items of a page in reading order: blocks of text and tables.
struct Item {
  QString text;
  QTextTable* table = nullptr;
};

void Items(QTextFrame* frame, std::vector<Item>& items) {
  for (auto it = frame->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
      items.push_back({{}, table});
    else if (it.currentFrame())
      Items(it.currentFrame(), items);
    else if (!it.currentBlock().text().trimmed().isEmpty())
      items.push_back({it.currentBlock().text(), nullptr});
  }
}

const std::map<std::string, std::string> kMessageKinds = {
    {"Panel keterangan grafik", "result"}, {"Kotak informasi", "info"},
    {"Kotak peringatan", "warning"},       {"Kotak kesalahan", "error"},
    {"Kotak pesan", "message"}};

TEST_F(Book, WorkedExamplesEqualTheBatchLine) {
  int examples = 0;
  for (const auto& [file, page] : pages_) {
    QTextDocument doc;
    doc.setHtml(Read(kBook + '/' + file));
    std::vector<Item> items;
    Items(doc.rootFrame(), items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const QStringList lines = items[i].text.split(QChar::LineSeparator);
      if (lines.size() != 2 || lines[0] != QStringLiteral("Baris perintah:")) continue;
      const QString command = lines[1];
      SCOPED_TRACE((file + ": " + command).toStdString());
      ASSERT_TRUE(command.startsWith(QStringLiteral("veldar --")));
      const Batch batch = RunCommand(Words(command));
      ++examples;

      // The tables that follow, with only the batch line's captions between them.
      std::size_t at = i + 1;
      for (std::size_t g = 0; g < batch.grids.size(); ++g) {
        SCOPED_TRACE(g);
        if (g < batch.captions.size()) {
          ASSERT_LT(at, items.size());
          EXPECT_EQ(Plain(items[at].text), batch.captions[g]);
          ++at;
        }
        ASSERT_LT(at, items.size());
        QTextTable* table = items[at++].table;
        ASSERT_NE(table, nullptr);
        const Rows& rows = batch.grids[g];
        ASSERT_EQ(table->rows(), static_cast<int>(rows.size()));
        for (int r = 0; r < table->rows(); ++r) {
          ASSERT_EQ(table->columns(), static_cast<int>(rows[r].size()));
          for (int c = 0; c < table->columns(); ++c)
            EXPECT_EQ(CellText(table, r, c), rows[r][c]) << "row " << r << " column " << c;
        }
      }
      // The messages of the run, in their order, right after its tables.
      if (batch.messages.empty()) continue;
      ASSERT_LT(at, items.size());
      const QStringList shown = items[at].text.split(QChar::LineSeparator);
      ASSERT_EQ(shown.size(), static_cast<int>(batch.messages.size()));
      for (int m = 0; m < shown.size(); ++m) {
        const std::string line = Plain(shown[m]);
        const std::size_t colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << line;
        ASSERT_TRUE(kMessageKinds.count(line.substr(0, colon))) << line;
        EXPECT_EQ(kMessageKinds.at(line.substr(0, colon)), batch.messages[m].first);
        EXPECT_EQ(line.substr(colon + 2), batch.messages[m].second);
      }
    }
  }
  EXPECT_GT(examples, 10);
}

// --- The slideshow's pictures ---

TEST(Slides, SeventeenSlidesOfSixHundredByFourHundred) {
  for (int i = 1; i <= 17; ++i) {
    SCOPED_TRACE(i);
    const QImage slide(kData + QStringLiteral("/images/apre%1.bmp").arg(i));
    ASSERT_FALSE(slide.isNull());
    EXPECT_EQ(slide.size(), QSize(600, 400));
    // A slide is a picture, not a blank: count its colours in a coarse grid.
    std::set<QRgb> colours;
    for (int y = 0; y < 400; y += 8)
      for (int x = 0; x < 600; x += 8) colours.insert(slide.pixel(x, y));
    EXPECT_GT(colours.size(), 4u);
  }
  EXPECT_FALSE(QFileInfo::exists(kData + QStringLiteral("/images/apre18.bmp")));
}

TEST(Slides, TheTwoGlyphsHaveAnEnabledAndADisabledHalf) {
  for (const char* name : {"animatn.bmp", "vcrstop.bmp"}) {
    SCOPED_TRACE(name);
    const QImage glyph(kData + QStringLiteral("/glyph/") + QLatin1String(name));
    ASSERT_FALSE(glyph.isNull());
    ASSERT_EQ(glyph.size(), QSize(32, 16));
    EXPECT_NE(glyph.copy(0, 0, 16, 16), glyph.copy(16, 0, 16, 16));
    EXPECT_EQ(glyph.pixel(0, 15), glyph.pixel(31, 0)) << "one ground colour in both halves";
  }
}

}  // namespace
