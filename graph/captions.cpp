// The words of the picture: caption labels anchored at world points, the floating note, the
// comment panel, and the recurring pictures that the run setup and the method steps compose.
#include "graph/graph_form.h"

#include <QLabel>

#include "forms/qtext.h"
#include "forms/runwindowframe.h"

#include <algorithm>
#include <string>

namespace veldar {
namespace {

// Far-away anchors put a label out of sight, never at an overflowing widget position.
constexpr std::int64_t kLabelLimit = 32000;

int LabelCoordinate(std::int64_t v) {
  return static_cast<int>(std::clamp(v, -kLabelLimit, kLabelLimit));
}

// Labels size themselves to their text; an empty one shows nothing.
void SetLabelText(QLabel& label, const QString& text) {
  label.setText(text);
  label.adjustSize();
  label.setVisible(!text.isEmpty());
}

}  // namespace

// The frame shows the title; it does not follow its child to an empty one.
void TGraphForm::SetCaption(std::string_view text) {
  ownTitle_ = false;
  const QString title = ToQString(text);
  setWindowTitle(title);
  OuterOf(*this).setWindowTitle(title);
}

void TGraphForm::SetComment(std::string_view text, bool repaintNow) {
  comment_->setText(ToQString(text));
  if (repaintNow && !quiet_) comment_->repaint();
}

// Below the point where the curve is above the axis, above it where the curve is below, so
// that the label does not cover the ordinate; the c label always below.
double TGraphForm::LabelTop(std::uint8_t slot, double x, double y) {
  if (engine_.EvalF(x, false) > 0 || slot == 5) return y - 15.0 / view_.ScaleY;
  return y + 25.0 / view_.ScaleY;
}

// Slots 1, 2 and 5 centred on their anchor at the height LabelTop gives; L3 with its top-left
// corner at the anchor.
void TGraphForm::PlaceCaption(std::uint8_t slot) {
  QLabel* label = CaptionLabel(slot);
  if (!label) return;
  const WorldPoint a = anchors_[slot];
  if (slot == 3) {
    MoveLabel(*label, ScreenX(a.X), ScreenY(a.Y));
    return;
  }
  MoveLabel(*label, static_cast<std::int64_t>(ScreenX(a.X)) - LogicalWidth(*label) / 2,
            ScreenY(LabelTop(slot, a.X, a.Y)));
}

void TGraphForm::MoveLabel(QLabel& label, std::int64_t x, std::int64_t y) {
  label.move(LabelCoordinate(std::llround(x * zoom_)), LabelCoordinate(std::llround(y * zoom_)));
}

void TGraphForm::PlaceLabel(double x, double y, std::uint8_t slot, std::string_view text) {
  if (slot >= 1 && slot <= AnchorSlots) anchors_[slot] = {x, y};
  QLabel* label = CaptionLabel(slot);
  if (!label) return;
  SetLabelText(*label, ToQString(text));
  PlaceCaption(slot);
  if (label->isVisible()) label->repaint();
}

std::int32_t TGraphForm::SetLabelCaption(std::uint8_t slot, std::string_view text) {
  QLabel* label = CaptionLabel(slot);
  if (!label) return 0;
  SetLabelText(*label, ToQString(text));
  return LogicalWidth(*label);
}

void TGraphForm::RepositionLabels() {
  for (std::uint8_t slot : {1, 2, 3, 5}) PlaceCaption(slot);
}

void TGraphForm::PlaceNote(double x, double y, std::string_view text) {
  notePos_ = {x, y};
  SetLabelText(*keterangan_, ToQString(text));
  MoveLabel(*keterangan_, static_cast<std::int64_t>(ScreenX(x)) - LogicalWidth(*keterangan_) / 2,
            ScreenY(y));
  if (keterangan_->isVisible()) keterangan_->repaint();
}

TGraphForm::PictureTexts TGraphForm::Texts() const {
  PictureTexts t;
  for (std::uint8_t slot = 1; slot <= AnchorSlots; ++slot) {
    t.anchors[slot] = anchors_[slot];
    if (const QLabel* label = CaptionLabel(slot)) t.captions[slot] = label->text();
  }
  t.note = keterangan_->text();
  t.notePos = notePos_;
  return t;
}

void TGraphForm::SetTexts(const PictureTexts& t) {
  for (std::uint8_t slot = 1; slot <= AnchorSlots; ++slot) {
    anchors_[slot] = t.anchors[slot];
    if (QLabel* label = CaptionLabel(slot)) {
      SetLabelText(*label, t.captions[slot]);
      PlaceCaption(slot);
    }
  }
  notePos_ = t.notePos;
  SetLabelText(*keterangan_, t.note);
  MoveLabel(*keterangan_, static_cast<std::int64_t>(ScreenX(notePos_.X)) - LogicalWidth(*keterangan_) / 2,
            ScreenY(notePos_.Y));
}

// --- Method pictures ------------------------------------------------------------------------

// The final result of an earlier run names no point of this one.
void TGraphForm::HideResultLabel() {
  PlaceLabel(0, view_.Height / static_cast<double>(view_.ScaleY), 5, {});
}

// The caller has set LineCount to 3 and the comment; slots 1 and 2 hold the dotted ordinates
// at the interval's ends, slots 3 and 5 are emptied.
void TGraphForm::ShowBracketStart() {
  EnsureBuffer();
  HideResultLabel();
  const double a0 = engine_.Pnl.A0;
  const double b0 = engine_.Pnl.B0;
  PlaceLabel(a0, 0, 1, "a0");
  StoreLine(1, a0, 0, a0, engine_.EvalF(a0, true), psDot, clWhite, pmCopy);
  DrawOrdinate(a0, clWhite);
  PlaceLabel(b0, 0, 2, "b0");
  StoreLine(2, b0, 0, b0, engine_.EvalF(b0, true), psDot, clWhite, pmCopy);
  DrawOrdinate(b0, clWhite);
  StoreLine(3, 0, 0, 0, 0, psSolid, clWhite, pmCopy);
  StoreLine(5, 0, 0, 0, 0, psSolid, clWhite, pmCopy);
  Flush();
}

void TGraphForm::ShowNewPoint(std::uint8_t r, double x, double y, std::string_view note) {
  const double sy = view_.ScaleY;
  // The tick of the previous c, a 3-pixel stroke above the axis, moves to the new point.
  MoveLine(lines_[5], x, y + 1 / sy, x, y + 4 / sy);
  PlaceLabel(x, y, 5, "c" + std::to_string(r));
  PlaceNote(x, 55 / sy, note);
  BlinkPointer(x, 0, pdDown, 6);
  PlaceNote(view_.Width / static_cast<double>(view_.ScaleX), view_.Height / sy, {});
  Flush();
}

void TGraphForm::ShowChosenInterval(bool aEndMoved, double a, double b, std::string_view suffix,
                                    std::string_view comment) {
  if (engine_.Pnl.ErrorStop) return;
  EnsureBuffer();
  const double sy = view_.ScaleY;
  const double hidden = view_.Height / sy;  // a label's height above the window
  const std::int32_t xa = ScreenX(a);
  const std::int32_t xb = ScreenX(b);
  SetComment(comment, false);
  const std::string s(suffix);
  if (ScreenGapOk(xa, xb)) {
    PlaceNote((a + b) / 2, 55 / sy, tr("Selang dipilih").toStdString());
    BlinkLine(a, 0, b, 0, psSolid, clYellow, 6);
    PlaceNote(view_.Width / static_cast<double>(view_.ScaleX), hidden, {});
    // The dotted ordinate of the moved end jumps to its new place.
    if (aEndMoved) {
      MoveLine(lines_[1], a, 0, a, engine_.EvalF(a, true));
    } else {
      MoveLine(lines_[2], b, 0, b, engine_.EvalF(b, true));
    }
    // The old ordinate was overdrawn in black, across the x axis too.
    DrawAxes();
    PlaceLabel(a, 0, 1, "a" + s);
    PlaceLabel(b, 0, 2, "b" + s);
    PlaceLabel(0, hidden, 5, {});
  } else if (!engine_.BracketMarksRemoved) {
    // Too narrow (or too wide) to show: the ordinates and end labels go, for good.
    DrawOrdinate(lines_[1].X1, clBlack);
    DrawOrdinate(lines_[2].X1, clBlack);
    PlaceLabel(a, hidden, 1, {});
    PlaceLabel(b, hidden, 2, {});
    lineCount_ = 1;
    engine_.BracketMarksRemoved = true;
  }
  Flush();
}

void TGraphForm::ShowDirectStart() {
  EnsureBuffer();
  const double x0 = engine_.Pnl.X0;
  const double above = 1.0 / view_.ScaleY;
  const double g0 = engine_.EvalG(x0, true);
  SetComment(tr("Keadaan awal : x0 adalah tebakan awal").toStdString(), false);
  AddLine(x0, above, x0, g0, psSolid, clYellow, pmCopy);
  SlidePointer(x0, above, x0, g0);
  AddArrowHead(x0, g0, engine_.EvalG(x0, true) > 0 ? pdUp : pdDown);
  AddMark(1, x0, -15.0 / view_.ScaleY, "x0");
  for (std::uint8_t slot : {1, 2, 3}) SetLabelCaption(slot, {});
  HideResultLabel();
  Flush();
}

void TGraphForm::ShowNewtonStart() {
  EnsureBuffer();
  const double x0 = engine_.Pnl.X0;
  SetComment(tr("Keadaan awal : x0 adalah tebakan awal").toStdString(), false);
  AddLine(x0, 1.0 / view_.ScaleY, x0, engine_.EvalF(x0, true), psDot, clWhite, pmCopy);
  AddMark(1, x0, -15.0 / view_.ScaleY, "x0");
  for (std::uint8_t slot : {1, 2, 3}) SetLabelCaption(slot, {});
  HideResultLabel();
  Flush();
}

void TGraphForm::ShowSecantStart() {
  EnsureBuffer();
  const double x1 = engine_.Pnl.XMinus1;
  const double x0 = engine_.Pnl.X0;
  const double above = 1.0 / view_.ScaleY;
  const double below = -15.0 / view_.ScaleY;
  SetComment(tr("Keadaan awal : x_1 dan x0 adalah tebakan awal").toStdString(), false);
  AddLine(x1, above, x1, engine_.EvalF(x1, true), psDot, clWhite, pmCopy);
  AddMark(1, x1, below, "x_1");
  AddLine(x0, above, x0, engine_.EvalF(x0, true), psDot, clWhite, pmCopy);
  AddMark(2, x0, below, "x0");
  for (std::uint8_t slot : {1, 2, 3}) SetLabelCaption(slot, {});
  HideResultLabel();
  Flush();
}

void TGraphForm::ShowFinalResult(std::string_view name, double x, std::string_view text) {
  PlaceLabel(x, 0, 5, name);
  SetLabelCaption(3, {});
  SetComment(text, true);
}

}  // namespace veldar
