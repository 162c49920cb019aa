#include "app/mainform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/aboutbox.h"
#include "app/clientarea.h"
#include "app/helpform.h"
#include "app/referensi.h"
#include "app/runwindows.h"
#include "app/scalecombos.h"
#include "app/settings.h"
#include "app/statuspanel.h"
#include "app/stepdriver.h"
#include "app/translation.h"
#include "catalogue/guarded.h"
#include "forms/fonts.h"
#include "forms/glyphs.h"
#include "forms/livetexts.h"
#include "forms/messageboxes.h"
#include "forms/panel.h"
#include "forms/qtext.h"
#include "forms/zoom.h"
#include "engine/methods.h"
#include "engine/silent_ports.h"
#include "graph/fit.h"
#include "graph/graph_form.h"
#include "graph/practice_panel.h"
#include "presentation/apreform.h"
#include "setup/inputform.h"
#include "setup/language.h"
#include "setup/optionform.h"
#include "setup/parameters.h"
#include "setup/samplingform.h"
#include "setup/worksheet.h"
#include "tables/chart_form.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"

namespace veldar {
namespace {

// A gray on which the tool bar's white labels read (4.9 : 1).
const QColor kGray(112, 112, 112);
constexpr int kToolBarHeight = 37;
constexpr int kMethodHeight = 23;  // LMetode, 7 pixels below the tool bar's top
// How much the tool bar and the status bar together grow for each unit of zoom.
constexpr int kBarsGrowth = kMethodHeight + 25;

// Texts read when they are shown, so that they follow the translation installed then.
QString HentikanText() { return TMainForm::tr("He&ntikan"); }
QString LanjutkanText() { return TMainForm::tr("La&njutkan"); }
QString ScaleHint() { return TMainForm::tr("Skala jendela Visualisasi"); }

QComboBox* ScaleCombo(QWidget* parent, int x) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  // No completion: typing "25" must read 25, not the list's "250".
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems({"1", "2", "5", "10", "20", "30", "50", "75", "100", "150", "200", "250"});
  combo->setEditText(QStringLiteral("50"));
  combo->setGeometry(x, 5, 74, combo->sizeHint().height());
  return combo;
}

QFont MethodFont() { return SerifFont(23, true); }

QLabel* ToolBarLabel(QWidget* parent, const QString& text, int x) {
  auto* label = new QLabel(text, parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  label->adjustSize();
  label->move(x, 8);
  return label;
}

}  // namespace

TMainForm::TMainForm(MessageBoxes* boxes, DataFolder data, QWidget* parent)
    : QMainWindow(parent),
      boxes_(boxes ? boxes : &ModalMessageBoxes()),
      data_(std::move(data)),
      states_(StartCommandStates()),
      stepper_(std::make_unique<EngineStepper>(engine_)),
      driver_(std::make_unique<StepDriver>(*stepper_)),
      saveDialog_(FileSaveDialog()) {
  FormCreate();
  stepper_->beforeStep = [this] {
    AskPractice();
    const TGraphForm* graph = runWindows_->Graph();
    stepStartAnimations_ = graph ? graph->Animations() : 0;
  };
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setWindowIcon(ProgramIcon());
  setFont(SystemFont(16));
  engine_.SetPorts(this, nullptr, nullptr, nullptr, nullptr);
  engine_.SetDefaults();

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  texts_ = new LiveTexts(*this);
  CreateActions();
  CreateToolBar();
  clientArea_ = new HintedMdiArea(client);
  // Every run window keeps the state the user gave it.
  clientArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  runWindows_ = std::make_unique<RunWindows>(
      engine_, *this, *clientArea_, data_,
      RunWindows::Hooks{[this](std::int16_t x, std::int16_t y) { ShowScales(x, y); },
                        [this] { PilihanClick(); }});
  Panel1 = new StatusPanel;
  layout->addWidget(Panel2);
  // The scale boxes' labels at the size of the font they now have from the window.
  Label9->adjustSize();
  Label10->adjustSize();
  layout->addWidget(clientArea_, 1);
  layout->addWidget(Panel1);
  setCentralWidget(client);

  setWindowState(Qt::WindowMaximized);
  ShowCommandStates();
  texts_->Add([this] { ShowFirstSteps(); });
}

QMdiArea* TMainForm::ClientArea() const { return clientArea_; }

QString TMainForm::FirstStepsHint() const { return clientArea_->Hint(); }

void TMainForm::ShowFirstSteps() {
  clientArea_->SetHint(OpenWindows() != 0 ? QString()
                                          : tr("Tekan F3 untuk memilih metode dan fungsi,\n"
                                               "lalu F9 untuk memulai visualisasi.\n"
                                               "F1 membuka buku materi."));
}

void TMainForm::CreateActions() {
  QMenuBar* bar = menuBar();
  // Each text is read through tr() again whenever the language changes.
  auto add = [this](QWidget* menu, const char* text, const QKeySequence& shortcut,
                    void (TMainForm::*handler)()) {
    auto* action = new QAction(this);
    if (text) texts_->Add([action, text] { action->setText(tr(text)); });
    action->setShortcut(shortcut);
    if (handler) connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    return action;
  };
  auto addMenu = [this, bar](const char* title) {
    QMenu* menu = bar->addMenu(QString());
    texts_->Add([menu, title] { menu->setTitle(tr(title)); });
    return menu;
  };

  Apresiasi1 = add(bar, QT_TR_NOOP("&Apresiasi "), Qt::CTRL | Qt::Key_A,
                   &TMainForm::Apresiasi1Click);

  Tutorial1 = addMenu(QT_TR_NOOP(" &Tutorial "));
  Presentasi1 = add(Tutorial1, QT_TR_NOOP("&Presentasi"), Qt::CTRL | Qt::Key_P,
                    &TMainForm::Presentasi1Click);
  Referensi1 = add(Tutorial1, QT_TR_NOOP("&Daftar Acuan"), {}, &TMainForm::Referensi1Click);
  Bantuan1 = add(Tutorial1, QT_TR_NOOP("&Bantuan"), Qt::Key_F1, &TMainForm::Bantuan1Click);

  EksekusiMetode1 = addMenu(QT_TR_NOOP(" &Visualisasi"));
  parameter = add(EksekusiMetode1, QT_TR_NOOP("&Parameter..."), Qt::Key_F3,
                  &TMainForm::parameterClick);
  EksekusiMetode1->addSeparator();  // N2
  // Like the tool bar's start button, the item starts a prepared run or resumes a paused one.
  Mulai1 = add(EksekusiMetode1, QT_TR_NOOP("M&ulai"), Qt::Key_F9, &TMainForm::sbMulaiClick);
  Hentikan1 = add(EksekusiMetode1, nullptr, Qt::CTRL | Qt::Key_S, &TMainForm::Hentikan1Click);
  Langkah1 = add(EksekusiMetode1, QT_TR_NOOP("Satu Lan&gkah"), Qt::Key_F8,
                 &TMainForm::Langkah1Click);
  Mundur1 = add(EksekusiMetode1, QT_TR_NOOP("&Mundur Satu Langkah"), Qt::SHIFT | Qt::Key_F8,
                &TMainForm::Mundur1Click);
  Reset1 = add(EksekusiMetode1, QT_TR_NOOP("&Reset"), Qt::CTRL | Qt::Key_R,
               &TMainForm::Reset1Click);
  EksekusiMetode1->addSeparator();  // N3
  Jendela1 = add(EksekusiMetode1, QT_TR_NOOP("Tabel &Lelaran"), Qt::CTRL | Qt::Key_L,
                 &TMainForm::Jendela1Click);
  TutupJendela = add(EksekusiMetode1, QT_TR_NOOP("&Tutup Semua Jendela"), {},
                     &TMainForm::TutupJendelaClick);
  TampilanProyektor = add(EksekusiMetode1, QT_TR_NOOP("Tampilan Pro&yektor"), {},
                          &TMainForm::TampilanProyektorClick);
  TampilanProyektor->setCheckable(true);
  Sesuaikan1 = add(EksekusiMetode1, QT_TR_NOOP("&Sesuaikan Tampilan"), {}, &TMainForm::FitView);
  Latihan1 = add(EksekusiMetode1, QT_TR_NOOP("&Latihan"), {}, &TMainForm::Latihan1Click);
  Latihan1->setCheckable(true);
  EksekusiMetode1->addSeparator();  // N4
  Pilihan = add(EksekusiMetode1, QT_TR_NOOP("P&ilihan..."), Qt::CTRL | Qt::Key_O,
                &TMainForm::PilihanClick);
  GrafikKonvergensi = add(EksekusiMetode1, QT_TR_NOOP("Grafik &Konvergensi"),
                          Qt::CTRL | Qt::Key_K, &TMainForm::GrafikKonvergensiClick);
  EksekusiMetode1->addSeparator();
  LembarKerja1 = add(EksekusiMetode1, QT_TR_NOOP("&Cetak Lembar Kerja..."), {}, &TMainForm::LembarKerja1Click);

  Program1 = addMenu(QT_TR_NOOP(" &Program"));
  Tentang1 = add(Program1, QT_TR_NOOP("&Tentang"), {}, &TMainForm::Tentang1Click);
  Kembalikan1 = add(Program1, QT_TR_NOOP("&Kembalikan Pengaturan Awal"), {},
                    &TMainForm::Kembalikan1Click);
  // The language's own name in each: whoever cannot read the one finds the other.
  Bahasa1 = new QMenu(Program1);
  texts_->Add([this] { Bahasa1->setTitle(tr("Bahasa / Language")); });
  Program1->addMenu(Bahasa1);
  auto* languages = new QActionGroup(this);
  BahasaIndonesia = add(Bahasa1, QT_TR_NOOP("Bahasa Indonesia"), {}, nullptr);
  English1 = add(Bahasa1, QT_TR_NOOP("English"), {}, nullptr);
  for (QAction* item : {BahasaIndonesia, English1}) {
    item->setCheckable(true);
    languages->addAction(item);
  }
  BahasaIndonesia->setChecked(true);
  connect(BahasaIndonesia, &QAction::triggered, this,
          [this] { BahasaClick(Language::Indonesian); });
  connect(English1, &QAction::triggered, this, [this] { BahasaClick(Language::English); });
  Program1->addSeparator();  // N1
  Keluar1 = add(Program1, QT_TR_NOOP("Keluar"), Qt::ALT | Qt::Key_F4, &TMainForm::Keluar1Click);
  texts_->Add([this] { Hentikan1->setText(pausedText_ ? LanjutkanText() : HentikanText()); });
}

// The hint ends with the shortcut of the menu item that does the same.
QToolButton* TMainForm::AddSpeedButton(int x, Glyph glyph, const char* hint,
                                       void (TMainForm::*handler)(), const QAction* item) {
  auto* button = new QToolButton(Panel2);
  button->setIcon(SpeedButtonGlyph(glyph));
  button->setIconSize(QSize(16, 16));
  texts_->Add([button, hint, item] {
    button->setToolTip(tr(hint) + QStringLiteral(" (") +
                       item->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
  });
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, 8, 24, 23);
  connect(button, &QToolButton::clicked, this, handler);
  return button;
}

// A screen reader names each button by its command (its hint describes it) and each scale box,
// and the edit inside it, by its axis; the labels before the boxes lead to them.
void TMainForm::NameToolBarControls() {
  texts_->Add([this] {
    const std::pair<QToolButton*, QString> buttons[] = {
        {sbPresentasi, tr("Presentasi")}, {sbMulai, tr("Mulai")},   {sbHentikan, tr("Hentikan")},
        {sbLangkah, tr("Satu Langkah")},  {sbMundur, tr("Mundur Satu Langkah")},
        {sbReset, tr("Reset")},           {SBTabel, tr("Tabel Lelaran")}};
    for (const auto& [button, name] : buttons) button->setAccessibleName(name);
    const std::pair<QComboBox*, QString> scales[] = {{CBxScale, tr("Skala x")},
                                                     {CByScale, tr("Skala y")}};
    for (const auto& [combo, name] : scales) {
      combo->setAccessibleName(name);
      combo->lineEdit()->setAccessibleName(name);
    }
    for (QWidget* control : {static_cast<QWidget*>(CBxScale), static_cast<QWidget*>(CByScale),
                             static_cast<QWidget*>(Label9), static_cast<QWidget*>(Label10)})
      control->setToolTip(ScaleHint());
  });
  Label9->setBuddy(CBxScale);
  Label10->setBuddy(CByScale);
}

void TMainForm::CreateToolBar() {
  Panel2 = new BevelPanel(kGray, Bevel::Lowered, Bevel::Raised);
  Panel2->setFixedHeight(kToolBarHeight);
  Panel2->installEventFilter(this);

  sbPresentasi = AddSpeedButton(7, Glyph::Presentasi, QT_TR_NOOP("Presentasikan Materi ajar KUVO"),
                                &TMainForm::sbPresentasiClick, Presentasi1);
  sbMulai = AddSpeedButton(44, Glyph::Mulai, QT_TR_NOOP("Jalankan Visualisasi"),
                           &TMainForm::sbMulaiClick, Mulai1);
  sbHentikan = AddSpeedButton(71, Glyph::Hentikan, QT_TR_NOOP("Hentikan Visualisasi"),
                              &TMainForm::Hentikan1Click, Hentikan1);
  // Right of the y scale box, with the gap that parts the first two buttons: every other
  // control of the tool bar keeps its place.
  sbLangkah = AddSpeedButton(393, Glyph::Langkah, QT_TR_NOOP("Jalankan satu lelaran"),
                             &TMainForm::Langkah1Click, Langkah1);
  sbMundur = AddSpeedButton(420, Glyph::Mundur, QT_TR_NOOP("Kembali satu lelaran"),
                            &TMainForm::Mundur1Click, Mundur1);
  sbReset = AddSpeedButton(98, Glyph::Reset, QT_TR_NOOP("Reset Visualisasi"),
                           &TMainForm::Reset1Click, Reset1);
  SBTabel = AddSpeedButton(125, Glyph::Tabel, QT_TR_NOOP("Tamilkan/Sembunyikan Tabel Lelaran"),
                           &TMainForm::SBTabelClick, Jendela1);

  Label9 = ToolBarLabel(Panel2, QStringLiteral("x :"), 166);
  CBxScale = ScaleCombo(Panel2, 186);
  Label10 = ToolBarLabel(Panel2, QStringLiteral("y :"), 285);
  CByScale = ScaleCombo(Panel2, 306);
  // A typed text applies on Enter or when the box is left (typing 120 passes through 1 and 12),
  // a picked entry at once. The box also reports an entry as activated when a text it already
  // showed matches one: that is no pick.
  for (QComboBox* combo : {CBxScale, CByScale}) {
    void (TMainForm::*change)() =
        combo == CBxScale ? &TMainForm::CBxScaleChange : &TMainForm::CByScaleChange;
    connect(combo, &QComboBox::activated, this, [this, combo, change] {
      if (combo->currentText() != ShownScaleText(combo)) (this->*change)();
    });
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo, change] {
      if (combo->lineEdit()->isModified()) (this->*change)();
    });
  }
  NameToolBarControls();

  LMetode = new QLabel(Panel2);
  LMetode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LMetode->setFont(MethodFont());
  QPalette palette = LMetode->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  LMetode->setPalette(palette);
  LMetode->move(0, 7);
}

void TMainForm::SetMethodLabel(const QString& text) {
  LMetode->setText(text);
  FormResize();
}

// Keeps the method name flush right in the tool bar, 10 pixels from its right edge.
void TMainForm::FormResize() {
  LMetode->resize(LMetode->text().isEmpty() ? 0 : LMetode->sizeHint().width(),
                  Scaled(kMethodHeight, Zoom()));
  LMetode->move(Panel2->width() - (LMetode->width() + 10), 7);
}

// The graph window and the error chart at their created sizes must fit the client area that is
// left once the tool bar and the status bar have grown.
double TMainForm::ProjectorFactor() const {
  const QSize room = zoom_ > 1 ? clientArea_->size() + QSize(0, Scaled(kBarsGrowth, zoom_ - 1))
                               : clientArea_->size();
  QSize frame;
  if (const TChartForm* chart = runWindows_->Chart()) {
    frame = OuterSizeHolding(*chart) - chart->size();
  } else {
    const QStyle* style = clientArea_->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    frame = QSize(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight) + border);
  }
  return ProjectorZoomFor(room, kBarsGrowth,
                          {{TGraphForm::CreatedSize, QSize()}, {TChartForm::ClientSize, frame}});
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel2 && event->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

// --- Command states ---

void TMainForm::Apply(Transition t) {
  ApplyTransition(states_, t);
  ShowCommandStates();
}

void TMainForm::ShowCommandStates() {
  parameter->setEnabled(states_[cmParameter]);
  Mulai1->setEnabled(states_[cmMulai1]);
  Hentikan1->setEnabled(states_[cmHentikan1]);
  Reset1->setEnabled(states_[cmReset1]);
  TutupJendela->setEnabled(states_[cmTutupJendela]);
  Pilihan->setEnabled(states_[cmPilihan]);
  sbMulai->setEnabled(states_[cmSbMulai]);
  sbHentikan->setEnabled(states_[cmSbHentikan]);
  Langkah1->setEnabled(states_[cmLangkah1]);
  sbLangkah->setEnabled(states_[cmSbLangkah]);
  const bool stepTaken = engine_.StepsTaken > 0;
  Mundur1->setEnabled(states_[cmMundur1] && stepTaken);
  sbMundur->setEnabled(states_[cmSbMundur] && stepTaken);
  ShowStartHandles();
  sbReset->setEnabled(states_[cmSbReset]);
  Jendela1->setEnabled(states_[cmJendela1]);
  SBTabel->setEnabled(states_[cmSBTabel]);
  CBxScale->setEnabled(states_[cmScaleCombos]);
  CByScale->setEnabled(states_[cmScaleCombos]);
  GrafikKonvergensi->setEnabled(OpenWindows() != 0);
  // A change of view, as the scale boxes make it.
  Sesuaikan1->setEnabled(states_[cmScaleCombos] && runWindows_->Graph() != nullptr);
  LembarKerja1->setEnabled(states_[cmLembarKerja]);
}

void TMainForm::ResetScaleTexts() { ShowScales(50, 50); }

void TMainForm::SetUiReady() {
  preparedRun_ = engine_.Pnl;
  if (!replaying_) {
    heldSteps_.clear();
    practiceScore_.Clear();
    if (PracticePanel* panel = Practice()) panel->hide();
  }
  Apply(Transition::Ready);
  ShowPauseText(false);
  ResetScaleTexts();
  // The method box of the parameter dialog shows this text for the run's method.
  SetMethodLabel(QString::fromLatin1(MethodText(engine_.Pnl.Method)));
}

void TMainForm::SetUiFinished() {
  Apply(Transition::Finished);
  if (!replaying_) ShowPracticeScore();
}

void TMainForm::SetUiAborted() {
  Apply(Transition::Aborted);
  if (!replaying_) ShowPracticeScore();
  ShowPauseText(false);
  ResetScaleTexts();
}

// A started run runs: the command pauses it.
void TMainForm::SetUiStarted() {
  Apply(Transition::Start);
  ShowPauseText(false);
}

void TMainForm::SetMethodCaption(std::string_view text) { SetMethodLabel(ToQString(text)); }

void TMainForm::SetKState(std::string_view text) { Panel1->SetKState(ToQString(text)); }

void TMainForm::SetStatus(int label, std::string_view text) {
  Panel1->SetStatus(label, ToQString(text));
}

void TMainForm::RepaintStatus(int firstLabel, int lastLabel) {
  if (replaying_) return;
  Panel1->RepaintStatus(firstLabel, lastLabel);
}

void TMainForm::EnableScaleCombos(bool enabled) {
  Apply(enabled ? Transition::RunPrepared : Transition::ComparisonPrepared);
  // The end of a run's preparation (in Berurutan also of a later method's, after steps).
  if (!replaying_ && engine_.StepsTaken == 0) {
    preparedStates_ = states_;
    const TGraphForm* graph = runWindows_->Graph();
    preparedTexts_ = graph ? std::optional(graph->Texts()) : std::nullopt;
  }
}

void TMainForm::ShowBox(BoxKind kind, std::string_view text) {
  if (replaying_) return;
  if (dragging_) {
    if (dragMessages_.empty()) dragMessages_ = std::string(text);
    return;
  }
  boxes_->Show(this, kind, ToQString(text));
}

// --- The step driver ---

bool TMainForm::InStep() const { return driver_->InStep(); }

void TMainForm::WhenStepReturned(std::function<void()> command) {
  if (InStep()) {
    driver_->Defer(std::move(command));
    return;
  }
  command();
}

// --- Commands ---

void TMainForm::Apresiasi1Click() {
  // The slideshow has the idle event to itself while it is open; then the steps go on.
  driver_->Suspend();
  ApreForm().SetZoom(Zoom());
  ApreForm().exec();
  driver_->Resume();
}

// The course book opens in the help window at its contents page; a run goes on meanwhile.
void TMainForm::Presentasi1Click() { HelpForm().ShowContents(); }

void TMainForm::sbPresentasiClick() { Presentasi1Click(); }

void TMainForm::Referensi1Click() { Referensi().exec(); }

void TMainForm::Tentang1Click() { AboutBox().exec(); }

void TMainForm::parameterClick() {
  // Confirming the dialog replaces the run: not inside a step.
  WhenStepReturned([this] {
    if (!parameter->isEnabled()) return;
    // The dialog reads the method's name in the windows' language.
    CatchUpEngineLanguage();
    InputForm().exec();
  });
}

void TMainForm::PilihanClick() {
  OptionForm().exec();
  KeepOptions();
}

void TMainForm::Mulai1Click() {
  engine_.Mulai1Click();
  driver_->Wake();
}

void TMainForm::Hentikan1Click() {
  if (engine_.Pnl.Running) {
    const TGraphForm* graph = runWindows_->Graph();
    if (InStep() && graph && graph->InFrame()) {
      const std::uint32_t step = engine_.StepsTaken;
      std::erase_if(heldSteps_, [step](const HeldStep& h) { return h.step >= step; });
      heldSteps_.push_back({step, graph->Animations() - stepStartAnimations_});
    }
    engine_.Pnl.Running = false;
    boxes_->Show(this, BoxKind::Information, tr("Proses lelaran dihentikan"));
    ShowPaused();
  } else {
    engine_.Pnl.Running = true;
    ShowPauseText(false);
    Apply(Transition::Resume);
    driver_->Wake();
  }
}

void TMainForm::ShowPauseText(bool paused) {
  pausedText_ = paused;
  Hentikan1->setText(paused ? LanjutkanText() : HentikanText());
}

void TMainForm::ShowPaused() {
  ShowPauseText(true);
  Apply(Transition::Pause);
}

// One step of the prepared or paused run, from the step driver, then the run stands paused
// without the pause's box; a step that ends the run leaves the end's states. Asked for during a
// step, it waits until that step has returned.
void TMainForm::Langkah1Click() {
  WhenStepReturned([this] {
    if (!Langkah1->isEnabled() && !sbLangkah->isEnabled()) return;
    engine_.Pnl.Running = true;
    ShowPauseText(false);
    Apply(Transition::SingleStep);
    driver_->StepOnce([this] {
      engine_.Pnl.Running = false;
      ShowPaused();
    });
  });
}

void TMainForm::Mundur1Click() {
  WhenStepReturned([this] {
    if (!Mundur1->isEnabled() && !sbMundur->isEnabled()) return;
    ReplayTo(engine_.StepsTaken - 1);
  });
}

void TMainForm::ReplayTo(std::uint32_t steps) {
  std::erase_if(heldSteps_, [steps](const HeldStep& h) { return h.step > steps; });
  // The answers of the steps taken back go; the next step asks again.
  practiceScore_.DropFrom(steps + 1);
  if (PracticePanel* panel = Practice()) panel->hide();
  TGraphForm* graph = runWindows_->Graph();
  replaying_ = true;
  runWindows_->SetQuiet(true);
  Hentikan1->setText(HentikanText());
  Apply(Transition::Reset);
  engine_.Pnl.ErrorStop = false;
  if (graph && preparedTexts_) graph->SetTexts(*preparedTexts_);
  engine_.PrepareRun();
  for (std::uint32_t step = 1; step <= steps; ++step) {
    const auto held = std::find_if(heldSteps_.begin(), heldSteps_.end(),
                                   [step](const HeldStep& h) { return h.step == step; });
    if (graph && held != heldSteps_.end()) {
      graph->SetAnimationWatch([this, graph, start = graph->Animations(), at = held->animation] {
        if (graph->Animations() - start == at) engine_.Pnl.Running = false;
      });
    }
    engine_.Pnl.Running = true;
    engine_.IdleStep();
    if (graph) graph->SetAnimationWatch(nullptr);
    // A step that ends the run ends the replay (the run went on before only if it was held).
    if (!engine_.Pnl.Running && held == heldSteps_.end()) break;
  }
  engine_.Pnl.Running = false;
  runWindows_->SetQuiet(false);
  replaying_ = false;
  if (engine_.StepsTaken > 0) {
    Apply(Transition::Start);
    ShowPaused();
  } else {
    states_ = preparedStates_;
    ShowCommandStates();
  }
  Panel1->RepaintStatus(1, 6);
}

namespace {

// A start value as a handle: its name and the run object's field.
struct StartValue {
  const char* name;
  double TPNL::*value;
};

std::vector<StartValue> StartValuesOf(TMetode m) {
  switch (MethodOf(m).starts) {
    case StartValues::OnePoint: return {{"x0", &TPNL::X0}};
    case StartValues::TwoPoints: return {{"x_1", &TPNL::XMinus1}, {"x0", &TPNL::X0}};
    case StartValues::Interval:
    case StartValues::IntervalAndPoints: break;
  }
  // The combined modes start with Bagidua's interval.
  return {{"a0", &TPNL::A0}, {"b0", &TPNL::B0}};
}

// Boxes recorded instead of shown, and whether the run was left unprepared.
class CheckingMain final : public SilentMain {
 public:
  void SetUiAborted() override { aborted = true; }
  void ShowBox(BoxKind kind, std::string_view text) override {
    if (kind == BoxKind::Error && refusal.empty()) refusal = std::string(text);
  }
  std::string refusal;
  bool aborted = false;
};

// A dragged value's text: rounded to the tenth, hundredth ... that the scale shows in one pixel
// or more, so that the dialog shows a short number.
std::string DraggedText(double x, std::int16_t scale) {
  const int decimals = std::clamp(static_cast<int>(std::ceil(std::log10(std::max<double>(scale, 1)))), 0, 3);
  return RealToStr(x, 1, static_cast<std::uint8_t>(decimals));
}

}  // namespace

void TMainForm::ShowStartHandles() {
  TGraphForm* graph = runWindows_ ? runWindows_->Graph() : nullptr;
  if (!graph) return;
  // Before the first step of a prepared run that the graph window draws.
  const bool before = states_[cmMulai1] && engine_.StepsTaken == 0 && !replaying_ &&
                      engine_.Pnl.Method != mtSemua && !engine_.Pnl.Running;
  std::vector<TGraphForm::StartHandle> handles;
  if (before)
    for (const StartValue& v : StartValuesOf(engine_.Pnl.Method))
      handles.push_back({QString::fromLatin1(v.name), engine_.Pnl.*v.value});
  graph->SetStartHandles(std::move(handles));
  if (!before && !shownDragMessage_.isEmpty()) {
    if (Panel1->LKState->text() == shownDragMessage_) Panel1->SetKState(QString());
    shownDragMessage_.clear();
  }
}

int TMainForm::DragStartValue(int handle, double x) {
  const std::vector<StartValue> values = StartValuesOf(engine_.Pnl.Method);
  TGraphForm* graph = runWindows_->Graph();
  if (handle < 0 || handle >= static_cast<int>(values.size()) || !graph || InStep() ||
      graph->StartHandles().empty())
    return handle;
  const StartValue& dragged = values[handle];
  const std::string text = DraggedText(x, graph->ScaleX());
  double value = 0;
  ReadNumber(text, value);
  if (value == engine_.Pnl.*dragged.value) return handle;
  std::string ParameterFields::*edit = ParameterLogic::StartEdit(engine_.Pnl.Method, dragged.value);
  if (!edit) return handle;

  // First on a run of its own: a value that the dialog refuses, or an interval that is
  // rejected, leaves the run as it is.
  Engine trial;
  CheckingMain checking;
  trial.SetPorts(&checking, nullptr, nullptr, nullptr, nullptr);
  trial.Pnl = engine_.Pnl;
  trial.Pnl.Running = false;
  {
    ParameterLogic logic(trial);
    ParameterFields f;
    logic.ShowRun(f);
    f.*edit = text;
    if (!logic.OKBtnClick(f, [&trial] { trial.RunWindowsCreated(); })) checking.aborted = true;
  }
  if (checking.aborted) {
    shownDragMessage_ = ToQString(checking.refusal);
    Panel1->SetKState(shownDragMessage_);
    ShowStartHandles();  // back where the run has it
    return handle;
  }

  ParameterLogic logic(engine_);
  ParameterFields f;
  logic.ShowRun(f);
  f.*edit = text;
  dragMessages_.clear();
  dragging_ = true;
  runWindows_->SetQuiet(true);
  logic.OKBtnClick(f, [] {});
  runWindows_->SetQuiet(false);
  dragging_ = false;
  // A warning (the ends exchanged) stands where the refusals stand.
  shownDragMessage_ = ToQString(dragMessages_);
  Panel1->SetKState(shownDragMessage_);
  Panel1->RepaintStatus(1, 6);
  // The dragged value may now be the other end of the interval.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (engine_.Pnl.*values[i].value == value && engine_.Pnl.*values[handle].value != value)
      return static_cast<int>(i);
  return handle;
}

PracticePanel* TMainForm::Practice() const {
  TGraphForm* graph = runWindows_ ? runWindows_->Graph() : nullptr;
  return graph ? &graph->Practice() : nullptr;
}

void TMainForm::Latihan1Click() {
  if (Latihan1->isChecked()) return;  // the next step asks
  if (PracticePanel* panel = Practice()) panel->hide();
}

void TMainForm::AskPractice() {
  TGraphForm* graph = runWindows_->Graph();
  if (!Latihan1->isChecked() || !graph || replaying_) return;
  const std::optional<PracticeQuestion> q = NextPracticeQuestion(engine_);
  if (!q) return;
  const std::uint32_t step = engine_.StepsTaken + 1;
  // The wait is part of the step: what would replace the run or its windows waits for it.
  stepper_->holding = true;
  BringToFront(*graph);
  PracticePanel& panel = graph->Practice();
  panel.SetFeedback(nullptr);
  if (AskQuestion(panel, *q, PracticeKind::NewValue, step) && q->asksHalf)
    AskQuestion(panel, *q, PracticeKind::Half, step);
  // The last verdict stays while the step runs.
  if (Latihan1->isChecked())
    panel.EndQuestion();
  else
    panel.hide();
  stepper_->holding = false;
}

bool TMainForm::AskQuestion(PracticePanel& panel, const PracticeQuestion& q, PracticeKind kind,
                            std::uint32_t step) {
  const bool value = kind == PracticeKind::NewValue;
  // The engine's texts keep the run's language; the panel's own words follow the windows'.
  const QString hint = ToQString(value ? q.valueHint : q.halfHint);
  const QString answer = ToQString(value ? ValueAnswer(q) : HalfAnswer(q));
  int wrong = 0;
  bool settled = false;
  auto judge = [&](bool right) {
    if (right) {
      panel.SetFeedback([] { return tr("Benar"); });
      practiceScore_.Record(step, kind, wrong == 0);
      settled = true;
      return;
    }
    // A hint after two wrong tries, the answer after three.
    if (++wrong >= 3) {
      panel.SetFeedback([answer] { return tr("Jawaban: %1").arg(answer); });
      practiceScore_.Record(step, kind, false);
      settled = true;
      return;
    }
    if (wrong == 2) {
      panel.SetFeedback([hint] {
        return tr("Belum tepat, coba lagi") + QLatin1Char('\n') + tr("Petunjuk: %1").arg(hint);
      });
    } else {
      panel.SetFeedback([] { return tr("Belum tepat, coba lagi"); });
    }
  };
  if (value) {
    panel.valueGiven = [&](const QString& typed) {
      // A decimal comma is a decimal point.
      double v = 0;
      if (!ReadNumber(QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toStdString(), v)) {
        panel.SetFeedback([] { return tr("Tulislah sebuah bilangan"); });
        panel.Answer->selectAll();  // the next try replaces it
        return;
      }
      judge(IsRightAnswer(v, q));
      if (!settled) panel.Answer->selectAll();
    };
    const QString prompt = ToQString(q.name) + QStringLiteral(" = ");
    panel.AskValue([prompt] { return prompt; });
  } else {
    panel.halfChosen = [&](bool left) { judge(left == q.keepsLeft); };
    const QString left = ToQString(Say(TextKey::PracticeLeftHalf));
    const QString right = ToQString(Say(TextKey::PracticeRightHalf));
    panel.AskHalf([] { return tr("Setengah selang yang dipilih:"); }, [left] { return left; },
                  [right] { return right; });
  }
  const QPointer<PracticePanel> alive(&panel);
  // Turning the exercise mode off lets the step go unasked.
  while (!settled && alive && engine_.Pnl.Running && Latihan1->isChecked())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (alive) {
    panel.valueGiven = nullptr;
    panel.halfChosen = nullptr;
  }
  return settled;
}

void TMainForm::ShowPracticeScore() {
  PracticePanel* panel = Practice();
  const int asked = practiceScore_.Asked(PracticeKind::NewValue);
  if (!panel || !Latihan1->isChecked() || asked == 0) return;
  const int right = practiceScore_.Right(PracticeKind::NewValue);
  const int halves = practiceScore_.Asked(PracticeKind::Half);
  const int rightHalves = practiceScore_.Right(PracticeKind::Half);
  panel->Tell([asked, right, halves, rightHalves] {
    QString text = tr("Skor Latihan") + QLatin1Char('\n') +
                   tr("Nilai baru: %1 dari %2 benar").arg(right).arg(asked);
    if (halves)
      text += QLatin1Char('\n') + tr("Setengah selang: %1 dari %2 benar").arg(rightHalves).arg(halves);
    return text;
  });
}

void TMainForm::sbMulaiClick() {
  if (engine_.RunningCounter() == 0) {
    Mulai1Click();
  } else {
    Hentikan1Click();
  }
}

void TMainForm::Reset1Click() {
  WhenStepReturned([this] {
    if (!Reset1->isEnabled() && !sbReset->isEnabled()) return;
    ShowPauseText(false);
    Apply(Transition::Reset);
    CatchUpEngineLanguage();
    engine_.PrepareRun();
  });
}

void TMainForm::TutupJendelaClick() {
  WhenStepReturned([this] {
    if (!TutupJendela->isEnabled()) return;
    // The sizes the user gave go with the windows: kept for the next run.
    SaveSettings();
    if (!runWindows_->CloseAll()) return;
    CatchUpEngineLanguage();
    SetMethodLabel(QString());
    Panel1->Clear();
    Apply(Transition::CloseAll);
    ShowFirstSteps();
  });
}

// The run windows and the status bar at the factor that fits the client area, or back; the
// tool bar grows to hold the method name. A setting, so also inside a step: the graph window
// rebuilds its picture.
void TMainForm::TampilanProyektorClick() {
  // The factor fits the client area as it is now, also just after a resize of the window.
  centralWidget()->layout()->activate();
  zoom_ = TampilanProyektor->isChecked() ? ProjectorFactor() : 1.0;
  const double zoom = zoom_;
  LMetode->setFont(Zoomed(MethodFont(), zoom));
  Panel2->setFixedHeight(kToolBarHeight + Scaled(kMethodHeight, zoom - 1));
  FormResize();
  Panel1->SetZoom(zoom);
  // The client area takes its new height before the run windows fit themselves into it.
  centralWidget()->layout()->activate();
  // Windows larger than the client area can be scrolled into view.
  const Qt::ScrollBarPolicy bars = zoom > 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  clientArea_->setHorizontalScrollBarPolicy(bars);
  clientArea_->setVerticalScrollBarPolicy(bars);
  runWindows_->SetZoom(zoom);
  if (settings_ && settings_->values.projector != TampilanProyektor->isChecked()) {
    settings_->values.projector = TampilanProyektor->isChecked();
    settings_->Save();
  }
}

void TMainForm::GrafikKonvergensiClick() { runWindows_->ShowConvergence(); }

// Through the graph's one rebuild of a view change, which a running animation survives.
void TMainForm::FitView() {
  TGraphForm* graph = runWindows_->Graph();
  if (!graph) return;
  ApplyFittedView(*graph, FitRun(graph->View(), engine_));
  ShowScales(graph->ScaleX(), graph->ScaleY());
  KeepOptions();
}

// The worksheet of the prepared run, in the table's number format: the run is made again apart
// from the windows, so a paused run stays as it is. A new document, it speaks the windows'
// language, though a run under way keeps the engine's.
void TMainForm::LembarKerja1Click() {
  if (!LembarKerja1->isEnabled()) return;
  bool ended = false;
  std::string pdf;
  std::optional<std::string> failure;
  {
    const LanguageScope language(WindowLanguage());
    const WorksheetRun run =
        RecordRun(preparedRun_, engine_.Table.NumberWidth, engine_.Table.NumberDecimals);
    ended = run.endedNormally;
    if (ended) failure = WorksheetPdf({run}, pdf);
  }
  if (!ended) {
    ShowBox(BoxKind::Error,
            tr("Lembar kerja tidak dibuat: run ini berhenti karena kesalahan").toStdString());
    return;
  }
  if (failure) {
    ShowBox(BoxKind::Error, (tr("Lembar kerja tidak dapat dibuat: %1")
                                 .arg(QString::fromStdString(*failure)))
                                .toStdString());
    return;
  }
  const std::optional<SaveChoice> choice = saveDialog_(
      this, tr("Simpan Lembar Kerja"), {tr("Dokumen PDF (*.pdf)")}, QStringLiteral("pdf"));
  if (!choice) return;
  if (const std::optional<QString> reason = SaveAtomically(
          choice->path, QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size())))) {
    ShowBox(BoxKind::Error,
            tr("Lembar kerja tidak dapat disimpan ke %1 : %2").arg(choice->path, *reason).toStdString());
  }
}

void TMainForm::SBTabelClick() {
  if (engine_.Pnl.Method == mtBerurutan) {
    if (TTable6Form* table6 = runWindows_->Table6()) table6->ToggleTable();
  } else if (TTableForm* table = runWindows_->Table()) {
    table->ToggleTable();
  }
}

