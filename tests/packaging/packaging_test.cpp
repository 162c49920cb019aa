// The program as it is installed: a prefix made by cmake --install, the validators of the
// desktop entry and the AppStream file, and the Debian package unpacked and run from where it
// was unpacked.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "forms/datafolder.h"
#include "setup/commandline.h"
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
    "share/man/man1/veldar.1.gz",
    "share/man/id/man1/veldar.1.gz",
    "share/doc/veldar/copyright",
    "share/doc/veldar/changelog.Debian.gz",
    "share/lintian/overrides/veldar",
    VELDAR_DATA_SUBDIR "/icons/veldar.png",
    VELDAR_DATA_SUBDIR "/icons/blank.png",
    VELDAR_DATA_SUBDIR "/materi/index.html",
    VELDAR_DATA_SUBDIR "/materi/en/index.html",
    VELDAR_DATA_SUBDIR "/materi/en/barisperintah.html",
    VELDAR_DATA_SUBDIR "/images/apre1.bmp",
    VELDAR_DATA_SUBDIR "/images/apre17.bmp",
    VELDAR_DATA_SUBDIR "/glyph/animatn.bmp",
    VELDAR_DATA_SUBDIR "/glyph/vcrstop.bmp",
};

// An installed manual page reads with man -l, without a warning of man or groff, and has every
// option of the batch line that the help lists, in its language: English where man looks
// first, Indonesian under the Indonesian locale's folder.
struct ManualPage {
  const char* path;
  const char* name;
  const char* sections[5];
};
constexpr ManualPage kManualPages[] = {
    {"share/man/man1/veldar.1.gz", "veldar - teaching program for the numerical solution",
     {"OPTIONS", "METHODS", "FUNCTIONS", "EXIT STATUS", "FILES"}},
    {"share/man/id/man1/veldar.1.gz", "veldar - program ajar metode numerik",
     {"OPSI", "METODE", "FUNGSI", "STATUS KELUAR", "BERKAS"}},
};

void ExpectManualPage(const QString& page, const ManualPage& expected) {
  const auto warnings = Shell("man --warnings -E UTF-8 -l -P cat " + Quoted(page) + " 2>&1 >/dev/null");
  EXPECT_EQ(warnings.status, 0) << warnings.out;
  EXPECT_EQ(warnings.out, "") << "no warnings";
  const auto shown = Shell("MANWIDTH=80 man -E UTF-8 -l -P cat " + Quoted(page));
  ASSERT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find(expected.name), std::string::npos) << shown.out;
  EXPECT_EQ(shown.out.find('@'), std::string::npos) << "every part of the template is filled";
  for (const BatchOption& o : BatchOptions())
    EXPECT_NE(shown.out.find(std::string("--") + o.name), std::string::npos) << o.name;
  for (const char* section : expected.sections)
    EXPECT_NE(shown.out.find(std::string("\n") + section + "\n"), std::string::npos) << section;
}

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
  // A typed formula: the installed command loads the formula module of its installation.
  const auto typed = Shell(Quoted(root.filePath("bin/veldar")) + " --tabel --fx 'x^2-2x-3'");
  EXPECT_EQ(typed.status, 0) << typed.out;
  EXPECT_NE(typed.out.find("Proses lelaran selesai !"), std::string::npos) << typed.out;
  for (const ManualPage& page : kManualPages) ExpectManualPage(root.filePath(page.path), page);
}

TEST(Installation, CmakeInstallMakesATreeWhoseProgramFindsItsDataFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const auto install = Shell("'" CMAKE_COMMAND_PATH "' --install '" VELDAR_BUILD_DIR "' --prefix " +
                             Quoted(prefix.path()));
  ASSERT_EQ(install.status, 0) << install.out;
  ExpectInstalledTree(prefix.path());
}

