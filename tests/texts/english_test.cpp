// The program in English: the translation file is complete and keeps each text's placeholders,
// mnemonic and line breaks; every window, walked in English in every mode of a run and in each
// dialog, shows no Indonesian word; no label or button is too small for its text, in either
// language; and a change of language while the windows are open reaches all of them at once.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/aboutbox.h"
#include "app/helpform.h"
#include "app/mainform.h"
#include "app/referensi.h"
#include "app/runwindows.h"
#include "app/settings.h"
#include "app/statuspanel.h"
#include "app/translation.h"
#include "engine/practice.h"
#include "graph/graph_form.h"
#include "graph/practice_panel.h"
#include "presentation/apreform.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "setup/samplingform.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"
#include "tests/support/events.h"
#include "tests/support/open_run_windows.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/run_setup.h"
#include "tests/support/shell_command.h"
#include "tests/texts/text_walk.h"
#include "tests/texts/translation_file.h"

namespace veldar::testing {
namespace {

std::string Std(const QString& text) { return text.toStdString(); }

// --- The translation file ---

QStringList Placeholders(const QString& text) {
  // Matches a percent sign and one digit, so "%12" would count as "%1". Being static, the pattern
  // is compiled once for all messages.
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  QStringList found;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
  // Sorted because a translation may put its placeholders in another order: "%2 of %1" and "%1
  // dari %2" give the same list. Repeats stay in the list, so dropping one of two "%1" is noticed.
  found.sort();
  return found;
}

// One "&" before a letter gives a control its key; "&&" is a plain ampersand.
int Mnemonics(const QString& text) {
  int count = 0;
  // Stops before the last character, so a lone "&" at the end counts for nothing and an empty text
  // gives 0. In "A && &B" the first pair is skipped as a whole and the "&" before B gives 1.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
    } else {
      ++count;
    }
  }
  return count;
}

// Each message is checked with EXPECT under its own trace, so one run lists every faulty text with
// its context. The ASSERT before the loop keeps a file that yielded no messages from passing.
TEST(EnglishTranslationFile, EveryTextIsTranslatedKeepingItsParts) {
  const std::vector<Message> messages = TranslationFile();
  ASSERT_FALSE(messages.empty());
  for (const Message& m : messages) {
    SCOPED_TRACE(Std(m.context + QStringLiteral(": ") + m.source));
    EXPECT_FALSE(m.unfinished);
    EXPECT_FALSE(m.translation.trimmed().isEmpty());
    EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
    EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source));
    EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')));
    // The blanks around a menu's title or a label's text are part of its look.
    EXPECT_EQ(m.translation.startsWith(QLatin1Char(' ')), m.source.startsWith(QLatin1Char(' ')));
    EXPECT_EQ(m.translation.endsWith(QLatin1Char(' ')), m.source.endsWith(QLatin1Char(' ')));
  }
}

// --- The locale and the start ---

struct LocaleCase {
  const char* name;
  // The environment the case pretends to have. A variable missing from the list is unset, which is
  // not the same as one listed with an empty value.
  std::vector<std::pair<const char*, const char*>> variables;
  Language expected;
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, FirstVariableSetDecides) {
  const LocaleCase& c = GetParam();
  // Takes the place of getenv, null for an unset variable included, so the result does not depend
  // on the environment the tests run in.
  const auto variable = [&c](const char* name) -> const char* {
    for (const auto& [n, v] : c.variables)
      if (std::string_view(n) == name) return v;
    return nullptr;
  };
  EXPECT_EQ(LanguageOfLocale(variable), c.expected);
}

