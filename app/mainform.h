// The main window: the frame of the whole program. Its menu and tool bar start, pause, resume,
// reset and close a visualised run, its status bar shows the run's values, and the run windows
// open inside it. It owns the engine and is the engine's MainPort; the dialogs and run windows
// reach it through Shell.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/ports.h"
#include "engine/practice.h"
#include "engine/texts.h"
#include "forms/datafolder.h"
#include "forms/savefile.h"
#include "forms/shell.h"
#include "graph/graph_form.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QToolButton;

namespace veldar {

enum class Glyph;
class BevelPanel;
class LiveTexts;
class ProgramLanguage;
class GraphScales;
class HintedMdiArea;
class MessageBoxes;
class Settings;
struct OptionValues;
class RunWindows;
class StatusPanel;
class StepDriver;
class PracticePanel;
class EngineStepper;
class TAboutBox;
class TApreForm;
class THelpForm;
class TInputForm;
class TOptionForm;
class TReferensi;
class TSamplingForm;

class TMainForm final : public QMainWindow, public MainPort, public Shell {
  Q_DECLARE_TR_FUNCTIONS(veldar::TMainForm)

 public:
  // The message boxes go to `boxes` (the real modal boxes when null); the windows read their
  // files from `data`.
  explicit TMainForm(MessageBoxes* boxes = nullptr, DataFolder data = {}, QWidget* parent = nullptr);
  ~TMainForm() override;

  Engine& engine() { return engine_; }
  const DataFolder& Data() const { return data_; }

  // --- MainPort ---
  void SetUiReady() override;
  void SetUiFinished() override;
  void SetUiAborted() override;
  void SetUiStarted() override;
  void SetMethodCaption(std::string_view text) override;
  void SetKState(std::string_view text) override;
  void SetStatus(int label, std::string_view text) override;
  void RepaintStatus(int firstLabel, int lastLabel) override;
  void EnableScaleCombos(bool enabled) override;
  void ShowBox(BoxKind kind, std::string_view text) override;

  // --- Shell ---
  std::uint8_t OpenWindows() const override;
  void CreateRunWindows() override;
  void ShowScales(std::int16_t scaleX, std::int16_t scaleY) override;
  void PilihanClick() override;
  void FitView() override;

  // --- Command handlers ---
  void Apresiasi1Click();
  void Presentasi1Click();
  void sbPresentasiClick();
  void Referensi1Click();
  void parameterClick();
  void Mulai1Click();
  void Hentikan1Click();
  void Langkah1Click();
  // The run back to where it stood before its last step, paused (or prepared, back at its
  // start): prepared again and its steps but the last replayed without animation, boxes or
  // pauses, each as it went.
  void Mundur1Click();
  void Reset1Click();
  void TutupJendelaClick();
  void TampilanProyektorClick();
  void GrafikKonvergensiClick();
  void LembarKerja1Click();
  // The exercise mode on or off: with it the run waits before each new point for the student.
  void Latihan1Click();
  void Tentang1Click();
  void Keluar1Click();
  void sbMulaiClick();
  void SBTabelClick();
  void Jendela1Click();
  void CBxScaleChange();
  void CByScaleChange();

  // --- Settings ---
  // Keeps the settings in `settings` from now on (null: nowhere) and applies what it holds: the
  // last confirmed run, the projector view, the options for the run windows, the run windows'
  // sizes; ShowMainWindow applies its geometry. A problem in reading it shows in the status bar.
  void UseSettings(Settings* settings);
  Settings* KeptSettings() const { return settings_; }
  // Writes what the windows hold now: the options, the views, the places and sizes.
  void SaveSettings();
  // "&Kembalikan Pengaturan Awal": every setting at its default, now and in the file. The run
  // stays as it is.
  void Kembalikan1Click();

  // --- Language ---
  // Switches the program's language through `language` from now on (null: the menu items only
  // show the choice); the items show its current one.
  void UseLanguage(ProgramLanguage* language);
  // "Bahasa Indonesia" or "English": every window in that language at once, kept in the
  // settings. A run that is prepared but not started is prepared again in it; the engine's
  // texts of a run under way change from the next prepared run (the parameter dialog, a reset,
  // closing the run windows), which the status bar says.
  void BahasaClick(Language language);
  // The language the engine takes once the run under way is replaced; none when it already
  // speaks the windows' language.
  std::optional<Language> PendingEngineLanguage() const { return engineLanguage_; }

