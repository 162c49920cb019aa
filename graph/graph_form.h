// The graph window: the plot of f(x) (or g(x) and y = x) with the geometry of the running
// method drawn, animated and explained on it. The engine reaches it only through GraphPort,
// the main window's scale boxes through GraphScales, the options dialog through
// GraphViewSettings; the window reads the run through the Engine it is given.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/ports.h"
#include "forms/runwindowframe.h"
#include "graph/canvas.h"
#include "graph/geometry.h"
#include "graph/graph_scales.h"
#include "graph/viewport.h"

class QLabel;
class QMouseEvent;
class QPainter;

namespace veldar {

class PictureCommands;
class PracticePanel;

// One stored line of the picture, in world coordinates.
struct TGraphLine {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  TPenStyle Style = psSolid;
  TColor Color = clBlack;
  TPenMode Mode = pmCopy;
};

// One text mark: the world point of the text's top-left corner and at most 3 characters.
struct TGraphMark {
  double X = 0;
  double Y = 0;
  std::string Text;
};

struct WorldPoint {
  double X = 0;
  double Y = 0;
};

class TGraphForm final : public QWidget, public GraphPort, public GraphViewSettings {
  Q_OBJECT

 public:
  static constexpr int LineSlots = 200;
  static constexpr int MarkSlots = 99;
  static constexpr int AnchorSlots = 5;
  static constexpr int CommentHeight = 23;
  static constexpr QSize CreatedSize{600, 400};  // outer size

  // In a RunWindowFrame of the main window's client area, Width and Height are the frame's
  // outer size; a window on its own counts its client area.
  explicit TGraphForm(Engine& engine, QWidget* parent = nullptr);
  ~TGraphForm() override;

  // --- GraphPort: mapping and view ---
  std::int32_t ScreenX(double x) const override { return view_.ScreenX(x); }
  std::int32_t ScreenY(double y) const override { return view_.ScreenY(y); }
  std::int16_t ScaleX() const override { return view_.ScaleX; }
  std::int16_t ScaleY() const override { return view_.ScaleY; }
  std::int32_t Width() const override { return view_.Width; }
  std::int32_t Height() const override { return view_.Height; }
  void SetCenterY(std::int16_t centerY) override;
  void KeepXAxisVisible() override;
  void ClearPlot() override;      // also GraphScales
  void RedrawGraph() override;    // also GraphScales

  // --- GraphPort: texts ---
  void SetCaption(std::string_view text) override;
  void SetComment(std::string_view text, bool repaintNow) override;
  void PlaceLabel(double x, double y, std::uint8_t slot, std::string_view text) override;
  std::int32_t SetLabelCaption(std::uint8_t slot, std::string_view text) override;
  void PlaceNote(double x, double y, std::string_view text) override;

  // --- GraphPort: stored picture ---
  void SetLineCount(std::uint8_t count) override;
  void SetMarkCount(std::uint8_t count) override;
  void AddLine(double x1, double y1, double x2, double y2, TPenStyle style, TColor color,
               TPenMode mode) override;
  void AddArrowHead(double x, double y, std::uint8_t dir) override;
  void AddMark(std::uint8_t slot, double x, double y, std::string_view text) override;
  void DrawLine(double x1, double y1, double x2, double y2, TPenStyle style, TColor color,
                TPenMode mode) override;

  // --- GraphPort: animations ---
  void BlinkLine(double x1, double y1, double x2, double y2, TPenStyle style, TColor color,
                 std::uint8_t count) override;
  void BlinkPointer(double x, double y, std::uint8_t dir, std::uint8_t count) override;
  void SlidePointer(double x1, double y1, double x2, double y2) override;
  void ConvergePointers(std::int32_t xa, std::int32_t xb) override;

  // --- GraphPort: method pictures ---
  void ShowBracketStart() override;
  void ShowNewPoint(std::uint8_t r, double x, double y, std::string_view note) override;
  void ShowChosenInterval(bool aEndMoved, double a, double b, std::string_view suffix,
                          std::string_view comment) override;
  void ShowDirectStart() override;
  void ShowNewtonStart() override;
  void ShowSecantStart() override;
  void ShowFinalResult(std::string_view name, double x, std::string_view text) override;