// Together the rows fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, where the first one with a
// value decides. Of a list such as "en_US:id" the first entry counts. The language code is
// compared whole and without regard to case, so "EN@euro" is English and "eng" is not; what is not
// English gives Indonesian.
const LocaleCase kLocaleCases[] = {
    {"Nothing", {}, Language::Indonesian},
    {"LangEnglish", {{"LANG", "en_GB.UTF-8"}}, Language::English},
    {"LangIndonesian", {{"LANG", "id_ID.UTF-8"}}, Language::Indonesian},
    {"LangGerman", {{"LANG", "de_DE.UTF-8"}}, Language::Indonesian},
    {"LangC", {{"LANG", "C.UTF-8"}}, Language::Indonesian},
    {"LanguageListFirstWins",
     {{"LANGUAGE", "en_US:id"}, {"LANG", "id_ID.UTF-8"}},
     Language::English},
    {"LanguageBeforeLcAll", {{"LANGUAGE", "id"}, {"LC_ALL", "en_US.UTF-8"}}, Language::Indonesian},
    {"EmptyLanguageIsSkipped", {{"LANGUAGE", ""}, {"LC_ALL", "en_US.UTF-8"}}, Language::English},
    {"LcMessagesBeforeLang", {{"LC_MESSAGES", "en_AU"}, {"LANG", "id_ID"}}, Language::English},
    {"LcAllBeforeLcMessages",
     {{"LC_ALL", "id_ID"}, {"LC_MESSAGES", "en_AU"}},
     Language::Indonesian},
    {"ModifierAndCase", {{"LANG", "EN@euro"}}, Language::English},
    {"NotAPrefix", {{"LANG", "eng"}}, Language::Indonesian},
};

