// The interfaces through which the engine talks to its windows. The desktop program implements
// them with Qt windows, the batch command line headlessly, the tests with recording fakes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/run.h"
#include "engine/stop.h"

namespace veldar {

enum class BoxKind : std::uint8_t { Information, Warning, Error, Plain };

// Pen attributes of the graph window's canvas. Their numbers are fixed values of the drawing
// operations, not a count.
enum TPenStyle : std::uint8_t { psSolid = 0, psDot = 2, psDashDot = 3 };
enum TPenMode : std::uint8_t { pmCopy = 4, pmXor = 14 };
using TColor = std::uint32_t;  // $00BBGGRR
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clAqua = 0x00FFFF00;

// Pointer directions: 0 below the point pointing up, 1 above pointing down, 2 right pointing
// left, 3 left pointing right.
enum TPointerDir : std::uint8_t { pdUp = 0, pdDown = 1, pdLeft = 2, pdRight = 3 };

// The main window: command states, status bar, method caption and the message boxes (which
// are modal: they return when the user has closed them).
class MainPort {
 public:
  virtual void SetUiReady() = 0;     // a run is prepared
  virtual void SetUiFinished() = 0;  // the run ended
  virtual void SetUiAborted() = 0;   // the run was stopped by a fault or not prepared
  virtual void SetUiStarted() = 0;   // the command change of the start command
  virtual void SetMethodCaption(std::string_view text) = 0;  // LMetode
  virtual void SetKState(std::string_view text) = 0;         // LKState
  virtual void SetStatus(int label, std::string_view text) = 0;  // L1..L6, label 1..6
  virtual void RepaintStatus(int firstLabel, int lastLabel) = 0;  // repaint at once, in order
  virtual void EnableScaleCombos(bool enabled) = 0;
  virtual void ShowBox(BoxKind kind, std::string_view text) = 0;

 protected:
  ~MainPort() = default;
};

// The graph window's operations that the run preparation and the method steps use. World
// coordinates are doubles, screen coordinates 32-bit pixels of the window's canvas.
class GraphPort {
 public:
  // Mapping and view.
  virtual std::int32_t ScreenX(double x) const = 0;
  virtual std::int32_t ScreenY(double y) const = 0;
  virtual std::int16_t ScaleX() const = 0;
  virtual std::int16_t ScaleY() const = 0;
  virtual std::int32_t Width() const = 0;   // the window's outer width
  virtual std::int32_t Height() const = 0;  // the window's outer height
  virtual void SetCenterY(std::int16_t centerY) = 0;
  virtual void KeepXAxisVisible() = 0;
  virtual void ClearPlot() = 0;
  virtual void RedrawGraph() = 0;

  // Texts.
  virtual void SetCaption(std::string_view text) = 0;
  virtual void SetComment(std::string_view text, bool repaintNow) = 0;
  virtual void PlaceLabel(double x, double y, std::uint8_t slot, std::string_view text) = 0;
  // Puts the text into the caption label of the slot (its place unchanged) and returns the
  // label's width in pixels.
  virtual std::int32_t SetLabelCaption(std::uint8_t slot, std::string_view text) = 0;
  virtual void PlaceNote(double x, double y, std::string_view text) = 0;

  // Stored picture.
  virtual void SetLineCount(std::uint8_t count) = 0;
  virtual void SetMarkCount(std::uint8_t count) = 0;
  virtual void AddLine(double x1, double y1, double x2, double y2, TPenStyle style, TColor color,
                       TPenMode mode) = 0;
  virtual void AddArrowHead(double x, double y, std::uint8_t dir) = 0;
  virtual void AddMark(std::uint8_t slot, double x, double y, std::string_view text) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, TPenStyle style, TColor color,
                        TPenMode mode) = 0;

  // Animations; each ends early when the run is no longer running.
  virtual void BlinkLine(double x1, double y1, double x2, double y2, TPenStyle style,
                         TColor color, std::uint8_t count) = 0;
  virtual void BlinkPointer(double x, double y, std::uint8_t dir, std::uint8_t count) = 0;
  virtual void SlidePointer(double x1, double y1, double x2, double y2) = 0;
  virtual void ConvergePointers(std::int32_t xa, std::int32_t xb) = 0;

  // Method pictures.
  virtual void ShowBracketStart() = 0;
  virtual void ShowNewPoint(std::uint8_t r, double x, double y, std::string_view note) = 0;
  virtual void ShowChosenInterval(bool aEndMoved, double a, double b, std::string_view suffix,
                                  std::string_view comment) = 0;
  virtual void ShowDirectStart() = 0;
  virtual void ShowNewtonStart() = 0;
  virtual void ShowSecantStart() = 0;
  // The graph window's part of the final result: label 5 at (x, 0) named `name`, L3 cleared,
  // the comment panel showing `text` (the engine's verdict on x).
  virtual void ShowFinalResult(std::string_view name, double x, std::string_view text) = 0;

 protected:
  ~GraphPort() = default;
};

// The iteration table window and the comparison tables window. Their cells are the engine's
// text grids; these are only the window's looks.
class TableWindowPort {
 public:
  virtual void ShowBlank() = 0;
  virtual void Minimise() = 0;
  virtual void ShowNormal() = 0;
  // The line under the grid that says why the run stopped; empty while it has not.
  virtual void ShowStopReason(std::string_view text) = 0;

 protected:
  ~TableWindowPort() = default;
};

// The error chart. Its bar values are the engine's (ErrorChart); these are the window's
// caption, its repaint after a group of value writes, and the pause after each update.
class ChartPort {
 public:
  virtual void SetCaption(std::string_view text) = 0;
  virtual void Repaint() = 0;
  virtual void Pause(std::int32_t ms) = 0;

 protected:
  ~ChartPort() = default;
};

// One iterate as a table row's writer received it: for a bracketing method the new point c[r]
// and the point before it, for a point method x[r] and x[r-1]. r is the row's counter as the
// table shows it (a secant run starts at -1).
struct Iterate {
  TMetode method;
  int r;
  double x;
  double xPrev;
};

// Sees every table row that the engine writes, as the doubles its writer got, so that a view
// can follow how the iterates settle without reading the cell texts; and every stop.
class IterateObserver {
 public:
  // A run was prepared (a confirmation or a reset): the iterates told so far are gone.
  virtual void ClearIterates(TMetode runMethod) = 0;
  // One row: the iterate of the running method, or in Semua the six methods' iterates of one
  // common step.
  virtual void IteratesWritten(std::span<const Iterate> row) = 0;
  // The run, or in Berurutan one of its methods, stopped: why.method's test or step ended it.
  virtual void RunStopped(const StopReason& why) = 0;

 protected:
  ~IterateObserver() = default;
};

}  // namespace veldar
