#include "tables/convergence_form.h"

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "forms/fonts.h"
#include "forms/picture.h"
#include "forms/qtext.h"
#include "forms/runwindowframe.h"
#include "forms/zoom.h"
#include "tables/gridview.h"

namespace veldar {
namespace {

constexpr int kChangeColumn = 3;
constexpr int kOrderColumn = 4;
constexpr int kStopColumn = 5;  // why the method stopped
constexpr int kSummaryColumns = 6;

// The last change of each kind the run has, the point's and never the interval's width: in the
// combined modes the bracketing methods' above the others', as their rows stand.
QString ChangeHeading(TMetode runMethod) {
  if (IsCombined(runMethod))
    return ToQString(ChangeName(mtBagidua) + "\n" + ChangeName(mtNewtonRaphson));
  return ToQString(ChangeName(runMethod));
}

// By method, mtBagidua .. mtSecant; a method after them takes them again from the first.
const QColor kColours[] = {QColor(0, 0, 200),   QColor(0, 140, 0),   QColor(0, 150, 160),
                           QColor(230, 120, 0), QColor(210, 0, 0),   QColor(140, 0, 170)};

const QColor& ColourOf(TMetode m) { return kColours[m % std::size(kColours)]; }

QFont ChartFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The smallest of 1, 2, 5, 10, 20, ... that cuts 0 .. last into at most ten steps.
int TickInterval(int last) {
  for (int step = 1;; step *= 10)
    for (int k : {1, 2, 5})
      if (last <= 10 * k * step) return k * step;
}

}  // namespace

QString TConvergenceForm::AxisHint() {
  return tr("Untuk metode tertutup (Bagidua, Regula Falsi, Modifikasi Regula Falsi) GMutlak di "
            "tabel adalah lebar selang |a[r] - b[r]|, yang tidak digambar di sini: grafik ini "
            "menggambar perubahan titik |c[r] - c[r-1]|.");
}

TConvergenceForm::TConvergenceForm(Engine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {
  setObjectName(QStringLiteral("ConvergenceForm"));
  setWindowTitle(tr("Grafik Konvergensi"));
  setFont(SystemFont(16));

  Tabs = new QTabWidget(this);
  charts_[tabAbsolute] = MakeChart(QStringLiteral("|x[r] - x[r-1]|"));
  charts_[tabRelative] = MakeChart(QStringLiteral("|x[r] - x[r-1]| / |x[r]|"));
  charts_[tabAbsolute].value = &IterateChange::absolute;
  charts_[tabRelative].value = &IterateChange::relative;
  Tabs->addTab(charts_[tabAbsolute].view, QString());
  Tabs->addTab(charts_[tabRelative].view, QString());
  connect(Tabs, &QTabWidget::currentChanged, this, [this](int tab) { Catch(charts_[tab]); });

  Summary = new QTableWidget(0, kSummaryColumns, this);
  // The change's heading names what it is for the run's methods (ClearIterates).
  Summary->setHorizontalHeaderLabels(QStringList(kSummaryColumns, QString()));
  ShowOwnTexts();
  Summary->verticalHeader()->hide();
  // Rows as high as set, whatever the face would ask for.
  Summary->verticalHeader()->setMinimumSectionSize(1);
  QHeaderView* headings = Summary->horizontalHeader();
  headings->setSectionResizeMode(QHeaderView::Fixed);
  headings->setSectionResizeMode(kChangeColumn, QHeaderView::Stretch);
  Summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Summary->setSelectionMode(QAbstractItemView::NoSelection);
  Summary->setFocusPolicy(Qt::NoFocus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(Tabs, 1);
  layout->addWidget(Summary);

  pictures_ = new PictureCommands(*this, engine_, [this](int scale) { return Picture(scale); });
  ApplyZoom();
  // Created at its smallest size with six methods' rows: the chart at ChartSize.
  ClearIterates(mtSemua);
  resize(minimumSizeHint());
  ClearIterates(engine_.Pnl.Method);
}

void TConvergenceForm::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  const QSize normal = NormalOuterSizeOf(*this);
  const QSize logical = Unscaled(normal, zoom_);
  zoom_ = zoom;
  ApplyZoom();
  ResizeOuter(*this, Scaled(logical, zoom_));
}

// Fonts, lines, markers and the sizes that follow them, at the zoom.
void TConvergenceForm::ApplyZoom() {
  setFont(Zoomed(SystemFont(16), zoom_));
  for (Chart& c : charts_) {
    c.chart->setMargins(QMargins(Scaled(10, zoom_), Scaled(10, zoom_), Scaled(10, zoom_), Scaled(8, zoom_)));
    c.chart->legend()->setFont(Zoomed(ChartFont(12, false), zoom_));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{c.axisX, c.axisY}) {
      axis->setTitleFont(Zoomed(ChartFont(13, true), zoom_));
      axis->setLabelsFont(Zoomed(ChartFont(11, false), zoom_));
    }
    for (std::size_t m = 0; m < c.series.size(); ++m)
      if (c.series[m]) StyleSeries(*c.series[m], static_cast<TMetode>(m));
    c.view->setMinimumSize(Scaled(ChartSize, zoom_));
  }
  // The method column holds the longest name, the count and order columns their headings or
  // texts, the reason the commonest one (a longer one shows in its tool tip); the change takes
  // the rest, at least as much as its heading and a change need.
  Summary->setFont(Zoomed(TableFont(), zoom_));
  QHeaderView* headings = Summary->horizontalHeader();
  headings->setFont(font());
  Summary->verticalHeader()->setDefaultSectionSize(Scaled(GridView::RowHeight, zoom_));
  const QFontMetrics cells(Summary->font());
  const QFontMetrics heads(headings->font());
  Summary->setColumnWidth(
      0, cells.horizontalAdvance(QString::fromLatin1(MethodText(mtModRegulaFalsi))) +
             Scaled(12, zoom_));
  const auto headingWidth = [&](int col) {
    return heads.horizontalAdvance(Summary->horizontalHeaderItem(col)->text());
  };
  for (int col : {1, 2}) Summary->setColumnWidth(col, headingWidth(col) + Scaled(20, zoom_));
  Summary->setColumnWidth(
      kOrderColumn,
      std::max(headingWidth(kOrderColumn), cells.horizontalAdvance(ToQString(OrderText(10.0)))) +
          Scaled(20, zoom_));
  StopReason counted;
  counted.kind = StopKind::NReached;
  counted.n = 25;
  Summary->setColumnWidth(
      kStopColumn, std::max(headingWidth(kStopColumn),
                            cells.horizontalAdvance(ToQString(StopReasonText(counted, mtBagidua)))) +
                       Scaled(20, zoom_));
  const int change =
      std::max(heads.horizontalAdvance(ToQString(ChangeName(mtBagidua))),
               cells.horizontalAdvance(ToQString(ChangeText(-1.2345e-10)))) +
      Scaled(40, zoom_);
  int columns = change;
  for (int col = 0; col < kSummaryColumns; ++col)
    if (col != kChangeColumn) columns += Summary->columnWidth(col);
  Summary->setMinimumWidth(columns + 2 * Summary->frameWidth());
  FitSummary();
}

void TConvergenceForm::StyleSeries(QLineSeries& s, TMetode m) const {
  s.setMarkerSize(7 * zoom_);
  s.setPen(QPen(ColourOf(m), 2 * zoom_));
  s.setColor(ColourOf(m));
}

// As high as its headings' lines and its rows: the chart takes the rest.
void TConvergenceForm::FitSummary() {
  const int lines =
      static_cast<int>(Summary->horizontalHeaderItem(kChangeColumn)->text().count(u'\n')) + 1;
  Summary->horizontalHeader()->setFixedHeight(Scaled(GridView::RowHeight * lines + 4, zoom_));
  Summary->setFixedHeight(Summary->horizontalHeader()->height() +
                          Summary->rowCount() * Summary->verticalHeader()->defaultSectionSize() +
                          2 * Summary->frameWidth());
}

TConvergenceForm::~TConvergenceForm() = default;

TConvergenceForm::Chart TConvergenceForm::MakeChart(const QString& axisTitle) {
  Chart c;
  c.chart = new QChart;
  c.chart->setAnimationOptions(QChart::NoAnimation);
  c.chart->setBackgroundBrush(Qt::white);
  c.chart->setBackgroundRoundness(0);
  c.chart->setDropShadowEnabled(false);
  c.chart->layout()->setContentsMargins(0, 0, 0, 0);
  // Beside the plot: six method names do not fit in one row below it.
  c.chart->legend()->setAlignment(Qt::AlignRight);
  c.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

  c.axisX = new QValueAxis;
  c.axisX->setLabelFormat(QStringLiteral("%d"));
  c.axisX->setTickType(QValueAxis::TicksDynamic);
  c.axisX->setTickAnchor(0);
  c.axisY = new QLogValueAxis;
  c.axisY->setTitleText(axisTitle);
  c.axisY->setLabelFormat(QStringLiteral("%.0e"));
  for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{c.axisX, c.axisY}) {
    axis->setLinePenColor(Qt::black);
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(Qt::black);
  }
  c.chart->addAxis(c.axisX, Qt::AlignBottom);
  c.chart->addAxis(c.axisY, Qt::AlignLeft);

