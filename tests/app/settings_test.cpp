// The settings file: what is written is read back, a file that is no settings file or cannot be
// read gives the defaults and says so, a wrong value gives its own default, and restoring the
// defaults leaves the other groups of the file.
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace veldar {
namespace {

// Doubles are compared with exact ==, with no tolerance, so a file that rounds a number even in
// its last digit fails the test. A field added to TPNL goes unchecked until it is listed here.
bool SameRun(const TPNL& a, const TPNL& b) {
  return a.Method == b.Method && a.FunctionNo == b.FunctionNo && a.GChoice == b.GChoice &&
         a.StopCondition == b.StopCondition && a.N == b.N && a.E1 == b.E1 && a.E2 == b.E2 &&
         a.A0 == b.A0 && a.B0 == b.B0 && a.X0 == b.X0 && a.XMinus1 == b.XMinus1;
}

// Works on loaded values, so the same checks serve a missing file, a rejected file, a restored one
// and one saved with defaults. The zoom step is compared with the literal 2, so changing that
// default means changing this line too.
void ExpectDefaults(const SettingValues& v) {
  EXPECT_EQ(v.options, OptionValues{});
  EXPECT_FALSE(v.lastRun.has_value());
  EXPECT_FALSE(v.projector);
  EXPECT_TRUE(v.mainGeometry.isEmpty());
  EXPECT_EQ(v.runSizes, RunWindowSizes{});
  EXPECT_TRUE(v.helpGeometry.isEmpty());
  EXPECT_EQ(v.helpZoomStep, 2);
}

// Every value away from its default, with numbers that do not print short.
SettingValues Changed() {
  // The parameterised tests take this set as their valid starting point, so each number must lie
  // within the range the loader accepts, or unrelated cases would report a problem.
  SettingValues v;
  v.options = {12, 7, 3, 0.0375, 120, 30, -7, 250};
  TPNL run;
  run.Method = mtLelaranLangsung;
  run.FunctionNo = 5;
  run.GChoice = 2;
  run.StopCondition = kbMutlakRelatif;
  run.N = 17;
  // This is 3.333...e-05, which has no short decimal form. Written with six digits it would come
  // back as 3.33333e-05 and SameRun would return false; a double can need 17 significant digits to
  // survive the trip through text.
  run.E1 = 1.0 / 3 * 1e-4;
  run.E2 = 2.5e-7;
  run.A0 = -1.25;
  run.B0 = 0.1;
  run.X0 = 0.7;
  run.XMinus1 = -1999.5;
  v.lastRun = run;
  v.projector = true;
  // The length is given because the bytes contain a zero; without it QByteArray would stop there
  // and keep four of the six.
  v.mainGeometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6);
  v.mainState = QByteArray("state", 5);
  // The third size stays empty so that the round trip covers an absent size beside two present
  // ones.
  v.runSizes = {QSize(700, 450), QSize(980, 420), std::nullopt};
  v.helpGeometry = QByteArray("\xff\x00help", 6);
  v.helpZoomStep = 6;
  return v;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own empty temporary
// folder and no settings file.
class SettingsTest : public ::testing::Test {
 protected:
  QString File() const { return dir.filePath(QStringLiteral("veldar/veldar.conf")); }
  void WriteFile(const QByteArray& bytes) {
    // QFile::open does not create missing folders, so the veldar folder has to exist before the
    // file is opened.
    QDir().mkpath(dir.filePath(QStringLiteral("veldar")));
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened gives an empty array, so comparing with non-empty expected bytes
  // also fails when the file is missing.
  QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
};

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsQuietlyAndIsMadeOnSaving) {
  Settings settings(File());
  ExpectDefaults(settings.values);
  EXPECT_TRUE(settings.Problem().isEmpty());
  EXPECT_TRUE(settings.Save());
  EXPECT_TRUE(QFile::exists(File())) << "the folder veldar/ is made as well";
}

TEST_F(SettingsTest, WhatIsSavedIsReadBack) {
  {
    Settings settings(File());
    settings.values = Changed();
    ASSERT_TRUE(settings.Save());
  }
  // A second object has to take its values from the disk; checking the first would only show what
  // was assigned to it.
  Settings again(File());
  EXPECT_TRUE(again.Problem().isEmpty()) << again.Problem().toStdString();
  const SettingValues want = Changed();
  const SettingValues& got = again.values;
  EXPECT_EQ(got.options, want.options);
  ASSERT_TRUE(got.lastRun.has_value());
  EXPECT_TRUE(SameRun(*got.lastRun, *want.lastRun)) << "every number exactly as it was";
  EXPECT_EQ(got.projector, want.projector);
  EXPECT_EQ(got.mainGeometry, want.mainGeometry);
  EXPECT_EQ(got.mainState, want.mainState);
  EXPECT_EQ(got.runSizes, want.runSizes);
  EXPECT_EQ(got.helpGeometry, want.helpGeometry);
  EXPECT_EQ(got.helpZoomStep, want.helpZoomStep);

  // Values taken back to their defaults are read as defaults, sizes given up included.
  again.values = SettingValues{};
  // The file still holds the run and the two window sizes from the first save. Save must therefore
  // get rid of entries that are now absent; merely skipping them would bring 700 by 450 back on
  // the next load.
  ASSERT_TRUE(again.Save());
  ExpectDefaults(Settings(File()).values);
}

TEST_F(SettingsTest, TheUsersFileLiesInTheConfigurationFolderOfTheEnvironment) {
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  // UserFile is expected to follow the variable as it stands at the call, giving
  // veldar/veldar.conf below the temporary folder.
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  EXPECT_EQ(Settings::UserFile(), File());
  qputenv("XDG_CONFIG_HOME", before);
}

struct BrokenFile {
  const char* name;
  QByteArray bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenFile. It makes failures show the case name instead of raw bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

// SettingsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenFiles : public SettingsTest, public ::testing::WithParamInterface<BrokenFile> {};

// A file that is no settings file gives every default and one line that names it; it is kept
// beside the new file, which the next save writes whole.
TEST_P(BrokenFiles, GiveTheDefaultsAndAreKeptAside) {
  WriteFile(GetParam().bytes);
  Settings settings(File());
  // Two of the cases hold a well-formed LebarAngka=12 ahead of the damage. Expecting the default
  // width here shows that the file is rejected whole, not read up to the bad line.
  ExpectDefaults(settings.values);
  EXPECT_TRUE(settings.Problem().contains(QDir::toNativeSeparators(File())))
      << settings.Problem().toStdString();
  EXPECT_FALSE(settings.Problem().contains(QLatin1Char('\n')));
  EXPECT_EQ(FileBytes(File() + QStringLiteral(".rusak")), GetParam().bytes);
  settings.values = Changed();
  ASSERT_TRUE(settings.Save());
  Settings again(File());
  EXPECT_TRUE(again.Problem().isEmpty());
  EXPECT_EQ(again.values.options, Changed().options);
}

// The bytes fail in different ways: binary data with zeros, a byte sequence that is not UTF-8, a
// last line without an equals sign, and a section header without its closing bracket. Names may
// hold only letters, digits and underscores, since they become part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Settings, BrokenFiles,
    ::testing::Values(
        BrokenFile{"binary", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16)},
        BrokenFile{"latin1", QByteArray("[Pilihan]\nLebarAngka=12\nCatatan=\xe9t\xe9\n")},
        BrokenFile{"cut_line", QByteArray("[Pilihan]\nLebarAngka=12\nJumlahDes")},
        BrokenFile{"open_section", QByteArray("[Pilihan\nLebarAngka=12\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that cannot be read as a file gives the defaults and is never written.
TEST_F(SettingsTest, AnUnreadableFileIsLeftAlone) {
  // A folder is made at the file's own path, so opening it as a file fails whatever rights the
  // user running the tests has.
  ASSERT_TRUE(QDir().mkpath(File()));
  Settings settings(File());
  ExpectDefaults(settings.values);
  EXPECT_FALSE(settings.Problem().isEmpty());
  EXPECT_FALSE(settings.Writable());
  settings.values = Changed();
  EXPECT_FALSE(settings.Save());
  EXPECT_TRUE(QFileInfo(File()).isDir());
}

struct WrongValue {
  const char* name;
  // One group/key=value pair with exactly one equals sign, because the test splits on it and uses
  // the first two parts.
  const char* lines;  // put into a file whose other values are Changed()'s
  std::function<void(SettingValues&)> expected;  // Changed() with the value's default
};

void PrintTo(const WrongValue& c, std::ostream* os) { *os << c.name; }

class WrongValues : public SettingsTest, public ::testing::WithParamInterface<WrongValue> {};

// A value that is not one the program could have written keeps its default; the other values
// are read, and the status line says that some were not.
TEST_P(WrongValues, KeepTheirDefaultsAlone) {
  {
    Settings settings(File());
    settings.values = Changed();
    ASSERT_TRUE(settings.Save());
  }
  {
    // The inner scope matters: QSettings writes its pending change when destroyed, so the edit is
    // on disk before Settings loads the file.
    QSettings edit(File(), QSettings::IniFormat);
    const QStringList pair = QString::fromLatin1(GetParam().lines).split(QLatin1Char('='));
    edit.setValue(pair[0], pair[1]);
  }
  Settings settings(File());
  SettingValues want = Changed();
  // The expectation starts from the full changed set and alters only what the case names, so a
  // loader that dropped neighbouring values would fail too.
  GetParam().expected(want);
  // The opening word sets this message apart from the one for a rejected file, which names the
  // path.
  EXPECT_TRUE(settings.Problem().startsWith(QLatin1String("Sebagian"))) << settings.Problem().toStdString();
  EXPECT_EQ(settings.values.options, want.options);
  EXPECT_EQ(settings.values.lastRun.has_value(), want.lastRun.has_value());
  EXPECT_EQ(settings.values.projector, want.projector);
  EXPECT_EQ(settings.values.runSizes, want.runSizes);
  EXPECT_EQ(settings.values.helpZoomStep, want.helpZoomStep);
}

// A wrong option falls back alone, but one wrong entry in RunTerakhir discards the whole run,
// since its values are only valid together. Fungsi=2, for instance, is refused because of the
// saved method, mtLelaranLangsung.
INSTANTIATE_TEST_SUITE_P(
    Settings, WrongValues,
    ::testing::Values(
        WrongValue{"width_out_of_range", "Pilihan/LebarAngka=16",
                   [](SettingValues& v) { v.options.numberWidth = 10; }},
        WrongValue{"decimals_not_below_width", "Pilihan/LebarAngka=7",
                   [](SettingValues& v) {
                     // The width 7 is in range and is kept. The saved decimals are also 7, which
                     // is not below the width, so they are what falls back, to 5.
                     v.options.numberWidth = 7;
                     v.options.numberDecimals = 5;
                   }},
        WrongValue{"speed_not_a_number", "Pilihan/Kecepatan=cepat",
                   [](SettingValues& v) { v.options.speed = 5; }},
        WrongValue{"step_too_large", "Pilihan/LangkahSelang=1",
                   [](SettingValues& v) { v.options.samplingStep = 0.01; }},
        WrongValue{"scale_zero", "Pilihan/SkalaY=0", [](SettingValues& v) { v.options.scaleY = 50; }},
        WrongValue{"function_the_method_does_not_take", "RunTerakhir/Fungsi=2",
                   [](SettingValues& v) { v.lastRun.reset(); }},
        WrongValue{"start_beyond_the_bound", "RunTerakhir/X0=2500",
                   [](SettingValues& v) { v.lastRun.reset(); }},
        WrongValue{"bound_not_a_number", "RunTerakhir/E1=nan",
                   [](SettingValues& v) { v.lastRun.reset(); }},
        WrongValue{"method_unknown", "RunTerakhir/Metode=8",
                   [](SettingValues& v) { v.lastRun.reset(); }},
        WrongValue{"projector_neither", "Tampilan/Proyektor=2",
                   [](SettingValues& v) { v.projector = false; }},
        WrongValue{"size_without_height", "JendelaRun/Tabel=980",
                   [](SettingValues& v) { v.runSizes.table.reset(); }},
        WrongValue{"zoom_past_the_steps", "Materi/Zoom=9",
                   [](SettingValues& v) { v.helpZoomStep = 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Restoring the defaults removes the program's groups and leaves the others.
TEST_F(SettingsTest, RestoringTheDefaultsKeepsOtherGroups) {
  {
    Settings settings(File());
    settings.values = Changed();
    ASSERT_TRUE(settings.Save());
    // Written through a separate QSettings to stand for a group that Settings does not own; it
    // reaches the disk at the end of the scope.
    QSettings other(File(), QSettings::IniFormat);
    other.setValue(QStringLiteral("FungsiKetikan/1"), QStringLiteral("x^3 - 2"));
  }
  Settings settings(File());
  ASSERT_TRUE(settings.RestoreDefaults());
  ExpectDefaults(settings.values);
  // Loading again proves that the file was changed as well as the values in memory.
  ExpectDefaults(Settings(File()).values);
  QSettings other(File(), QSettings::IniFormat);
  EXPECT_EQ(other.value(QStringLiteral("FungsiKetikan/1")).toString(), QStringLiteral("x^3 - 2"));
}

struct RunCase {
  const char* name;
  // Applied to a default TPNL, which the first case shows to be confirmable, so a refusal comes
  // from the change alone.
  std::function<void(TPNL&)> change;
  bool confirmable;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, AreTakenWhenTheDialogCouldHaveConfirmedThem) {
  TPNL run;
  GetParam().change(run);
  EXPECT_EQ(IsConfirmableRun(run), GetParam().confirmable);
}

// Some rules depend on the method: mtLelaranLangsung is refused with the default GChoice, while
// mtSemua passes with GChoice 1. A0 = 5 reverses the interval and is refused, yet the secant
// method accepts XMinus1 = 5 because its starting points need no order. E2 is refused already at
// exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Settings, Runs,
    ::testing::Values(
        RunCase{"defaults", [](TPNL&) {}, true},
        RunCase{"direct_iteration_without_g", [](TPNL& r) { r.Method = mtLelaranLangsung; }, false},
        RunCase{"semua_with_g", [](TPNL& r) { r.Method = mtSemua; r.GChoice = 1; }, true},
        RunCase{"interval_reversed", [](TPNL& r) { r.A0 = 5; }, false},
        RunCase{"secant_starts_in_any_order", [](TPNL& r) { r.Method = mtSecant; r.XMinus1 = 5; }, true},
        RunCase{"no_iterations", [](TPNL& r) { r.N = 0; }, false},
        RunCase{"bound_of_one", [](TPNL& r) { r.E2 = 1; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldar
