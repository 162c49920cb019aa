// Qt's own dialogs that the program opens, the save dialog and the print dialog with its
// options and printer properties, shown with the program's catalogue of their texts: every
// text that they show in English without it comes out in Indonesian with it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>

#include <set>

#include <gtest/gtest.h>

#include "app/translation.h"
#include "forms/savefile.h"
#include "tables/tableprint.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

using Texts = std::set<QString>;

const QString kTitle = QStringLiteral("Simpan Tabel");
const QStringList kFilters = {QStringLiteral("Teks CSV (*.csv)")};

void Add(Texts& texts, const QString& text) {
  if (!text.isEmpty()) texts.insert(text);
}

// What a window shows as text: captions, buttons and their tips, group titles, tabs, list
// entries and column headings, of every control the window shows or would show on its pages.
// Paper sizes and printer names are names, not texts of Qt.
Texts ShownTexts(const QWidget& window) {
  Texts texts;
  Add(texts, window.windowTitle());
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) && !qobject_cast<const QTabWidget*>(w->parentWidget())) continue;
    Add(texts, w->toolTip());
    if (auto* label = qobject_cast<const QLabel*>(w)) Add(texts, label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) Add(texts, button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(w)) Add(texts, group->title());
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) Add(texts, tabs->tabText(i));
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
      const bool names = combo->objectName() == QLatin1String("pageSizeCombo") ||
                         combo->objectName() == QLatin1String("printers");
      for (int i = 0; i < combo->count(); ++i) {
        if (!names || combo->itemText(i).startsWith(QLatin1String("Print"))) Add(texts, combo->itemText(i));
      }
    }
    if (auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      for (int c = 0; c < model.columnCount(view->rootIndex()); ++c)
        Add(texts, model.headerData(c, Qt::Horizontal).toString());
    }
  }
  return texts;
}

// The texts of the save dialog as the export commands open it, in both of its views.
Texts SaveDialogTexts() {
  Texts texts;
  testing::WhileModal(
      [&](QWidget& dialog) {
        texts = ShownTexts(dialog);
        for (auto* detail : dialog.findChildren<QAbstractButton*>(QStringLiteral("detailModeButton"))) {
          detail->click();
          QApplication::processEvents();
          texts.merge(ShownTexts(dialog));
        }
        dialog.close();
      },
      [] { FileSaveDialog()(nullptr, kTitle, kFilters, QStringLiteral("csv")); });
  return texts;
}

// The texts of the print dialog of the print commands, with its options shown, and of the
// printer properties that it opens.
Texts PrintDialogTexts() {
  Texts texts;
  QPrinter printer;
  testing::WhileModal(
      [&](QWidget& dialog) {
        for (auto* button : dialog.findChildren<QPushButton*>()) {
          if (button->text().contains(QLatin1String(">>"))) button->click();
        }
        QApplication::processEvents();
        texts = ShownTexts(dialog);
        if (auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
            properties && properties->isEnabled()) {
          testing::WhileModal(
              [&](QWidget& sheet) {
                texts.merge(ShownTexts(sheet));
                sheet.close();
              },
              [&] { properties->click(); });
        }
        dialog.close();
      },
      [&] { SystemPrintDialog()(printer, nullptr); });
  return texts;
}

// A text of Qt's that reads the same in Indonesian: no word of three letters or more, or one of
// the few words both languages share. Names of files and folders are the user's.
bool SharedOrNoWords(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  static const QStringList shared = {QStringLiteral("Margin"), QStringLiteral("Folder"),
                                     QStringLiteral("Cicero (CC)"), QStringLiteral("Didot (DD)"),
                                     QStringLiteral("Pica (P\u0338)")};
  return !word.match(text).hasMatch() || shared.contains(text);
}

Texts FileSystemNames() {
  Texts names;
  for (const QString& path : {QDir::currentPath(), QDir::homePath()}) {
    names.insert(path);
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) names.insert(part);
  }
  for (const QString& entry : QDir::current().entryList()) names.insert(entry);
  for (const QString& printer : QPrinterInfo::availablePrinterNames()) names.insert(printer);
  return names;
}

struct DialogCase {
  const char* name;
  Texts (*texts)();
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class QtDialogTexts : public ::testing::TestWithParam<DialogCase> {};

TEST_P(QtDialogTexts, ComeOutInIndonesian) {
  const Texts english = GetParam().texts();
  QTranslator* catalogue = InstallQtTranslation(DataFolder(QStringLiteral(VELDAR_BUILD_DATA_DIR)));
  ASSERT_NE(catalogue, nullptr)
      << QtTranslationPath(DataFolder(QStringLiteral(VELDAR_BUILD_DATA_DIR))).toStdString();
  const Texts indonesian = GetParam().texts();
  QCoreApplication::removeTranslator(catalogue);
  delete catalogue;

  const Texts own = {kTitle, kFilters.front(), QStringLiteral("Cetak Tabel")};
  const Texts names = FileSystemNames();
  ASSERT_GT(english.size(), 10u) << "the dialog showed its controls";
  QStringList untranslated;
  for (const QString& text : indonesian) {
    if (english.count(text) && !own.count(text) && !names.count(text) && !SharedOrNoWords(text))
      untranslated << text;
  }
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1String(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Program, QtDialogTexts,
                         ::testing::Values(DialogCase{"SaveDialog", SaveDialogTexts},
                                           DialogCase{"PrintDialog", PrintDialogTexts}),
                         [](const auto& info) { return std::string(info.param.name); });

QString ButtonTexts() {
  QMessageBox box(QMessageBox::Question, QString(), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box.button(QMessageBox::Yes)->text() + QLatin1Char(' ') +
         box.button(QMessageBox::No)->text() + QLatin1Char(' ') +
         box.button(QMessageBox::Cancel)->text();
}

// The standard buttons of the program's own boxes read in Indonesian too; without the catalogue
// (a data folder that lacks it) they stay as Qt has them.
TEST(QtDialogTexts, StandardButtonsOfABox) {
  EXPECT_EQ(InstallQtTranslation(DataFolder(QStringLiteral("/nonexistent"))), nullptr);
  EXPECT_EQ(ButtonTexts(), QStringLiteral("&Yes &No Cancel"));
  QTranslator* catalogue = InstallQtTranslation(DataFolder(QStringLiteral(VELDAR_BUILD_DATA_DIR)));
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(ButtonTexts(), QStringLiteral("&Ya &Tidak Batal"));
  QCoreApplication::removeTranslator(catalogue);
  delete catalogue;
}

}  // namespace
}  // namespace veldar
