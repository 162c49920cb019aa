// The program as it is installed: a prefix made by cmake --install, the validators of the
// desktop entry and the AppStream file, and the Debian package unpacked and run from where it
// was unpacked.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "forms/datafolder.h"
#include "tests/support/shell_command.h"

namespace veldar {
namespace {

std::string Quoted(const QString& text) { return "'" + text.toStdString() + "'"; }

// Runs a command without a display; stderr joins stdout.
testing::CommandResult Shell(const std::string& command) { return testing::RunCommand(command); }

const char* const kInstalledFiles[] = {
    "share/applications/org.example.veldar.desktop",
    "share/metainfo/org.example.veldar.metainfo.xml",
    "share/icons/hicolor/scalable/apps/org.example.veldar.svg",
    VELDAR_DATA_SUBDIR "/icons/veldar.png",
    VELDAR_DATA_SUBDIR "/icons/blank.png",
    VELDAR_DATA_SUBDIR "/materi/index.html",
    VELDAR_DATA_SUBDIR "/images/apre1.bmp",
    VELDAR_DATA_SUBDIR "/images/apre17.bmp",
    VELDAR_DATA_SUBDIR "/glyph/animatn.bmp",
    VELDAR_DATA_SUBDIR "/glyph/vcrstop.bmp",
};

// A prefix (an installed tree or an unpacked package) holds the command, the desktop program
// that it starts (out of PATH), the desktop files and the data folder where the desktop program
// looks for it.
void ExpectInstalledTree(const QString& prefix) {
  const QDir root(prefix);
  const QString desktop = root.filePath(VELDAR_LIBEXEC_SUBDIR);
  EXPECT_TRUE(QFileInfo(root.filePath("bin/veldar")).isExecutable());
  EXPECT_TRUE(QFileInfo(root.filePath(VELDAR_LIBEXEC_SUBDIR "/veldar-desktop")).isExecutable());
  EXPECT_EQ(QDir(root.filePath("bin")).entryList(QDir::Files), QStringList{"veldar"});
  for (const char* file : kInstalledFiles) EXPECT_TRUE(QFileInfo::exists(root.filePath(file))) << file;
  EXPECT_EQ(FindDataFolder(desktop), QDir::cleanPath(root.filePath(VELDAR_DATA_SUBDIR)));
  // Without a display the desktop program answers for itself: the command has found it.
  const auto window = Shell("QT_QPA_PLATFORM=xcb " + Quoted(root.filePath("bin/veldar")));
  EXPECT_EQ(window.status, 1);
  EXPECT_EQ(window.out.rfind("error: jendela VELDAR memerlukan display", 0), 0u) << window.out;
  EXPECT_FALSE(QFileInfo::exists(root.filePath(VELDAR_DATA_SUBDIR "/.keep")));
  const auto version = Shell(Quoted(root.filePath("bin/veldar")) + " --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "veldar " VELDAR_VERSION "\n");
  const auto table = Shell(Quoted(root.filePath("bin/veldar")) + " --tabel");
  const auto built = Shell("'" VELDAR_EXE "' --tabel");
  EXPECT_EQ(table.status, 0);
  EXPECT_NE(table.out.find("Proses lelaran selesai !"), std::string::npos) << table.out;
  EXPECT_EQ(table.out, built.out) << "the installed program runs as the built one";
}

TEST(Installation, CmakeInstallMakesATreeWhoseProgramFindsItsDataFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const auto install = Shell("'" CMAKE_COMMAND_PATH "' --install '" VELDAR_BUILD_DIR "' --prefix " +
                             Quoted(prefix.path()));
  ASSERT_EQ(install.status, 0) << install.out;
  ExpectInstalledTree(prefix.path());
}

TEST(Installation, TheDesktopEntryValidates) {
  const auto r = Shell("desktop-file-validate '" VELDAR_PACKAGING_DIR "/org.example.veldar.desktop'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "") << "no hints or warnings either";
}

TEST(Installation, TheAppStreamFileValidates) {
  const auto r =
      Shell("appstreamcli validate --no-net '" VELDAR_PACKAGING_DIR "/org.example.veldar.metainfo.xml'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("W:"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("E:"), std::string::npos) << r.out;
}

TEST(Installation, TheDebianPackageUnpackedRunsFromWhereItLies) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QDir dir(work.path());
  const auto pack = Shell("'" CPACK_COMMAND_PATH "' -G DEB --config '" VELDAR_BUILD_DIR
                          "/CPackConfig.cmake' -B " + Quoted(dir.filePath("out")));
  ASSERT_EQ(pack.status, 0) << pack.out;
  const QStringList debs = QDir(dir.filePath("out")).entryList({"*.deb"});
  ASSERT_EQ(debs.size(), 1) << pack.out;
  const QString package = dir.filePath("out/" + debs.front());

  const auto fields = Shell("dpkg-deb -f " + Quoted(package) + " Package Maintainer Depends");
  ASSERT_EQ(fields.status, 0) << fields.out;
  EXPECT_NE(fields.out.find("Package: veldar\n"), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("Maintainer: VELDAR <veldar@example.org>\n"), std::string::npos) << fields.out;
  for (const char* dependency :
       {"fonts-liberation2", "fonts-dejavu-core", "libqt6widgets6", "libc6", "libcairo2"})
    EXPECT_NE(fields.out.find(dependency), std::string::npos) << dependency << " in " << fields.out;

  const auto unpack = Shell("dpkg-deb -x " + Quoted(package) + " " + Quoted(dir.filePath("root")));
  ASSERT_EQ(unpack.status, 0) << unpack.out;
  ExpectInstalledTree(dir.filePath("root/usr"));
}

}  // namespace
}  // namespace veldar
