/*
 * Creates the windows of a run inside the MDI area, connects them to the engine and later takes
 * both steps back. Create makes them as one set and queues their placing; CloseAll detaches them
 * and hands their frames to Free, which defers the deletion to the event loop. Placing and zooming
 * share a record of the rectangle the program last gave each frame: a frame that differs from it
 * counts as changed by the user and can be left alone. User sizes are stored at the zoom of 1 and
 * outlive the windows, so the next set takes them up.
 */
#include "app/runwindows.h"

#include <QMdiArea>

#include "forms/glyphs.h"
#include "forms/zoom.h"
#include "graph/graph_form.h"
#include "tables/chart_form.h"
#include "tables/convergence_form.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"

namespace veldar {

// The engine, the main port and the area are held by reference and must outlive this object.
RunWindows::RunWindows(Engine& engine, MainPort& main, QMdiArea& area, DataFolder data,
                       Hooks hooks)
    : engine_(engine), main_(main), area_(area), data_(std::move(data)), hooks_(std::move(hooks)) {}

// Frames whose deferred deletion has not run yet are deleted here. Where it has run, the QPointer
// is null and the delete does nothing.
RunWindows::~RunWindows() {
  CloseAll();
  for (QPointer<RunWindowFrame>& frame : freeing_) delete frame;
}

void RunWindows::Add(RunWindow kind, QWidget* window, RunWindowFrame::Buttons buttons) {
  frames_[kind] = AddRunWindow(area_, window, buttons);
}

namespace {

// The cast is unchecked: it relies on Create storing each form under its own kind. A frame deleted
// elsewhere turns its QPointer null, so the getters then return null.
template <typename Form>
Form* WindowIn(const QPointer<RunWindowFrame>& frame) {
  return frame ? static_cast<Form*>(frame->widget()) : nullptr;
}

}  // namespace

TGraphForm* RunWindows::Graph() const { return WindowIn<TGraphForm>(frames_[rwGraph]); }
TTableForm* RunWindows::Table() const { return WindowIn<TTableForm>(frames_[rwTable]); }
TTable6Form* RunWindows::Table6() const { return WindowIn<TTable6Form>(frames_[rwTable6]); }
TChartForm* RunWindows::Chart() const { return WindowIn<TChartForm>(frames_[rwChart]); }
TConvergenceForm* RunWindows::Convergence() const {
  return WindowIn<TConvergenceForm>(convergence_);
}

void RunWindows::Create() {
  // One bit answers for the whole set, since open_ takes no values but 0 and 15.
  if (!(open_ & (1u << rwTable))) {
    const QString icons = data_.Path(QStringLiteral("icons"));
    auto* table = new TTableForm(engine_);
    table->SetIconFolder(icons);
    table->SetFormatAngka(hooks_.showOptions);
    table->SetZoom(zoom_);
    Add(rwTable, table, RunWindowFrame::Buttons::MinimiseOnly);
    auto* graph = new TGraphForm(engine_);
    graph->SetIconFolder(icons);
    graph->SetScaleDisplay(hooks_.showScales);
    graph->SetZoom(zoom_);
    Add(rwGraph, graph, RunWindowFrame::Buttons::MinimiseMaximise);
    auto* chart = new TChartForm(engine_);
    chart->SetIconFolder(icons);
    chart->SetZoom(zoom_);
    Add(rwChart, chart, RunWindowFrame::Buttons::MinimiseOnly);
    auto* table6 = new TTable6Form(engine_);
    table6->SetIconFolder(icons);
    table6->SetZoom(zoom_);
    Add(rwTable6, table6, RunWindowFrame::Buttons::MinimiseOnly);
    auto* convergence = new TConvergenceForm(engine_);
    convergence->SetZoom(zoom_);
    convergence->setWindowIcon(ProgramIcon());
    convergence_ = AddRunWindow(area_, convergence, RunWindowFrame::Buttons::MinimiseMaximise,
                                RunWindowFrame::Closing::Hides);
    // Its frame holds it at its created size, the chart at its least.
    convergence_->SettleAt(OuterSizeHolding(*convergence));
    convergence_->setWindowIcon(ProgramIcon());
    // The ports and the observer are set before the engine is told of the windows, so that
    // whatever it does on that call can already reach them.
    engine_.SetPorts(&main_, graph, table, table6, chart);
    engine_.SetIterateObserver(convergence);
    engine_.RunWindowsCreated();
    // Invalid rectangles mean "not yet placed", so the queued PlaceWindows(false) places all the
    // new windows.
    given_ = {};
    if (userSizes_.graph) ResizeOuter(*graph, Scaled(*userSizes_.graph, zoom_));
    if (userSizes_.convergence) convergence_->SettleAt(Scaled(*userSizes_.convergence, zoom_));
    // Taken after the user's size is applied, so that only a later resize counts as a new one;
    // until then UserSizes passes on the stored size.
    convergenceGiven_ = convergence_->NormalSize();
  }
  open_ = 15;
  ShowModeLooks();
  // Once the confirmation has prepared the run, whose table then has its columns.
  QMetaObject::invokeMethod(
      &area_, [this] { if (open_) PlaceWindows(false); }, Qt::QueuedConnection);
}

void RunWindows::SetUserSizes(const RunWindowSizes& sizes) { userSizes_ = sizes; }

RunWindowSizes RunWindows::UserSizes() const {
  // Starting from the stored sizes keeps the earlier choice for a window that is absent or still
  // as the program gave it. New sizes are converted back from the current zoom: a width of 800 at
  // a zoom of 2 is kept as 400.
  RunWindowSizes sizes = userSizes_;
  const auto atOne = [this](QSize s) { return Unscaled(s, zoom_); };
  if (const RunWindowFrame* graph = frames_[rwGraph]; graph && !AsGiven(rwGraph)) {
    sizes.graph = atOne(graph->NormalSize());
  }
  if (const RunWindowFrame* table = frames_[rwTable]; table && !AsGiven(rwTable)) {
    sizes.table = atOne(table->NormalSize());
  }
  if (convergence_ && convergence_->NormalSize() != convergenceGiven_) {
    sizes.convergence = atOne(convergence_->NormalSize());
  }
  return sizes;
}

void RunWindows::Give(RunWindow kind, QRect outer) {
  RunWindowFrame* frame = frames_[kind];
  if (!frame) return;
  if (outer.size() != frame->NormalSize()) frame->TakeSize(outer.size());
  frame->TakePlace(outer.topLeft());
  // Records what was asked for; AsGiven later compares the frame's own place and size with it.
  given_[kind] = outer;
}

// Either a move or a resize makes this false, and so does a window that was never placed, whose
// default QRect is invalid.
bool RunWindows::AsGiven(RunWindow kind) const {
  const RunWindowFrame* frame = frames_[kind];
  return frame && given_[kind].isValid() && frame->NormalPlace() == given_[kind].topLeft() &&
         frame->NormalSize() == given_[kind].size();
}

void RunWindows::PlaceWindows(bool all) {
  if (!open_) return;
  const QSize room = area_.viewport()->size();
  const bool semua = engine_.Pnl.Method == mtSemua;
  // A window counts as the user's only if the program has placed it before and it differs now, so
  // a new window is placed even when `all` is false.
  const auto keeps = [&](RunWindow kind) { return !all && given_[kind].isValid() && !AsGiven(kind); };
  // The lower limit of 0 keeps the title bar and left edge in view when the window is larger than
  // the area: 1000 wide in a room of 800 gives x = 0, not -100.
  const auto centred = [&](QSize s) {
    return QRect(QPoint(std::max(0, (room.width() - s.width()) / 2),
                        std::max(0, (room.height() - s.height()) / 2)),
                 s);
  };
  const QSize graph = frames_[rwGraph]->NormalSize();
  const QSize chart = frames_[rwChart]->NormalSize();
  const QSize picture = semua ? chart : graph;
  // The iteration table: the width of its columns, or the user's size.
  const int columns = Scaled(engine_.Table.MaxTableWidth > 0 ? engine_.Table.MaxTableWidth
                                                              : TTableForm::CreatedSize.width(),
                             zoom_);
  // As wide as its columns need, within the room beside the picture while that room takes the
  // table's least width, else within the client area.
  const int beside = room.width() - picture.width();
  // With a room of 1000, a picture 400 wide and columns needing 700, the table gets the 600 beside
  // the picture. With a picture 800 wide and a least table width of 300, the remaining 200 is too
  // little, so the table keeps its 700 and besidePicture puts it at x = 300, over part of the
  // picture.
  QSize table(std::min(columns, beside >= Scaled(TTableForm::SmallestWidth, zoom_) ? beside : room.width()),
              std::max(Scaled(TTableForm::CreatedSize.height(), zoom_), picture.height()));
  if (userSizes_.table) table = Scaled(*userSizes_.table, zoom_);
  const QSize table6 = frames_[rwTable6]->NormalSize();
  // Right of the picture where it fits, else against the client area's right edge.
  const auto besidePicture = [&](QSize s) {
    const int x = picture.width() + s.width() <= room.width()
                      ? picture.width()
                      : std::max(0, room.width() - s.width());
    return QRect(QPoint(x, 0), s);
  };
  const bool projector = zoom_ > 1;
  const std::pair<RunWindow, QRect> places[] = {
      {rwGraph, projector ? centred(graph) : QRect(QPoint(0, 0), graph)},
      {rwChart, projector ? centred(chart) : QRect(QPoint(0, 0), chart)},
      {rwTable, projector ? centred(table) : besidePicture(table)},
      {rwTable6, projector ? centred(table6) : besidePicture(table6)},
  };
  for (const auto& [kind, outer] : places) {
    if (!keeps(kind)) Give(kind, outer);
  }
}

// Each window is live or idle by the run's mode: Semua compares in the iteration table and the
// chart, Berurutan draws and fills the comparison tables, a single method draws and fills the
// iteration table.
void RunWindows::ShowModeLooks() {
  const TMetode m = engine_.Pnl.Method;
  const bool semua = m == mtSemua;
  const bool berurutan = m == mtBerurutan;
  if (TGraphForm* graph = Graph()) semua ? graph->ShowBlank() : graph->ShowActive();
  if (TTableForm* table = Table()) berurutan ? table->ShowBlank() : table->ShowActive();
  if (TTable6Form* table6 = Table6()) berurutan ? table6->ShowActive() : table6->ShowBlank();
  if (TChartForm* chart = Chart()) semua ? chart->ShowActive() : chart->ShowBlank();
}

void RunWindows::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  // The places at the zoom of 1 come back when the projector view is turned off.
  if (zoom_ == 1) {
    // Saved only when leaving the zoom of 1, so a change from one projector zoom to another does
    // not overwrite the normal places.
    for (RunWindow kind : {rwGraph, rwTable, rwTable6, rwChart}) {
      if (const RunWindowFrame* frame = frames_[kind]) placesAtOne_[kind] = frame->NormalPlace();
    }
  }
  // Must be read before the forms are zoomed, because their new sizes would make AsGiven false.
  // The entries are indexed by RunWindow below and have to stand in the order of its values.
  const std::array<bool, kRunWindowCount> given = {AsGiven(rwGraph), AsGiven(rwTable),
                                                  AsGiven(rwTable6), AsGiven(rwChart)};
  const bool convergenceGiven = convergence_ && convergence_->NormalSize() == convergenceGiven_;
  zoom_ = zoom;
  if (TTableForm* table = Table()) table->SetZoom(zoom);
  if (TGraphForm* graph = Graph()) graph->SetZoom(zoom);
  if (TChartForm* chart = Chart()) chart->SetZoom(zoom);
  if (TTable6Form* table6 = Table6()) table6->SetZoom(zoom);
  if (TConvergenceForm* convergence = Convergence()) convergence->SetZoom(zoom);
  // The baseline follows the zoom only if the user had not resized the view; otherwise the
  // difference remains and UserSizes still reports it.
  if (convergenceGiven) convergenceGiven_ = convergence_->NormalSize();
  for (RunWindow kind : {rwGraph, rwTable, rwTable6, rwChart}) {
    RunWindowFrame* frame = frames_[kind];
    if (!frame) continue;
    const QSize size = frame->NormalSize();
    QPoint place;
    if (zoom_ > 1) {
      const QSize room = area_.viewport()->size();
      place = QPoint(std::max(0, (room.width() - size.width()) / 2),
                     std::max(0, (room.height() - size.height()) / 2));
    } else {
      // A window created during the projector view has no saved place and stays where it is.
      place = placesAtOne_[kind].value_or(frame->NormalPlace());
      placesAtOne_[kind].reset();
    }
    frame->TakePlace(place);
    // A window the program placed stays the program's at the new zoom.
    if (given[kind]) given_[kind] = QRect(place, size);
  }
}

