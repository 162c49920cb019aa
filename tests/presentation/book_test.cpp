// The generated course material as the help window and the slideshow will read it: the book's
// pages, the Indonesian ones and the English ones beside them, are parsed by Qt's rich-text
// engine (the one QTextBrowser uses), walked from the contents page, and their worked examples
// are run again on the batch line.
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
const QString kEnglishBook = kBook + QStringLiteral("/en");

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

// One of the two books and the words its pages put in front of what the program prints.
struct Edition {
  const char* name;
  QString folder;
  QString commandLabel;                                // before a run's command line
  std::map<std::string, std::string> messageKinds;    // a message's label and its kind
  QString sharedPictures;  // where its pictures may lie besides its own gambar/, or empty
};

const Edition kIndonesian = {
    "Indonesian", kBook, QStringLiteral("Baris perintah:"),
    {{"Panel keterangan grafik", "result"}, {"Kotak informasi", "info"},
     {"Kotak peringatan", "warning"},       {"Kotak kesalahan", "error"},
     {"Kotak pesan", "message"}},
    {}};
const Edition kEnglish = {
    "English", kEnglishBook, QStringLiteral("Command line:"),
    {{"Graph window's comment panel", "result"}, {"Information box", "info"},
     {"Warning box", "warning"},                 {"Error box", "error"},
     {"Message box", "message"}},
    QStringLiteral("../gambar/")};

class Book : public testing::TestWithParam<const Edition*> {
 protected:
  const QString& Folder() const { return GetParam()->folder; }

  // Every page reachable from the contents, in the order of first reaching it.
  const std::map<QString, Page>& Pages() const {
    static std::map<QString, std::map<QString, Page>> books;
    auto [it, added] = books.try_emplace(Folder());
    if (!added) return it->second;
    std::vector<QString> queue = {QStringLiteral("index.html")};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const Page page = Parse(Folder() + '/' + queue[i]);
      it->second[queue[i]] = page;
      for (const QString& link : page.links) {
        const QString file = QUrl(link).path();
        if (file.isEmpty() || std::find(queue.begin(), queue.end(), file) != queue.end()) continue;
        if (QFileInfo::exists(Folder() + '/' + file)) queue.push_back(file);
      }
    }
    return it->second;
  }
};

INSTANTIATE_TEST_SUITE_P(Editions, Book, testing::Values(&kIndonesian, &kEnglish),
                         [](const testing::TestParamInfo<const Edition*>& info) {
                           return std::string(info.param->name);
                         });

TEST_P(Book, EveryPageIsReachableFromTheContents) {
  const QStringList files = QDir(Folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_GE(files.size(), 10);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(Pages().count(file));
  }
}

TEST_P(Book, EveryPageHasATitle) {
  for (const auto& [file, page] : Pages()) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_FALSE(page.title.trimmed().isEmpty());
  }
}

TEST_P(Book, NoLinkOrAnchorIsBroken) {
  for (const auto& [file, page] : Pages()) {
    for (const QString& link : page.links) {
      SCOPED_TRACE((file + " -> " + link).toStdString());
      const QUrl url(link);
      EXPECT_TRUE(url.isRelative()) << "the book links only its own pages";
      const QString target = url.path().isEmpty() ? file : url.path();
      ASSERT_TRUE(Pages().count(target)) << "a link stays inside its book's folder";
      if (url.hasFragment()) {
        EXPECT_TRUE(Pages().at(target).anchors.count(url.fragment()));
      }
    }
  }
}

TEST_P(Book, EveryPictureLoadsAtTheSizeThePageGivesIt) {
  int pictures = 0;
  for (const auto& [file, page] : Pages()) {
    for (const auto& [src, size] : page.images) {
      SCOPED_TRACE((file + " -> " + src).toStdString());
      EXPECT_TRUE(QUrl(src).isRelative());
      const bool shared = !GetParam()->sharedPictures.isEmpty() &&
                          src.startsWith(GetParam()->sharedPictures);
      EXPECT_TRUE(src.startsWith(QStringLiteral("gambar/")) || shared)
          << "a book shows its own pictures, or the Indonesian book's";
      const QImage image(Folder() + '/' + src);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), size);
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 0);
}

