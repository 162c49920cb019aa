/*
 * Shows two error bars for each of six methods, with a legend beside them, and repaints them from
 * the engine's Chart values. The constructor builds the chart and the legend and then hands their
 * widgets to the zoom layout. The engine drives the form through ChartPort, which sets the
 * caption, repaints the bars and pauses. Texts are set in callbacks given to LiveTexts so that
 * they follow the language, and ownTitle_ decides whether the window title does so too.
 */
#include "tables/chart_form.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>

#include "forms/contrast.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/panel.h"
#include "forms/picture.h"
#include "forms/qtext.h"
#include "forms/runwindowframe.h"
#include "forms/texts.h"
#include "forms/wait.h"

namespace veldar {
namespace {

// Shared by the bars and the legend panels, so that a panel matches the bars it stands for.
const QColor kLime(0, 255, 0);
const QColor kBlue(0, 0, 255);

QFont ArialFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The unzoomed chart fonts. BuildChart sets them as they are and SetZoom scales them afresh, so
// repeated zooming does not add up rounding.
QFont TitleFont() { return ArialFont(16, true); }
QFont AxisTitleFont() { return ArialFont(13, true); }
QFont AxisLabelsFont() { return ArialFont(12, false); }

// A coloured legend panel with its caption centred.
// The legend's width inside its frame.
constexpr int kLegendTextWidth = 117;

QLabel* ColourPanel(const QString& text, QColor colour, QColor textColour, QRect place,
                    QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setGeometry(place);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setFont(ArialFont(17, true));
  // A label does not fill its own background by default; without this the palette's Window colour
  // would not show.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, textColour);
  panel->setPalette(palette);
  return panel;
}

}  // namespace

TChartForm::TChartForm(Engine& engine, QWidget* parent)
    : ResultWindow(parent), engine_(engine), saveDialog_(FileSaveDialog()) {
  setObjectName(QStringLiteral("ChartForm"));
  LiveTexts& texts = LiveTexts::Of(*this);
  // The window's own title until the run gives it one.
  texts.Add([this] {
    // Once SetCaption has given the run's title, a change of language must not overwrite it.
    if (ownTitle_) ShowOwnTitle();
  });
  setFont(SystemFont(16));

  BitBtn1 = new QPushButton(this);
  texts.Add([this] { BitBtn1->setText(SharedTexts::tr("&Tutup")); });
  BitBtn1->setGeometry(296, 385, 133, 41);
  // The button minimises the outer window rather than closing it, so the form stays there for the
  // engine to draw on.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OuterOf(*this).showMinimized(); });

  Panel1 = new BevelPanel(palette().color(QPalette::Window), Bevel::None, Bevel::Lowered, this);
  Panel1->setGeometry(15, 15, 536, 356);
  BuildChart();
  BuildLegend();
  // Both Build methods must have run by now, since these pointers are null until then.
  for (QWidget* control : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(Panel1),
                           static_cast<QWidget*>(ChartFX), static_cast<QWidget*>(GroupBox1)}) {
    layout_.Add(control);
  }
  // The legend's labels and colour panels are placed relative to the group box, so they are
  // registered one by one as well.
  for (QWidget* control : GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    layout_.Add(control);

  // A fixed border: the frame around it keeps this size.
  setFixedSize(ClientSize);
}

void TChartForm::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFont(Zoomed(SystemFont(16), zoom_));
  layout_.Apply(zoom_);
  chart_->setTitleFont(Zoomed(TitleFont(), zoom_));
  // Axes are not widgets and the zoomed layout does not hold them, so their fonts are scaled here.
  for (QAbstractAxis* axis : chart_->axes()) {
    axis->setTitleFont(Zoomed(AxisTitleFont(), zoom_));
    axis->setLabelsFont(Zoomed(AxisLabelsFont(), zoom_));
  }
  // The form takes its new fixed size first, because the outer window is then sized to hold it. At
  // zoom 1.5 the client area of 712 by 442 becomes 1068 by 663.
  setFixedSize(Scaled(ClientSize, zoom_));
  ResizeOuter(*this, OuterSizeHolding(*this));
}