INSTANTIATE_TEST_SUITE_P(Variables, LocaleLanguage, ::testing::ValuesIn(kLocaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The arguments come in order of precedence, and std::nullopt hands the decision to the next one.
// Each call gives the deciding argument a value that differs from a later one, except the last,
// where the locale alone is left.
TEST(StartLanguage, CommandLineThenSettingsThenLocale) {
  EXPECT_EQ(StartLanguage(Language::English, Language::Indonesian, Language::Indonesian),
            Language::English);
  EXPECT_EQ(StartLanguage(std::nullopt, Language::Indonesian, Language::English),
            Language::Indonesian);
  EXPECT_EQ(StartLanguage(std::nullopt, Language::English, Language::Indonesian),
            Language::English);
  EXPECT_EQ(StartLanguage(std::nullopt, std::nullopt, Language::English), Language::English);
}

// --- Qt's own dialogs ---

QString BoxButtons() {
  // A new box is made at each call and is not shown, so its button texts come from the translators
  // installed at that moment.
  QMessageBox box(QMessageBox::Question, QString(), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box.button(QMessageBox::Yes)->text() + QLatin1Char(' ') +
         box.button(QMessageBox::No)->text() + QLatin1Char(' ') +
         box.button(QMessageBox::Cancel)->text();
}

// Qt's dialogs take the program's Indonesian catalogue in Indonesian only; in English they keep
// Qt's own texts, and the switch goes both ways.
TEST(QtsOwnTexts, FollowTheProgramsLanguage) {
  ProgramLanguage language{DataFolder(QStringLiteral(VELDAR_BUILD_DATA_DIR))};
  language.Use(Language::Indonesian);
  EXPECT_EQ(BoxButtons(), QStringLiteral("&Ya &Tidak Batal"));
  language.Use(Language::English);
  // The program's own English file must have been read as well; the button texts alone would not
  // tell, since they are Qt's built-in ones.
  EXPECT_TRUE(language.TranslationRead());
  EXPECT_EQ(BoxButtons(), QStringLiteral("&Yes &No Cancel"));
  EXPECT_EQ(CurrentLanguage(), Language::English);
  language.Use(Language::Indonesian);
  EXPECT_EQ(BoxButtons(), QStringLiteral("&Ya &Tidak Batal"));
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
}

// --- The windows ---

// A word of the glossary: Indonesian that an English window must not show. AKAR( in a formula
// is the square root of the functions' notation, which the formulas share in both languages.
bool HasIndonesianWord(const QString& text) {
  // The word boundaries keep a glossary word from matching inside a longer one, and case is
  // ignored, so a heading such as "Galat" is found too.
  static const QRegularExpression word(
      QStringLiteral("\\b(lelaran|hampiran|akar|galat|selesai|metode|fungsi|tutup|batal)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  // Case counts here, unlike above: "AKAR(x)" is cut down to "x)" and passes, while "Akar" in a
  // sentence is still reported. The text is copied before the cut because remove changes the
  // string it is called on.
  static const QRegularExpression root(QStringLiteral("\\bAKAR\\("));
  return word.match(QString(text).remove(root)).hasMatch();
}

void ExpectEnglish(const TextWalk& walk) {
  // A walk that found no texts would otherwise pass. The ASSERT leaves this helper alone, and the
  // calling test goes on after it.
  ASSERT_FALSE(walk.Texts().empty());
  for (const FoundText& t : walk.Texts()) {
    EXPECT_FALSE(HasIndonesianWord(t.text)) << Std(t.where) << ": \"" << Std(t.text) << "\"";
  }
}

// What a control needs for its text: its size hint, but for a push button the style's minimum
// width (a short text on a wide button) left out: its text, icon, margins and frame.
QSize NeededSize(const QWidget& w) {
  const auto* push = qobject_cast<const QPushButton*>(&w);
  if (!push) return w.sizeHint();
  QString text = push->text();
  // Removes each "&" that has no other "&" after it, which leaves the text as it is drawn:
  // "&Reset" is measured as "Reset", and "&&" as a single "&".
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  const QFontMetrics metrics(push->font());
  int width = metrics.horizontalAdvance(text);
  if (!push->icon().isNull()) width += push->iconSize().width() + 4;
  const QStyle* style = push->style();
  // Margin and frame count on both sides, and the margin is halved in whole numbers first: a
  // margin of 6 and a frame of 2 add 2 * (3 + 2) = 10 pixels.
  width += 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) / 2 +
                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push));
  // The height is that of the font alone, without margins, so a push button passes as long as a
  // line of its text fits.
  return {width, metrics.height()};
}

// The labels and buttons that the window shows, each as large as its text asks: a word-wrapped
// label as high as its text at its width, any other at least its size hint.
void ExpectNothingClipped(QWidget& window, const std::set<const QWidget*>& exempt = {}) {
  std::vector<QWidget*> controls;
  for (QLabel* label : window.findChildren<QLabel*>()) controls.push_back(label);
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    controls.push_back(button);
  for (QWidget* w : controls) {
    // isVisibleTo asks whether the control would show if the window did. Controls on a hidden part
    // are left out, but the check does not depend on the window itself being on the screen.
    if (exempt.contains(w) || !w->isVisibleTo(&window)) continue;
    const auto* label = qobject_cast<QLabel*>(w);
    const auto* button = qobject_cast<QAbstractButton*>(w);
    const QString text = label ? label->text() : button->text();
    // A picture label or a button with just an icon has no text that could be cut off.
    if (text.isEmpty() || (label && !label->pixmap().isNull())) continue;
    const QString where = Where(w) + QStringLiteral(" \"") + text + QLatin1Char('"');
    // The height of a wrapped text depends on the width it gets, so it is asked for at the label's
    // present width; the size hint assumes a width of its own choosing.
    if (label && label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << Std(where);
      continue;
    }
    const QSize needed = NeededSize(*w);
    EXPECT_LE(needed.width(), w->width()) << Std(where);
    EXPECT_LE(needed.height(), w->height()) << Std(where);
  }
}

// Within each menu of the window no two shown items share an accelerator letter.
void ExpectUniqueAccelerators(const QWidget& window) {
  // Letters are collected anew for each menu, so two menus may use the same one.
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    QStringList taken;
    for (const QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      // Gives the shortcut as text, "alt+x" for "E&xit", and an empty string for an item without a
      // mnemonic, which the next line skips.
      const QString letter = QKeySequence::mnemonic(a->text()).toString().toLower();
      if (letter.isEmpty()) continue;
      EXPECT_FALSE(taken.contains(letter)) << Std(menu->title() + QStringLiteral(": ") + a->text());
      taken << letter;
    }
  }
}