std::string ReadText(const char* path) {
  QFile file(QString::fromUtf8(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The first capture of `pattern` in `text`, empty when it does not match.
std::string Captured(const std::string& text, const char* pattern) {
  const auto match = QRegularExpression(QString::fromUtf8(pattern),
                                        QRegularExpression::MultilineOption)
                         .match(QString::fromStdString(text));
  return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

TEST(Installation, TheDesktopEntryValidates) {
  const auto r = Shell("desktop-file-validate '" VELDAR_PACKAGING_DIR "/org.example.veldar.desktop'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "") << "no hints or warnings either";
  // Qt names the X window class's instance after the command that started the program, so that
  // a desktop matches the window to this entry by the command's name.
  const std::string entry = ReadText(VELDAR_PACKAGING_DIR "/org.example.veldar.desktop");
  EXPECT_EQ(Captured(entry, "^StartupWMClass=(.*)$"), Captured(entry, "^Exec=(?:[^ \\n]*/)?([^ /\\n]+)"));
  EXPECT_NE(Captured(entry, "^StartupWMClass=(.*)$"), "");
  // In both of the program's languages: English untagged, Indonesian beside it.
  for (const char* key : {"^GenericName\\[id\\]=(.+)$", "^Comment\\[id\\]=(.+)$",
                          "^Keywords\\[id\\]=(.+)$", "^Comment=(.+)$"})
    EXPECT_NE(Captured(entry, key), "") << key;
}

TEST(Installation, TheAppStreamFileValidates) {
  const auto r =
      Shell("appstreamcli validate --no-net '" VELDAR_PACKAGING_DIR "/org.example.veldar.metainfo.xml'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("W:"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("E:"), std::string::npos) << r.out;
  // Its newest release is the program's version.
  const std::string metainfo = ReadText(VELDAR_PACKAGING_DIR "/org.example.veldar.metainfo.xml");
  EXPECT_EQ(Captured(metainfo, "<release version=\"([^\"]+)\""), VELDAR_VERSION);
  // The summary and every paragraph of the description in English and in Indonesian.
  const QString text = QString::fromStdString(metainfo);
  EXPECT_EQ(text.count(QStringLiteral("<summary xml:lang=\"id\">")), 1);
  EXPECT_EQ(text.count(QStringLiteral("<p xml:lang=\"id\">")),
            text.count(QStringLiteral("<p>")) - 1);  // the release's note is English only
  EXPECT_NE(Captured(metainfo, "<lang>(en)</lang>"), "");
  EXPECT_NE(Captured(metainfo, "<lang>(id)</lang>"), "");
}

// Makes the Debian package of the build with CPack in `dir`; its path, or empty.
QString MakePackage(const QDir& dir, std::string& log) {
  const auto pack = Shell("'" CPACK_COMMAND_PATH "' -G DEB --config '" VELDAR_BUILD_DIR
                          "/CPackConfig.cmake' -B " + Quoted(dir.filePath("out")));
  log = pack.out;
  const QStringList debs = QDir(dir.filePath("out")).entryList({"*.deb"});
  if (pack.status != 0 || debs.size() != 1) return {};
  return dir.filePath("out/" + debs.front());
}

// The version that the package of the checked-out sources has: the release, and in a git
// checkout the number of commits and the commit.
std::string ExpectedPackageVersion() {
  const std::string git = "git -C '" VELDAR_SOURCE_DIR "' ";
  const auto count = Shell(git + "rev-list --count HEAD 2>/dev/null");
  const auto hash = Shell(git + "log -1 --format=%h 2>/dev/null");
  if (count.status != 0 || hash.status != 0) return VELDAR_VERSION "-1";
  auto line = [](std::string text) { return text.substr(0, text.find('\n')); };
  return VELDAR_VERSION "+git." + line(count.out) + "." + line(hash.out) + "-1";
}

TEST(Installation, TheDebianPackageUnpackedRunsFromWhereItLies) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QDir dir(work.path());
  std::string log;
  const QString package = MakePackage(dir, log);
  ASSERT_FALSE(package.isEmpty()) << log;

  const auto fields = Shell("dpkg-deb -f " + Quoted(package) + " Package Version Maintainer Depends");
  ASSERT_EQ(fields.status, 0) << fields.out;
  EXPECT_NE(fields.out.find("Package: veldar\n"), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("Maintainer: VELDAR <veldar@example.org>\n"), std::string::npos) << fields.out;
  for (const char* dependency :
       {"fonts-liberation2", "fonts-dejavu-core", "libqt6widgets6", "libc6", "libcairo2"})
    EXPECT_NE(fields.out.find(dependency), std::string::npos) << dependency << " in " << fields.out;
  // Every commit makes a newer package, which apt installs over the one before.
  const std::string version = ExpectedPackageVersion();
  EXPECT_NE(fields.out.find("Version: " + version + "\n"), std::string::npos)
      << fields.out << "the checked-out sources make " << version
      << " (a build configured before the last commit makes the version before: build again)";

  const auto unpack = Shell("dpkg-deb -x " + Quoted(package) + " " + Quoted(dir.filePath("root")));
  ASSERT_EQ(unpack.status, 0) << unpack.out;
  ExpectInstalledTree(dir.filePath("root/usr"));
  // The package's changelog names the package's version.
  const auto changelog = Shell("zcat " + Quoted(dir.filePath("root/usr/share/doc/veldar/changelog.Debian.gz")));
  EXPECT_EQ(changelog.out.rfind("veldar (" + version + ") unstable; urgency=medium\n", 0), 0u)
      << changelog.out;
}

// lintian finds nothing, down to its informational tags, besides the overrides the package
// gives (each with its reason).
TEST(Installation, TheDebianPackageIsLintianClean) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  std::string log;
  const QString package = MakePackage(QDir(work.path()), log);
  ASSERT_FALSE(package.isEmpty()) << log;
  const auto lintian = Shell("lintian --tag-display-limit 0 --display-info " + Quoted(package));
  std::string tags;
  for (std::size_t at = 0, end; at < lintian.out.size(); at = end + 1) {
    end = lintian.out.find('\n', at);
    if (end == std::string::npos) end = lintian.out.size();
    const std::string line = lintian.out.substr(at, end - at);
    if (!line.empty() && line != "running with root privileges is not recommended!") tags += line + "\n";
  }
  EXPECT_EQ(lintian.status, 0) << lintian.out;
  EXPECT_EQ(tags, "");
}

// The words of a text, one blank between them.
std::string Words(const std::string& text) {
  return QString::fromStdString(text).simplified().toStdString();
}

// The package's machine-readable copyright file names a licence paragraph for each licence its
// files are under, and its texts are those of the repository's LICENSE.
TEST(Installation, TheCopyrightFileHoldsTheTextsOfLicense) {
  const std::string copyright = ReadText(VELDAR_PACKAGING_DIR "/copyright");
  const std::string license = Words(ReadText(VELDAR_SOURCE_DIR "/LICENSE"));
  ASSERT_FALSE(license.empty());
  ASSERT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u);
  const QStringList paragraphs = QString::fromStdString(copyright).split("\n\n");
  QStringList used, given;
  for (const QString& paragraph : paragraphs) {
    const QStringList lines = paragraph.split('\n');
    if (lines.front().startsWith("Files: ")) {
      for (const QString& line : lines)
        if (line.startsWith("License: ")) used << line.mid(9);
    } else if (lines.front().startsWith("License: ")) {
      given << lines.front().mid(9);
      QString text;
      for (const QString& line : lines.mid(1)) text += (line == " ." ? QString() : line.mid(1)) + '\n';
      EXPECT_NE(license.find(Words(text.toStdString())), std::string::npos)
          << lines.front().toStdString() << " is not LICENSE's text";
    }
  }
  used.removeDuplicates();
  used.sort();
  given.sort();
  EXPECT_EQ(used, given);
  EXPECT_EQ(used, (QStringList{"CC-BY-4.0", "MIT"}));
}

}  // namespace
}  // namespace veldar
