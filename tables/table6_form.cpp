#include "tables/table6_form.h"

#include <QLabel>

#include <algorithm>

#include "engine/methods.h"
#include "forms/fonts.h"
#include "forms/livetexts.h"
#include "forms/qtext.h"
#include "forms/runwindowframe.h"

namespace veldar {
namespace {

struct GridPlace {
  QPoint caption;
  QRect grid;
  int firstWidth;  // column 0
};

// By place among the combined modes' methods: the three bracketing grids on the left with their
// row labels fixed, the three point-method grids on the right.
constexpr GridPlace kPlaces[] = {
    {{136, 8}, {24, 32, 360, 128}, 39},   {{122, 176}, {24, 200, 360, 128}, 39},
    {{58, 344}, {24, 368, 360, 128}, 40}, {{430, 8}, {412, 32, 260, 128}, 38},
    {{442, 176}, {412, 200, 260, 128}, 39}, {{486, 344}, {412, 368, 260, 128}, 40},
};

}  // namespace

TTable6Form::TTable6Form(Engine& engine, QWidget* parent)
    : TableWindow([] { return tr("Tabel Perbandingan"); }, QStringLiteral("tabel6.png"), parent) {
  setObjectName(QStringLiteral("Table6Form"));
  setFont(SystemFont(16));
  static_assert(std::size(kPlaces) == CombinedMethodCount, "a place for each grid");
  for (std::size_t i = 0; i < CombinedMethodCount; ++i) {
    const TMetode m = CombinedMethods()[i];
    const GridPlace& place = kPlaces[i];
    auto* caption = new QLabel(this);
    auto* grid = new GridView(engine, engine.Table6.Grid(m), IsBracketing(m), this);
    grid->SetColumnWidths([] { return 100; }, place.firstWidth);
    grid->setGeometry(place.grid);
    // The method's name in the windows' language; a screen reader names each grid by it.
    LiveTexts::Of(*this).Add([caption, grid, m] {
      caption->setText(ToQString(TextIn(WindowLanguage(), MethodOf(m).caption)));
      grid->setAccessibleName(caption->text());
    });
    // As wide as the room up to the grid's right edge, for a name in any language.
    const int room = place.grid.right() + 1 - place.caption.x();
    caption->setGeometry(QRect(place.caption, QSize(std::max(room, caption->sizeHint().width()),
                                                    caption->sizeHint().height())));
    captions_[i] = caption;
    grids_[i] = grid;
    layout_.Add(caption);
    layout_.Add(grid);
  }
  // Each grid's print commands print all six under their captions.
  Engine* run = &engine;
  for (GridView* grid : grids_) {
    grid->SetPrintedTable([this, run] {
      PrintedTable table{PrintTitle(run->Pnl), {}};
      for (std::size_t i = 0; i < CombinedMethodCount; ++i)
        table.grids.push_back({captions_[i]->text(), &run->Table6.Grids[i]});
      return table;
    });
  }
  LB2 = Caption(mtBagidua);
  LRF = Caption(mtRegulaFalsi);
  LMRF = Caption(mtModRegulaFalsi);
  LLL = Caption(mtLelaranLangsung);
  LNR = Caption(mtNewtonRaphson);
  LSEC = Caption(mtSecant);
  SGB2 = Grid(mtBagidua);
  SGRF = Grid(mtRegulaFalsi);
  SGMRF = Grid(mtModRegulaFalsi);
  SGLL = Grid(mtLelaranLangsung);
  SGNR = Grid(mtNewtonRaphson);
  SGSEC = Grid(mtSecant);
  // A fixed border: the frame around it keeps this size.
  setFixedSize(ClientSize);
}

void TTable6Form::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFont(Zoomed(SystemFont(16), zoom_));
  layout_.Apply(zoom_);
  for (QLabel* caption : captions_) caption->adjustSize();
  for (GridView* grid : grids_) grid->SetZoom(zoom_);
  setFixedSize(Scaled(ClientSize, zoom_));
  ResizeOuter(*this, OuterSizeHolding(*this));
}

}  // namespace veldar