  // --- View settings (scale combos, options dialog); scales are held to 1..255 ---
  const Viewport& View() const override { return view_; }
  void SetScaleX(std::int16_t scale) override;
  void SetScaleY(std::int16_t scale) override;
  void SetCenterX(std::int16_t centerX) override;
  std::uint8_t DelayFactor() const { return delayFactor_; }
  void SetDelayFactor(std::uint8_t factor) override;  // held to 1..10
  // The platform's repaint of the whole window: the client area erased to the window colour,
  // then FormPaint.
  void RepaintWindow() override;
  // Receives ScaleX and ScaleY whenever the window paints, for the main window's scale combos
  // (a display, not a user change).
  void SetScaleDisplay(std::function<void(std::int16_t, std::int16_t)> show);

  // Idle look (mode Semua): disabled, blank icon, the caption it was made with, minimised.
  void ShowBlank();
  // Live look: enabled, the program's icon, normal size; the caption is left alone.
  void ShowActive();
  // Where the two looks read their icon files (the data folder's icons/); none until set.
  void SetIconFolder(QString folder) { iconFolder_ = std::move(folder); }

  // --- Projector view ---
  // Shows the window at `zoom` (1 up to ProjectorZoom) device pixels per logical pixel: its frame,
  // its buffer, and its labels, note and comment panel with their fonts. Width, Height and
  // every figure of the picture stay logical. Inside an animation the picture is rebuilt as on
  // a resize, so that its XOR figures are still erased exactly.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  // --- Life cycle ---
  void FormCreate();
  void FormResize();
  void FormPaint();
  void ResetGraphContent();

  // --- Axes, curve and clipped lines (axes.cpp) ---
  void DrawAxes();
  void DrawCurve(TPenMode mode);
  void DrawIdentityLine();
  void DrawClippedLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       TPenStyle style, TColor color, TPenMode mode);
  void DrawOrdinate(double x, TColor color);
  void DrawTextAt(double x, double y, const QString& text, const QFont& font, TColor color);

  // --- Stored lines, marks and pointers (animation.cpp) ---
  void StoreLine(std::uint8_t slot, double x1, double y1, double x2, double y2, TPenStyle style,
                 TColor color, TPenMode mode);
  void MoveLine(TGraphLine& line, double x1, double y1, double x2, double y2);
  void RedrawLines();
  void RedrawMarks();
  void DrawPointer(std::int32_t x, std::int32_t y, std::uint8_t dir);
  void DrawPointerAt(double x, double y, std::uint8_t dir);

  // --- Captions (captions.cpp) ---
  double LabelTop(std::uint8_t slot, double x, double y);
  void RepositionLabels();

  // --- The picture's state, for its tests ---
  std::uint8_t LineCount() const { return lineCount_; }
  std::uint8_t MarkCount() const { return markCount_; }
  TGraphLine& Line(std::uint8_t slot);  // slots 1..200; any other slot gives a spare line
  const TGraphMark& Mark(std::uint8_t slot) const;  // slots 1..99
  WorldPoint Anchor(std::uint8_t slot) const;       // slots 1..5
  WorldPoint NotePos() const { return notePos_; }
  QLabel* CaptionLabel(std::uint8_t slot) const;    // L1, L2, L3, L5; null for others
  QLabel* Note() const { return keterangan_; }
  QLabel* CommentPanel() const { return comment_; }
  // XOR figures on the canvas that are kept for the next rebuild.
  std::size_t XorFigureCount() const { return xorFigures_.size(); }
  // How often drawing outside an animation ended the painter and asked for a repaint.
  std::uint64_t FlushCount() const { return flushes_; }
  // The back buffer as it stands.
  const QImage& Buffer() { return canvas_.Image(); }