void TChartForm::BuildChart() {
  chart_ = new QChart;
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->legend()->hide();
  chart_->setBackgroundBrush(Qt::white);
  chart_->setBackgroundRoundness(0);
  chart_->setDropShadowEnabled(false);
  // The white background fills the whole chart.
  chart_->layout()->setContentsMargins(0, 0, 0, 0);

  chart_->setTitleFont(TitleFont());
  chart_->setTitleBrush(Qt::black);

  absolute_ = new QBarSet(QString());
  relative_ = new QBarSet(QString());
  for (auto [set, colour] : {std::pair{absolute_, kLime}, std::pair{relative_, kBlue}}) {
    set->setColor(colour);
    set->setBorderColor(Qt::black);
    // Repaint replaces values by index, so all six places must exist from the start.
    for (int i = 0; i < 6; ++i) set->append(0);
  }
  auto* series = new QBarSeries;
  series->append(absolute_);
  series->append(relative_);
  chart_->addSeries(series);

  auto* methods = new QBarCategoryAxis;
  // Category i + 1 shows index i of the engine's values, and the legend's labels use the same
  // numbers.
  methods->append({"1", "2", "3", "4", "5", "6"});

  methods->setGridLineVisible(false);
  auto* errors = new QValueAxis;
  // The range is fixed, so bar heights can be compared from one step to the next; eleven ticks
  // over 0 to 100 put one at every 10.
  errors->setRange(0, 100);
  errors->setTickCount(11);
  errors->setLabelFormat(QStringLiteral("%d"));

  for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{methods, errors}) {
    axis->setTitleFont(AxisTitleFont());
    axis->setLabelsFont(AxisLabelsFont());
    axis->setLinePenColor(Qt::black);
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(Qt::black);
  }
  chart_->addAxis(methods, Qt::AlignBottom);
  chart_->addAxis(errors, Qt::AlignLeft);
  // Qt attaches an axis only when the series and the axis both belong to the chart, so this comes
  // after addSeries and addAxis.
  series->attachAxis(methods);
  series->attachAxis(errors);
  LiveTexts::Of(*this).Add([this, methods, errors] {
    chart_->setTitle(tr("Diagram Galat"));
    absolute_->setLabel(tr("Gmutlak"));
    relative_->setLabel(tr("GRelatif"));
    methods->setTitleText(tr("Jenis Metode"));
    errors->setTitleText(tr("Besar Galat"));
  });

  ChartFX = new QChartView(chart_, Panel1);
  ChartFX->setFrameShape(QFrame::NoFrame);
  // Inset so that the panel's lowered bevel stays visible: 526 by 347 at (4, 4) in a panel of 536
  // by 356 leaves 6 pixels on the right and 5 below.
  ChartFX->setGeometry(QRect(QPoint(4, 4), ChartSize));

  auto* save = new QAction(ChartFX);
  connect(save, &QAction::triggered, this, &TChartForm::SaveImage);
  auto* copy = new QAction(ChartFX);
  LiveTexts::Of(*this).Add([save, copy] {
    save->setText(SharedTexts::tr("Simpan Gambar..."));
    copy->setText(SharedTexts::tr("Salin Gambar"));
  });
  connect(copy, &QAction::triggered, this, &TChartForm::CopyImage);
  ChartFX->addActions({save, copy});
  // With this policy Qt builds the context menu from the actions added to the view.
  ChartFX->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TChartForm::BuildLegend() {
  GroupBox1 = new QGroupBox(this);
  LiveTexts& texts = LiveTexts::Of(*this);
  texts.Add([this] { GroupBox1->setTitle(tr("Legenda")); });
  GroupBox1->setGeometry(562, 4, 135, 367);
  // A heavy narrow face, so that the longest name fits the legend.
  QFont labelFont(QStringLiteral("Impact"));
  labelFont.setFamilies({QStringLiteral("Impact"), QStringLiteral("DejaVu Sans")});
  labelFont.setStretch(QFont::Condensed);
  labelFont.setPixelSize(13);
  labelFont.setBold(true);
  // QT_TR_NOOP only marks the texts for translation; tr looks them up in the callback below. There
  // are seven labels for six methods, as the third name takes two lines, 20 pixels apart instead
  // of 36.
  const struct {
    const char* text;
    int top;
  } labels[] = {{QT_TR_NOOP("1:Bagidua"), 28},
                {QT_TR_NOOP("2:RegulaFalsi"), 64},
                {QT_TR_NOOP("3:Regula Falsi"), 100},
                {QT_TR_NOOP("Termodifikasi"), 120},
                {QT_TR_NOOP("4:Lelaran Langsung"), 156},
                {QT_TR_NOOP("5:Newton-Raphson"), 192},
                {QT_TR_NOOP("6:Secant"), 228}};
  int n = 1;
  for (const auto& l : labels) {
    auto* label = new QLabel(GroupBox1);
    label->setObjectName(QStringLiteral("Label%1").arg(n++));
    label->setFont(labelFont);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     OwnOrDesktopText(Qt::black, palette.color(QPalette::Window),
                                      palette.color(QPalette::WindowText)));
    label->setPalette(palette);
    texts.Add([label, text = l.text] { label->setText(tr(text)); });
    // As wide as the legend, so that a name in any language has the room.
    label->setGeometry(12, l.top, std::max(kLegendTextWidth, label->sizeHint().width()),
                       label->sizeHint().height());
  }
  Panel2 = ColourPanel(QString(), kLime, Qt::black, {12, 276, 109, 33}, GroupBox1);
  Panel3 = ColourPanel(QString(), kBlue, Qt::white, {12, 320, 109, 33}, GroupBox1);
  texts.Add([this] {
    Panel2->setText(tr("Gmutlak"));
    Panel3->setText(tr("GRelatif"));
  });
}

