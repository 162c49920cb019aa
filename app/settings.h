// The settings that the program keeps between its runs, in one INI file: veldar/veldar.conf
// under the user's configuration folder (XDG_CONFIG_HOME, or ~/.config). Each window's values
// have a group of their own; other parts of the program add theirs here, as groups beside these.
// The file is written atomically (a temporary file renamed over it). A file that cannot be read
// or that is no settings file gives the defaults and one line that says so; the batch line
// reads no settings.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/run.h"
#include "engine/texts.h"
#include "setup/parameters.h"

class QSettings;

namespace veldar {

// The options dialog's values: the tables' number format, the speed of the animations and the
// chart, the step of the root-interval search, and the graph window's view.
struct OptionValues {
  std::uint8_t numberWidth = 10;  // 5..15
  std::uint8_t numberDecimals = 5;  // 1..10, below the width
  std::uint8_t speed = 5;         // 1..10
  double samplingStep = 0.01;     // 0.0001 <= step < 1
  std::int16_t scaleX = 50;       // 1..255
  std::int16_t scaleY = 50;
  std::int16_t centerX = 0;       // -1000..1000
  std::int16_t centerY = 0;

  bool operator==(const OptionValues&) const = default;
};

// The sizes the user gave the run windows that take any size, at the zoom of 1; none where the
// user left the size the program chose.
struct RunWindowSizes {
  std::optional<QSize> graph;
  std::optional<QSize> table;
  std::optional<QSize> convergence;

  bool operator==(const RunWindowSizes&) const = default;
};

struct SettingValues {
  OptionValues options;
  std::optional<TPNL> lastRun;  // the last confirmed run; none: the run object's defaults
  bool projector = false;       // the projector view
  std::optional<Language> language;  // the one the user chose; none: the locale decides
  QByteArray mainGeometry;      // the main window's geometry and state, as Qt saves them
  QByteArray mainState;
  RunWindowSizes runSizes;
  QByteArray helpGeometry;      // the help window's place and size
  int helpZoomStep = 2;         // THelpForm's zoom step
  // The typed functions of the function box, most recent first. Not a setting: restoring the
  // defaults keeps them.
  std::vector<KeptFunction> keptFunctions;
};

// A run that the parameter dialog could have confirmed: a method, a function that the method
// takes (with one of its g variants where the method needs one), a stop condition the dialog
// sets and start values within its bounds.
bool IsConfirmableRun(const TPNL& run);

class Settings {
  Q_DECLARE_TR_FUNCTIONS(veldar::Settings)

 public:
  // The user's settings file: veldar/veldar.conf in the configuration folder.
  static QString UserFile();

  // Reads the file; a file that does not exist gives the defaults without a word.
  explicit Settings(QString file);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  const QString& File() const { return file_; }
  // What went wrong while reading, for the status bar; empty when nothing did. A file that is no
  // settings file is kept beside it as veldar.conf.rusak and written anew; one that cannot be
  // read is never written.
  const QString& Problem() const { return problem_; }
  bool Writable() const { return writable_; }

  SettingValues values;

  // Writes every group of these values to the file at once; false when the file could not be
  // written.
  bool Save();
  // The defaults again, in the values and in the file (other groups of the file stay).
  bool RestoreDefaults();

 private:
  void Read();

  QString file_;
  QString problem_;
  bool writable_ = true;
  std::unique_ptr<QSettings> store_;
};

}  // namespace veldar
