// Stand-ins that the window tests give the main window: boxes that are recorded instead of shown,
// a graph window that only keeps its scales and counts what was asked of it, and a run whose
// steps the test gives; and the main window's command states in one text.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QString>
#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <string>

#include "app/mainform.h"
#include "app/stepdriver.h"
#include "graph/graph_scales.h"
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

// Lets the event loop run until `done` or a generous time has passed.
template <typename Done>
void RunEventsUntil(Done done) {
  for (int i = 0; i < 3000 && !done(); ++i) QTest::qWait(1);
}

// One letter per command of the state table, in its column order: E enabled, D disabled.
inline std::string Commands(const TMainForm& f) {
  const bool combos = f.CBxScale->isEnabled();
  if (combos != f.CByScale->isEnabled()) return "the two scale boxes differ";
  std::string out;
  for (bool e : {f.parameter->isEnabled(), f.Mulai1->isEnabled(), f.Hentikan1->isEnabled(),
                 f.Reset1->isEnabled(), f.TutupJendela->isEnabled(), f.Pilihan->isEnabled(),
                 f.sbMulai->isEnabled(), f.sbHentikan->isEnabled(), f.sbReset->isEnabled(),
                 f.SBTabel->isEnabled(), combos}) {
    out += e ? 'E' : 'D';
  }
  return out;
}

}  // namespace veldar::testing
