// Every text that the windows show of their own comes through the translator: with a translator
// installed that marks every text it gives, each window is created and walked, in every mode of a
// run and in the situations that show a message, and no text of theirs may come back unmarked.
// Texts the engine writes (status labels, captions and comments on the plot, grid cells, the
// engine's boxes) have their own home and are left out. Every text the windows ask for must be
// in the translation file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/aboutbox.h"
#include "app/helpform.h"
#include "app/mainform.h"
#include "app/referensi.h"
#include "app/runwindows.h"
#include "app/statuspanel.h"
#include "forms/messageboxes.h"
#include "forms/picture.h"
#include "graph/graph_form.h"
#include "presentation/apreform.h"
#include "setup/inputform.h"
#include "setup/optionform.h"
#include "setup/samplingform.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tables/gridview.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"
#include "tables/tableprint.h"
#include "tests/support/events.h"
#include "tests/support/fixture_data.h"
#include "tests/support/open_run_windows.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/run_setup.h"
#include "tests/support/widget_driving.h"
#include "tests/texts/text_walk.h"
#include "tests/texts/translation_file.h"

namespace veldar::testing {
namespace {

using TextKey = std::pair<QString, QString>;  // context, source text

// The contexts and source texts of the translation file.
std::set<TextKey> TranslationFileTexts() {
  // Context and source together form the key, so the same source in two contexts counts twice,
  // while a repeated pair counts once. Unfinished messages are listed too: being in the file is
  // enough.
  std::set<TextKey> texts;
  for (const Message& m : TranslationFile()) texts.emplace(m.context, m.source);
  return texts;
}

// Qt's own contexts (QMdiSubWindow, QPlatformTheme, ...) are translated by Qt's files.
bool QtsOwn(const QString& context) {
  // A Q and a second capital, so "QMenu" is Qt's and "Quit" is not. The size is tested first
  // because a context may be empty or one letter long.
  return context.size() > 1 && context[0] == QLatin1Char('Q') && context[1].isUpper();
}

std::string Std(const QString& text) { return text.toStdString(); }

// Fails for every text of the walk that came back unmarked, naming where it was found, and for
// every text of `reached` that the walk did not find: a walk that missed its windows proves
// nothing.
void ExpectAllTranslated(const TextWalk& walk, const std::vector<const char*>& reached) {
  // ADD_FAILURE does not end the test, so one run reports every unmarked text instead of the first
  // alone.
  for (const FoundText& t : walk.UntranslatedTexts())
    ADD_FAILURE() << "not translated: " << Std(t.where) << ": \"" << Std(t.text) << "\"";
  // Saw looks for the source with both its marks, so "Salin Gambar" cannot stand in for "Salin":
  // ⟦Salin⟧ is no part of ⟦Salin Gambar⟧.
  for (const char* source : reached)
    EXPECT_TRUE(walk.Saw(QString::fromUtf8(source))) << "the walk did not reach \"" << source
                                                     << "\"";
}

// A single text the windows composed: marked, with nothing of its own outside the marks.
void ExpectTranslated(const QString& text, const char* what) {
  // An empty text fails on the missing opening mark. A value filled in with arg() lies inside the
  // marks, so a path in a message does not count as untranslated; a word appended after the
  // closing mark does.
  EXPECT_TRUE(text.startsWith(kMarkOpen) && !Untranslated(text))
      << what << ": \"" << Std(text) << "\"";
}

// Gives each test a fresh main window built under the marking translator. The walk judges the
// texts the windows hold, and TearDown then compares whatever was asked for during the test with
// the translation file, so a test that only opens a window checks its sources as well.
class WindowTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the main window is built: a text fetched with tr() in a constructor is
    // stored as it was then, and would stay unmarked.
    QCoreApplication::installTranslator(&translator);
    form = std::make_unique<TMainForm>(&boxes, data.Data());
    form->resize(1280, 800);
    form->show();
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    // The windows go while the translator is still installed, since removing it sends a language
    // change to the widgets that are left.
    form.reset();
    QCoreApplication::removeTranslator(&translator);
    // Read only after the windows are gone, so that texts asked for up to their destruction are
    // compared too.
    const std::set<TextKey> listed = TranslationFileTexts();
    for (const TextKey& asked : translator.asked) {
      if (QtsOwn(asked.first)) continue;
      EXPECT_TRUE(listed.contains(asked))
          << "asked for, but not in " << VELDAR_TS_FILE << ": " << Std(asked.first) << " \""
          << Std(asked.second) << "\"";
    }
  }

