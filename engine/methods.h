// The method registry: one entry per method and per combined mode, with everything the program
// says about it in one place. Every count of methods and every loop over them comes from here;
// a new method is a file with its steps and one entry.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/functions.h"
#include "engine/run.h"
#include "engine/texts.h"

namespace veldar {

class Engine;
class GraphPort;
struct MethodEntry;

enum class MethodKind : std::uint8_t {
  Bracketing,  // keeps an interval [a, b] with a sign change and a new point c in it
  Point,       // iterates a point x from one or two start values
  Combined,    // runs the methods of the combined modes one after another or side by side
};

// The start values a method takes from the parameter dialog.
enum class StartValues : std::uint8_t {
  Interval,           // a0, b0
  OnePoint,           // x0
  TwoPoints,          // x_1, x0
  IntervalAndPoints,  // a0, b0, x_1, x0: the combined modes
};

// One step of the method, visualised or silent. The shared steps (Engine::BracketingStep,
// Engine::PointStep and their silent forms) do the common part.
using MethodStep = void (*)(Engine& engine, const MethodEntry& method);

struct MethodEntry {
  TMetode id = mtBagidua;
  MethodKind kind = MethodKind::Bracketing;
  MaskBit maskBit = mbBagidua;  // the function mask's bit that offers a function to it
  StartValues starts = StartValues::Interval;

  TextKey listText = TextKey::None;         // the method box, --metode, the window titles
  TextKey caption = TextKey::None;          // above its grid in the comparison tables
  TextKey shortName = TextKey::None;        // in the comparison table's headings
  TextKey sequenceCaption = TextKey::None;  // the main window's method label within Berurutan
  TextKey handOver = TextKey::None;         // Berurutan's box when it ends and the next one starts
  TextKey tableHeadings = TextKey::None;    // the iteration table's heading row
  TextKey gridHeadings = TextKey::None;     // its grid's heading row in the comparison tables
  // The exercise mode's hint: the formula of the new point, with placeholders for the step's
  // names and numbers (engine/practice.h).
  TextKey formulaHint = TextKey::None;

  MethodStep step = nullptr;        // the visualised step
  MethodStep silentStep = nullptr;  // the step without drawing or rows, side by side in Semua
  // Resets the method's record from the run object's start values; writes nothing.
  void (*reset)(Engine& engine, const MethodEntry& m) = nullptr;
  // The view the start picture needs (the vertical centre, the x axis kept visible); may be null.
  void (*startView)(GraphPort& graph) = nullptr;
  void (GraphPort::*startPicture)() = nullptr;
  // A combined mode: its preparation.
  void (Engine::*prepare)() = nullptr;

  std::string_view resultSymbol{};  // the final result's name: symbol and index ("c5", "x3")
  bool watchesDivergence = false;  // the divergence watch over |f(c0)| .. |f(c4)|
  bool storedEnds = false;         // rows, status and chord show stored end values Fa, Fb
  bool iteratesG = false;          // iterates x = g(x): needs a g(x) variant
  bool needsDerivative = false;    // needs f'(x)
  std::int8_t firstRow = 0;        // the counter of its first table row (-1: x_1 comes first)
  std::uint8_t rowsBeyondN = 2;    // the iteration table holds N + this many rows
  // Distinct points at which its arithmetic needs its function: before the first iteration
  // and in each iteration.
  std::uint8_t startPoints = 0;
  std::uint8_t pointsPerIteration = 1;
  bool inCombinedModes = false;  // Berurutan runs it in turn, Semua side by side
};

// Method ids beyond the last built-in entry are given to registered methods, up to this many
// methods in all; records indexed by method hold this many slots.
inline constexpr std::size_t MethodCapacity = 16;
// The methods the combined modes run: the six of the built-in table.
inline constexpr std::size_t CombinedMethodCount = 6;

namespace detail {
// The registry's entries by id: the built-in ones, then the registered ones.
extern std::array<MethodEntry, MethodCapacity> gMethods;
extern std::size_t gMethodCount;
extern const std::array<TMetode, CombinedMethodCount> gCombined;
[[noreturn]] void NoSuchMethod(TMetode m);
}  // namespace detail

inline bool IsKnownMethod(TMetode m) { return m < detail::gMethodCount; }
// The entry of method m; throws std::out_of_range for an id without one.
inline const MethodEntry& MethodOf(TMetode m) {
  if (!IsKnownMethod(m)) detail::NoSuchMethod(m);
  return detail::gMethods[m];
}
// Every entry, in the method box's order (the registered ones after the built-in ones).
std::span<const MethodEntry> AllMethods();
// The methods the combined modes run, in their order.
inline std::span<const TMetode, CombinedMethodCount> CombinedMethods() { return detail::gCombined; }
// The place of m among CombinedMethods(); throws std::out_of_range for a method not among them.
std::size_t CombinedIndex(TMetode m);
// The method after m in Berurutan's order; false for the last one or one not in the order.
bool NextCombinedMethod(TMetode m, TMetode& next);

// Adds a method after the others and returns its id, which is also written into its entry. A
// method joins the combined modes only from the built-in table (their windows have a place for
// each); throws std::invalid_argument for one that asks to, std::length_error when full.
TMetode RegisterMethod(MethodEntry entry);

inline bool IsBracketing(TMetode m) {
  return IsKnownMethod(m) && MethodOf(m).kind == MethodKind::Bracketing;
}
inline bool IsPointMethod(TMetode m) {
  return IsKnownMethod(m) && MethodOf(m).kind == MethodKind::Point;
}
// Berurutan and Semua: the modes that combine the methods.
inline bool IsCombined(TMetode m) {
  return IsKnownMethod(m) && MethodOf(m).kind == MethodKind::Combined;
}
// Direct iteration, and the modes that run it, need a g(x) variant.
bool UsesGx(TMetode m);
// Newton-Raphson, and the modes that run it, need f'(x).
bool NeedsDerivative(TMetode m);

// The function may be run by the method: its mask has the method's bit.
bool OffersFunction(TMetode m, std::uint8_t fn);

}  // namespace veldar