// Runs the main window in a chosen language. A test calls Start before anything else, since form
// is null until then, and TearDown puts the process-wide language back so that the next test
// starts in Indonesian.
class InLanguage : public ::testing::Test {
 protected:
  void Start(Language language) {
    programLanguage_ = std::make_unique<ProgramLanguage>(data);
    // The language is in use before the main window is built, so the window's first texts are
    // already in it and no switch is needed to get there.
    programLanguage_->Use(language);
    form = std::make_unique<TMainForm>(&boxes, data);
    form->UseLanguage(programLanguage_.get());
    // A fixed size gives the checks for clipped texts the same room on every run.
    form->resize(1280, 800);
    form->show();
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    // The window goes first, because it was given a plain pointer to the ProgramLanguage that is
    // freed below.
    form.reset();
    if (programLanguage_) programLanguage_->Use(Language::Indonesian);
    programLanguage_.reset();
    // Set directly as well, since a test that failed before Start has no ProgramLanguage to do it.
    SetLanguage(Language::Indonesian);
  }

  void RunWindows(TMetode method, bool prepare) { testing::OpenRunWindows(*form, method, prepare); }

  // A run that is told to go to its end without animations.
  void RunToTheEnd() {
    form->Runs().Graph()->SetZeroDelay(true);
    form->Mulai1Click();
    // Both conditions are needed: a paused run is out of its step too, but its counter stays above
    // 0 until the run has ended.
    RunEventsUntil([&] { return !form->InStep() && form->engine().RunningCounter() == 0; });
    QCoreApplication::processEvents();
  }

  // The labels that size themselves to what the engine writes, and the stop line, which shows
  // the whole reason in its tool tip where the window is narrow.
  std::set<const QWidget*> SelfSizing() const {
    std::set<const QWidget*> exempt;
    // Without a table window there is no stop line, and nothing is exempt.
    if (const TTableForm* table = form->Runs().Table()) exempt.insert(table->Reason);
    return exempt;
  }

  // data and boxes are declared ahead of form, which is built from them, so they are destroyed
  // after it.
  DataFolder data{QStringLiteral(VELDAR_BUILD_DATA_DIR)};
  RecordingBoxes boxes;
  std::unique_ptr<TMainForm> form;

 private:
  // Declared after form, this member would be destroyed before it; TearDown therefore resets both
  // by hand in the order they need.
  std::unique_ptr<ProgramLanguage> programLanguage_;
};

