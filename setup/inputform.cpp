#include "setup/inputform.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>

#include "forms/accessible.h"
#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/qtext.h"
#include "forms/shell.h"
#include "setup/samplingform.h"
#include "ui_inputform.h"

namespace veldar {
namespace {

std::string Text(const QString& text) { return text.toStdString(); }

// The controls show what the logic left; a control whose content is already that is not
// touched, so that the cursor and the selection of the one being edited stay.
void Show(QLineEdit* edit, const std::string& text) {
  const QString shown = ToQString(text);
  if (edit->text() != shown) edit->setText(shown);
}

void Show(QComboBox* combo, const std::vector<std::string>& items, const std::string& text) {
  const QSignalBlocker programChange(combo);
  QStringList list;
  for (const std::string& item : items) list << ToQString(item);
  QStringList shownItems;
  for (int i = 0; i < combo->count(); ++i) shownItems << combo->itemText(i);
  if (shownItems != list) {
    combo->clear();
    combo->addItems(list);
  }
  const QString shown = ToQString(text);
  if (combo->currentText() != shown) combo->setEditText(shown);
}

void Show(QAbstractButton* button, bool checked) {
  if (button->isChecked() != checked) button->setChecked(checked);
}

void Show(QLabel* label, const std::string& text) { label->setText(ToQString(text)); }

// The notes under the formula boxes: smaller, in the colour of a warning, one or two lines
// always reserved so that the dialog keeps its layout while they come and go.
void MakeNote(QLabel* note, int lines) {
  QFont font = note->font();
  font.setBold(false);
  font.setPixelSize(12);
  note->setFont(font);
  QPalette palette = note->palette();
  palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
  note->setPalette(palette);
  note->setFixedHeight(QFontMetrics(font).lineSpacing() * lines + 2);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// An editable box that only takes what is typed or chosen: it adds nothing to its list and
// completes nothing.
void PlainEditable(QComboBox* combo) {
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
}

}  // namespace

TInputForm::TInputForm(Engine& engine, Shell& shell,
                       std::function<TSamplingForm&()> samplingForm, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::InputForm>()),
      shell_(shell),
      samplingForm_(std::move(samplingForm)),
      logic_(engine) {
  ui->setupUi(this);
  MakeDialogFrame(*this, windowTitle(), {543, 626});
  setFont(SystemFont(16));
  for (QComboBox* combo : {ui->CBMetode, ui->CBFungsi, ui->CBGx}) PlainEditable(combo);
  MakeNote(ui->LDfxNote, 2);
  MakeNote(ui->LGNote, 1);

  connect(ui->CBMetode, &QComboBox::editTextChanged, this, &TInputForm::CBMetodeChange);
  connect(ui->CBFungsi, &QComboBox::editTextChanged, this, &TInputForm::CBFungsiChange);
  connect(ui->CBE1, &QCheckBox::clicked, this, &TInputForm::CBE1Click);
  connect(ui->CBE2, &QCheckBox::clicked, this, &TInputForm::CBE2Click);
  connect(ui->OKBtn, &QPushButton::clicked, this, &TInputForm::OKBtnClick);
  connect(ui->BatalBtn, &QPushButton::clicked, this, &TInputForm::reject);
  connect(ui->Pilihan, &QPushButton::clicked, this, &TInputForm::PilihanClick);
  connect(ui->Sampling, &QPushButton::clicked, this, &TInputForm::SamplingClick);
  connect(ui->BDfx, &QPushButton::clicked, this, &TInputForm::BDfxClick);
  connect(ui->EDfx, &QLineEdit::textEdited, this, &TInputForm::NotesChange);
  connect(ui->CBGx, &QComboBox::editTextChanged, this, &TInputForm::NotesChange);
  for (QLineEdit* start : {ui->Ea0, ui->Eb0, ui->Ex0})
    connect(start, &QLineEdit::textEdited, this, &TInputForm::NotesChange);

  // A kept function is removed from its context menu, in the list and in the box.
  QAbstractItemView* list = ui->CBFungsi->view();
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& pos) {
    const QString text = list->indexAt(pos).data().toString();
    ShowKeptMenu(list->viewport(), pos, text, KeptFunctionMenu(text, list));
  });
  QLineEdit* edit = ui->CBFungsi->lineEdit();
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& pos) {
    QMenu* menu = edit->createStandardContextMenu();
    if (QMenu* kept = KeptFunctionMenu(edit->text(), nullptr)) {
      menu->addSeparator();
      for (QAction* action : kept->actions()) {
        action->setParent(menu);
        menu->addAction(action);
      }
      delete kept;
    }
    ShowKeptMenu(edit, pos, edit->text(), menu);
  });
  NameFields();
}