  // --- Pictures (picture.cpp) ---
  // The window as it shows it, the buffer with its labels and comment panel, at `scale` times
  // the buffer's pixels; above 1 the picture is rebuilt into a buffer of that pixel ratio for
  // it, then rebuilt as it was.
  QImage Picture(int scale);
  // The context menu's "Simpan Gambar...", "Simpan Gambar 2×..." and "Salin Gambar".
  PictureCommands& Pictures() { return *pictures_; }

  // Animations without their pauses (tests); the frame hook runs once per frame while the
  // frame's figure is on screen, where pending events are processed.
  void SetZeroDelay(bool zeroDelay) { zeroDelay_ = zeroDelay; }
  void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

  // --- Replaying a run ---
  // Quiet: the animations draw and erase their figures frame by frame as always, but show
  // nothing, wait for nothing and process no events; a comment's repaint waits too. The run's
  // steps are then replayed silently, and the picture shown once they are done (quiet off).
  void SetQuiet(bool quiet);
  bool Quiet() const { return quiet_; }
  // The animations asked for since the window was made (each blink, slide or converging
  // pair, whether it draws or not), and whether a frame of one is in progress, its events
  // being processed: where a pause stopped a step. The count does not depend on the view.
  std::uint64_t Animations() const { return animations_; }
  bool InFrame() const { return inFrame_; }
  // Runs at the start of every animation, quiet or not, after it is counted: a replay stops
  // the run there as the pause did.
  void SetAnimationWatch(std::function<void()> watch) { animationWatch_ = std::move(watch); }
  // The words of the picture that a run's preparation may leave as it found them: the caption
  // labels with their anchors, and the note. Taken when a run is prepared and given back
  // before its steps are replayed, so that the replay starts from the same picture.
  struct PictureTexts {
    std::array<QString, AnchorSlots + 1> captions;
    std::array<WorldPoint, AnchorSlots + 1> anchors;
    QString note;
    WorldPoint notePos;
  };
  PictureTexts Texts() const;
  void SetTexts(const PictureTexts& texts);

  // --- Start values as handles (handles.cpp) ---
  // Before a run's first step its start values stand as handles on the x axis, drawn over the
  // picture (not into it). Dragging one with the mouse asks `drag` with the handle's index and
  // the world x under the mouse, at every move; `drag` answers the index of the handle that
  // stands for the dragged value now (two ends exchange places when one passes the other) and
  // sets the handles anew. No handles: nothing to drag.
  struct StartHandle {
    QString name;
    double x = 0;
  };
  using HandleDrag = std::function<int(int index, double x)>;
  void SetStartHandles(std::vector<StartHandle> handles);
  const std::vector<StartHandle>& StartHandles() const { return handles_; }
  void SetHandleDrag(HandleDrag drag) { handleDrag_ = std::move(drag); }
  // The handle within reach of the window point (logical pixels); -1 for none.
  int HandleAt(QPoint logical) const;
  // The world x at a logical column.
  double WorldX(double column) const;

  // The exercise mode's panel over the picture's top-left corner; made on first use, hidden
  // until it asks.
  PracticePanel& Practice();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  // A figure drawn in XOR mode and not yet erased. A rebuild of the picture (resize, new scale)
  // wipes it from the buffer; while an animation runs it is drawn again at the end of the
  // rebuild, so that its erasing still erases. Its erasing draws exactly what is in the buffer:
  // a pointer at the pixels it was drawn at, a line where its world segment was last mapped.
  using XorId = std::uint64_t;  // 0: nothing was drawn
  struct XorFigure {
    XorId Id = 0;
    bool IsPointer = false;
    bool Shown = true;  // false from a rebuild's wipe until the figure is drawn again
    std::int32_t X = 0, Y = 0;  // a pointer's point and direction
    std::uint8_t Dir = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // a line's world segment
    PixelSegment Drawn;                     // and its pixels in the buffer
    TPenStyle Style = psSolid;
    TColor Color = clBlack;
  };