struct ModeCase {
  const char* name;
  TMetode method;
  // False leaves the run windows as they are when just created, with texts that a prepared run may
  // replace.
  bool prepare;
  // Needs prepare to be true, since it sends the prepared run to its end.
  bool finish;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
const ModeCase kModes[] = {
    {"Created", mtBagidua, false, false},
    {"SemuaCreated", mtSemua, false, false},
    {"Bagidua", mtBagidua, true, true},
    {"RegulaFalsi", mtRegulaFalsi, true, true},
    {"ModRegulaFalsi", mtModRegulaFalsi, true, true},
    {"LelaranLangsung", mtLelaranLangsung, true, true},
    {"NewtonRaphson", mtNewtonRaphson, true, true},
    {"Secant", mtSecant, true, true},
    {"BerurutanPrepared", mtBerurutan, true, false},
    {"Semua", mtSemua, true, true},
};

class EveryMode : public InLanguage, public ::testing::WithParamInterface<ModeCase> {
 protected:
  // Brings the windows to the state of the case, then examines them. The convergence window is
  // opened after the run, so that it is part of the walk too. The word and accelerator checks
  // apply to English alone, the size check to both languages.
  void Walk(Language language, bool checkWords) {
    const ModeCase& c = GetParam();
    Start(language);
    RunWindows(c.method, c.prepare);
    if (c.finish) RunToTheEnd();
    form->Runs().ShowConvergence();
    QCoreApplication::processEvents();
    if (checkWords) {
      TextWalk walk;
      walk.Walk(*form);
      ExpectEnglish(walk);
      ExpectUniqueAccelerators(*form);
    }
    ExpectNothingClipped(*form, SelfSizing());
  }
};

TEST_P(EveryMode, EnglishWindowsShowNoIndonesianWordAndNothingClipped) {
  Walk(Language::English, true);
}

TEST_P(EveryMode, IndonesianWindowsClipNothing) { Walk(Language::Indonesian, false); }

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

struct DialogCase {
  const char* name;
  // Makes the dialog if need be, shows it and returns it. The window belongs to the main form, so
  // the reference is good until TearDown.
  std::function<QWidget&(TMainForm&)> open;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

// Uses show, which returns at once; a modal exec would hold the test until somebody closed the
// dialog.
QWidget& Shown(QWidget& window) {
  window.show();
  return window;
}

const DialogCase kDialogs[] = {
    {"Parameter", [](TMainForm& f) -> QWidget& { return Shown(f.InputForm()); }},
    {"Options", [](TMainForm& f) -> QWidget& { return Shown(f.OptionForm()); }},
    {"Sampling", [](TMainForm& f) -> QWidget& { return Shown(f.SamplingForm()); }},
    {"About", [](TMainForm& f) -> QWidget& { return Shown(f.AboutBox()); }},
    {"References", [](TMainForm& f) -> QWidget& { return Shown(f.Referensi()); }},
    {"Slideshow", [](TMainForm& f) -> QWidget& { return Shown(f.ApreForm()); }},
    {"Help",
     [](TMainForm& f) -> QWidget& {
       // ShowContents is used in place of a plain show, so that the contents page is loaded and
       // its text can be walked.
       f.HelpForm().ShowContents();
       return f.HelpForm();
     }},
};

class EveryDialog : public InLanguage, public ::testing::WithParamInterface<DialogCase> {
 protected:
  QWidget& Open(Language language) {
    Start(language);
    RunWindows(mtBagidua, true);
    QWidget& window = GetParam().open(*form);
    // Opening may take a few turns of the event loop, and a walk before the window is visible
    // could miss texts or measure sizes that are not final.
    RunEventsUntil([&] { return window.isVisible(); });
    QCoreApplication::processEvents();
    return window;
  }
};

TEST_P(EveryDialog, EnglishShowsNoIndonesianWordAndNothingClipped) {
  QWidget& window = Open(Language::English);
  TextWalk walk;
  walk.Walk(window);
  ExpectEnglish(walk);
  ExpectNothingClipped(window);
  window.close();
}

TEST_P(EveryDialog, IndonesianClipsNothing) {
  QWidget& window = Open(Language::Indonesian);
  ExpectNothingClipped(window);
  window.close();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Switching while the program runs ---

// Every window there is, the main window's and the dialogs made so far.
void WalkAll(TMainForm& form, TextWalk& walk) {
  walk.Walk(form);
  // The dialogs are top-level widgets of their own. The main form is one of these as well and is
  // skipped because it was walked above.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != &form) walk.Walk(*window);
}

TEST_F(InLanguage, SwitchingRetranslatesEveryOpenWindowAndPreparesTheRunAgain) {
  Start(Language::Indonesian);
  RunWindows(mtBerurutan, true);
  form->Runs().ShowConvergence();
  form->HelpForm().ShowContents();
  // Calling the accessor is enough to have the dialog made. These dialogs exist before the switch
  // but are not shown, and must still change their texts.
  form->AboutBox();
  form->InputForm();
  form->ApreForm();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Hentikan1->text(), QStringLiteral("He&ntikan"));

  form->English1->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->English1->isChecked());
  EXPECT_FALSE(form->BahasaIndonesia->isChecked());
  EXPECT_EQ(CurrentLanguage(), Language::English);
  TextWalk walk;
  WalkAll(*form, walk);
  ExpectEnglish(walk);
  // The run had not begun: prepared again, its engine texts are English too.
  EXPECT_TRUE(form->LMetode->text().startsWith(QStringLiteral("Sequential")))
      << Std(form->LMetode->text());
  // The help page and the slides are files, so the switch has to point to the English folder
  // instead of translating texts in place.
  EXPECT_TRUE(form->HelpForm().Browser->source().toLocalFile().endsWith(
      QStringLiteral("materi/en/index.html")));
  EXPECT_TRUE(form->ApreForm().SlideFolder.endsWith(QStringLiteral("images/en")));

