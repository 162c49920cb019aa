#include "app/program.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "app/settings.h"
#include "app/translation.h"
#include "forms/accessible.h"
#include "forms/datafolder.h"

namespace veldar {
namespace {

const QColor kHintColor(255, 255, 200);
constexpr int kHintPauseMs = 700;

// The tool tips' pause before they appear.
class HintStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

constexpr const char* kNoDisplay =
    "error: jendela VELDAR memerlukan display; tanpa display gunakan veldar --tabel\n";

// Qt ends the process when it cannot open the window system (no display, or one that does not
// answer). While the application object opens it, its messages are held back, so that such a
// failure is told in the program's own one line; the others are passed on once it is open.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::_Exit(1);
  }
  heldMessages.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                          context.category ? context.category : "", context.line, text});
}

void PassOnHeldMessages() {
  qInstallMessageHandler(passOn);
  for (const HeldMessage& m : heldMessages) {
    passOn(m.type, QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
           m.text);
  }
  heldMessages.clear();
}

}  // namespace

void InitApplication() {
  InstallAccessibleInterfaces();
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  // The installed menu entry, so that a desktop shows its icon for the program's windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.veldar"));
  if (!dynamic_cast<HintStyle*>(QApplication::style())) QApplication::setStyle(new HintStyle);
  QPalette hints = QToolTip::palette();
  hints.setColor(QPalette::ToolTipBase, kHintColor);
  hints.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(hints);
}

void ShowMainWindow(TMainForm& form) {
  const Settings* settings = form.KeptSettings();
  if (settings && !settings->values.mainGeometry.isEmpty() &&
      form.restoreGeometry(settings->values.mainGeometry)) {
    // Where the user left it, maximised or not; Qt keeps it on a screen that exists.
    form.restoreState(settings->values.mainState);
    form.show();
  } else {
    if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
    form.showMaximized();
  }
  // Without a window manager nobody else gives the new window the keyboard.
  form.activateWindow();
}

std::optional<Language> GivenLanguage(const std::vector<std::string>& args, std::string& error) {
  std::optional<Language> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--bahasa") {
      if (i + 1 == args.size()) {
        error = "error: opsi --bahasa memerlukan nilai (en atau id)";
        return std::nullopt;
      }
      value = args[++i];
    } else if (args[i].starts_with("--bahasa=")) {
      value = args[i].substr(9);
    } else {
      continue;
    }
    given = LanguageOfCode(value);
    if (!given) {
      error = "error: bahasa tidak dikenal: " + value + " (en atau id)";
      return std::nullopt;
    }
  }
  return given;
}

int RunDesktop(int argc, char** argv) {
  std::string refused;
  const std::optional<Language> given =
      GivenLanguage(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), refused);
  if (!refused.empty()) {
    std::fprintf(stderr, "%s\n", refused.c_str());
    return 2;
  }
  passOn = qInstallMessageHandler(HoldWhileOpening);
  QApplication app(argc, argv);
  PassOnHeldMessages();
  InitApplication();
  const DataFolder data = DataFolder::OfProgram();
  Settings settings(Settings::UserFile());
  ProgramLanguage language(data);
  language.Use(StartLanguage(given, settings.values.language, LanguageOfLocale()));
  TMainForm form(nullptr, data);
  form.UseLanguage(&language);
  form.UseSettings(&settings);
  ShowMainWindow(form);
  return app.exec();
}

}  // namespace veldar