void RunWindows::SetQuiet(bool quiet) {
  if (!open_) return;
  TGraphForm* graph = Graph();
  graph->SetQuiet(quiet);
  if (quiet) {
    // The replay then reaches the graph window alone among these ports; the iterate observer is
    // left attached.
    engine_.SetPorts(&main_, graph, nullptr, nullptr, nullptr);
    return;
  }
  engine_.SetPorts(&main_, graph, Table(), Table6(), Chart());
  // The chart was detached during the replay, so it has to be told to draw what the engine now
  // holds.
  Chart()->Repaint();
}

void RunWindows::ShowConvergence() {
  if (TConvergenceForm* convergence = Convergence()) BringToFront(*convergence);
}

bool RunWindows::CloseAll() {
  if (engine_.InStep()) return false;
  // Read first, while the frames still exist to be measured.
  userSizes_ = UserSizes();
  engine_.SetIterateObserver(nullptr);
  // The engine lets go of the windows before they are freed, or it would keep pointers to deleted
  // forms.
  engine_.SetPorts(&main_, nullptr, nullptr, nullptr, nullptr);
  if (RunWindowFrame* frame = convergence_) {
    // Cleared before Free, so the getters return null at once although the frame lives on until
    // the event loop runs.
    convergence_ = nullptr;
    Free(frame);
  }
  for (RunWindow kind : {rwTable, rwTable6, rwChart, rwGraph}) {
    if (RunWindowFrame* frame = frames_[kind]) {
      frames_[kind] = nullptr;
      Free(frame);
    }
  }
  // This also turns a placing still queued by Create into a no-op.
  open_ = 0;
  given_ = {};
  placesAtOne_ = {};
  return true;
}

// The command may come from inside one of the windows' own handlers.
void RunWindows::Free(RunWindowFrame* frame) {
  // Once removed, the frame no longer belongs to the area, which therefore will not delete it;
  // freeing_ keeps track of it instead.
  area_.removeSubWindow(frame);
  frame->deleteLater();
  // Drops entries whose frames are gone, so the list does not grow with every closing and
  // reopening.
  std::erase_if(freeing_, [](const QPointer<RunWindowFrame>& f) { return f.isNull(); });
  freeing_.emplace_back(frame);
}

}  // namespace veldar