  // The way back is tested on the same windows, as a text that was set once in English would be
  // left standing.
  form->BahasaIndonesia->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
  EXPECT_EQ(form->Tutorial1->title(), QStringLiteral(" &Tutorial "));
  EXPECT_EQ(form->Program1->actions().front()->text(), QStringLiteral("&Tentang"));
  EXPECT_TRUE(form->LMetode->text().startsWith(QStringLiteral("Berurutan")))
      << Std(form->LMetode->text());
  EXPECT_TRUE(form->HelpForm().Browser->source().toLocalFile().endsWith(
      QStringLiteral("materi/index.html")));
}

TEST_F(InLanguage, APausedRunKeepsItsEngineTextsAndSaysSo) {
  Start(Language::Indonesian);
  RunWindows(mtBagidua, true);
  form->Runs().Graph()->SetZeroDelay(true);
  // Makes one step and pauses. The caption "La&njutkan" on the Hentikan1 button is the sign that
  // the pause has been reached.
  form->Langkah1Click();
  RunEventsUntil([&] { return form->Hentikan1->text() == QStringLiteral("La&njutkan"); });
  // Kept from before the switch: this line was written by the engine, so it must be the same
  // afterwards, while the captions around it change.
  const QString status = form->Panel1->L[0]->text();

  form->English1->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Hentikan1->text(), QStringLiteral("Res&ume"));
  EXPECT_EQ(form->EksekusiMetode1->title(), QStringLiteral(" &Visualization"));
  EXPECT_EQ(form->Runs().Table()->windowTitle(), QStringLiteral("Iteration Table"));
  EXPECT_EQ(form->Panel1->L[0]->text(), status);
  EXPECT_EQ(form->Panel1->Message->text(),
            QStringLiteral("The texts of the visualization under way change language with the "
                           "next one."));
  EXPECT_TRUE(form->Panel1->Message->isVisible());
  EXPECT_GT(form->engine().RunningCounter(), 0);
  // The run goes on in its language: the next step's texts are Indonesian still.
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
  // The windows are English by now, but the engine's language is just noted here and waits for the
  // next preparation.
  EXPECT_EQ(form->PendingEngineLanguage(), Language::English);
  EXPECT_EQ(form->LMetode->text(), QStringLiteral("Bagidua"));

  // The next prepared run speaks English.
  form->Reset1Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(CurrentLanguage(), Language::English);
  // Empty again once the new run has taken the language over; a value left here would be applied a
  // second time.
  EXPECT_FALSE(form->PendingEngineLanguage());
  EXPECT_EQ(form->LMetode->text(), QStringLiteral("Bisection"));
  TextWalk walk;
  WalkAll(*form, walk);
  ExpectEnglish(walk);
}

TEST_F(InLanguage, SwitchingBackBeforeTheNextRunLeavesTheRunAsItWas) {
  Start(Language::Indonesian);
  RunWindows(mtBagidua, true);
  form->Runs().Graph()->SetZeroDelay(true);
  form->Langkah1Click();
  RunEventsUntil([&] { return form->Hentikan1->text() == QStringLiteral("La&njutkan"); });
  // The first switch notes English as pending and the second must take that back, or the next
  // preparation would turn the engine to English under Indonesian windows.
  form->English1->trigger();
  form->BahasaIndonesia->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
  EXPECT_FALSE(form->PendingEngineLanguage());
  EXPECT_EQ(form->Hentikan1->text(), QStringLiteral("La&njutkan"));
  EXPECT_GT(form->engine().RunningCounter(), 0);
}