// The table of the run in front at its normal size: in Berurutan the comparison tables.
void TMainForm::Jendela1Click() {
  if (engine_.Pnl.Method == mtBerurutan) {
    if (TTable6Form* table6 = runWindows_->Table6()) BringToFront(*table6);
  } else if (TTableForm* table = runWindows_->Table()) {
    BringToFront(*table);
  }
}

void TMainForm::Keluar1Click() {
  engine_.Pnl.Running = false;
  WhenStepReturned([this] {
    SaveSettings();
    if (helpForm_) helpForm_->close();
    QCoreApplication::quit();
  });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  engine_.Pnl.Running = false;
  if (InStep()) {
    // The step still uses the windows and the engine: close once it has returned.
    event->ignore();
    driver_->Defer([this] { close(); });
    return;
  }
  SaveSettings();
  // The help window is a window of its own; it goes with the program.
  if (helpForm_) helpForm_->close();
  event->accept();
}

// --- Language ---

void TMainForm::UseLanguage(ProgramLanguage* language) {
  language_ = language;
  (WindowLanguage() == Language::English ? English1 : BahasaIndonesia)->setChecked(true);
}

void TMainForm::BahasaClick(Language language) {
  (language == Language::English ? English1 : BahasaIndonesia)->setChecked(true);
  if (settings_ && settings_->values.language != language) {
    settings_->values.language = language;
    settings_->Save();
  }
  if (language == WindowLanguage() && !engineLanguage_) return;
  // The engine writes a run's texts from its preparation to its end: a run under way (started,
  // paused or finished) keeps its language until the next run is prepared; one that has not
  // begun is prepared again.
  const bool underWay =
      OpenWindows() != 0 && !(engine_.RunningCounter() == 0 && Mulai1->isEnabled());
  if (underWay && language != CurrentLanguage()) {
    engineLanguage_ = language;
    UseWindowLanguage(language);
    Panel1->ShowMessage(tr("Teks visualisasi yang sedang berjalan berganti bahasa pada "
                           "visualisasi berikutnya."));
    return;
  }
  engineLanguage_.reset();
  if (language_) {
    language_->Use(language);
  } else {
    SetLanguage(language);
    UseWindowLanguage(language);
  }
  if (OpenWindows() != 0 && !underWay) engine_.PrepareRun();
}

