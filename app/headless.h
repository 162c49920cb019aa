// The ports of the batch command line: no window; the message boxes and the final result become
// lines on the error stream.
#pragma once

#include <ostream>

#include "engine/ports.h"
#include "graph/viewport.h"

namespace veldar {

// "info", "warning", "error" or "message" (the plain box).
std::string_view BoxKindName(BoxKind kind);

// Takes the engine's calls to the main window and keeps one piece of state from them, the aborted
// flag. Captions, status texts and combo switches have nothing to act on here, so their bodies are
// empty.
class HeadlessMain final : public MainPort {
 public:
  // Keeps a reference to the stream, so the stream must outlive this object.
  explicit HeadlessMain(std::ostream& err) : err_(err) {}
  void SetUiReady() override { aborted_ = false; }
  void SetUiFinished() override { aborted_ = false; }
  // Sets the flag that Aborted() reports; the ready, finished and started calls each clear it
  // again. A caller therefore has to ask before the next of those calls arrives.
  void SetUiAborted() override { aborted_ = true; }
  void SetUiStarted() override { aborted_ = false; }
  void SetMethodCaption(std::string_view) override {}
  void SetKState(std::string_view) override {}
  void SetStatus(int, std::string_view) override {}
  void RepaintStatus(int, int) override {}
  void EnableScaleCombos(bool) override {}
  void ShowBox(BoxKind kind, std::string_view text) override;

  // The commands are in the aborted state (a fault, or a rejected initial interval).
  bool Aborted() const { return aborted_; }

 private:
  std::ostream& err_;
  bool aborted_ = false;
};

// Maps as a default graph window would, draws nothing, and writes the final result.
class HeadlessGraph final : public GraphPort {
 public:
  explicit HeadlessGraph(std::ostream& err);
  // The coordinate mapping is real although nothing is drawn: positions, scales and sizes all come
  // from the same Viewport, so the engine gets consistent answers from it.
  std::int32_t ScreenX(double x) const override { return view_.ScreenX(x); }
  std::int32_t ScreenY(double y) const override { return view_.ScreenY(y); }
  std::int16_t ScaleX() const override { return view_.ScaleX; }
  std::int16_t ScaleY() const override { return view_.ScaleY; }
  std::int32_t Width() const override { return view_.Width; }
  std::int32_t Height() const override { return view_.Height; }
  // Unlike the drawing calls this one must take effect, because it changes the viewport that the
  // mapping functions read.
  void SetCenterY(std::int16_t centerY) override { view_.CenterY = centerY; }
  void KeepXAxisVisible() override;
  void ClearPlot() override {}
  void RedrawGraph() override {}
  void SetCaption(std::string_view) override {}
  void SetComment(std::string_view, bool) override {}
  void PlaceLabel(double, double, std::uint8_t, std::string_view) override {}
  std::int32_t SetLabelCaption(std::uint8_t, std::string_view) override { return 0; }
  void PlaceNote(double, double, std::string_view) override {}
  void SetLineCount(std::uint8_t) override {}
  void SetMarkCount(std::uint8_t) override {}
  void AddLine(double, double, double, double, TPenStyle, TColor, TPenMode) override {}
  void AddArrowHead(double, double, std::uint8_t) override {}
  void AddMark(std::uint8_t, double, double, std::string_view) override {}
  // Returns at once, as do the blinking and sliding calls below, so a batch run spends no time on
  // animation.
  void DrawLine(double, double, double, double, TPenStyle, TColor, TPenMode) override {}
  void BlinkLine(double, double, double, double, TPenStyle, TColor, std::uint8_t) override {}
  void BlinkPointer(double, double, std::uint8_t, std::uint8_t) override {}
  void SlidePointer(double, double, double, double) override {}
  void ConvergePointers(std::int32_t, std::int32_t) override {}
  void ShowBracketStart() override {}
  void ShowNewPoint(std::uint8_t, double, double, std::string_view) override {}
  void ShowChosenInterval(bool, double, double, std::string_view, std::string_view) override {}
  void ShowDirectStart() override {}
  void ShowNewtonStart() override {}
  void ShowSecantStart() override {}
  void ShowFinalResult(std::string_view name, double x) override;

 private:
  // Held by reference, like the stream of HeadlessMain, and must outlive the graph.
  std::ostream& err_;
  Viewport view_;
};

}  // namespace veldar