// The exercise mode's panel, switched while it asks: its question, verdict and hint, then the
// score, speak the new language at once; the numbers and the engine's formula stay.
TEST_F(InLanguage, TheExercisePanelFollowsTheLanguageWhileItAsks) {
  Start(Language::Indonesian);
  RunWindows(mtBagidua, false);
  // One iteration gives exactly one question for the value and one for the half interval. N is
  // read when the run is prepared, which is why the windows were opened without preparing and
  // PrepareRun follows here.
  form->engine().Pnl.N = 1;
  form->engine().PrepareRun();
  form->Runs().Graph()->SetZeroDelay(true);
  form->Latihan1->trigger();
  PracticePanel& panel = form->Runs().Graph()->Practice();
  // The two questions are told apart by their controls: the answer field shows for a value, the
  // [a, c] button for a half interval.
  auto asksValue = [&] { return !panel.isHidden() && !panel.Answer->isHidden(); };
  auto asksHalf = [&] { return !panel.isHidden() && !panel.Left->isHidden(); };
  auto type = [&](const QString& text) {
    QTest::keyClicks(panel.Answer, text);
    QTest::keyClick(panel.Answer, Qt::Key_Return);
  };
  // The answer is (0.5 + 4) / 2 = 2.25, so the "1" typed below is wrong both times, and the hint
  // is expected after the second try.
  const std::string hint = "c0 = (a0 + b0) / 2 = (0.50000 + 4.00000) / 2";

  // The student's moves, each taken once the panel shows what it waits for.
  std::vector<std::function<bool()>> moves = {
      [&] {
        // Returning false leaves this move at the head of the list, to be tried again at the next
        // tick.
        if (!asksValue()) return false;
        type(QStringLiteral("1"));
        type(QStringLiteral("1"));
        EXPECT_EQ(Std(panel.Feedback->text()), "Belum tepat, coba lagi\nPetunjuk: " + hint);
        form->English1->trigger();
        return true;
      },
      [&] {
        EXPECT_EQ(Std(panel.Prompt->text()), "c0 = ");
        EXPECT_EQ(Std(panel.Feedback->text()), "Not quite, try again\nHint: " + hint);
        EXPECT_TRUE(asksValue());
        type(QStringLiteral("abc"));
        EXPECT_EQ(Std(panel.Feedback->text()), "Write a number");
        // Asks the engine for the right value instead of repeating the formula; six decimals write
        // it as 2.250000.
        type(QString::number(NextPracticeQuestion(form->engine())->value, 'f', 6));
        return true;
      },
      [&] {
        if (!asksHalf()) return false;
        EXPECT_EQ(Std(panel.Prompt->text()), "The half interval chosen:");
        EXPECT_EQ(Std(panel.Feedback->text()), "Right");
        form->BahasaIndonesia->trigger();
        return true;
      },
      [&] {
        EXPECT_EQ(Std(panel.Prompt->text()), "Setengah selang yang dipilih:");
        EXPECT_EQ(Std(panel.Feedback->text()), "Benar");
        EXPECT_EQ(Std(panel.Left->text()), "[a, c]");
        form->English1->trigger();
        return true;
      },
      [&] {
        EXPECT_EQ(Std(panel.Prompt->text()), "The half interval chosen:");
        // The panel measures its new words: nothing clipped.
        EXPECT_GE(panel.Prompt->width(), panel.Prompt->sizeHint().width());
        (NextPracticeQuestion(form->engine())->keepsLeft ? panel.Left : panel.Right)->click();
        return true;
      },
  };
  // The timer plays the student. It starts before the step is asked for, so the answers arrive
  // even if the step waits for them inside the click. Each tick makes at most one move, which lets
  // the events of a language switch be handled before the next move looks at the panel.
  QTimer student;
  student.setInterval(1);
  QObject::connect(&student, &QTimer::timeout, [&] {
    // A move is erased after it has returned, so the function is not destroyed while it runs.
    if (!moves.empty() && moves.front()()) moves.erase(moves.begin());
  });
  student.start();
  form->Langkah1Click();
  RunEventsUntil([&] {
    return moves.empty() && !form->InStep() && form->engine().RunningCounter() == 0;
  });
  student.stop();
  // A move still in the list means that its expectations were not checked.
  ASSERT_TRUE(moves.empty());

  // The score at the end, in the language of the moment.
  QCoreApplication::processEvents();
  EXPECT_FALSE(panel.isHidden());
  // The value was answered correctly in the end, but after wrong tries, and so counts 0 of 1; the
  // half interval was right at the first click.
  EXPECT_EQ(Std(panel.Feedback->text()),
            "Practice Score\nNew value: 0 of 1 right\nHalf interval: 1 of 1 right");
  form->BahasaIndonesia->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Std(panel.Feedback->text()),
            "Skor Latihan\nNilai baru: 0 dari 1 benar\nSetengah selang: 1 dari 1 benar");
  EXPECT_TRUE(panel.Prompt->isHidden());
}