  // --- Help ---
  // F1: the course book at the page about what is in front.
  void Bantuan1Click();
  // That page, relative to the book's folder: the section of the usage chapter on the dialog in
  // front, the page of the run's method for a run window, the short way through the program
  // before any run.
  QString HelpPage() const;

  // --- The projector view ---
  // Its factor: the largest, up to 2, at which the graph window and the error chart fit the
  // client area once the tool bar and the status bar have grown; at least 1 1/4.
  double ProjectorFactor() const;

  // --- The run windows ---
  RunWindows& Runs() { return *runWindows_; }
  QMdiArea* ClientArea() const;
  // The hint the client area shows while no run window exists.
  QString FirstStepsHint() const;
  // What the scale boxes act on: the graph window while it exists, unless a stand-in was set.
  void SetGraphScales(GraphScales* graph) { scalesStandIn_ = graph; }
  // Where the worksheet command asks for its file.
  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

  // --- The windows that exist for the whole program run, each made on first use ---
  TAboutBox& AboutBox();
  TApreForm& ApreForm();
  THelpForm& HelpForm();
  TInputForm& InputForm();
  TOptionForm& OptionForm();
  TReferensi& Referensi();
  TSamplingForm& SamplingForm();

  // --- The step driver ---
  StepDriver& Driver() { return *driver_; }
  // True while a step of the run is in progress (its animations and boxes process events).
  bool InStep() const;
  // Runs a command that replaces, resets or frees the run or its windows: now, or once the step
  // in progress has returned.
  void WhenStepReturned(std::function<void()> command);

  // --- Controls, named as in the window's layout ---
  QMenu* Tutorial1 = nullptr;         // " &Tutorial "
  QMenu* EksekusiMetode1 = nullptr;   // " &Visualisasi"
  QMenu* Program1 = nullptr;          // " &Program"
  QAction* Apresiasi1 = nullptr;      // the slideshow
  QAction* Presentasi1 = nullptr;     // the course book
  QAction* Referensi1 = nullptr;      // the reference books
  QAction* parameter = nullptr;       // the parameter dialog
  QAction* Mulai1 = nullptr;          // start
  QAction* Hentikan1 = nullptr;       // pause and resume
  QAction* Langkah1 = nullptr;        // one step, then paused
  QAction* Mundur1 = nullptr;         // one step back, then paused
  QAction* Reset1 = nullptr;          // prepare the run again
  QAction* Jendela1 = nullptr;        // "Tabel &Lelaran": the run's table in front
  QAction* TutupJendela = nullptr;    // close all run windows
  QAction* TampilanProyektor = nullptr;  // the projector view, checked while on
  QAction* Sesuaikan1 = nullptr;      // the view fitted to the run
  QAction* Latihan1 = nullptr;        // the exercise mode, checked while on
  QAction* Pilihan = nullptr;         // the options dialog
  QAction* GrafikKonvergensi = nullptr;  // the convergence view
  QAction* LembarKerja1 = nullptr;    // the prepared run's worksheet, saved as a PDF
  QAction* Bantuan1 = nullptr;        // F1, the book at the page about what is in front
  QAction* Tentang1 = nullptr;        // the About box
  QAction* Kembalikan1 = nullptr;     // the settings' defaults again
  QAction* Keluar1 = nullptr;         // exit
  QMenu* Bahasa1 = nullptr;           // "Bahasa / Language"
  QAction* BahasaIndonesia = nullptr; // checked while the program speaks Indonesian
  QAction* English1 = nullptr;        // checked while it speaks English

  BevelPanel* Panel2 = nullptr;       // the tool bar
  QToolButton* sbPresentasi = nullptr;
  QToolButton* sbMulai = nullptr;
  QToolButton* sbHentikan = nullptr;
  QToolButton* sbLangkah = nullptr;
  QToolButton* sbMundur = nullptr;
  QToolButton* sbReset = nullptr;
  QToolButton* SBTabel = nullptr;
  QLabel* Label9 = nullptr;           // "x :" before CBxScale
  QComboBox* CBxScale = nullptr;
  QLabel* Label10 = nullptr;          // "y :" before CByScale
  QComboBox* CByScale = nullptr;
  QLabel* LMetode = nullptr;          // the method of the prepared run, flush right