void TInputForm::ShowKeptMenu(QWidget* over, const QPoint& pos, const QString&, QMenu* menu) {
  if (!menu) return;
  menu->exec(over->mapToGlobal(pos));
  delete menu;
}

QMenu* TInputForm::KeptFunctionMenu(const QString& text, QWidget* parent) {
  const std::string kept = Text(text);
  if (!logic_.Kept.Find(kept)) return nullptr;
  auto* menu = new QMenu(parent);
  QAction* remove = menu->addAction(tr("&Hapus dari daftar"));
  connect(remove, &QAction::triggered, this, [this, kept] {
    ReadFields();
    logic_.RemoveKept(fields_, kept);
    ShowFields();
  });
  return menu;
}

void TInputForm::SetKeptFunctions(const std::vector<KeptFunction>& kept,
                                  std::function<void(const std::vector<KeptFunction>&)> changed) {
  logic_.Kept.Assign(kept);
  logic_.Kept.SetChanged([this, changed = std::move(changed)] {
    if (changed) changed(logic_.Kept.Items());
  });
}

TInputForm::~TInputForm() = default;

void TInputForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void TInputForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    const KeptEdits kept(*this);
    {
      const QSignalBlocker programChange(ui->CBMetode);
      ui->retranslateUi(this);
    }
    kept.Restore();
    ShowFields();
  }
  QDialog::changeEvent(event);
}

void TInputForm::ReadFields() {
  ParameterFields& f = fields_;
  f.metode = Text(ui->CBMetode->currentText());
  f.fungsi = Text(ui->CBFungsi->currentText());
  f.gx = Text(ui->CBGx->currentText());
  f.ownDfx = ui->BDfx->isChecked();
  f.dfx = f.ownDfx ? Text(ui->EDfx->text()) : std::string();
  f.rbIterate = ui->RBIterate->isChecked();
  f.nIterate = ui->SEnIterate->ReadValue();
  f.cbE1 = ui->CBE1->isChecked();
  f.cbE2 = ui->CBE2->isChecked();
  f.ee1 = Text(ui->EE1->text());
  f.ee2 = Text(ui->EE2->text());
  f.ea0 = Text(ui->Ea0->text());
  f.eb0 = Text(ui->Eb0->text());
  f.ex_1 = Text(ui->Ex_1->text());
  f.ex0 = Text(ui->Ex0->text());
}

void TInputForm::ShowFields() {
  const ParameterFields& f = fields_;
  {
    const QSignalBlocker programChange(ui->CBMetode);
    if (ui->CBMetode->currentText() != ToQString(f.metode)) ui->CBMetode->setEditText(ToQString(f.metode));
  }
  Show(ui->CBFungsi, f.fungsiItems, f.fungsi);
  // A disabled g(x) box would show a g of a function no longer chosen: it shows nothing.
  Show(ui->CBGx, f.gxEnabled ? f.gxItems : std::vector<std::string>(),
       f.gxEnabled ? f.gx : std::string());
  Show(f.rbIterate ? ui->RBIterate : ui->RBError, true);
  if (ui->SEnIterate->ReadValue() != f.nIterate) ui->SEnIterate->setValue(f.nIterate);
  Show(ui->CBE1, f.cbE1);
  Show(ui->CBE2, f.cbE2);
  Show(ui->EE1, f.ee1);
  Show(ui->EE2, f.ee2);
  Show(ui->Ea0, f.ea0);
  Show(ui->Eb0, f.eb0);
  Show(ui->Ex_1, f.ex_1);
  Show(ui->Ex0, f.ex0);

  Show(ui->La0, f.la0);
  Show(ui->Lb0, f.lb0);
  ui->Lb0->setEnabled(f.secondEnabled);
  ui->Eb0->setEnabled(f.secondEnabled);
  ui->LX_1->setVisible(f.extraShown);
  ui->Lx0->setVisible(f.extraShown);
  ui->Ex_1->setEnabled(f.extraShown);
  ui->Ex0->setEnabled(f.extraShown);
  ui->LGx->setEnabled(f.gxEnabled);
  ui->CBGx->setEnabled(f.gxEnabled);
  ui->Sampling->setEnabled(f.samplingEnabled);
  ui->RBError->setEnabled(f.rbErrorEnabled);

  // Only a typed f(x) has a derived f'(x) to show and a typed one to take.
  const FormulaNotes notes = logic_.Notes(f);
  const bool typed = IsTypedFunctionText(f.fungsi);
  Show(ui->BDfx, f.ownDfx);
  ui->BDfx->setEnabled(typed || f.ownDfx);
  ui->LDfx->setEnabled(typed);
  ui->EDfx->setEnabled(typed);
  ui->EDfx->setReadOnly(!f.ownDfx);
  Show(ui->EDfx, f.ownDfx ? f.dfx : typed ? notes.derivedDfx : std::string());
  Show(ui->LDfxNote, typed ? notes.dfxNote : std::string());
  Show(ui->LGSlope, f.gxEnabled ? notes.gSlope : std::string());
  Show(ui->LGNote, f.gxEnabled && notes.gDivergent ? std::string(Say(TextKey::GDivergent))
                                                   : std::string());
  NameFields();
}