void TMainForm::UseWindowLanguage(Language language) {
  if (language_) {
    language_->UseForWindows(language);
    return;
  }
  SetWindowLanguage(language);
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

void TMainForm::CatchUpEngineLanguage() {
  if (!engineLanguage_) return;
  SetLanguage(*engineLanguage_);
  engineLanguage_.reset();
}

// --- Settings ---

void TMainForm::UseSettings(Settings* settings) {
  settings_ = settings;
  if (!settings_) return;
  const SettingValues& v = settings_->values;
  if (v.lastRun) engine_.Pnl = *v.lastRun;
  engine_.SamplingStep = RoundToReal48(v.options.samplingStep);
  runWindows_->SetUserSizes(v.runSizes);
  if (v.projector != TampilanProyektor->isChecked()) {
    TampilanProyektor->setChecked(v.projector);
    TampilanProyektorClick();
  }
  if (!settings_->Problem().isEmpty()) Panel1->ShowMessage(settings_->Problem());
}

OptionValues TMainForm::CurrentOptions() const {
  OptionValues o = settings_ ? settings_->values.options : OptionValues{};
  if (OpenWindows() == 0) {
    o.samplingStep = engine_.SamplingStep;
    return o;
  }
  o.numberWidth = engine_.Table.NumberWidth;
  o.numberDecimals = engine_.Table.NumberDecimals;
  o.speed = engine_.Chart.ChartDelay;
  o.samplingStep = engine_.SamplingStep;
  if (const TGraphForm* graph = runWindows_->Graph()) {
    const Viewport& view = graph->View();
    o.scaleX = view.ScaleX;
    o.scaleY = view.ScaleY;
    o.centerX = view.CenterX;
    o.centerY = view.CenterY;
  }
  return o;
}

// As the options dialog applies them, the view through the graph's one rebuild.
void TMainForm::ApplyOptions(const OptionValues& o) {
  engine_.Table.NumberWidth = o.numberWidth;
  engine_.Table.NumberDecimals = o.numberDecimals;
  engine_.Chart.ChartDelay = o.speed;
  engine_.SamplingStep = RoundToReal48(o.samplingStep);
  if (optionForm_) optionForm_->SetSpeed(o.speed);
  if (TGraphForm* graph = runWindows_->Graph()) {
    graph->SetDelayFactor(o.speed);
    graph->SetCenterX(o.centerX);
    graph->SetCenterY(o.centerY);
    graph->SetScaleX(o.scaleX);
    graph->SetScaleY(o.scaleY);
    ShowScales(graph->ScaleX(), graph->ScaleY());
    graph->ClearPlot();
    graph->RedrawGraph();
    graph->RepaintWindow();
  }
}

void TMainForm::KeepOptions() {
  if (!settings_) return;
  const OptionValues o = CurrentOptions();
  if (o == settings_->values.options) return;
  settings_->values.options = o;
  settings_->Save();
}

void TMainForm::SaveSettings() {
  if (!settings_) return;
  SettingValues& v = settings_->values;
  v.options = CurrentOptions();
  v.projector = TampilanProyektor->isChecked();
  v.mainGeometry = saveGeometry();
  v.mainState = saveState();
  v.runSizes = runWindows_->UserSizes();
  if (helpForm_) {
    v.helpGeometry = helpForm_->saveGeometry();
    v.helpZoomStep = helpForm_->ZoomStep();
  }
  settings_->Save();
}

// Each window goes back to what it was at the program's first start; a running step holds
// the windows until it has returned.
void TMainForm::Kembalikan1Click() {
  WhenStepReturned([this] {
    const SettingValues defaults;
    ApplyOptions(defaults.options);
    if (TampilanProyektor->isChecked()) {
      TampilanProyektor->setChecked(false);
      TampilanProyektorClick();
    }
    runWindows_->SetUserSizes({});
    runWindows_->PlaceWindows();
    if (helpForm_) helpForm_->RestoreDefaults();
    if (isVisible()) showMaximized();
    if (settings_) settings_->RestoreDefaults();
    Panel1->ShowMessage(tr("Semua pengaturan kembali ke nilai awalnya."));
  });
}

// --- Help ---

namespace {

QString MethodPage(TMetode m) {
  switch (m) {
    case mtBagidua: return QStringLiteral("bagidua.html");
    case mtRegulaFalsi: return QStringLiteral("regulafalsi.html");
    case mtModRegulaFalsi: return QStringLiteral("modregulafalsi.html");
    case mtLelaranLangsung: return QStringLiteral("lelaranlangsung.html");
    case mtNewtonRaphson: return QStringLiteral("newton.html");
    case mtSecant: return QStringLiteral("secant.html");
    case mtBerurutan: return QStringLiteral("mode.html#berurutan");
    case mtSemua: return QStringLiteral("mode.html#semua");
  }
  return QStringLiteral("index.html");
}

}  // namespace

QString TMainForm::HelpPage() const {
  const QWidget* front = QApplication::activeModalWidget();
  if (!front) front = QApplication::activeWindow();
  if (front) {
    if (front == inputForm_.get()) return QStringLiteral("pemakaian.html#parameter");
    if (front == optionForm_.get()) return QStringLiteral("pemakaian.html#pilihan");
    if (front == samplingForm_.get()) return QStringLiteral("pemakaian.html#selang");
    if (front == apreForm_.get()) return QStringLiteral("pemakaian.html#apresiasi");
  }
  if (OpenWindows() == 0) return QStringLiteral("pemakaian.html#singkat");
  const QMdiSubWindow* active = clientArea_->activeSubWindow();
  if (active && active == runWindows_->ConvergenceFrame())
    return QStringLiteral("pemakaian.html#konvergensi");
  return MethodPage(engine_.Pnl.Method);
}

void TMainForm::Bantuan1Click() { HelpForm().ShowPage(HelpPage()); }

// The dialogs hold the main window only, so that the book can be read beside them.
void TMainForm::AddHelpKey(QWidget& window) {
  window.addAction(Bantuan1);
  window.setWindowModality(Qt::WindowModal);
}

// --- Scale boxes ---

void TMainForm::CBxScaleChange() { ScaleChange(CBxScale, true); }

void TMainForm::CByScaleChange() { ScaleChange(CByScale, false); }

GraphScales* TMainForm::Scales() const {
  return scalesStandIn_ ? scalesStandIn_ : runWindows_->Graph();
}

void TMainForm::ScaleChange(QComboBox* combo, bool xAxis) {
  GraphScales* graph = Scales();
  if (!graph) return;
  combo->lineEdit()->setModified(false);  // applied: no longer the user's typing
  if (const std::optional<std::int16_t> scale = AcceptedScale(combo->currentText().toStdString())) {
    if (xAxis) graph->SetScaleX(*scale);
    else graph->SetScaleY(*scale);
  } else {
    const QSignalBlocker programChange(combo);
    combo->setEditText(QString::number(xAxis ? graph->ScaleX() : graph->ScaleY()));
  }
  ShownScaleText(combo) = combo->currentText();
  graph->ClearPlot();
  graph->RedrawGraph();
  graph->RepaintWindow();
  KeepOptions();
}

QString& TMainForm::ShownScaleText(const QComboBox* combo) {
  return combo == CBxScale ? shownScaleX_ : shownScaleY_;
}

// A box the user is typing into keeps the text until it is applied.
void TMainForm::ShowScales(std::int16_t scaleX, std::int16_t scaleY) {
  for (auto [combo, scale] : {std::pair{CBxScale, scaleX}, std::pair{CByScale, scaleY}}) {
    const QLineEdit* edit = combo->lineEdit();
    if (edit->hasFocus() && edit->isModified()) continue;
    const QSignalBlocker programChange(combo);
    combo->setEditText(QString::number(scale));
    ShownScaleText(combo) = combo->currentText();
  }
}

// --- Run windows ---

std::uint8_t TMainForm::OpenWindows() const { return runWindows_->OpenWindows(); }

void TMainForm::CreateRunWindows() {
  const bool created = OpenWindows() == 0;
  runWindows_->Create();
  // Set once: the graph window calls it while a handle is dragged.
  runWindows_->Graph()->SetHandleDrag(
      [this](int handle, double x) { return DragStartValue(handle, x); });
  if (settings_) {
    // New windows take the options kept, where they would otherwise start from their defaults.
    if (created) ApplyOptions(settings_->values.options);
    // A run of a typed formula is not one of the catalogue's: the run kept stays the one before.
    TPNL confirmed = engine_.Pnl;
    if (!confirmed.TypedF && !confirmed.TypedG) {
      confirmed.Running = false;
      confirmed.ErrorStop = false;
      settings_->values.lastRun = confirmed;
    }
    settings_->Save();
  }
  ShowFirstSteps();
  ShowCommandStates();
}

// --- The windows of the whole program run ---

namespace {

template <typename T>
T& OnFirstUse(std::unique_ptr<T>& window, QWidget* parent) {
  if (!window) window = std::make_unique<T>(parent);
  return *window;
}

}  // namespace

TAboutBox& TMainForm::AboutBox() { return OnFirstUse(aboutBox_, this); }
TApreForm& TMainForm::ApreForm() {
  if (!apreForm_) {
    apreForm_ = std::make_unique<TApreForm>(data_, *boxes_, this);
    AddHelpKey(*apreForm_);
  }
  return *apreForm_;
}
THelpForm& TMainForm::HelpForm() {
  if (!helpForm_) {
    helpForm_ = std::make_unique<THelpForm>(data_);
    if (settings_) {
      helpForm_->restoreGeometry(settings_->values.helpGeometry);
      helpForm_->SetZoomStep(settings_->values.helpZoomStep);
    }
    helpForm_->SetChanged([this] { SaveSettings(); });
  }
  return *helpForm_;
}
TInputForm& TMainForm::InputForm() {
  if (!inputForm_) {
    inputForm_ = std::make_unique<TInputForm>(
        engine_, *this, [this]() -> TSamplingForm& { return SamplingForm(); }, this);
    AddHelpKey(*inputForm_);
    if (settings_) {
      inputForm_->SetKeptFunctions(settings_->values.keptFunctions,
                                   [this](const std::vector<KeptFunction>& kept) {
                                     if (!settings_) return;
                                     settings_->values.keptFunctions = kept;
                                     settings_->Save();
                                   });
    }
  }
  return *inputForm_;
}
TOptionForm& TMainForm::OptionForm() {
  if (!optionForm_) {
    optionForm_ = std::make_unique<TOptionForm>(
        engine_, *this, [this] { return runWindows_->Graph(); }, this);
    AddHelpKey(*optionForm_);
    if (settings_) optionForm_->SetSpeed(settings_->values.options.speed);
  }
  return *optionForm_;
}
TReferensi& TMainForm::Referensi() { return OnFirstUse(referensi_, this); }
TSamplingForm& TMainForm::SamplingForm() {
  if (!samplingForm_) {
    samplingForm_ = std::make_unique<TSamplingForm>(this);
    AddHelpKey(*samplingForm_);
  }
  return *samplingForm_;
}

}  // namespace veldar
