/*
 * Shows the current settings in a dialog and writes them back only when it is confirmed;
 * cancelling leaves them as they were. Each time the program shows the dialog, FormActivate
 * refills the fields other than the speed from the engine and, if it exists, the graph window,
 * which is asked for anew at each use. OKBtnClick stores the values, rebuilds the graph before the
 * sampling step is checked, and closes.
 */
#include "setup/optionform.h"

#include <QShowEvent>
#include <QSignalBlocker>

#include "forms/accessible.h"
#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/qtext.h"
#include "forms/shell.h"
#include "graph/graph_scales.h"
#include "setup/options.h"
#include "setup/parameters.h"
#include "ui_optionform.h"

namespace veldar {

TOptionForm::TOptionForm(Engine& engine, Shell& shell, std::function<GraphViewSettings*()> graph,
                         QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::OptionForm>()),
      engine_(engine),
      shell_(shell),
      graph_(std::move(graph)) {
  ui->setupUi(this);
  MakeDialogFrame(*this, windowTitle(), {501, 441});
  setFont(SystemFont(16));
  connect(ui->SEnWidth, &QSpinBox::valueChanged, this, &TOptionForm::SEnWidthChange);
  connect(ui->OKBtn, &QPushButton::clicked, this, &TOptionForm::OKBtnClick);
  connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  NameFields();
}

// A screen reader names each field by its label, the view's by its row and its axis.
void TOptionForm::NameFields() {
  NameField(*ui->SECenterX, ui->Label1->text() + ' ' + ui->Label9->text());
  NameField(*ui->SECenterY, ui->Label1->text() + ' ' + ui->Label2->text());
  NameField(*ui->SEskalaX, ui->Label3->text() + ' ' + ui->Label10->text());
  NameField(*ui->SEskalaY, ui->Label3->text() + ' ' + ui->Label4->text());
  NameField(*ui->SEnWidth, ui->Label6->text());
  NameField(*ui->SEDecimal, ui->Label7->text());
  NameField(*ui->SEDelayFactor, ui->Label8->text());
  NameField(*ui->ESampling, ui->Label11->text());
}

void TOptionForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    const KeptEdits kept(*this);
    ui->retranslateUi(this);
    kept.Restore();
    // Comes last, since the names are built from the labels just translated.
    NameFields();
  }
  QDialog::changeEvent(event);
}

// Defined here, where Ui::OptionForm is complete, as the unique_ptr needs to delete it.
TOptionForm::~TOptionForm() = default;

void TOptionForm::SetSpeed(int speed) { ui->SEDelayFactor->setValue(speed); }

void TOptionForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore after minimising; reloading
  // then would discard edits not yet confirmed.
  if (!event->spontaneous()) FormActivate();
}

// Everything is shown from its owner again but the speed, which keeps the value last shown.
void TOptionForm::FormActivate() {
  if (const GraphViewSettings* graph = graph_()) {
    const Viewport& view = graph->View();
    ui->SEskalaX->setValue(view.ScaleX);
    ui->SEskalaY->setValue(view.ScaleY);
    ui->SECenterX->setValue(view.CenterX);
    ui->SECenterY->setValue(view.CenterY);
  }
  ui->ESampling->setText(ToQString(FieldText(engine_.SamplingStep)));
  {
    // Blocked so that the limit is set once, by the call below; that call is needed anyway, as an
    // unchanged width emits no signal.
    const QSignalBlocker programChange(ui->SEnWidth);
    ui->SEnWidth->setValue(engine_.Table.NumberWidth);
  }
  // Must precede the decimals: with the maximum still 4 from a width of 5, setValue would cut a
  // stored 8 to 4.
  SEnWidthChange();
  ui->SEDecimal->setValue(engine_.Table.NumberDecimals);
}

// The decimals stay below the width, up to 10.
void TOptionForm::SEnWidthChange() {
  const int w = ui->SEnWidth->ReadValue();
  // Width 11 or more allows 10 decimals; width 8 allows 7, and an entered 8 drops to 7.
  if (w > 10) {
    ui->SEDecimal->setMaximum(10);
  } else {
    if (ui->SEDecimal->ReadValue() >= w) ui->SEDecimal->setValue(w - 1);
    ui->SEDecimal->setMaximum(w - 1);
  }
}

void TOptionForm::OKBtnClick() {
  engine_.Table.NumberWidth = static_cast<std::uint8_t>(ui->SEnWidth->ReadValue());
  engine_.Table.NumberDecimals = static_cast<std::uint8_t>(ui->SEDecimal->ReadValue());
  const int speed = ui->SEDelayFactor->ReadValue();
  if (GraphViewSettings* graph = graph_()) {
    graph->SetCenterX(static_cast<std::int16_t>(ui->SECenterX->ReadValue()));
    graph->SetCenterY(static_cast<std::int16_t>(ui->SECenterY->ReadValue()));
    graph->SetScaleX(static_cast<std::int16_t>(ui->SEskalaX->ReadValue()));
    graph->SetScaleY(static_cast<std::int16_t>(ui->SEskalaY->ReadValue()));
    shell_.ShowScales(graph->ScaleX(), graph->ScaleY());
    graph->SetDelayFactor(static_cast<std::uint8_t>(speed));
    // The one rebuild of a view change, which keeps every figure of a running animation erasable.
    graph->ClearPlot();
    graph->RedrawGraph();
    graph->RepaintWindow();
  }
  engine_.Chart.ChartDelay = static_cast<std::uint8_t>(speed);
  // A refused step brings a warning and keeps the old one; the dialog still closes with the other
  // values applied.
  ApplySamplingStep(engine_, ui->ESampling->text().toStdString());
  accept();
}

}  // namespace veldar
