#include "graph/viewport.h"

#include <algorithm>

#include "catalogue/guarded.h"
#include "graph/geometry.h"

namespace veldar {
namespace {

// The product goes through the guarded multiplication without a message, so that an
// overflowing product maps to the fault value's column instead of failing.
std::int32_t Offset(std::int16_t center, double w, std::int16_t scale) {
  const double product = GuardedOp(goMul, static_cast<double>(center) - w, scale, false, nullptr);
  return RoundInt32(product);
}

std::int32_t Clamp(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, Viewport::LowestColumn, Viewport::HighestColumn));
}

}  // namespace

void Viewport::SetOrigin() {
  OriginX = static_cast<std::int16_t>(RoundInt32(Width / 2.0));
  OriginY = static_cast<std::int16_t>(RoundInt32(Height / 2.0) + 5);
}

std::int32_t Viewport::ScreenX(double x) const {
  return Clamp(static_cast<std::int64_t>(OriginX) - Offset(CenterX, x, ScaleX));
}

std::int32_t Viewport::ScreenY(double y) const {
  return Clamp(static_cast<std::int64_t>(OriginY) + Offset(CenterY, y, ScaleY));
}

void Viewport::KeepXAxisVisible() {
  if (ScreenY(CenterY) > Height - PlotBottomMargin) CenterY = 0;
}

}  // namespace veldar
