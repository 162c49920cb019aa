// The idle and live looks of the three windows reach their frames; a missing icon file leaves
// the icon as it was and the rest of the look done.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

#include "tests/tables/fixture.h"

namespace veldar {
namespace {

struct LookCase {
  const char* name;
  const char* icon;
  std::function<ResultWindow*(ResultWindowsTest&)> window;
  std::function<void(ResultWindow&)> blank;
  std::function<void(ResultWindow&)> active;
  const char* idleCaption;    // the window's own name, which the minimised idle window shows
  const char* activeCaption;  // what the live look leaves as the caption
  bool activeRestores;        // the live look brings a minimised window back
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class LooksTest : public ResultWindowsTest, public ::testing::WithParamInterface<LookCase> {
 protected:
  // Icon files of one colour each in a folder of their own.
  void UseIcons(ResultWindow& window, std::initializer_list<std::pair<const char*, QColor>> icons) {
    ASSERT_TRUE(iconDir.isValid());
    for (const auto& [name, colour] : icons) {
      QImage image(32, 32, QImage::Format_ARGB32);
      image.fill(colour);
      ASSERT_TRUE(image.save(iconDir.filePath(QString::fromLatin1(name))));
    }
    window.SetIconFolder(iconDir.path());
  }
  static QRgb IconColour(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage().pixel(16, 16);
  }

  QTemporaryDir iconDir;
};

TEST_P(LooksTest, BlankAndActiveLooksReachTheFrame) {
  const LookCase& c = GetParam();
  ResultWindow& window = *c.window(*this);
  QWidget& frame = OuterOf(window);
  UseIcons(window, {{c.icon, Qt::red}, {"blank.png", Qt::blue}});
  frame.showNormal();
  c.blank(window);
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame.isEnabled());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_TRUE(frame.isMinimized());
  EXPECT_EQ(frame.windowTitle(), c.idleCaption);
  EXPECT_EQ(IconColour(frame.windowIcon()), QColor(Qt::blue).rgb());

  c.active(window);
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame.isEnabled());
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(frame.isMinimized(), !c.activeRestores);
  EXPECT_EQ(frame.windowTitle(), c.activeCaption);
  EXPECT_EQ(IconColour(frame.windowIcon()), QColor(Qt::red).rgb());
}

// Without its icon files a look keeps the icon it had and still takes its caption and state.
TEST_P(LooksTest, AMissingIconLeavesCaptionAndStateAsTheLookSetsThem) {
  const LookCase& c = GetParam();
  ResultWindow& window = *c.window(*this);
  QWidget& frame = OuterOf(window);
  UseIcons(window, {{c.icon, Qt::red}});
  c.active(window);
  frame.showNormal();
  c.blank(window);
  QCoreApplication::processEvents();
  EXPECT_EQ(IconColour(frame.windowIcon()), QColor(Qt::red).rgb());
  EXPECT_FALSE(frame.isEnabled());
  EXPECT_TRUE(frame.isMinimized());
  EXPECT_EQ(frame.windowTitle(), c.idleCaption);

  window.SetIconFolder(iconDir.filePath(QStringLiteral("nowhere")));
  c.active(window);
  QCoreApplication::processEvents();
  EXPECT_EQ(IconColour(frame.windowIcon()), QColor(Qt::red).rgb());
  EXPECT_TRUE(frame.isEnabled());
  EXPECT_EQ(frame.isMinimized(), !c.activeRestores);
  EXPECT_EQ(frame.windowTitle(), c.activeCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LooksTest,
    ::testing::Values(
        LookCase{"Table", "tabel.png", [](ResultWindowsTest& t) { return t.table; },
                 [](ResultWindow& w) { static_cast<TTableForm&>(w).ShowBlank(); },
                 [](ResultWindow& w) { static_cast<TTableForm&>(w).ShowActive(); },
                 "Tabel Lelaran", "Tabel Lelaran", false},
        LookCase{"Table6", "tabel6.png", [](ResultWindowsTest& t) { return t.table6; },
                 [](ResultWindow& w) { static_cast<TTable6Form&>(w).ShowBlank(); },
                 [](ResultWindow& w) { static_cast<TTable6Form&>(w).ShowActive(); },
                 "Tabel Perbandingan", "Tabel Perbandingan", false},
        // The chart's live look keeps the caption it has, here the idle look's.
        LookCase{"Chart", "diagram.png", [](ResultWindowsTest& t) { return t.chart; },
                 [](ResultWindow& w) { static_cast<TChartForm&>(w).ShowBlank(); },
                 [](ResultWindow& w) { static_cast<TChartForm&>(w).ShowActive(); },
                 "Kemangkusan antar Metode", "Kemangkusan antar Metode", true}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// The program ships the three icons in its data folder.
TEST(ResultWindowIcons, TheDataFolderHoldsThem) {
  for (const char* name : {"tabel.png", "tabel6.png", "diagram.png"}) {
    SCOPED_TRACE(name);
    const QImage image(QStringLiteral(VELDAR_DATA_DIR "/icons/") + QString::fromLatin1(name));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
  }
}

}  // namespace
}  // namespace veldar
