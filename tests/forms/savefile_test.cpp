// Saving never loses a file: a write that the disk refuses part-way, a full disk, a read-only
// disk or a folder that is gone leave a file already there byte for byte, leave no temporary
// file beside it, and give the system's reason; the picture commands show it in their box.
#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "forms/picture.h"
#include "forms/savefile.h"
#include "tests/engine/fakes.h"
#include "tests/support/failing_disk.h"

namespace veldar::testing {
namespace {

const QByteArray kOldFile = "r,ar,cr\r\n0,0.50000,2.25000\r\n";

// What a save says: its reason, or that it saved.
std::string Said(const std::optional<QString>& reason) {
  return reason ? reason->toStdString() : "(saved)";
}

// `size` bytes that differ from the old file's.
QByteArray NewData(qsizetype size) {
  QByteArray data(size, '\0');
  for (qsizetype i = 0; i < size; ++i) data[i] = static_cast<char>('a' + i % 26);
  return data;
}

class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() { EXPECT_TRUE(PutFile(path, kOldFile)); }

  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tabel.csv"));
};

// A table's CSV stays in a write buffer until the file is closed; a large picture goes past
// every buffer. Wherever the disk stops taking bytes, the old file stays.
TEST_F(SaveFileTest, ADiskThatStopsTakingBytesLeavesTheOldFile) {
  const struct {
    qsizetype size;
    rlim_t limit;
  } cases[] = {
      {300, 0}, {300, 1}, {300, 299}, {100000, 0}, {100000, 4096}, {100000, 99999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " bytes, the disk takes " << c.limit);
    std::optional<QString> reason;
    {
      const FileSizeLimit limit(c.limit);
      ASSERT_TRUE(limit.Set());
      reason = SaveAtomically(path, NewData(c.size));
    }
    EXPECT_EQ(Said(reason), "File too large");
    EXPECT_EQ(FileBytes(path), kOldFile);
    EXPECT_EQ(Files(), QStringList({"tabel.csv"}));
  }
}

TEST_F(SaveFileTest, AFileThatJustFitsIsSaved) {
  for (const qsizetype size : {qsizetype{300}, qsizetype{100000}}) {
    SCOPED_TRACE(size);
    std::optional<QString> reason;
    {
      const FileSizeLimit limit(static_cast<rlim_t>(size));
      ASSERT_TRUE(limit.Set());
      reason = SaveAtomically(path, NewData(size));
    }
    EXPECT_EQ(Said(reason), "(saved)");
    EXPECT_EQ(FileBytes(path), NewData(size));
    EXPECT_EQ(Files(), QStringList({"tabel.csv"}));
  }
}

TEST_F(SaveFileTest, AFolderThatIsGoneGetsNoFile) {
  const QString gone = dir.filePath(QStringLiteral("hilang"));
  ASSERT_TRUE(QDir().mkdir(gone));
  ASSERT_TRUE(QDir(gone).removeRecursively());
  EXPECT_EQ(Said(SaveAtomically(gone + QStringLiteral("/tabel.csv"), NewData(300))),
            "No such file or directory");
  EXPECT_EQ(Files(), QStringList({"tabel.csv"}));
  EXPECT_FALSE(QFileInfo::exists(gone));
}

// A real disk, as full as it gets: the 0-byte file that a buffered write would rename over the
// old one must not appear.
TEST(SaveFileOnTmpfs, AFullDiskLeavesTheOldFile) {
  const SmallTmpfs disk;
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const QString path = disk.Path(QStringLiteral("tabel.csv"));
  ASSERT_TRUE(PutFile(path, kOldFile));
  ASSERT_TRUE(disk.Fill());
  for (const qsizetype size : {qsizetype{300}, qsizetype{100000}}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(Said(SaveAtomically(path, NewData(size))), "No space left on device");
    EXPECT_EQ(FileBytes(path), kOldFile);
    EXPECT_EQ(disk.Files(), QStringList({"isi", "tabel.csv"}));
  }
}

TEST(SaveFileOnTmpfs, AReadOnlyDiskLeavesTheOldFile) {
  const SmallTmpfs disk;
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const QString path = disk.Path(QStringLiteral("tabel.csv"));
  ASSERT_TRUE(PutFile(path, kOldFile));
  ASSERT_TRUE(disk.MakeReadOnly());
  EXPECT_EQ(Said(SaveAtomically(path, NewData(300))),
            "Existing file " + path.toStdString() + " is not writable");
  EXPECT_EQ(Said(SaveAtomically(disk.Path(QStringLiteral("baru.csv")), NewData(300))),
            "Read-only file system");
  EXPECT_EQ(FileBytes(path), kOldFile);
  EXPECT_EQ(disk.Files(), QStringList({"tabel.csv"}));
}

// The picture commands of the graph window and the convergence view, over a plain widget.
class PictureSaveTest : public EngineTest {
 protected:
  PictureSaveTest() {
    EXPECT_TRUE(PutFile(path, kOldFile));
    pictures.SetSaveDialog([this](QWidget*, const QString&, const QStringList&, const QString&) {
      return std::optional<SaveChoice>(SaveChoice{path, 0});
    });
  }

  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
  std::string Box(const char* reason) const {
    return "Gambar tidak dapat disimpan ke " + path.toStdString() + " : " + reason;
  }

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("grafik.png"));
  QWidget target;
  QImage rendered{200, 100, QImage::Format_RGB32};
  PictureCommands pictures{
      target, engine, [this](int scale) { return rendered.scaled(rendered.size() * scale); }};
};

TEST_F(PictureSaveTest, AFailedSaveShowsTheReasonAndLeavesTheOldPicture) {
  rendered.fill(Qt::white);
  for (QAction* command : {pictures.SaveAction(), pictures.Save2xAction()}) {
    SCOPED_TRACE(command->text().toStdString());
    main.boxes.clear();
    {
      const FileSizeLimit limit(10);
      ASSERT_TRUE(limit.Set());
      command->trigger();
    }
    ASSERT_EQ(main.boxes.size(), 1u);
    EXPECT_EQ(main.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(main.boxes[0].text, Box("File too large"));
    EXPECT_EQ(FileBytes(path), kOldFile);
    EXPECT_EQ(Files(), QStringList({"grafik.png"}));
  }
}

// A picture that could not be drawn (too large to hold, say) writes no empty file.
TEST_F(PictureSaveTest, APictureThatCannotBeEncodedLeavesTheOldPicture) {
  rendered = QImage();
  pictures.Save(1);
  ASSERT_EQ(main.boxes.size(), 1u);
  EXPECT_EQ(main.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(main.boxes[0].text, Box("Image is empty"));
  EXPECT_EQ(FileBytes(path), kOldFile);
  EXPECT_EQ(Files(), QStringList({"grafik.png"}));
}

}  // namespace
}  // namespace veldar::testing