  // The run windows exist and, when `prepare`, a run of `method` with the run object's defaults
  // is prepared, as a confirmed parameter dialog leaves them.
  void RunWindows(TMetode method, bool prepare) { testing::OpenRunWindows(*form, method, prepare); }

  // What the engine writes into the windows, and the titles it gives once a run is prepared.
  void ExemptEngineTexts(TextWalk& walk, bool prepared) {
    // Exemptions hold for single objects, not for what lies below them, and a window not yet
    // created is passed over. Call this after the windows are opened and before the walk, or the
    // engine's texts are reported as untranslated.
    for (QLabel* label : form->Panel1->L) walk.Exempt(label);
    walk.Exempt(form->Panel1->LKState);
    walk.Exempt(form->LMetode);
    if (TGraphForm* graph = form->Runs().Graph()) {
      walk.Exempt(graph->CommentPanel());
      walk.Exempt(graph->Note());
      for (std::uint8_t slot : {1, 2, 3, 5}) walk.Exempt(graph->CaptionLabel(slot));
      if (prepared) {
        walk.ExemptTitle(graph);
        walk.ExemptTitle(&OuterOf(*graph));
      }
    }
    // Before a run is prepared the title is still the window's own and has to be marked;
    // afterwards it is left out, both on the form and on the outer window around it.
    if (TChartForm* chart = form->Runs().Chart(); chart && prepared) {
      walk.ExemptTitle(chart);
      walk.ExemptTitle(&OuterOf(*chart));
    }
    if (TTableForm* table = form->Runs().Table()) walk.Exempt(table->Reason);
    if (TTable6Form* table6 = form->Runs().Table6()) {
      for (QLabel* caption : {table6->LB2, table6->LRF, table6->LMRF, table6->LLL, table6->LNR,
                              table6->LSEC})
        walk.Exempt(caption);
    }
    // The parameter dialog's start-value labels and the function and g(x) lists are the setup
    // logic's.
    for (const char* name : {"La0", "Lb0", "CBFungsi", "CBGx"}) {
      // Found by object name anywhere below the main window. A name that is not there gives null
      // and is skipped, so a renamed control loses its exemption without a message here.
      if (QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(name)))
        walk.Exempt(control);
    }
  }

  // Members are destroyed in reverse order. The main window holds pointers to the boxes and uses
  // the data, so it is declared last and goes first.
  RecordingBoxes boxes;
  FixtureData data;
  MarkingTranslator translator;
  std::unique_ptr<TMainForm> form;
};

// The main window alone, with no run windows opened by the test.
TEST_F(WindowTexts, MainWindowMenusToolBarAndStatusBar) {
  TextWalk walk;
  ExemptEngineTexts(walk, false);
  walk.Walk(*form);
  // The sources are given with their blanks and & signs, because they are compared as they stand:
  // "&Tutorial" would not match the menu's " &Tutorial ".
  ExpectAllTranslated(walk, {"&Apresiasi ", " &Tutorial ", " &Visualisasi", "Tampilan Pro&yektor",
                             " &Program", "Keluar", "Jalankan Visualisasi",
                             "Skala jendela Visualisasi", "Tamilkan/Sembunyikan Tabel Lelaran"});
}

// One row of the table: which method to open, whether a run is prepared, and what the walk must
// then have found.
struct RunCase {
  const char* name;
  TMetode method;
  bool prepare;
  // The graph window's own start comment, or null where the engine writes the comment.
  const char* comment;
  // Source texts without marks. They guard against a walk that passes because it read too little.
  std::vector<const char*> reached;
};
// GoogleTest finds this through the argument's type and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with the parameter, so every row runs with a main window and a translator of
// its own.
class RunWindowTexts : public WindowTexts, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunWindowTexts, EveryRunWindowInTheMode) {
  const RunCase& c = GetParam();
  // The windows have to exist before their engine texts can be exempted, and the exemptions have
  // to be in place before the walk reads anything.
  RunWindows(c.method, c.prepare);
  TextWalk walk;
  ExemptEngineTexts(walk, c.prepare);
  walk.Walk(*form);
  ExpectAllTranslated(walk, c.reached);
  // The comment panel is exempt from the walk, so a comment that is the window's own is compared
  // here, exactly and with its marks.
  if (c.comment) {
    EXPECT_EQ(form->Runs().Graph()->CommentPanel()->text(), Marked(c.comment));
  }
}

