// Recording stand-ins for the engine's windows, and a fixture that prepares and runs a run the
// way the parameter dialog and the start command do.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "graph/mapped_graph.h"
#include "tests/support/run_setup.h"

namespace veldar::testing {

// Replaces the engine's windows with recorders and drives the engine through whole runs without a
// user interface. The engine calls the port overrides; each recorder keeps what it was told as
// plain text or values, which a test reads back afterwards. EngineTest owns the recorders and the
// engine, attaches them in its constructor, and then expects Prepare before Run. Callbacks set on
// the recorders run inside the engine's own call, so a test can act in the middle of a step.
// Nothing is cleared between runs: a test that makes several reads the last entry or clears the
// vectors itself.
struct Box {
  BoxKind kind;
  std::string text;
};

class RecordingMain final : public MainPort {
 public:
  std::vector<Box> boxes;
  std::vector<std::string> transitions;  // "ready", "finished", "aborted", "started"
  std::string status[7];                 // L1..L6 at 1..6
  std::string methodCaption;
  // Starts with a marker so that a test can tell a text never set from one set to empty.
  std::string kState = "(unset)";
  bool combosEnabled = false;
  std::function<void(const Box&)> onBox;  // runs while the "modal" box is open

  void SetUiReady() override { transitions.push_back("ready"); }
  void SetUiFinished() override { transitions.push_back("finished"); }
  void SetUiAborted() override { transitions.push_back("aborted"); }
  void SetUiStarted() override { transitions.push_back("started"); }
  void SetMethodCaption(std::string_view t) override { methodCaption = t; }
  void SetKState(std::string_view t) override { kState = t; }
  // The label indexes the array directly, so it has to lie within 0..6.
  void SetStatus(int label, std::string_view t) override { status[label] = t; }
  void RepaintStatus(int, int) override {}
  void EnableScaleCombos(bool e) override { combosEnabled = e; }
  // The box is stored before the callback runs, so the callback already finds it in boxes. Its
  // argument refers into that vector and holds only until another box is added.
  void ShowBox(BoxKind kind, std::string_view text) override {
    boxes.push_back({kind, std::string(text)});
    if (onBox) onBox(boxes.back());
  }

  std::string LastTransition() const { return transitions.empty() ? "" : transitions.back(); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const Box& b : boxes) out.push_back(b.text);
    return out;
  }
};

// Maps as a default 600 x 400 graph window after its first redraw; records every drawing call
// as a line of text.
class RecordingGraph final : public MappedGraph {
 public:
  std::vector<std::string> calls;
  std::string caption;
  std::string comment;
  std::string finalResult;  // the comment panel's text of the last final result
  std::vector<std::string> finalResults;  // and of every one, in order
  std::function<void()> onAnimation;  // runs inside every animation, as user events would

  void KeepXAxisVisible() override { Record("KeepXAxisVisible"); }
  // Recorded like any other call: calls is a log, not the state of the picture, so earlier entries
  // stay after a clear or a lower line count.
  void ClearPlot() override { Record("ClearPlot"); }
  void RedrawGraph() override { Record("RedrawGraph"); }
  // Caption and comment keep only their latest text and stay out of calls.
  void SetCaption(std::string_view t) override { caption = t; }
  void SetComment(std::string_view t, bool) override { comment = t; }
  void PlaceLabel(double x, double y, std::uint8_t slot, std::string_view t) override {
    Record("PlaceLabel " + std::to_string(slot) + " " + std::string(t), x, y);
  }
  // Gives 7 for each byte of the text, so "c2" gives 14 whatever fonts the machine has.
  std::int32_t SetLabelCaption(std::uint8_t, std::string_view t) override {
    return static_cast<std::int32_t>(7 * t.size());
  }
  void PlaceNote(double x, double y, std::string_view t) override {
    Record("PlaceNote " + std::string(t), x, y);
  }
  void SetLineCount(std::uint8_t n) override { Record("LineCount " + std::to_string(n)); }
  void SetMarkCount(std::uint8_t n) override { Record("MarkCount " + std::to_string(n)); }
  // Every style but psDot is logged as solid; colour and pen mode are dropped.
  void AddLine(double x1, double y1, double x2, double y2, TPenStyle s, TColor, TPenMode) override {
    Record(s == psDot ? "AddLine dotted" : "AddLine solid", x1, y1, x2, y2);
  }
  void AddArrowHead(double x, double y, std::uint8_t dir) override {
    Record("AddArrowHead " + std::to_string(dir), x, y);
  }
  void AddMark(std::uint8_t slot, double x, double y, std::string_view t) override {
    Record("AddMark " + std::to_string(slot) + " " + std::string(t), x, y);
  }
  void DrawLine(double x1, double y1, double x2, double y2, TPenStyle, TColor, TPenMode m) override {
    Record(m == pmXor ? "DrawLine xor" : "DrawLine", x1, y1, x2, y2);
  }
  void BlinkLine(double x1, double y1, double x2, double y2, TPenStyle, TColor,
                 std::uint8_t count) override {
    Record("BlinkLine " + std::to_string(count), x1, y1, x2, y2);
    Animate();
  }
  void BlinkPointer(double x, double y, std::uint8_t dir, std::uint8_t count) override {
    Record("BlinkPointer " + std::to_string(dir) + " " + std::to_string(count), x, y);
    Animate();
  }
  void SlidePointer(double x1, double y1, double x2, double y2) override {
    Record("SlidePointer", x1, y1, x2, y2);
    Animate();
  }
  void ConvergePointers(std::int32_t xa, std::int32_t xb) override {
    Record("ConvergePointers " + std::to_string(xa) + " " + std::to_string(xb));
    Animate();
  }
  void ShowBracketStart() override { Record("ShowBracketStart"); }
  void ShowNewPoint(std::uint8_t r, double x, double y, std::string_view note) override {
    Record("ShowNewPoint " + std::to_string(r) + " " + std::string(note), x, y);
    Animate();
  }
  // With aMoved set, suffix "1" and the interval 2.25 to 4, the entry reads "ShowChosenInterval a
  // 1 2.25 4".
  void ShowChosenInterval(bool aMoved, double a, double b, std::string_view suffix,
                          std::string_view) override {
    Record(std::string("ShowChosenInterval ") + (aMoved ? "a" : "b") + " " + std::string(suffix),
           a, b);
    Animate();
  }
  void ShowDirectStart() override { Record("ShowDirectStart"); }
  void ShowNewtonStart() override { Record("ShowNewtonStart"); }
  void ShowSecantStart() override { Record("ShowSecantStart"); }
  void ShowFinalResult(std::string_view name, double x, std::string_view text) override {
    finalResult = text;
    finalResults.push_back(finalResult);
    Record("ShowFinalResult " + std::string(name), x);
  }

