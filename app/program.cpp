#include "app/program.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "app/settings.h"
#include "app/translation.h"
#include "forms/accessible.h"
#include "forms/datafolder.h"
#include "setup/language.h"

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
std::optional<Language> commandLineLanguage;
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

std::optional<Language> CommandLineLanguage() { return commandLineLanguage; }

int RunDesktop(int argc, char** argv) {
  passOn = qInstallMessageHandler(HoldWhileOpening);
  QApplication app(argc, argv);
  PassOnHeldMessages();
  // Qt has taken its own arguments out.
  std::vector<std::string> args;
  for (const QString& a : QCoreApplication::arguments().mid(1)) args.push_back(a.toStdString());
  Language given = Language::Indonesian;
  const int taken = LeadingLanguage(args, given, std::cerr);
  if (taken < 0) return 2;
  if (taken > 0) commandLineLanguage = given;
  InitApplication();
  const DataFolder data = DataFolder::OfProgram();
  Settings settings(Settings::UserFile());
  ProgramLanguage language(data);
  language.Use(StartLanguage(commandLineLanguage, settings.values.language, LanguageOfLocale()));
  TMainForm form(nullptr, data);
  form.UseLanguage(&language);
  form.UseSettings(&settings);
  ShowMainWindow(form);
  return app.exec();
}

}  // namespace veldar
