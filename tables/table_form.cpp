/*
 * Builds the iteration table's window around a grid bound to the engine's table and lays it out by
 * hand. Resize events and zoom changes both end in FormResize, which works out the permitted outer
 * size, stacks the grid, the stop line and the button panel from the top down, and then has the
 * size limit checked. Lengths are kept unzoomed and scaled by zoom_ where they are used, so zoom_
 * has to change before fonts and positions are recomputed.
 */
#include "tables/table_form.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/panel.h"
#include "forms/runwindowframe.h"
#include "forms/zoom.h"

namespace veldar {
namespace {

constexpr int kGridLeft = 14;
constexpr int kGridTop = 14;
constexpr int kPanelHeight = 59;
constexpr int kReasonHeight = 22;  // the stop line between the grid and the panel
constexpr QSize kButtonSize(145, 37);
constexpr int kButtonTop = 12;
constexpr int kButtonGap = 24;

QFont FormFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(16);
  return font;
}

QFont ButtonFont() { return SansFont(15, true); }

QPushButton* PanelButton(QWidget* panel) {
  auto* button = new QPushButton(panel);
  button->setFont(ButtonFont());
  button->resize(kButtonSize);
  return button;
}

}  // namespace

TTableForm::TTableForm(Engine& engine, QWidget* parent)
    : TableWindow([] { return tr("Tabel Lelaran"); }, QStringLiteral("tabel.png"), parent),
      engine_(engine) {
  setObjectName(QStringLiteral("TableForm"));
  setFont(FormFont());

  SG = new GridView(engine_, engine_.Table.SG, true, this);

  // Passed as a function that reads the engine's value at each call, not as a width fixed at
  // construction.
  SG->SetColumnWidths([this] { return static_cast<int>(engine_.Table.DefaultColWidth); });
  Reason = new QLabel(this);
  Reason->setObjectName(QStringLiteral("Reason"));
  Reason->setIndent(4);
  Reason->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Panel = new BevelPanel(palette().color(QPalette::Window), Bevel::Lowered, Bevel::Raised, this);
  Panel->resize(Panel->width(), kPanelHeight);
  FormatAngka = PanelButton(Panel);
  Minimasi = PanelButton(Panel);
  LiveTexts::Of(*this).Add([this] {
    SG->setAccessibleName(tr("Tabel Lelaran"));
    FormatAngka->setText(tr("&Format Angka"));
    Minimasi->setText(tr("&Minimasi"));
  });
  connect(FormatAngka, &QPushButton::clicked, this, &TTableForm::FormatAngkaClick);
  connect(Minimasi, &QPushButton::clicked, this, &TTableForm::Minimise);
  Minimasi->setFocus();

  // Comes last because the resize event leads to FormResize, which uses the grid, the stop line,
  // the panel and both buttons.
  resize(CreatedSize);
}

void TTableForm::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  // Must be taken with the old factor, before zoom_ changes: an outer width of 615 at zoom 1.5 is
  // 410 unzoomed, and becomes 820 at zoom 2.
  const QSize logical = Unscaled(NormalOuterSizeOf(*this), zoom_);
  zoom_ = zoom;
  setFont(Zoomed(FormFont(), zoom_));
  for (QPushButton* button : {FormatAngka, Minimasi}) {
    button->setFont(Zoomed(ButtonFont(), zoom_));
    button->resize(Scaled(kButtonSize, zoom_));
  }
  SG->SetZoom(zoom_);
  ResizeOuter(*this, Scaled(logical, zoom_));
  // If the outer size does not change, no resize event arrives, so the layout is also run
  // directly.
  FormResize();
}

void TTableForm::ShowStopReason(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  Reason->setText(shown);
  // The whole text, where the window is too narrow for it.
  Reason->setToolTip(shown);
}

void TTableForm::FormatAngkaClick() {
  // Without a function from SetFormatAngka the click does nothing.
  if (showOptions_) showOptions_();
}

void TTableForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

// Width within 400 .. MaxTableWidth, height at least 200, each times the zoom. Below 400 the
// lower limit wins, so that a narrow number format cannot make the two limits chase each other;
// before the first PrepareTable there is no upper limit.
QSize TTableForm::HeldSize(QSize outer) const {
  const int max = Scaled(engine_.Table.MaxTableWidth, zoom_);
  const int smallest = Scaled(SmallestWidth, zoom_);
  // std::clamp needs a lower bound no greater than the upper one. At zoom 1 a MaxTableWidth of 350
  // makes both 400, so the width is exactly 400.
  const int widest = max > 0 ? std::max(max, smallest) : QWIDGETSIZE_MAX;
  return {std::clamp(outer.width(), smallest, widest),
          std::max(outer.height(), Scaled(SmallestHeight, zoom_))};
}

void TTableForm::FormResize() {
  const QSize outer = OuterSizeOf(*this);
  const QSize held = HeldSize(outer);
  const auto z = [this](int length) { return Scaled(length, zoom_); };
  // Laid out for the held size, even while the window still has another. A held size of 410 by 401
  // at zoom 1 gives a grid of 379 by 262, the stop line at y 276 and the panel at y 298.
  SG->setGeometry(z(kGridLeft), z(kGridTop), held.width() - z(31),
                  held.height() - z(kPanelHeight + kReasonHeight + 58));
  Reason->setGeometry(z(kGridLeft), SG->y() + SG->height(), SG->width(), z(kReasonHeight));
  Panel->setGeometry(z(kGridLeft), Reason->y() + Reason->height(), SG->width(), z(kPanelHeight));
  // Centres both buttons and their gap as one block: in a panel 379 wide at zoom 1, 189 - 314 / 2
  // puts the first at 32 and the second at 201.
  const int left = Panel->width() / 2 - z(2 * kButtonSize.width() + kButtonGap) / 2;
  FormatAngka->move(left, z(kButtonTop));
  Minimasi->move(left + z(kButtonSize.width() + kButtonGap), z(kButtonTop));

  // The correction measures again when it runs. HeldSize returns a permitted size unchanged, so a
  // layout after the correction finds nothing more to hold.
  sizeLimit_.Check(*this, held != outer,
                   [this] { OuterOf(*this).resize(HeldSize(OuterSizeOf(*this))); });
}

}  // namespace veldar
