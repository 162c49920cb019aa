#include "setup/samplingform.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "forms/dialogframe.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/qtext.h"
#include "forms/texts.h"
#include "setup/parameters.h"

namespace veldar {
namespace {

// The cells' face: the blanks before a number line the decimal points up only when every
// character is as wide as a digit, and twelve of them fit the 99-pixel column.
QFont CellFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

}  // namespace

// The list as the view reads it: row 0 of the grid is the heading row, the others the rows.
class SamplingModel final : public QAbstractTableModel {
 public:
  explicit SamplingModel(const TextGrid& grid) : grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(grid_.RowCount() - 1, 0);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.ColCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQString(grid_.Cell(index.column(), index.row() + 1));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return ToQString(grid_.Cell(section, 0));
  }

  void BeginFill() { beginResetModel(); }
  void EndFill() { endResetModel(); }

 private:
  const TextGrid& grid_;
};

TSamplingForm::TSamplingForm(QWidget* parent)
    : QDialog(parent), model_(std::make_unique<SamplingModel>(grid_)) {
  MakeDialogFrame(*this, QString(), {221, 354});
  setFont(SystemFont(21));

  SG = new QTableView(this);
  SG->setObjectName(QStringLiteral("SG"));
  SG->setModel(model_.get());
  SG->verticalHeader()->hide();
  SG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  SG->verticalHeader()->setDefaultSectionSize(SG->fontMetrics().height() + 4);
  SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  SG->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SG->setColumnWidth(0, 99);
  SG->setColumnWidth(1, 95);
  SG->setSelectionMode(QAbstractItemView::SingleSelection);
  SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG->setWordWrap(false);
  SG->setFont(CellFont());
  SG->horizontalHeader()->setFont(font());
  // A text longer than its column is cut at the column's edge, as a grid cuts it.
  SG->setTextElideMode(Qt::ElideNone);
  SG->setFixedHeight(301);

  CloseBtn = new QPushButton(this);
  LiveTexts::Of(*this).Add([this] {
    setWindowTitle(tr("Sampling"));
    SG->setAccessibleName(tr("Daftar tanda f(x)"));
    CloseBtn->setText(SharedTexts::tr("&Tutup"));
  });
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->setSpacing(8);
  layout->addWidget(SG);
  layout->addWidget(CloseBtn, 0, Qt::AlignHCenter);

  grid_.SetObserver(this);
  FormCreate();
}

TSamplingForm::~TSamplingForm() {
  grid_.SetObserver(nullptr);
  if (filling_) QGuiApplication::restoreOverrideCursor();
}

void TSamplingForm::FormCreate() { WriteSamplingHeadings(grid_); }

void TSamplingForm::GridAboutToReshape() {
  if (filling_) return;
  filling_ = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  model_->BeginFill();
}

void TSamplingForm::ListFilled() {
  if (!filling_) return;
  filling_ = false;
  model_->EndFill();
  QGuiApplication::restoreOverrideCursor();
}

void TSamplingForm::ShowList() {
  ListFilled();
  SG->scrollToTop();
  exec();
}

// Every way of closing the window ends in done(); the grid gets its design rows back.
void TSamplingForm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TSamplingForm::FormClose() {
  grid_.SetRowCount(DesignRows);
  ListFilled();
}

}  // namespace veldar
