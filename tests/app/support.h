// Stand-ins that the window tests give the main window: boxes that are recorded instead of shown,
// a graph window that only keeps its scales and counts what was asked of it, and a run whose
// steps the test gives; the main window's command states in one text, and a run in the real
// main window.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QString>
#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/stepdriver.h"
#include "graph/graph_form.h"
#include "graph/graph_scales.h"
#include "tests/support/events.h"
#include "tests/support/recording_boxes.h"

namespace veldar::testing {

class FakeGraph final : public GraphScales {
 public:
  std::int16_t ScaleX() const override { return scaleX; }
  std::int16_t ScaleY() const override { return scaleY; }
  void SetScaleX(std::int16_t s) override { scaleX = s; log += "x" + std::to_string(s) + " "; }
  void SetScaleY(std::int16_t s) override { scaleY = s; log += "y" + std::to_string(s) + " "; }
  void ClearPlot() override { log += "clear "; }
  void RedrawGraph() override { log += "redraw "; }
  void RepaintWindow() override { log += "repaint "; }

  std::int16_t scaleX = 50;
  std::int16_t scaleY = 50;
  std::string log;
};

// A stepper whose step the test gives, with its own in-step flag.
class FakeStepper final : public Stepper {
 public:
  void Step() override {
    inStep_ = true;
    step();
    inStep_ = false;
  }
  bool Running() const override { return running; }
  bool InStep() const override { return inStep_; }

  std::function<void()> step = [] {};
  bool running = false;

 private:
  bool inStep_ = false;
};


// One letter per command of the state table, in its column order: E enabled, D disabled.
inline std::string Commands(const TMainForm& f) {
  const bool combos = f.CBxScale->isEnabled();
  if (combos != f.CByScale->isEnabled()) return "the two scale boxes differ";
  std::string out;
  for (bool e : {f.parameter->isEnabled(), f.Mulai1->isEnabled(), f.Hentikan1->isEnabled(),
                 f.Reset1->isEnabled(), f.TutupJendela->isEnabled(), f.Pilihan->isEnabled(),
                 f.sbMulai->isEnabled(), f.sbHentikan->isEnabled(), f.sbReset->isEnabled(),
                 f.SBTabel->isEnabled(), combos, f.Langkah1->isEnabled(),
                 f.sbLangkah->isEnabled()}) {
    out += e ? 'E' : 'D';
  }
  return out;
}

// The real main window with its run windows and a bisection run of the defaults, prepared as a
// confirmation prepares it; the animations run without their pauses. Needs VELDAR_DATA_DIR.
class RunInMainWindowTest : public ::testing::Test {
 protected:
  RunInMainWindowTest() : form(&boxes, DataFolder(QStringLiteral(VELDAR_DATA_DIR))) {
    form.resize(1280, 800);
    form.show();
    form.CreateRunWindows();
    form.engine().PrepareRun();
    graph()->SetZeroDelay(true);
    QApplication::processEvents();
  }

  TGraphForm* graph() { return form.Runs().Graph(); }

  // The main window in the normal state at the size of a screen: the projector view's factor
  // is the one that fits it (2 on a large screen).
  void OnAScreenOf(QSize screen) {
    form.setWindowState(Qt::WindowNoState);
    form.resize(screen);
    QApplication::processEvents();
  }

  // Starts the run and calls `inFrame` once, from the first animation frame of its first step.
  void StartWithinFrame(std::function<void()> inFrame) {
    graph()->SetFrameHook([this, inFrame, done = false]() mutable {
      if (done) return;
      done = true;
      framed = true;
      inFrame();
    });
    form.Mulai1Click();
  }

  RecordingBoxes boxes;
  TMainForm form;
  bool framed = false;
};

}  // namespace veldar::testing