  c.view = new QChartView(c.chart);
  c.view->setRenderHint(QPainter::Antialiasing);
  c.view->setFrameShape(QFrame::NoFrame);
  c.view->viewport()->installEventFilter(this);
  return c;
}

QLineSeries* TConvergenceForm::Series(Tab tab, TMetode m) const {
  return m < MethodCapacity ? charts_[tab].series[m] : nullptr;
}

void TConvergenceForm::ClearIterates(TMetode runMethod) {
  runMethod_ = runMethod;
  log_.ClearIterates(runMethod);
  const std::vector<ConvergenceTrack>& tracks = log_.Tracks();
  for (Chart& c : charts_) {
    for (QLineSeries*& s : c.series) {
      if (!s) continue;
      c.chart->removeSeries(s);
      delete s;
      s = nullptr;
    }
    c.shown.fill(0);
    c.lastR = 0;
    c.smallest = c.largest = 0;
    for (const ConvergenceTrack& t : tracks) {
      auto* s = new QLineSeries;
      s->setName(QString::fromLatin1(MethodText(t.method)));
      s->setPointsVisible(true);
      StyleSeries(*s, t.method);
      c.chart->addSeries(s);
      s->attachAxis(c.axisX);
      s->attachAxis(c.axisY);
      c.series.at(t.method) = s;
    }
    FollowAxes(c);
  }
  Summary->horizontalHeaderItem(kChangeColumn)->setText(ChangeHeading(runMethod));
  Summary->setRowCount(static_cast<int>(tracks.size()));
  FitSummary();
  for (int row = 0; row < static_cast<int>(tracks.size()); ++row)
    ShowSummaryRow(row, tracks[row]);
}