  // The recorded calls whose text starts with `prefix`.
  std::vector<std::string> Calls(std::string_view prefix) const {
    std::vector<std::string> out;
    // A plain prefix match: "AddLine" finds dotted and solid lines alike, and "PlaceLabel 1" would
    // also find slot 10.
    for (const std::string& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
  }

 private:
  // Callers record first, so the callback sees its own animation as the last call. It runs for
  // every animation, nested ones included; a callback that must act once keeps its own flag.
  void Animate() {
    if (onAnimation) onAnimation();
  }
  void Record(std::string text) { calls.push_back(std::move(text)); }
  // Appends the coordinates after the text: PlaceLabel at (1.5, -4) in slot 2 with "c0" gives
  // "PlaceLabel 2 c0 1.5 -4". The values of one call must share a type, since they form one braced
  // list. A call without values takes the plain overload above.
  template <typename... D>
  void Record(std::string text, D... values) {
    for (double v : {values...}) text += " " + Short(v);
    calls.push_back(std::move(text));
  }
  // Six significant digits keep the expected texts short and hide round-off: 2.6875 stays as it
  // is, 3.14159265 becomes 3.14159.
  static std::string Short(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
  }
};

// Serves as table window and as chart, so the fixture needs one type for all three. Each instance
// has its own log, so the order of calls between windows is not kept.
class RecordingWindow final : public TableWindowPort, public ChartPort {
 public:
  std::vector<std::string> calls;
  std::string stopReason = "(unset)";  // the line under the grid
  void ShowBlank() override { calls.push_back("blank"); }
  // Kept apart from calls, so that it does not displace the last recorded call.
  void ShowStopReason(std::string_view t) override { stopReason = t; }
  void Minimise() override { calls.push_back("minimise"); }
  void ShowNormal() override { calls.push_back("normal"); }
  void SetCaption(std::string_view t) override { calls.push_back("caption " + std::string(t)); }
  void Repaint() override { calls.push_back("repaint"); }
  // Logs the delay without waiting.
  void Pause(std::int32_t ms) override { calls.push_back("pause " + std::to_string(ms)); }
};

class EngineTest : public ::testing::Test {
 protected:
  RecordingMain main;
  RecordingGraph graph;
  RecordingWindow table, table6, chart;
  // Declared after the windows, so it is destroyed before them and its port pointers stay valid
  // throughout its life.
  Engine engine;

  EngineTest() { engine.SetPorts(&main, &graph, &table, &table6, &chart); }

  void Prepare(const RunSetup& s) { ConfirmRun(engine, s); }

  // The start command, then idle steps until the run is off; the number of steps taken.
  int Run(int maxSteps = 400) {
    // If the start leaves the run off, the loop is skipped and the result is 0.
    engine.Mulai1Click();
    int steps = 0;
    // The step limit ends a run that would never switch itself off. A result equal to maxSteps
    // does not tell whether the run ended; Pnl.Running does.
    while (engine.Pnl.Running && steps < maxSteps) {
      engine.IdleStep();
      ++steps;
    }
    return steps;
  }

  // Column first, then row.
  const std::string& Cell(int col, int row) const { return engine.Table.SG.Cell(col, row); }
  std::vector<std::string> Row(const TextGrid& g, int row) const {
    std::vector<std::string> out;
    for (int c = 0; c < g.ColCount(); ++c) out.push_back(g.Cell(c, row));
    return out;
  }
  std::vector<std::string> Row(int row) const { return Row(engine.Table.SG, row); }
};

}  // namespace veldar::testing
