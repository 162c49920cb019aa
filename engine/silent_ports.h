// Ports that show nothing and keep nothing: the engine's stand-ins for windows nobody attached,
// and the base of ports that care about only a few operations.
#pragma once

#include "engine/ports.h"

namespace veldar {

// Engine's status methods still build their labels, evaluating f or g on the way, before SetStatus
// discards them here: the display is saved, not the computation. Each override must match its
// MainPort signature or the build fails, and a derived port inherits the empty body of whatever it
// leaves out.
class SilentMain : public MainPort {
 public:
  void SetUiReady() override {}
  void SetUiFinished() override {}
  void SetUiAborted() override {}
  void SetUiStarted() override {}
  void SetMethodCaption(std::string_view) override {}
  void SetKState(std::string_view) override {}
  void SetStatus(int, std::string_view) override {}
  void RepaintStatus(int, int) override {}
  void EnableScaleCombos(bool) override {}
  void ShowBox(BoxKind, std::string_view) override {}
};

// A drawing step such as DrawSecantLine runs to its end against this class; BlinkLine and
// SlidePointer return at once, so no animation time passes. The queries must return something, so
// they answer with constants that no setter changes.
class SilentGraph : public GraphPort {
 public:
  // Any coordinate maps to pixel 0, so the distance between two converted points comes out as 0.
  std::int32_t ScreenX(double) const override { return 0; }
  std::int32_t ScreenY(double) const override { return 0; }
  // Not zero, so dividing by the scale stays defined.
  std::int16_t ScaleX() const override { return 50; }
  std::int16_t ScaleY() const override { return 50; }
  std::int32_t Width() const override { return 600; }
  std::int32_t Height() const override { return 400; }
  void SetCenterY(std::int16_t) override {}
  void KeepXAxisVisible() override {}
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
  void ShowFinalResult(std::string_view, double, std::string_view) override {}
};

// No window state is tracked: Minimise leaves nothing for ShowNormal to restore.
class SilentTable : public TableWindowPort {
 public:
  void ShowBlank() override {}
  void Minimise() override {}
  void ShowNormal() override {}
  void ShowStopReason(std::string_view) override {}
};

// Pause returns without waiting, whatever its argument, so this chart does not slow a run.
class SilentChart : public ChartPort {
 public:
  void SetCaption(std::string_view) override {}
  void Repaint() override {}
  void Pause(std::int32_t) override {}
};

// Neither the span nor the StopReason reference is stored, so the caller's data need not outlive
// the call.
class SilentIterates : public IterateObserver {
 public:
  void ClearIterates(TMetode) override {}
  void IteratesWritten(std::span<const Iterate>) override {}
  void RunStopped(const StopReason&) override {}
};

}  // namespace veldar