void TConvergenceForm::RunStopped(const StopReason& why) {
  log_.RunStopped(why);
  const std::vector<ConvergenceTrack>& tracks = log_.Tracks();
  for (int i = 0; i < static_cast<int>(tracks.size()); ++i)
    if (tracks[i].method == why.method) ShowSummaryRow(i, tracks[i]);
  if (isVisible()) Summary->viewport()->repaint();
}

void TConvergenceForm::IteratesWritten(std::span<const Iterate> row) {
  log_.IteratesWritten(row);
  const std::vector<ConvergenceTrack>& tracks = log_.Tracks();
  for (const Iterate& it : row) {
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i)
      if (tracks[i].method == it.method) ShowSummaryRow(i, tracks[i]);
  }
  Chart& shown = charts_[Tabs->currentIndex()];
  const bool axesChanged = Catch(shown);
  if (!isVisible()) return;
  // Painted before the engine goes on: the run may pause or animate next without processing
  // events.
  if (axesChanged) shown.chart->layout()->activate();
  shown.view->viewport()->repaint();
  Summary->viewport()->repaint();
}

// The changes not yet in the chart's lines go in; a log that holds fewer than a line (a row
// written again) draws that line anew. The hidden tab catches up when it is shown.
bool TConvergenceForm::Catch(Chart& c) {
  for (const ConvergenceTrack& track : log_.Tracks()) {
    const TMetode m = track.method;
    std::size_t& shown = c.shown.at(m);
    if (track.changes.size() < shown) {
      c.series[m]->clear();
      shown = 0;
    }
    QList<QPointF> points;
    for (; shown < track.changes.size(); ++shown) {
      const IterateChange& change = track.changes[shown];
      c.lastR = std::max(c.lastR, change.r);
      const double v = change.*c.value;
      if (!Plottable(v)) continue;
      points.append(QPointF(change.r, v));
      c.smallest = c.smallest == 0 ? v : std::min(c.smallest, v);
      c.largest = std::max(c.largest, v);
    }
    if (!points.isEmpty()) c.series[m]->append(points);
  }
  return FollowAxes(c);
}

void TConvergenceForm::ShowSummaryRow(int row, const ConvergenceTrack& track) {
  const int iterations = track.Iterations();
  const std::optional<double> last =
      track.changes.empty() ? std::nullopt : std::optional<double>(track.changes.back().absolute);
  const QString texts[] = {
      QString::fromLatin1(MethodText(track.method)),
      QString::number(iterations),
      QString::number(FunctionPoints(track.method, iterations)),
      ToQString(ChangeText(last)),
      ToQString(OrderText(ObservedOrder(track.changes))),
      ToQString(StopText(track)),
  };
  for (int col = 0; col < kSummaryColumns; ++col) {
    QTableWidgetItem* item = Summary->item(row, col);
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(col == 0 || col == kStopColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
      Summary->setItem(row, col, item);
    }
    if (item->text() != texts[col]) item->setText(texts[col]);
  }
  const QString tip = ToQString(OrderTip(track.method, track.changes));
  QTableWidgetItem* order = Summary->item(row, kOrderColumn);
  if (order->toolTip() != tip) order->setToolTip(tip);
  // The whole reason, where the column is too narrow for it.
  QTableWidgetItem* stop = Summary->item(row, kStopColumn);
  if (stop->toolTip() != texts[kStopColumn]) stop->setToolTip(texts[kStopColumn]);
}

