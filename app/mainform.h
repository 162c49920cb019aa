// The main window: the frame of the whole program. Its menu and tool bar start, pause, resume,
// reset and close a visualised run, its status bar shows the run's values, and the run windows
// open inside it. It owns the engine and is the engine's MainPort.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/ports.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace veldar {

enum class Glyph;
class BevelPanel;
class GraphScales;
class MessageBoxes;
class RightLineBevel;
class StepDriver;
class TAboutBox;
class TApreForm;
class TInputForm;
class TOptionForm;
class TReferensi;
class TSamplingForm;

// The bits of OpenWindows: the run windows that exist.
enum RunWindow : std::uint8_t { rwGraph = 0, rwTable = 1, rwTable6 = 2, rwChart = 3 };
inline constexpr int kRunWindowCount = 4;

class TMainForm final : public QMainWindow, public MainPort {
 public:
  // The message boxes go to `boxes` (the real modal boxes when null).
  explicit TMainForm(MessageBoxes* boxes = nullptr, QWidget* parent = nullptr);
  ~TMainForm() override;

  Engine& engine() { return engine_; }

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

  // --- Command handlers ---
  void Apresiasi1Click();
  void Presentasi1Click();
  void Referensi1Click();
  void parameterClick();
  void PilihanClick();
  void Mulai1Click();
  void Hentikan1Click();
  void Reset1Click();
  void TutupJendelaClick();
  void Tentang1Click();
  void Keluar1Click();
  void sbMulaiClick();
  void SBTabelClick();
  void CBxScaleChange();
  void CByScaleChange();

  // --- The run windows ---
  // Bit set of RunWindow: the run windows that exist.
  std::uint8_t OpenWindows = 0;
  // Creates the run windows the first time a run is confirmed, then OpenWindows := 15.
  void CreateRunWindows();
  QMdiArea* ClientArea() const { return clientArea_; }
  // Puts a run window into the client area as the child window of its kind.
  QMdiSubWindow* AddRunWindow(RunWindow kind, QWidget* window);
  QMdiSubWindow* RunWindowFrame(RunWindow kind) const;
  // The graph window as the scale boxes see it; null while it does not exist.
  void SetGraphScales(GraphScales* graph) { graphScales_ = graph; }
  // Shows the graph window's scales in the scale boxes; not a change by the user.
  void ShowScales(std::int16_t scaleX, std::int16_t scaleY);

  // --- The windows that exist for the whole program run, each made on first use ---
  TAboutBox& AboutBox();
  TApreForm& ApreForm();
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
  QMenu* Tutorial1 = nullptr;
  QMenu* EksekusiMetode1 = nullptr;
  QMenu* Program1 = nullptr;
  QAction* Apresiasi1 = nullptr;
  QAction* Presentasi1 = nullptr;
  QAction* Referensi1 = nullptr;
  QAction* parameter = nullptr;
  QAction* Mulai1 = nullptr;
  QAction* Hentikan1 = nullptr;
  QAction* Reset1 = nullptr;
  QAction* Jendela1 = nullptr;
  QAction* TutupJendela = nullptr;
  QAction* Pilihan = nullptr;
  QAction* Tentang1 = nullptr;
  QAction* Keluar1 = nullptr;

  BevelPanel* Panel2 = nullptr;
  QToolButton* sbPresentasi = nullptr;
  QToolButton* sbMulai = nullptr;
  QToolButton* sbHentikan = nullptr;
  QToolButton* sbReset = nullptr;
  QToolButton* SBTabel = nullptr;
  QLabel* Label9 = nullptr;
  QComboBox* CBxScale = nullptr;
  QLabel* Label10 = nullptr;
  QComboBox* CByScale = nullptr;
  QLabel* LMetode = nullptr;

  BevelPanel* Panel1 = nullptr;
  std::array<QLabel*, 6> L{};  // L1 .. L6
  RightLineBevel* Bevel3 = nullptr;
  QLabel* LKState = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void CreateActions();
  void CreateToolBar();
  void CreateStatusBar();
  void FormResize();
  void Apply(Transition t);
  void ShowCommandStates();
  void ResetScaleTexts();
  void ScaleChange(QComboBox* combo, bool xAxis);
  void FreeRunWindows();
  void SetLabel(QLabel* label, const QString& text);
  QToolButton* AddSpeedButton(int x, Glyph glyph, const QString& hint, void (TMainForm::*handler)());

  Engine engine_;
  MessageBoxes* boxes_;
  std::unique_ptr<StepDriver> driver_;
  CommandStates states_;
  QMdiArea* clientArea_ = nullptr;
  std::array<QPointer<QMdiSubWindow>, kRunWindowCount> runWindows_{};
  GraphScales* graphScales_ = nullptr;

  TAboutBox* aboutBox_ = nullptr;
  TApreForm* apreForm_ = nullptr;
  TInputForm* inputForm_ = nullptr;
  TOptionForm* optionForm_ = nullptr;
  TReferensi* referensi_ = nullptr;
  TSamplingForm* samplingForm_ = nullptr;
};

// Minimises the child window, or brings it back to the front at its normal size when it is
// minimised.
void ToggleMinimised(QMdiSubWindow* window);

}  // namespace veldar