void TChartForm::SetCaption(std::string_view text) {
  // From here on the language callback leaves the title alone, until ShowBlank sets the flag
  // again.
  ownTitle_ = false;
  const QString title = ToQString(text);
  setWindowTitle(title);
  OuterOf(*this).setWindowTitle(title);
}

void TChartForm::Repaint() {
  for (int i = 0; i < 6; ++i) {
    // Row 0 holds the absolute errors and row 1 the relative ones; they go into the bars as the
    // engine holds them, with no scaling here.
    absolute_->replace(i, engine_.Chart.Values[0][i]);
    relative_->replace(i, engine_.Chart.Values[1][i]);
  }
  // Painting one widget paints every waiting part of its window, the table row written just
  // before included.
  ChartFX->viewport()->repaint();
}

// Nothing is left to wait for once the run has stopped (a pause given during the wait).
void TChartForm::Pause(std::int32_t ms) {
  // The delay becomes a fixed end time, so time spent answering input counts towards the pause.
  WaitAnswering(WaitClock::now() + std::chrono::milliseconds(ms),
                [this] { return engine_.Pnl.Running; });
}

void TChartForm::ShowBlank() {
  ownTitle_ = true;
  ShowBlankLook(tr("Kemangkusan antar Metode"));
}

void TChartForm::ShowOwnTitle() {
  const QString title = tr("Kemangkusan antar Metode");
  setWindowTitle(title);
  // Without a frame there is only the form's own title to set.
  if (FrameOf(*this)) OuterOf(*this).setWindowTitle(title);
}

void TChartForm::ShowActive() {
  ApplyLook(*this, {true, IconPath(QStringLiteral("diagram.png")), std::nullopt, LookState::Normal});
}

void TChartForm::FormActivate() {
  QWidget& outer = OuterOf(*this);
  // A blank form is disabled, so activating its frame leaves it minimised.
  if (isEnabled() && outer.isMinimized()) outer.showNormal();
}

bool TChartForm::event(QEvent* event) {
  // The frame can be found only once the form has been put into it, so the activation callback is
  // installed on a change of parent. The cast gives null for no frame or one of another kind, and
  // then nothing is installed.
  if (event->type() == QEvent::ParentChange) {
    if (auto* frame = dynamic_cast<RunWindowFrame*>(FrameOf(*this)))
      frame->SetActivation([this] { FormActivate(); });
  }
  return ResultWindow::event(event);
}

// Grabs the view as it is currently shown, so the picture has the size of the current zoom.
QImage TChartForm::ChartImage() const { return ChartFX->grab().toImage(); }

void TChartForm::CopyImage() { QApplication::clipboard()->setImage(ChartImage()); }

void TChartForm::SaveImage() { SavePicture(window(), saveDialog_, ChartImage(), engine_.Main()); }

}  // namespace veldar