  // Sizes are logical; the outer size of the window on screen is zoom_ times larger.
  void TakeOuterSize(QSize size);
  void SetOuterSize(QSize size);
  QSize LogicalOuterSize() const;
  // The window's own pixels of a logical area; the logical width of a label.
  QRegion ToWidget(const QRegion& logical) const;
  int LogicalWidth(const QWidget& label) const;
  // Puts a label's top-left corner at a logical place.
  void MoveLabel(QLabel& label, std::int64_t x, std::int64_t y);
  QString IconPath(const QString& file) const;
  void LayoutComment();
  void EnsureBuffer();
  void Flush();         // shows what was drawn at the next paint
  void FlushNow();      // shows what was drawn at once (animation frames)
  void RebuildPicture();  // erase, FormPaint
  PixelSegment MapLine(double x1, double y1, double x2, double y2) const;
  XorId ShowPointer(std::int32_t x, std::int32_t y, std::uint8_t dir);
  XorId ShowXorLine(double x1, double y1, double x2, double y2, TPenStyle style, TColor color);
  void HideXor(XorId id);
  void PaintXor(const XorFigure& figure);
  XorId ShowXor(XorFigure figure);  // draws the figure and records it under a new id
  void LostXorFigures();
  void ReplayXorFigures();
  void DrawTicks(bool vertical, std::int32_t axis);
  bool Running() const { return engine_.Pnl.Running; }
  bool IsDirectIteration() const;
  // One frame of an animation: show it, let pending events run, then wait until frame k's
  // deadline counted from `start`, answering input meanwhile (no wait once the run has
  // stopped, and none left once it stops during the wait).
  void Frame(Clock::time_point& start, std::int64_t k, std::chrono::microseconds period);
  template <typename ShowFigure>
  void Blink(std::uint8_t count, ShowFigure show);
  void StartAnimation();
  void ScheduleScaleDisplay();
  void ShowScales();
  QLabel* MakeLabel(bool bold);
  void PlaceCaption(std::uint8_t slot);
  void HideResultLabel();  // L5, as the start pictures hide it
  void PaintHandles(QPainter& p) const;

  Engine& engine_;
  bool ownTitle_ = true;  // "fungsi f(x) = .." until a run gives the window its title
  Viewport view_;
  TCanvas canvas_;
  double zoom_ = 1;  // device pixels per logical pixel, besides the screen's own ratio

  std::array<TGraphLine, LineSlots + 1> lines_{};  // slot 0 is unused
  TGraphLine spareLine_;
  std::uint8_t lineCount_ = 1;
  std::array<WorldPoint, AnchorSlots + 1> anchors_{};
  std::array<TGraphMark, MarkSlots + 1> marks_{};
  WorldPoint notePos_;
  std::uint8_t markCount_ = 0;
  std::uint8_t delayFactor_ = 5;

  QLabel* keterangan_ = nullptr;
  std::array<QLabel*, AnchorSlots + 1> captions_{};  // L1, L2, L3, L5 by slot
  QLabel* comment_ = nullptr;

  QFont axisFont_;   // axis letters: Arial 10 pt bold italic
  QFont tickFont_;   // tick numbers: Arial 8 pt
  QFont markFont_;   // marks: Arial 11 pt

  std::vector<XorFigure> xorFigures_;
  XorId nextXorId_ = 1;
  int animating_ = 0;
  std::uint64_t flushes_ = 0;
  bool zeroDelay_ = false;
  bool quiet_ = false;
  bool inFrame_ = false;
  std::uint64_t animations_ = 0;
  std::vector<StartHandle> handles_;
  HandleDrag handleDrag_;
  int dragged_ = -1;  // the handle being dragged
  PracticePanel* practice_ = nullptr;
  std::function<void()> animationWatch_;
  bool scaleDisplayPending_ = false;
  OuterSizeLimit sizeLimit_;
  QString iconFolder_;
  std::function<void()> frameHook_;
  PictureCommands* pictures_ = nullptr;
  int pictureScale_ = 1;  // above 1 while a picture is drawn at that many times the size
  std::function<void(std::int16_t, std::int16_t)> showScales_;
};

}  // namespace veldar