// A screen reader names each field by the label before it (the check box or the radio button
// of a stop condition), as the method has labelled it, and not by its group.
void TInputForm::NameFields() {
  NameField(*ui->CBMetode, ui->Label1->text());
  NameField(*ui->CBFungsi, ui->Label2->text());
  NameField(*ui->EDfx, ui->LDfx->text());
  NameField(*ui->CBGx, ui->LGx->text());
  NameField(*ui->Ea0, ui->La0->text());
  NameField(*ui->Eb0, ui->Lb0->text());
  NameField(*ui->Ex_1, ui->LX_1->text());
  NameField(*ui->Ex0, ui->Lx0->text());
  NameField(*ui->EE1, ui->CBE1->text());
  NameField(*ui->EE2, ui->CBE2->text());
  NameField(*ui->SEnIterate, ui->RBIterate->text());
}

// --- Handlers ---

void TInputForm::FormActivate() {
  ui->Pilihan->setEnabled(shell_.OpenWindows() != 0);
  ReadFields();
  logic_.FormActivate(fields_);
  ShowFields();
  // Every opening starts at the method, whatever had the focus when the dialog last closed:
  // a key typed at once never confirms the run before. Leaving the box lists nothing again
  // (every change of its text did), so moving on keeps the run's function.
  ui->CBMetode->setFocus(Qt::OtherFocusReason);
}

void TInputForm::CBMetodeChange() {
  ReadFields();
  logic_.CBMetodeChange(fields_);
  ShowFields();
}

void TInputForm::CBFungsiChange() {
  ReadFields();
  logic_.CBFungsiChange(fields_);
  ShowFields();
}

void TInputForm::CBE1Click() {
  ReadFields();
  logic_.CBE1Click(fields_);
  ShowFields();
}

void TInputForm::CBE2Click() {
  ReadFields();
  logic_.CBE2Click(fields_);
  ShowFields();
}

// The dialog closes after the confirmation, whatever it found.
void TInputForm::OKBtnClick() {
  ReadFields();
  const bool prepared = logic_.OKBtnClick(fields_, [this] { shell_.CreateRunWindows(); });
  // A typed function has no view of its own in the catalogue: the view fits the prepared run
  // (after its start, which may centre the plot on the x axis).
  if (prepared && logic_.RunEngine().Pnl.TypedF) shell_.FitView();
  accept();
}

void TInputForm::BDfxClick() {
  ReadFields();
  // The user's own f'(x) starts empty, to be written by hand; the derived one comes back when
  // the button is released.
  fields_.dfx.clear();
  ShowFields();
  if (fields_.ownDfx) ui->EDfx->setFocus(Qt::OtherFocusReason);
}

void TInputForm::NotesChange() {
  ReadFields();
  ShowFields();
}

void TInputForm::BatalBtnClick() { logic_.BatalBtnClick(); }

void TInputForm::reject() {
  BatalBtnClick();
  QDialog::reject();
}

void TInputForm::PilihanClick() { shell_.PilihanClick(); }

void TInputForm::SamplingClick() {
  ReadFields();
  TSamplingForm& list = samplingForm_();
  veldar::SamplingClick(logic_, fields_, list.Grid(), [&list] { list.ShowList(); });
}

}  // namespace veldar