// Every window and its context menu is reached in some mode: a window's blank look has no title.
const RunCase kRunCases[] = {
    {"BagiduaCreated", mtBagidua, false, nullptr,
     {"fungsi f(x) = ..", "Simpan Gambar 2×...", "Salin Gambar", "Tabel Lelaran", "&Format Angka",
      "&Minimasi", "Salin", "Simpan sebagai CSV...", "Cetak...", "Grafik Konvergensi",
      "Galat Mutlak", "Galat Relatif", "Metode", "Titik f", "Orde p", "Lelaran r", "Legenda",
      "Termodifikasi", "Gmutlak", "Diagram Galat", "Jenis Metode", "Besar Galat"}},
    {"SemuaCreated", mtSemua, false, nullptr, {"Kemangkusan antar Metode", "Tabel Lelaran"}},
    {"Bagidua", mtBagidua, true, nullptr, {"Tabel Lelaran", "Grafik Konvergensi"}},
    {"RegulaFalsi", mtRegulaFalsi, true, nullptr, {"Tabel Lelaran"}},
    {"ModRegulaFalsi", mtModRegulaFalsi, true, nullptr, {"Tabel Lelaran"}},
    {"LelaranLangsung", mtLelaranLangsung, true, "Keadaan awal : x0 adalah tebakan awal",
     {"Tabel Lelaran"}},
    {"NewtonRaphson", mtNewtonRaphson, true, "Keadaan awal : x0 adalah tebakan awal",
     {"Tabel Lelaran"}},
    {"Secant", mtSecant, true, "Keadaan awal : x_1 dan x0 adalah tebakan awal", {"Tabel Lelaran"}},
    {"Berurutan", mtBerurutan, true, nullptr, {"Tabel Perbandingan", "Salin Tabel"}},
    {"Semua", mtSemua, true, nullptr, {"Tabel Lelaran", "Legenda", "Simpan Gambar..."}},
};

// The case's name becomes the end of the test's name, as in
// Modes/RunWindowTexts.EveryRunWindowInTheMode/Secant. GoogleTest accepts only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Modes, RunWindowTexts, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One command carries two texts in turn, and both are set at run time, where a walk over freshly
// opened windows would see only one of them.
TEST_F(WindowTexts, PauseBoxAndTheResumeCommand) {
  RunWindows(mtBagidua, true);
  // Set by hand, so that the click meets a running state without an iteration being started.
  form->engine().Pnl.Running = true;
  form->Hentikan1Click();
  // Ends the test here when no box came, since back() on an empty vector is undefined.
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_EQ(boxes.boxes.back().text, Marked("Proses lelaran dihentikan"));
  EXPECT_EQ(form->Hentikan1->text(), Marked("La&njutkan"));
  form->Hentikan1Click();
  EXPECT_EQ(form->Hentikan1->text(), Marked("He&ntikan"));
}

TEST_F(WindowTexts, ChosenIntervalNoteOfABisectionStep) {
  RunWindows(mtBagidua, true);
  TGraphForm* graph = form->Runs().Graph();
  graph->SetZeroDelay(true);
  // Collects the different texts the note has while visible. The note may come and go within a
  // step, so looking at it once after the step could miss it.
  std::set<QString> notes;
  graph->SetFrameHook([&] {
    if (graph->Note()->isVisible()) notes.insert(graph->Note()->text());
  });
  form->Langkah1Click();
  // The pause command turning into "continue" is the sign that the single step is over.
  RunEventsUntil([&] { return form->Hentikan1->text() == Marked("La&njutkan"); });
  // The hook refers to the local set, while the graph window lives on until TearDown; it is taken
  // off before the set goes out of scope.
  graph->SetFrameHook({});
  EXPECT_TRUE(notes.contains(Marked("Selang dipilih"))) << notes.size() << " notes";
}

// The windows as a finished run leaves them, the stop line under the grid written.
TEST_F(WindowTexts, AFinishedRun) {
  // The engine's stop line is exempt from the translation check and serves only as the signal that
  // the run has ended.
  RunWindows(mtBagidua, true);
  form->Runs().Graph()->SetZeroDelay(true);
  form->Mulai1Click();
  const QLabel* reason = form->Runs().Table()->Reason;
  // Both conditions are needed: the line may be written while the last step is still being worked
  // off.
  RunEventsUntil([&] { return !reason->text().isEmpty() && !form->InStep(); });
  // Without the stop line the walk would look at an unfinished run and prove nothing about a
  // finished one.
  ASSERT_FALSE(reason->text().isEmpty());
  TextWalk walk;
  ExemptEngineTexts(walk, true);
  walk.Walk(*form);
  ExpectAllTranslated(walk, {"Tabel Lelaran", "&Format Angka", "M&ulai"});
}