// Each chapter (a page whose heading starts with its number) opens with its learning objectives
// and ends with a summary and at least three exercises, each with its answer.
TEST_P(Book, EveryChapterHasObjectivesASummaryAndExercisesWithAnswers) {
  int chapters = 0;
  for (const auto& [file, page] : Pages()) {
    if (!QRegularExpression(QStringLiteral("<h1>\\d+\\. ")).match(Read(Folder() + '/' + file)).hasMatch())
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

// What the program printed, as a page shows it: the Indonesian book as it is, the English book
// between double quotes with, where the text is Indonesian, an English gloss in brackets after it.
std::string ProgramText(const Edition& edition, const std::string& shown) {
  if (&edition == &kIndonesian) return shown;
  const std::size_t close = shown.find('"', 1);
  if (shown.empty() || shown[0] != '"' || close == std::string::npos) return "no quote: " + shown;
  const std::string rest = shown.substr(close + 1);
  if (!rest.empty() && (rest.rfind(" [", 0) != 0 || rest.back() != ']')) return "no gloss: " + shown;
  return shown.substr(1, close - 1);
}

TEST_P(Book, WorkedExamplesEqualTheBatchLine) {
  const Edition& edition = *GetParam();
  int examples = 0;
  for (const auto& [file, page] : Pages()) {
    QTextDocument doc;
    doc.setHtml(Read(Folder() + '/' + file));
    std::vector<Item> items;
    Items(doc.rootFrame(), items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const QStringList lines = items[i].text.split(QChar::LineSeparator);
      if (lines.size() != 2 || lines[0] != edition.commandLabel) continue;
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
          EXPECT_EQ(ProgramText(edition, Plain(items[at].text)), batch.captions[g]);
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
        ASSERT_TRUE(edition.messageKinds.count(line.substr(0, colon))) << line;
        EXPECT_EQ(edition.messageKinds.at(line.substr(0, colon)), batch.messages[m].first);
        EXPECT_EQ(ProgramText(edition, line.substr(colon + 2)), batch.messages[m].second);
      }
    }
  }
  EXPECT_GT(examples, 10);
}

// --- The English book beside the Indonesian one ---

TEST(EnglishBook, HasAPageForEveryIndonesianPageAndNoOther) {
  const QStringList indonesian = QDir(kBook).entryList({QStringLiteral("*.html")}, QDir::Files);
  const QStringList english = QDir(kEnglishBook).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_GE(indonesian.size(), 10);
  EXPECT_EQ(english, indonesian);
  for (const QString& file : indonesian) {
    if (!english.contains(file)) continue;
    SCOPED_TRACE(file.toStdString());
    EXPECT_NE(Parse(kEnglishBook + '/' + file).title, Parse(kBook + '/' + file).title)
        << "the English page has an English title";
  }
}

// The words a page writes itself: the page without the program's texts it quotes (bold between
// double quotes, and the quoted captions and messages of its runs), without code (commands, the
// catalogue's texts of the functions) and without the tables of its runs.
QString OwnWords(QString html) {
  const auto pattern = [](const char* re) {
    return QRegularExpression(QLatin1String(re), QRegularExpression::DotMatchesEverythingOption);
  };
  for (const char* re : {"<style.*?</style>", "<code>.*?</code>", "<table class=\"lelaran\".*?</table>",
                         "<b>\"[^\"]*\"</b>"})
    html.remove(pattern(re));
  const QRegularExpression run = pattern("<p class=\"(pesan|judul-tabel)\">.*?</p>");
  for (QRegularExpressionMatch m = run.match(html); m.hasMatch(); m = run.match(html, m.capturedStart())) {
    QString block = m.captured(0);
    block.remove(pattern("\"[^\"]*\""));
    block.replace(QLatin1String("class=\"pesan\""), QLatin1String("class=\"-\""));
    block.replace(QLatin1String("class=\"judul-tabel\""), QLatin1String("class=\"-\""));
    html.replace(m.capturedStart(), m.capturedLength(), block);
  }
  QTextDocument doc;
  doc.setHtml(html);
  return doc.toPlainText();
}

// Each Indonesian word of the glossary that `text` holds, with the words around it.
std::vector<std::string> IndonesianWords(const QString& text) {
  static const QStringList kGlossary = {
      QStringLiteral("lelaran"), QStringLiteral("hampiran"), QStringLiteral("akar"),
      QStringLiteral("galat"),   QStringLiteral("selesai"),  QStringLiteral("metode"),
      QStringLiteral("fungsi"),  QStringLiteral("tutup"),    QStringLiteral("batal")};
  std::vector<std::string> found;
  for (const QString& word : kGlossary)
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
      found.push_back(text.mid(std::max<qsizetype>(0, at - 30), word.size() + 60).simplified().toStdString());
  return found;
}

TEST(EnglishBook, ShowsNoIndonesianWordOutsideTheProgramsTexts) {
  const QStringList files = QDir(kEnglishBook).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_GE(files.size(), 10);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    for (const std::string& words : IndonesianWords(OwnWords(Read(kEnglishBook + '/' + file))))
      ADD_FAILURE() << "Indonesian in the English book: " << words;
  }
  // The same look at an Indonesian page does find the words.
  EXPECT_FALSE(IndonesianWords(OwnWords(Read(kBook + QStringLiteral("/bagidua.html")))).empty());
}

// --- The slideshow's pictures ---

class Slides : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Sets, Slides, testing::Values("images", "images/en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Indonesian" : "English");
                         });

TEST_P(Slides, SeventeenSlidesOfSixHundredByFourHundred) {
  const QString folder = kData + '/' + QLatin1String(GetParam());
  for (int i = 1; i <= 17; ++i) {
    SCOPED_TRACE(i);
    const QImage slide(folder + QStringLiteral("/apre%1.bmp").arg(i));
    ASSERT_FALSE(slide.isNull());
    EXPECT_EQ(slide.size(), QSize(600, 400));
    // A slide is a picture, not a blank: count its colours in a coarse grid.
    std::set<QRgb> colours;
    for (int y = 0; y < 400; y += 8)
      for (int x = 0; x < 600; x += 8) colours.insert(slide.pixel(x, y));
    EXPECT_GT(colours.size(), 4u);
  }
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/apre18.bmp")));
}

// Pixels that differ by more than the drawing's rounding between two renderings.
int DifferentPixels(const QImage& a, const QImage& b) {
  int different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
        ++different;
    }
  return different;
}

TEST(EnglishSlides, SayInEnglishWhatTheIndonesianSlidesSay) {
  for (int i = 1; i <= 17; ++i) {
    SCOPED_TRACE(i);
    const QImage indonesian(kData + QStringLiteral("/images/apre%1.bmp").arg(i));
    const QImage english(kData + QStringLiteral("/images/en/apre%1.bmp").arg(i));
    ASSERT_EQ(english.size(), indonesian.size());
    // Slide 11 shows only the method's name and its formula, the same in both languages.
    if (i == 11)
      EXPECT_EQ(DifferentPixels(english, indonesian), 0);
    else
      EXPECT_GT(DifferentPixels(english, indonesian), 200);
  }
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
