// The small helpers of the shell: the scale text conversion, the data folder, the boxes.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "forms/datafolder.h"
#include "forms/messageboxes.h"
#include "app/scalecombos.h"

namespace veldar {
namespace {

// One row of the conversion table: a text as typed into a scale box, and what each of the two
// functions must make of it.
struct ScaleText {
  const char* text;
  // The number the text reads as, whatever its size; empty where the text is no integer.
  std::optional<long long> value;
  // The number again where it may serve as a scale, otherwise empty. In the rows below 255 is
  // still accepted, while 0, -5 and 256 convert but are refused.
  std::optional<std::int16_t> scale;
};

TEST(ScaleText, ConvertsAsTheIntegerConversionOfTheScaleBoxes) {
  // A leading $ marks hexadecimal in either letter case, so $100 reads as 256. Blanks may stand
  // before the number but not after it.
  const ScaleText cases[] = {
      {"50", 50, 50},          {"  7", 7, 7},             {"+12", 12, 12},
      {"$FF", 255, 255},       {"$ff", 255, 255},         {"$100", 256, std::nullopt},
      {"0", 0, std::nullopt},  {"-5", -5, std::nullopt},  {"300", 300, std::nullopt},
      {"7 ", std::nullopt, std::nullopt},  {"", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},   {"abc", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt}, {"12a", std::nullopt, std::nullopt},
      {"99999999999999999999999", (1LL << 40) * 10 + 9, std::nullopt},
  };
  for (const ScaleText& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<long long> value = ScaleTextToInt(c.text);
    EXPECT_EQ(value.has_value(), c.value.has_value());
    // The row of 23 digits fits no long long. Its value lies above this bound, so only the
    // presence of a result is checked there, not the number.
    if (value && c.value && *c.value < (1LL << 40)) {
      EXPECT_EQ(*value, *c.value);
    }
    EXPECT_EQ(AcceptedScale(c.text), c.scale);
  }
}

TEST(DataFolder, PrefersTheInstalledFolderThenTheBuildTreeOne) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir dir(root.path());
  ASSERT_TRUE(dir.mkpath("prefix/libexec/veldar"));
  ASSERT_TRUE(dir.mkpath("build/data"));
  const QString installed = dir.filePath("prefix/libexec/veldar");
  // The path goes two levels up from the program's folder and down again: prefix/libexec/veldar
  // gives prefix/share/veldar.
  const QString build = dir.filePath("build");
  // Neither exists yet: the installed place is named all the same.
  EXPECT_EQ(FindDataFolder(installed), QDir::cleanPath(dir.filePath("prefix/share/veldar")));
  EXPECT_EQ(FindDataFolder(build), QDir::cleanPath(dir.filePath("build/data")));
  // Creating the folder must not change the answer given before it existed.
  ASSERT_TRUE(dir.mkpath("prefix/share/veldar"));
  EXPECT_EQ(FindDataFolder(installed), QDir::cleanPath(dir.filePath("prefix/share/veldar")));
}

TEST(DataFolder, TheBuiltProgramFindsTheDataFolderBesideIt) {
  const QString found = FindDataFolder(QStringLiteral(VELDAR_PROGRAM_DIR));
  EXPECT_EQ(found, QDir::cleanPath(QStringLiteral(VELDAR_PROGRAM_DIR "/data")));
  EXPECT_TRUE(QFileInfo::exists(DataFolder(found).Path("icons/veldar.png")));
}

struct BoxLook {
  BoxKind kind;
  QMessageBox::Icon icon;
  const char* title;
};

// The real box: shown modally, read, then closed with its only button.
TEST(MessageBoxes, EachKindHasItsIconTitleAndOneOkButton) {
  const BoxLook looks[] = {
      {BoxKind::Information, QMessageBox::Information, "Informasi"},
      {BoxKind::Warning, QMessageBox::Warning, "Peringatan"},
      {BoxKind::Error, QMessageBox::Critical, "Kesalahan"},
      {BoxKind::Plain, QMessageBox::NoIcon, "VELDAR"},
  };
  for (const BoxLook& look : looks) {
    SCOPED_TRACE(look.title);
    QMessageBox::Icon icon{};
    QString title, text;
    qsizetype buttons = 0;
    // Queued before Show, because Show blocks until the box is closed; the timer fires in the
    // box's own event loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      title = box->windowTitle();
      text = box->text();
      buttons = box->buttons().size();
      // The click comes last: it ends the modal loop and lets Show return, so everything is read
      // before it.
      box->button(QMessageBox::Ok)->click();
    });
    ModalMessageBoxes().Show(nullptr, look.kind, "Proses lelaran selesai !");
    EXPECT_EQ(icon, look.icon);
    EXPECT_EQ(title, look.title);
    EXPECT_EQ(text, "Proses lelaran selesai !");
    // Also fails if the lambda never read a box, since the count starts at 0; the icon alone would
    // not tell for Plain, whose NoIcon equals the initial value.
    EXPECT_EQ(buttons, 1);
  }
}

}  // namespace
}  // namespace veldar