// The window is given as a function and not as an object, because the table is built at program
// start, before there is a main window or a translator.
struct DialogCase {
  const char* name;
  std::function<QWidget&(TMainForm&)> open;
  std::vector<const char*> reached;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogTexts : public WindowTexts, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogTexts, EveryControl) {
  const DialogCase& c = GetParam();
  QWidget& window = c.open(*form);
  // The walk also reads hidden widgets, but waiting for the window lets texts that are set on
  // showing arrive first.
  RunEventsUntil([&] { return window.isVisible(); });
  QCoreApplication::processEvents();
  TextWalk walk;
  // Has to follow the opening: the start-value labels and lists can be found by name only once
  // their dialog exists.
  ExemptEngineTexts(walk, false);
  // Starts at the dialog and not at the main window, so a text in `reached` must come from this
  // dialog.
  walk.Walk(window);
  ExpectAllTranslated(walk, c.reached);
  window.close();
}

// Returns the window it shows, which lets a row of the table open a dialog in one expression.
QWidget& Shown(QWidget& window) {
  window.show();
  return window;
}

const DialogCase kDialogCases[] = {
    {"Parameter", [](TMainForm& f) -> QWidget& { return Shown(f.InputForm()); },
     {"Parameter Eksekusi", "Metode dan fungsi", "Pilih metode yang akan digunakan", "Bagidua",
      "Kondisi berhenti", "Tebakan Awal", "Selang akar...", "&Batal", "&Terus"}},
    {"Options", [](TMainForm& f) -> QWidget& { return Shown(f.OptionForm()); },
     {"Pilihan", "Titik tengah jendela :", "Waktu jeda relatif :", "Penelusuran Akar",
      "&Selesai"}},
    {"Sampling", [](TMainForm& f) -> QWidget& { return Shown(f.SamplingForm()); },
     {"Sampling", "&Tutup"}},
    {"About", [](TMainForm& f) -> QWidget& { return Shown(f.AboutBox()); },
     {"Tentang Program", "Visualisasi Metode Numerik untuk Akar Persamaan f(x) = 0",
      "Program ajar VELDAR", "&Tutup"}},
    {"References", [](TMainForm& f) -> QWidget& { return Shown(f.Referensi()); },
     {"Daftar Buku Acuan Kuliah", "1. Applied Numerical Analysis",
      "5. Numerical Methods"}},
    {"Slideshow", [](TMainForm& f) -> QWidget& { return Shown(f.ApreForm()); },
     {"Apresiasi KUVO", "Si&nambung", "&Tutup"}},
    {"Help",
     [](TMainForm& f) -> QWidget& {
       // The help window is opened through its contents page, and that call has to make it
       // visible, since the test waits for it.
       f.HelpForm().ShowContents();
       return f.HelpForm();
     },
     {"Materi Ajar VELDAR", "Navigasi", "Daftar Isi", "Halaman sebelumnya (Alt+Kiri)",
      "Perbesar huruf (Ctrl++)", "Cari:", "Teks yang dicari", "Berikutnya"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, DialogTexts, ::testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case pairs the state of the book on disk with an action. The function returns the resulting
// text because the messages appear in different places: a list, a label, the status bar or the
// page itself.
struct HelpCase {
  const char* name;
  Parts parts;
  // Brings the help window into the situation and gives the text it shows then.
  std::function<QString(THelpForm&)> shown;
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HelpMessages : public WindowTexts, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpMessages, AreTranslated) {
  const HelpCase& c = GetParam();
  // A book of the case's own, apart from the fixture's data. It is declared before the help
  // window, so it outlives it.
  FixtureData book(c.parts);
  THelpForm help(book.Data());
  help.ShowContents();
  QCoreApplication::processEvents();
  ExpectTranslated(c.shown(help), c.name);
}

// Empty parts keep the defaults; `.book = false` changes that one member alone.
const HelpCase kHelpCases[] = {
    {"ContentsEntry", {}, [](THelpForm& h) { return h.Isi->item(0)->text(); }},
    {"NothingFound", {},
     [](THelpForm& h) {
       // A phrase the pages do not contain, so that the search ends in its message for no match.
       h.FindInPage(QStringLiteral("tidak ada di halaman mana pun"));
       return h.FindState->text();
     }},
    {"LinkOutOfTheBook", {},
     [](THelpForm& h) {
       // Emitting the signal stands in for a click, so no page needs to contain such a link.
       emit h.Browser->anchorClicked(QUrl(QStringLiteral("https://example.org/luar.html")));
       return h.statusBar()->currentMessage();
     }},
    {"LinkToAMissingPage", {},
     [](THelpForm& h) {
       // A relative address, unlike the absolute one above, so it is a link within the book to a
       // page that is not there.
       emit h.Browser->anchorClicked(QUrl(QStringLiteral("hilang.html")));
       return h.statusBar()->currentMessage();
     }},
    {"MissingPageShown", {},
     [](THelpForm& h) {
       // Goes straight to the browser without the signal for a clicked link; here the message is
       // the page's content, not a line in the status bar.
       h.Browser->setSource(h.ContentsUrl().resolved(QUrl(QStringLiteral("hilang.html"))));
       return h.Browser->toPlainText();
     }},
    {"NoBook", {.book = false}, [](THelpForm& h) { return h.Browser->toPlainText(); }},
};

INSTANTIATE_TEST_SUITE_P(Situations, HelpMessages, ::testing::ValuesIn(kHelpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A case breaks the slideshow's data in one of two ways: by leaving out a part when it is created,
// or by damaging a file afterwards.
struct SlideshowCase {
  const char* name;
  Parts parts;
  // Null where `parts` alone causes the failure. Otherwise it runs once the data exists and before
  // the slideshow is built on it.
  std::function<void(const FixtureData&)> spoil;
  const char* box;  // the source text of the box it shows
};
void PrintTo(const SlideshowCase& c, std::ostream* os) { *os << c.name; }

class SlideshowBoxes : public WindowTexts, public ::testing::WithParamInterface<SlideshowCase> {};

TEST_P(SlideshowBoxes, AreTranslated) {
  const SlideshowCase& c = GetParam();
  FixtureData slides(c.parts);
  if (c.spoil) c.spoil(slides);
  // A recorder of its own, so that front() is the slideshow's first box and not one of the main
  // window's.
  RecordingBoxes shown;
  TApreForm show(slides.Data(), shown);
  show.show();
  RunEventsUntil([&] { return !shown.boxes.empty(); });
  ASSERT_FALSE(shown.boxes.empty());
  // The placeholders are filled in by now, so only the part before the first % can be compared:
  // "File %1 bukan gambar ..." gives "⟦File ".
  const QString start = kMarkOpen + QString::fromUtf8(c.box).section(QLatin1Char('%'), 0, 0);
  EXPECT_TRUE(shown.boxes.front().text.startsWith(start)) << Std(shown.boxes.front().text);
  ExpectTranslated(shown.boxes.front().text, c.name);
  show.close();
}

// The last case keeps the slide's file but replaces its content, so the file is found and then
// fails to be read as an image.
const SlideshowCase kSlideshowCases[] = {
    {"NoSlides", {.slides = false}, nullptr, "Jalur direktori %1 atau file %2 tidak ditemukan !"},
    {"NoGlyphs", {.glyphs = false}, nullptr, "Direktori atau file %1 tidak ditemukan !"},
    {"UnreadableSlide", {},
     [](const FixtureData& d) { WriteFile(d.Path(QStringLiteral("images/apre1.bmp")), "rusak"); },
     "File %1 bukan gambar yang dapat dibaca !"},
};

INSTANTIATE_TEST_SUITE_P(BrokenData, SlideshowBoxes, ::testing::ValuesIn(kSlideshowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTexts, SlideshowAutoPlayButton) {
  TApreForm& show = form->ApreForm();
  show.show();
  // Waits for the button's resting text, so that the first click starts the automatic play and the
  // second one stops it.
  RunEventsUntil([&] { return show.Sinambung->text() == Marked("Si&nambung"); });
  show.Sinambung->click();
  // The leading blank belongs to the source text, which differs from the main window's "He&ntikan"
  // in its first letter too.
  EXPECT_EQ(show.Sinambung->text(), Marked(" he&ntikan"));
  show.Sinambung->click();
  EXPECT_EQ(show.Sinambung->text(), Marked("Si&nambung"));
  show.close();
}

struct AskedSave {
  QString title;
  QStringList filters;
};

// Every save dialog's title and file types, and the error box of a save into a folder that does
// not exist.
TEST_F(WindowTexts, SaveDialogsAndFailedSaves) {
  RunWindows(mtBagidua, true);
  std::vector<AskedSave> asked;
  // A file in a folder that is never created, so every save below fails on writing.
  const QString nowhere = data.Path(QStringLiteral("tidak-ada/x"));
  // Answers at once in place of the modal dialog and notes what it was asked. It refers to locals
  // of this test, so the windows must not ask for a save after the test body ends.
  const SaveDialog dialog = [&](QWidget*, const QString& title, const QStringList& filters,
                                const QString&) -> std::optional<SaveChoice> {
    asked.push_back({title, filters});
    return SaveChoice{nowhere, 0};
  };
  TGraphForm& graph = *form->Runs().Graph();
  graph.Pictures().SetSaveDialog(dialog);
  graph.Pictures().Save(1);
  TConvergenceForm& convergence = *form->Runs().Convergence();
  convergence.Pictures().SetSaveDialog(dialog);
  convergence.Pictures().Save(2);
  TChartForm& chart = *form->Runs().Chart();
  chart.SetSaveDialog(dialog);
  chart.SaveImage();
  GridView& grid = *form->Runs().Table()->SG;
  grid.SetSaveDialog(dialog);
  grid.SaveAsCsv();
  grid.SaveAsPdf();

  // One dialog each for the graph, the convergence window, the chart, the CSV file and the PDF
  // file.
  ASSERT_EQ(asked.size(), 5u);
  for (const AskedSave& save : asked) {
    ExpectTranslated(save.title, "save dialog title");
    for (const QString& filter : save.filters) ExpectTranslated(filter, "file type");
  }
  // Every failed save shows exactly one box. The main window's recorder gets them all, so an extra
  // box from elsewhere would fail this count too.
  ASSERT_EQ(boxes.boxes.size(), 5u);
  for (const RecordedBox& box : boxes.boxes) ExpectTranslated(box.text, "failed save");
}

TEST_F(WindowTexts, PrintedTitleAndPrintDialog) {
  // The title is built from a filled run object alone, with no run window opened; the method's
  // text only labels a failure.
  for (TMetode method : {mtBagidua, mtLelaranLangsung}) {
    RunSetup run;
    run.method = method;
    TPNL p;
    FillRunObject(p, run);
    ExpectTranslated(PrintTitle(p), MethodText(method));
  }
  QString title;
  // The first function acts on the dialog that the second one opens. The title is copied out
  // before closing, and stays empty, failing the comparison, if no dialog came.
  WhileModal([&](QWidget& dialog) {
    title = dialog.windowTitle();
    dialog.close();
  }, [&] {
    QPrinter printer;
    SystemPrintDialog()(printer, form.get());
  });
  EXPECT_EQ(title, Marked("Cetak Tabel"));
}

TEST_F(WindowTexts, MessageBoxTitlesAndButton) {
  for (BoxKind kind : {BoxKind::Information, BoxKind::Warning, BoxKind::Error})
    ExpectTranslated(BoxTitle(kind), "box title");
  // The plain kind bears only the program's name, which needs no translation and therefore no
  // marks.
  EXPECT_EQ(BoxTitle(BoxKind::Plain), "VELDAR");
  QString title, button;
  WhileModal([&](QWidget& modal) {
    // Holds only as long as the modal window is a QMessageBox, since static_cast checks nothing.
    auto& box = static_cast<QMessageBox&>(modal);
    title = box.windowTitle();
    button = box.button(QMessageBox::Ok)->text();
    // Title and button text are read before this click, which closes the box and lets Show return.
    box.button(QMessageBox::Ok)->click();
  }, [] { ModalMessageBoxes().Show(nullptr, BoxKind::Warning, QStringLiteral("isi")); });
  EXPECT_EQ(title, Marked("Peringatan"));
  ExpectTranslated(button, "the box's button");
}

TEST_F(WindowTexts, ConvergenceAxisTip) {
  // Taken from the static method without a convergence window; an empty tip would fail as well.
  ExpectTranslated(TConvergenceForm::AxisHint(), "axis tip");
}

}  // namespace
}  // namespace veldar::testing
