#include "tables/table6_form.h"

#include <QLabel>

#include "forms/fonts.h"
#include "forms/qtext.h"
#include "forms/runwindowframe.h"

namespace veldar {
namespace {

struct GridPlace {
  QPoint caption;
  QRect grid;
  int firstWidth;  // column 0
};

// By method: the three bracketing grids on the left with their row labels fixed, the three
// point-method grids on the right.
constexpr GridPlace kPlaces[] = {
    {{136, 8}, {24, 32, 360, 128}, 39},   {{122, 176}, {24, 200, 360, 128}, 39},
    {{58, 344}, {24, 368, 360, 128}, 40}, {{430, 8}, {412, 32, 260, 128}, 38},
    {{442, 176}, {412, 200, 260, 128}, 39}, {{486, 344}, {412, 368, 260, 128}, 40},
};

}  // namespace

TTable6Form::TTable6Form(Engine& engine, QWidget* parent)
    : TableWindow(tr("Tabel Perbandingan"), QStringLiteral("tabel6.png"), parent) {
  setObjectName(QStringLiteral("Table6Form"));
  setFont(SystemFont(16));
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    const GridPlace& place = kPlaces[m];
    auto* caption =
        new QLabel(ToQString(ComparisonTables::CaptionText(static_cast<TMetode>(m))), this);
    caption->adjustSize();
    caption->move(place.caption);
    auto* grid = new GridView(engine, engine.Table6.Grids[m], m <= mtModRegulaFalsi, this);
    grid->SetColumnWidths([] { return 100; }, place.firstWidth);
    grid->setGeometry(place.grid);
    captions_[m] = caption;
    grids_[m] = grid;
    layout_.Add(caption);
    layout_.Add(grid);
  }
  // Each grid's print commands print all six under their captions.
  Engine* run = &engine;
  for (GridView* grid : grids_) {
    grid->SetPrintedTable([this, run] {
      PrintedTable table{PrintTitle(run->Pnl), {}};
      for (int m = mtBagidua; m <= mtSecant; ++m)
        table.grids.push_back({captions_[m]->text(), &run->Table6.Grids[m]});
      return table;
    });
  }
  LB2 = captions_[mtBagidua];
  LRF = captions_[mtRegulaFalsi];
  LMRF = captions_[mtModRegulaFalsi];
  LLL = captions_[mtLelaranLangsung];
  LNR = captions_[mtNewtonRaphson];
  LSEC = captions_[mtSecant];
  SGB2 = grids_[mtBagidua];
  SGRF = grids_[mtRegulaFalsi];
  SGMRF = grids_[mtModRegulaFalsi];
  SGLL = grids_[mtLelaranLangsung];
  SGNR = grids_[mtNewtonRaphson];
  SGSEC = grids_[mtSecant];
  // A fixed border: the frame around it keeps this size.
  setFixedSize(ClientSize);
}

void TTable6Form::SetZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFont(Zoomed(SystemFont(16), zoom_));
  layout_.Apply(zoom_);
  for (QLabel* caption : captions_) caption->adjustSize();
  for (GridView* grid : grids_) grid->SetZoom(zoom_);
  setFixedSize(ClientSize * zoom_);
  ResizeOuter(*this, OuterSizeHolding(*this));
}

}  // namespace veldar