// The r axis reaches a quarter step past the next tick at or after the last iteration, so that
// the marker of a point on that tick is not cut by the plot's edge; the logarithmic axis spans
// whole decades around the plotted changes (powers of 100 when they span more than twelve
// decades). Each changes only now and then, so that a row seldom lays the chart out anew; true
// when one changed.
bool TConvergenceForm::FollowAxes(Chart& c) {
  bool changed = false;
  const int step = TickInterval(std::max(c.lastR, 1));
  const int lastTick = std::max(step, (c.lastR + step - 1) / step * step);
  const double last = lastTick + step / 4.0;
  if (c.axisX->max() != last) {
    c.axisX->setRange(0, last);
    c.axisX->setTickInterval(step);
    changed = true;
  }
  int low = -4;
  int high = 0;
  if (c.largest > 0) {
    low = static_cast<int>(std::floor(std::log10(c.smallest)));
    high = static_cast<int>(std::ceil(std::log10(c.largest)));
    if (high == low) ++high;
  }
  const int base = high - low > 12 ? 100 : 10;
  if (base == 100) {
    low -= (low % 2 + 2) % 2;
    high += (high % 2 + 2) % 2;
  }
  const double min = std::pow(10.0, low);
  const double max = std::pow(10.0, high);
  if (c.axisY->base() != base) {
    c.axisY->setBase(base);
    changed = true;
  }
  if (c.axisY->min() != min || c.axisY->max() != max) {
    c.axisY->setRange(min, max);
    changed = true;
  }
  return changed;
}

QImage TConvergenceForm::Picture(int scale) {
  const qreal ratio = devicePixelRatioF() * scale;
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(palette().color(QPalette::Window));
  render(&image);
  return image;
}

// A view drawn from the log: a new language shows it all again in that language, the methods'
// names and the reasons of the rows included.
void TConvergenceForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && Summary) {
    const QString title = tr("Grafik Konvergensi");
    setWindowTitle(title);
    if (FrameOf(*this)) OuterOf(*this).setWindowTitle(title);
    ShowOwnTexts();
    for (Chart& c : charts_) {
      for (int m = 0; m < static_cast<int>(c.series.size()); ++m)
        if (c.series[m])
          c.series[m]->setName(QString::fromLatin1(MethodText(static_cast<TMetode>(m))));
    }
    Summary->horizontalHeaderItem(kChangeColumn)->setText(ChangeHeading(runMethod_));
    ApplyZoom();
    const std::vector<ConvergenceTrack>& tracks = log_.Tracks();
    for (int row = 0; row < static_cast<int>(tracks.size()); ++row)
      ShowSummaryRow(row, tracks[row]);
  }
  QWidget::changeEvent(event);
}

void TConvergenceForm::ShowOwnTexts() {
  Tabs->setTabText(tabAbsolute, tr("Galat Mutlak"));
  Tabs->setTabText(tabRelative, tr("Galat Relatif"));
  Summary->setAccessibleName(tr("Ringkasan per metode"));
  const std::pair<int, QString> headings[] = {{0, tr("Metode")},       {1, tr("Lelaran")},
                                              {2, tr("Titik f")},      {kOrderColumn, tr("Orde p")},
                                              {kStopColumn, tr("Berhenti")}};
  for (const auto& [col, text] : headings) {
    if (QTableWidgetItem* item = Summary->horizontalHeaderItem(col)) item->setText(text);
  }
  for (Chart& c : charts_) c.axisX->setTitleText(tr("Lelaran r"));
}

bool TConvergenceForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    for (const Chart& c : charts_) {
      if (watched != c.view->viewport()) continue;
      const auto* help = static_cast<QHelpEvent*>(event);
      const QPointF at = c.chart->mapFromScene(c.view->mapToScene(help->pos()));
      // The logarithmic axis with its labels and title lies left of the plot area.
      if (at.x() < c.chart->plotArea().left())
        QToolTip::showText(help->globalPos(), AxisHint(), c.view->viewport());
      else
        QToolTip::hideText();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace veldar
