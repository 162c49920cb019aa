// The three result windows as the program has them: in run-window frames of a client area,
// attached to an engine whose graph maps as the default graph window and whose message boxes
// are recorded.
#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "forms/runwindowframe.h"
#include "setup/headless.h"
#include "tables/chart_form.h"
#include "tables/table6_form.h"
#include "tables/table_form.h"
#include "tests/engine/fakes.h"
#include "tests/support/paint_counter.h"
#include "tests/support/run_setup.h"

namespace veldar {

using testing::PaintCounter;
using testing::RecordingMain;

class ResultWindowsTest : public ::testing::Test {
 public:
  ResultWindowsTest() : graph(log) {
    area.resize(1400, 900);
    area.show();
    // Created and attached in the program's order.
    table = new TTableForm(engine);
    tableFrame = AddRunWindow(area, table, RunWindowFrame::Buttons::MinimiseOnly);
    chart = new TChartForm(engine);
    chartFrame = AddRunWindow(area, chart, RunWindowFrame::Buttons::MinimiseOnly);
    table6 = new TTable6Form(engine);
    table6Frame = AddRunWindow(area, table6, RunWindowFrame::Buttons::MinimiseOnly);
    engine.SetPorts(&main, &graph, table, table6, chart);
    engine.RunWindowsCreated();
    engine.Chart.ChartDelay = 0;
    QCoreApplication::processEvents();
  }

  // Prepares a run of the method with the run object's defaults and `n` iterations, as a
  // confirmed parameter dialog prepares it.
  void Prepare(TMetode method, std::int16_t n = 6) {
    RunSetup run;
    run.method = method;
    run.n = n;
    FillRunObject(engine.Pnl, run);
    engine.PrepareRun();
  }

  void Start() { engine.Mulai1Click(); }
  void Step(int steps = 1) {
    for (int i = 0; i < steps && engine.Pnl.Running; ++i) engine.IdleStep();
  }
  void RunToEnd() {
    while (engine.Pnl.Running) engine.IdleStep();
  }

  std::ostringstream log;
  RecordingMain main;
  HeadlessGraph graph;
  Engine engine;
  QMdiArea area;
  TTableForm* table = nullptr;
  TChartForm* chart = nullptr;
  TTable6Form* table6 = nullptr;
  QMdiSubWindow* tableFrame = nullptr;
  QMdiSubWindow* chartFrame = nullptr;
  QMdiSubWindow* table6Frame = nullptr;
};

// What a grid view shows, as the batch line prints a grid: the heading row (with the corner)
// and each row (with its label) down to the last that shows any text, cells joined by TAB.
inline std::string ShownText(const GridView& view) {
  const QAbstractItemModel& model = *view.model();
  const bool labels = !view.verticalHeader()->isHidden();
  auto text = [](const QVariant& v) { return v.toString().toStdString(); };
  std::vector<std::string> lines;
  std::string heading = labels ? view.Model().CornerText().toStdString() + "\t" : "";
  for (int c = 0; c < model.columnCount(); ++c) {
    if (c > 0) heading += '\t';
    heading += text(model.headerData(c, Qt::Horizontal, Qt::DisplayRole));
  }
  std::size_t lastWithText = 0;
  lines.push_back(heading);
  for (int r = 0; r < model.rowCount(); ++r) {
    std::string line = labels ? text(model.headerData(r, Qt::Vertical, Qt::DisplayRole)) + "\t" : "";
    bool any = labels && line.size() > 1;
    for (int c = 0; c < model.columnCount(); ++c) {
      if (c > 0) line += '\t';
      const std::string cell = text(model.data(model.index(r, c), Qt::DisplayRole));
      any = any || !cell.empty();
      line += cell;
    }
    lines.push_back(line);
    if (any) lastWithText = lines.size() - 1;
  }
  std::string out;
  for (std::size_t i = 0; i <= lastWithText; ++i) out += lines[i] + "\n";
  return out;
}

}  // namespace veldar