// A worksheet is a new document, made apart from the run: in the windows' language, its key's
// command asking for it, even while a paused run keeps the engine's language.
TEST_F(InLanguage, AWorksheetSpeaksTheWindowsLanguage) {
  Start(Language::Indonesian);
  RunWindows(mtBagidua, true);
  form->Runs().Graph()->SetZeroDelay(true);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("lembar.pdf"));
  // Replaces the save dialog with one that answers at once with the same path, so no window waits
  // for a user.
  form->SetSaveDialog([&](QWidget*, const QString&, const QStringList&, const QString&) {
    return std::optional<SaveChoice>(SaveChoice{pdf, 0});
  });
  auto sheet = [&] {
    // The old file goes first; if no new sheet were written, the text of the previous one would
    // otherwise be read and could pass.
    QFile::remove(pdf);
    form->LembarKerja1->trigger();
    // The final "-" makes pdftotext write to its standard output, which RunCommand returns. The
    // path is quoted because the command goes through a shell.
    return RunCommand("pdftotext -raw '" + Std(pdf) + "' -").out;
  };
  std::string text = sheet();
  EXPECT_NE(text.find("Kunci Jawaban"), std::string::npos);
  // The line break in the searched text matters: it shows that nothing follows "--n 6", so the
  // Indonesian command carries no "--bahasa" option. The English one below ends in "--bahasa en"
  // and also names the method Bisection.
  EXPECT_NE(text.find("veldar --tabel --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 6\n"),
            std::string::npos)
      << text;

  form->Langkah1Click();
  RunEventsUntil([&] { return form->Hentikan1->text() == QStringLiteral("La&njutkan"); });
  form->English1->trigger();
  QCoreApplication::processEvents();
  // Without this difference between engine and windows, an English sheet would not show which of
  // the two languages it follows.
  ASSERT_EQ(CurrentLanguage(), Language::Indonesian) << "the paused run keeps its language";
  ASSERT_TRUE(form->LembarKerja1->isEnabled());
  text = sheet();
  EXPECT_NE(text.find("Answer Key"), std::string::npos) << text;
  EXPECT_NE(text.find("veldar --tabel --metode Bisection --fungsi 1 --a0 0.5 --b0 4 --n 6 "
                      "--bahasa en\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Kunci"), std::string::npos);
  // The run goes on in its language.
  EXPECT_EQ(CurrentLanguage(), Language::Indonesian);
  // Neither writing the sheets nor the switch brought up a message box.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(LanguageSetting, KeptInTheFileOnlyOnceChosen) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("veldar.conf"));
  {
    // Each Settings object lives in its own block, so the value seen by the next one can come from
    // nowhere but the file.
    Settings settings(file);
    EXPECT_FALSE(settings.values.language);
    settings.values.language = Language::English;
    ASSERT_TRUE(settings.Save());
  }
  {
    Settings settings(file);
    EXPECT_EQ(settings.values.language, Language::English);
    settings.values.language = Language::Indonesian;
    ASSERT_TRUE(settings.Save());
  }
  EXPECT_EQ(Settings(file).values.language, Language::Indonesian);
  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  // Looks at the raw bytes, since reading back through Settings would also succeed if both
  // directions used some other code.
  EXPECT_TRUE(raw.readAll().contains("Bahasa=id"));
}

TEST(LanguageSetting, AnUnknownCodeIsReadAsNoneAndTold) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("veldar.conf"));
  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
  raw.write("[Tampilan]\nBahasa=fr\n");
  // Closing writes out what is still buffered; Settings opens the file by its name and might
  // otherwise find it empty.
  raw.close();
  Settings settings(file);
  // "fr" has the form of a language code but is not one the program speaks. The setting is left
  // without a value, as if none had been chosen, and Problem carries a message about it.
  EXPECT_FALSE(settings.values.language);
  EXPECT_FALSE(settings.Problem().isEmpty());
}

}  // namespace
}  // namespace veldar::testing
