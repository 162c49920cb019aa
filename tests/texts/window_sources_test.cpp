// The windows' sources hand no bare literal to a call that shows a text: whatever a window puts
// in a title, label, button, menu, tip, heading or box comes through tr() (or a translation
// context), so that texts shown only now and then (a failed save, a print dialog) are translated
// too. The window walk checks what the windows show; this checks the calls it cannot reach.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/texts/text_walk.h"

namespace veldar::testing {
namespace {

// Calls and constructors whose arguments a user reads.
const std::set<QString> kTextCalls = {
    "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setTitle",
    "setTitleText", "setPlaceholderText", "setPrefix", "setSuffix", "setSpecialValueText",
    "addTab", "insertTab", "setTabText", "setTabToolTip", "addMenu", "addToolBar", "addAction",
    "addItem", "addItems", "insertItem", "setItemText", "showMessage", "showText",
    "setHorizontalHeaderLabels", "setVerticalHeaderLabels", "setHeaderData", "setLabel",
    "MakeDialogFrame", "ShowBox", "Show", "SetComment", "PlaceNote", "SetCaption",
    "SetMethodCaption", "QAction", "QLabel", "QPushButton", "QToolButton", "QCheckBox",
    "QRadioButton", "QGroupBox", "QMenu", "QBarSet", "QMessageBox", "QFileDialog", "information",
    "warning", "critical", "question", "getSaveFileName", "getOpenFileName"};

// Calls inside which a literal is a source text for translators.
const std::set<QString> kTranslations = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP"};

struct Literal {
  int line;
  QString text;
  QStringList calls;  // the calls it lies in, innermost last
};

// The string literals of a C++ source with the calls around each; comments and character
// literals skipped.
std::vector<Literal> Literals(const QString& source) {
  std::vector<Literal> literals;
  QStringList calls;     // a name for every open parenthesis ("" where none precedes it)
  QString word;          // the identifier just read, kept across blanks before a parenthesis
  bool spaced = false;   // blanks since the identifier
  int line = 1;
  const qsizetype n = source.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = source[i];
    if (c == QLatin1Char('\n')) ++line;
    if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('/')) {
      while (i < n && source[i] != QLatin1Char('\n')) ++i;
      ++line;
      continue;
    }
    if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('*')) {
      const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
      line += QStringView(source).mid(i, end - i).count(QLatin1Char('\n'));
      i = end + 1;
      continue;
    }
    if (c == QLatin1Char('#') && (i == 0 || source[i - 1] == QLatin1Char('\n'))) {
      while (i < n && source[i] != QLatin1Char('\n')) ++i;  // a preprocessor line
      ++line;
      continue;
    }
    if (c == QLatin1Char('\'')) {
      for (++i; i < n && source[i] != QLatin1Char('\''); ++i)
        if (source[i] == QLatin1Char('\\')) ++i;
      word.clear();
      continue;
    }
    if (c == QLatin1Char('"')) {
      const bool raw = word.endsWith(QLatin1Char('R'));
      QString text;
      const int start = line;
      if (raw) {
        const qsizetype open = source.indexOf(QLatin1Char('('), i);
        const QString close = QLatin1Char(')') + source.mid(i + 1, open - i - 1) + QLatin1Char('"');
        const qsizetype end = source.indexOf(close, open);
        text = source.mid(open + 1, end - open - 1);
        line += text.count(QLatin1Char('\n'));
        i = end + close.size() - 1;
      } else {
        for (++i; i < n && source[i] != QLatin1Char('"'); ++i) {
          if (source[i] != QLatin1Char('\\')) {
            text += source[i];
          } else if (source[i + 1] == QLatin1Char('u') || source[i + 1] == QLatin1Char('U')) {
            const int digits = source[i + 1] == QLatin1Char('u') ? 4 : 8;
            text += QChar(char16_t(source.mid(i + 2, digits).toUInt(nullptr, 16)));
            i += 1 + digits;
          } else {
            text += source[++i];
          }
        }
      }
      literals.push_back({start, text, calls});
      word.clear();
      continue;
    }
    if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
      if (spaced) word.clear();
      spaced = false;
      word += c;
      continue;
    }
    spaced = c.isSpace();
    if (c == QLatin1Char('(')) {
      calls.append(word);
    } else if (c == QLatin1Char(')')) {
      if (!calls.isEmpty()) calls.removeLast();
    }
    if (!c.isSpace()) word.clear();
  }
  return literals;
}

// A literal a user reads outside the translator: it lies in a call that shows a text, in no
// translation call, and holds a word.
bool BareText(const Literal& literal) {
  bool shown = false;
  for (const QString& call : literal.calls) {
    if (kTranslations.contains(call)) return false;
    if (kTextCalls.contains(call)) shown = true;
  }
  return shown && Untranslated(literal.text);
}

QStringList WindowSources() {
  QFile list(QStringLiteral(VELDAR_WINDOW_SOURCES));
  EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << VELDAR_WINDOW_SOURCES;
  QStringList sources;
  const QString lines = QString::fromUtf8(list.readAll());
  for (const QString& path : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!path.endsWith(QLatin1String(".ui"))) sources << path;
  return sources;
}

TEST(WindowSources, NoCallThatShowsATextTakesABareLiteral) {
  const QStringList sources = WindowSources();
  ASSERT_FALSE(sources.isEmpty());
  for (const QString& path : sources) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    for (const Literal& literal : Literals(QString::fromUtf8(file.readAll()))) {
      if (BareText(literal)) {
        ADD_FAILURE() << path.toStdString() << ":" << literal.line << ": "
                      << literal.calls.join(QLatin1Char('(')).toStdString() << "(\""
                      << literal.text.toStdString() << "\" outside tr()";
      }
    }
  }
}

// The scan itself, on small pieces of code.
struct ScanCase {
  const char* code;
  bool bare;
};
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.code; }

class SourceScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SourceScan, FindsLiteralsShownWithoutTheTranslator) {
  const ScanCase& c = GetParam();
  bool bare = false;
  for (const Literal& literal : Literals(QString::fromUtf8(c.code)))
    bare = bare || BareText(literal);
  EXPECT_EQ(bare, c.bare) << c.code;
}

const ScanCase kScanCases[] = {
    {R"(label->setText(QStringLiteral("Selang dipilih"));)", true},
    {R"(label->setText(tr("Selang dipilih"));)", false},
    {R"(auto* a = new QAction(QStringLiteral("Salin"), this);)", true},
    {R"(box.Show(this, BoxKind::Error, QStringLiteral("Berkas ") + path);)", true},
    {R"(box.Show(this, BoxKind::Error, tr("Berkas %1 hilang").arg(path));)", false},
    {R"(QCoreApplication::translate("veldar::X", "Teks"))", false},
    {R"(setWindowTitle(QStringLiteral(
        "dua baris")))", true},
    {R"(label->setText(QStringLiteral("x :"));)", false},            // a symbol
    {R"(setWindowTitle(QString::fromLatin1("VELDAR"));)", false},   // the program's name
    {R"(setObjectName(QStringLiteral("GraphForm"));)", false},      // not shown
    {R"(// setText(QStringLiteral("dalam komentar"))
        if (c == '"') quoted += '"';
        setText(tr("sesudah"));)", false},
    {R"(QFont font(QStringLiteral("Arial")); setText(font.family());)", false},
};

INSTANTIATE_TEST_SUITE_P(Pieces, SourceScan, ::testing::ValuesIn(kScanCases));

}  // namespace
}  // namespace veldar::testing