  StatusPanel* Panel1 = nullptr;      // the status bar

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void CreateActions();
  void CreateToolBar();
  void NameToolBarControls();
  void FormResize();
  double Zoom() const { return zoom_; }
  void Apply(Transition t);
  void ShowCommandStates();
  void ShowPaused();
  // The pause item's text: "La&njutkan" while the run stands paused, else "He&ntikan".
  void ShowPauseText(bool paused);
  // The windows' translators, or without a ProgramLanguage their language alone.
  void UseWindowLanguage(Language language);
  // The engine in the windows' language, where a run under way held it back.
  void CatchUpEngineLanguage();
  void ResetScaleTexts();
  void ScaleChange(QComboBox* combo, bool xAxis);
  // The text the box last showed as the scale, by the program or applied.
  QString& ShownScaleText(const QComboBox* combo);
  void ReplayTo(std::uint32_t steps);
  // The start values of a prepared run that has not begun stand as handles in the graph
  // window; none otherwise.
  void ShowStartHandles();
  // A handle dragged to the world x: the run prepared again with that start value, checked as
  // the parameter dialog checks it, or left as it was when it is refused; the message of either
  // in the status bar, no box. Answers the handle that stands for the dragged value now.
  int DragStartValue(int handle, double x);
  // Before a step in the exercise mode: the questions of its new point, each asked until it is
  // answered right or its answer is shown; they end early when the run stops (a pause).
  void AskPractice();
  bool AskQuestion(PracticePanel& panel, const PracticeQuestion& q, PracticeKind kind,
                   std::uint32_t step);
  // The score of the questions asked so far, in the panel.
  void ShowPracticeScore();
  PracticePanel* Practice() const;
  GraphScales* Scales() const;
  void SetMethodLabel(const QString& text);
  // The options as the engine and the graph window hold them.
  OptionValues CurrentOptions() const;
  // The options into the engine, the graph window and the options dialog.
  void ApplyOptions(const OptionValues& options);
  // Writes the options when they differ from those kept.
  void KeepOptions();
  // The hint of the first steps while no run window exists.
  void ShowFirstSteps();
  // F1 in a window of the program's own.
  void AddHelpKey(QWidget& window);
  // The hint is a source text for tr(), read again when the language changes.
  QToolButton* AddSpeedButton(int x, Glyph glyph, const char* hint, void (TMainForm::*handler)(),
                              const QAction* item);

  // The engine goes last: every member below talks to it.
  Engine engine_;
  MessageBoxes* boxes_;
  DataFolder data_;
  CommandStates states_;
  std::unique_ptr<EngineStepper> stepper_;
  std::unique_ptr<StepDriver> driver_;
  HintedMdiArea* clientArea_ = nullptr;
  Settings* settings_ = nullptr;
  LiveTexts* texts_ = nullptr;
  ProgramLanguage* language_ = nullptr;
  bool pausedText_ = false;
  std::optional<Language> engineLanguage_;
  double zoom_ = 1;
  std::unique_ptr<RunWindows> runWindows_;
  GraphScales* scalesStandIn_ = nullptr;
  QString shownScaleX_ = QStringLiteral("50");
  QString shownScaleY_ = QStringLiteral("50");
  // The run as it was prepared: the run object changes while it runs (the verdict of direct
  // iteration sets its stop condition).
  TPNL preparedRun_;
  SaveDialog saveDialog_;
  // A step that a pause stopped inside an animation: the step (1 = the first since the run was
  // prepared) and the animation of that step, counted from 1, in which the pause came. The
  // rest of that step ran with the run off (its stop test answered go on), and so it does
  // again when the step is replayed.
  struct HeldStep {
    std::uint32_t step;
    std::uint64_t animation;
  };
  std::vector<HeldStep> heldSteps_;
  std::uint64_t stepStartAnimations_ = 0;  // the graph window's count when the step began
  bool replaying_ = false;
  // While a dragged start value prepares the run, its boxes go to the status bar.
  bool dragging_ = false;
  std::string dragMessages_;
  QString shownDragMessage_;  // in the status bar until the run begins
  PracticeScore practiceScore_;
  CommandStates preparedStates_{};  // the commands as the run's preparation left them
  std::optional<TGraphForm::PictureTexts> preparedTexts_;  // and the graph window's words

  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TApreForm> apreForm_;
  std::unique_ptr<THelpForm> helpForm_;
  std::unique_ptr<TInputForm> inputForm_;
  std::unique_ptr<TOptionForm> optionForm_;
  std::unique_ptr<TReferensi> referensi_;
  std::unique_ptr<TSamplingForm> samplingForm_;
};

}  // namespace veldar
