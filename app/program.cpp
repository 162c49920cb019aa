#include "app/program.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>

#include "app/mainform.h"
#include "app/translation.h"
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

}  // namespace

void InitApplication() {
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
  if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  // Without a window manager nobody else gives the new window the keyboard.
  form.activateWindow();
}

int RunDesktop(int argc, char** argv) {
  QApplication app(argc, argv);
  InitApplication();
  const DataFolder data = DataFolder::OfProgram();
  InstallQtTranslation(data);
  TMainForm form(nullptr, data);
  ShowMainWindow(form);
  return app.exec();
}

}  // namespace veldar
