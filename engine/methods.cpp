/*
 * Keeps the registry of methods: a table filled at compile time with the built-in entries, to
 * which further methods can be added at run time. An id is also the index of its entry, so the
 * built-in ids are checked against their positions and a new method gets the next free slot as its
 * id. The list of methods run by the combined modes is derived from the same table and stays
 * fixed. CombinedIndex throws for a method it can't place, while the yes-or-no queries answer
 * false for an unknown id.
 */
#include "engine/methods.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/steps.h"

namespace veldar {
namespace {

// The step field holds a plain function pointer, which can't take a member function, hence this
// wrapper. The entry is unused because ComparisonStep takes no method.
void SemuaStep(Engine& engine, const MethodEntry&) { engine.ComparisonStep(); }

void CentreOnTheAxis(GraphPort& graph) { graph.SetCenterY(0); }
void KeepTheAxisVisible(GraphPort& graph) { graph.KeepXAxisVisible(); }

// The built-in methods and modes, in the method box's order.
constexpr MethodEntry kBuiltIn[] = {
    {
      .id = mtBagidua,
      .kind = MethodKind::Bracketing,
      .maskBit = mbBagidua,
      .starts = StartValues::Interval,
      .listText = TextKey::MethodBagidua,
      .caption = TextKey::CaptionBagidua,
      .shortName = TextKey::ShortBagidua,
      .sequenceCaption = TextKey::SequenceBagidua,
      .handOver = TextKey::HandOverBagidua,
      .tableHeadings = TextKey::BracketTableHeadings,
      .gridHeadings = TextKey::BracketGridHeadings,
      .formulaHint = TextKey::PracticeBisectionHint,
      .step = &BisectionStep,
      .silentStep = &BisectionCompareStep,
      .reset = &ResetInterval,
      .startView = &CentreOnTheAxis,
      .startPicture = &GraphPort::ShowBracketStart,
      .resultSymbol = "c",
      .watchesDivergence = true,
      .startPoints = 2,
      .inCombinedModes = true,
    },
    {
      .id = mtRegulaFalsi,
      .kind = MethodKind::Bracketing,
      .maskBit = mbRegulaFalsi,
      .starts = StartValues::Interval,
      .listText = TextKey::MethodRegulaFalsi,
      .caption = TextKey::CaptionRegulaFalsi,
      .shortName = TextKey::ShortRegulaFalsi,
      .sequenceCaption = TextKey::SequenceRegulaFalsi,
      .handOver = TextKey::HandOverRegulaFalsi,
      .tableHeadings = TextKey::BracketTableHeadings,
      .gridHeadings = TextKey::BracketGridHeadings,
      .formulaHint = TextKey::PracticeChordHint,
      .step = &RegulaFalsiStep,
      .silentStep = &RegulaFalsiCompareStep,
      .reset = &ResetInterval,
      .startView = &KeepTheAxisVisible,
      .startPicture = &GraphPort::ShowBracketStart,
      .resultSymbol = "c",
      .watchesDivergence = true,
      .startPoints = 2,
      .inCombinedModes = true,
    },
    {
      .id = mtModRegulaFalsi,
      .kind = MethodKind::Bracketing,
      .maskBit = mbModRegulaFalsi,
      .starts = StartValues::Interval,
      .listText = TextKey::MethodModRegulaFalsi,
      .caption = TextKey::CaptionModRegulaFalsi,
      .shortName = TextKey::ShortModRegulaFalsi,
      .sequenceCaption = TextKey::SequenceModRegulaFalsi,
      .handOver = TextKey::HandOverModRegulaFalsi,
      .tableHeadings = TextKey::StoredEndsTableHeadings,
      .gridHeadings = TextKey::StoredEndsGridHeadings,
      .formulaHint = TextKey::PracticeStoredChordHint,
      .step = &ModRegulaFalsiStep,
      .silentStep = &ModRegulaFalsiCompareStep,
      .reset = &ResetIntervalAndStoredEnds,
      .startView = &KeepTheAxisVisible,
      .startPicture = &GraphPort::ShowBracketStart,
      .resultSymbol = "c",
      .watchesDivergence = true,
      .storedEnds = true,
      .startPoints = 2,
      .inCombinedModes = true,
    },
    {
      .id = mtLelaranLangsung,
      .kind = MethodKind::Point,
      .maskBit = mbLelaranLangsung,
      .starts = StartValues::OnePoint,
      .listText = TextKey::MethodLelaranLangsung,
      .caption = TextKey::CaptionLelaranLangsung,
      .shortName = TextKey::ShortLelaranLangsung,
      .sequenceCaption = TextKey::SequenceLelaranLangsung,
      .handOver = TextKey::HandOverLelaranLangsung,
      .tableHeadings = TextKey::PointTableHeadings,
      .gridHeadings = TextKey::PointGridHeadings,
      .formulaHint = TextKey::PracticeDirectHint,
      .step = &DirectIterationStep,
      .silentStep = &DirectIterationCompareStep,
      .reset = &ResetFromX0,
      .startPicture = &GraphPort::ShowDirectStart,
      .resultSymbol = "x",
      .iteratesG = true,
      .inCombinedModes = true,
    },
    {
      .id = mtNewtonRaphson,
      .kind = MethodKind::Point,
      .maskBit = mbNewtonRaphson,
      .starts = StartValues::OnePoint,
      .listText = TextKey::MethodNewtonRaphson,
      .caption = TextKey::CaptionNewtonRaphson,
      .shortName = TextKey::ShortNewtonRaphson,
      .sequenceCaption = TextKey::SequenceNewtonRaphson,
      .handOver = TextKey::HandOverNewtonRaphson,
      .tableHeadings = TextKey::PointTableHeadings,
      .gridHeadings = TextKey::PointGridHeadings,
      .formulaHint = TextKey::PracticeNewtonHint,
      .step = &NewtonStep,
      .silentStep = &NewtonCompareStep,
      .reset = &ResetFromX0,
      .startPicture = &GraphPort::ShowNewtonStart,
      .resultSymbol = "x",
      .needsDerivative = true,
      .inCombinedModes = true,
    },
    {
      .id = mtSecant,
      .kind = MethodKind::Point,
      .maskBit = mbSecant,
      .starts = StartValues::TwoPoints,
      .listText = TextKey::MethodSecant,
      .caption = TextKey::CaptionSecant,
      .shortName = TextKey::ShortSecant,
      .sequenceCaption = TextKey::SequenceSecant,
      .tableHeadings = TextKey::PointTableHeadings,
      .gridHeadings = TextKey::PointGridHeadings,
      .formulaHint = TextKey::PracticeSecantHint,
      .step = &SecantStep,
      .silentStep = &SecantCompareStep,
      .reset = &ResetFromTwoPoints,
      .startPicture = &GraphPort::ShowSecantStart,
      .resultSymbol = "x",
      .firstRow = -1,
      .rowsBeyondN = 3,
      .startPoints = 1,
      .inCombinedModes = true,
    },
    {
      .id = mtBerurutan,
      .kind = MethodKind::Combined,
      .maskBit = mbBerurutan,
      .starts = StartValues::IntervalAndPoints,
      .listText = TextKey::MethodBerurutan,
      .prepare = &Engine::StartSequential,
    },
    {
      .id = mtSemua,
      .kind = MethodKind::Combined,
      .maskBit = mbSemua,
      .starts = StartValues::IntervalAndPoints,
      .listText = TextKey::MethodSemua,
      .step = &SemuaStep,
      .prepare = &Engine::StartComparison,
      .rowsBeyondN = 3,
    },
};

// The methods the combined modes run: the built-in entries that join them, in their order.
constexpr std::array<TMetode, CombinedMethodCount> CombinedOfBuiltIn() {
  // Evaluated while compiling, as the initializer of gCombined, so a throw reached in here fails
  // the build and can't occur at run time.
  std::array<TMetode, CombinedMethodCount> combined{};
  std::size_t n = 0;
  // The first six entries have the flag set and the two modes leave it false, so n ends at 6. A
  // seventh joining entry would make at() throw.
  for (const MethodEntry& e : kBuiltIn)
    if (e.inCombinedModes) combined.at(n++) = e.id;
  // Catches too few entries. With five, the last slot would keep the value 0, which is the id of
  // mtBagidua, and that method would be run twice.
  if (n != CombinedMethodCount) throw "the combined modes run CombinedMethodCount methods";
  return combined;
}

constexpr std::array<MethodEntry, MethodCapacity> WithBuiltIn() {
  // Slots behind the built-in entries hold default entries, whose id is also mtBagidua;
  // gMethodCount keeps lookups away from them until they are registered.
  std::array<MethodEntry, MethodCapacity> all{};
  for (std::size_t i = 0; i < std::size(kBuiltIn); ++i) {
    // MethodOf indexes by id without comparing it to the entry found. If the entries with the ids
    // 4 and 5 changed places, each method would run the other's steps, so such a table must not
    // compile.
    if (kBuiltIn[i].id != i) throw "a built-in entry stands at the place of its id";
    all[i] = kBuiltIn[i];
  }
  return all;
}

}  // namespace

namespace detail {

// Filled before any code runs: the built-in entries, then the registered ones.
constinit std::array<MethodEntry, MethodCapacity> gMethods = WithBuiltIn();
// The limit that IsKnownMethod tests against: 8 at the start, which leaves 8 of the 16 slots for
// registration.
constinit std::size_t gMethodCount = std::size(kBuiltIn);
// Constant, unlike the table: registration can't alter which methods the combined modes run.
constinit const std::array<TMetode, CombinedMethodCount> gCombined = CombinedOfBuiltIn();

void NoSuchMethod(TMetode m) {
  throw std::out_of_range("no method with the id " + std::to_string(static_cast<int>(m)));
}

}  // namespace detail

// Covers the filled slots only. The array doesn't move, so a span obtained earlier stays valid
// after a registration but doesn't include the new entry.
std::span<const MethodEntry> AllMethods() { return {detail::gMethods.data(), detail::gMethodCount}; }

std::size_t CombinedIndex(TMetode m) {
  const auto all = CombinedMethods();
  const auto found = std::find(all.begin(), all.end(), m);
  // Reached by the two combined modes and by registered methods as well as by unknown ids. For a
  // method on the list the result counts from 0, so mtLelaranLangsung gives 3.
  if (found == all.end())
    throw std::out_of_range("the method " + std::to_string(static_cast<int>(m)) +
                            " is not one of the combined modes' methods");
  return static_cast<std::size_t>(found - all.begin());
}

bool NextCombinedMethod(TMetode m, TMetode& next) {
  const auto all = CombinedMethods();
  const auto found = std::find(all.begin(), all.end(), m);
  // The order of the tests matters: found + 1 may be formed only when found is not the end
  // already. After mtNewtonRaphson comes mtSecant; for mtSecant itself the answer is false and
  // next keeps its old value.
  if (found == all.end() || found + 1 == all.end()) return false;
  next = *(found + 1);
  return true;
}

TMetode RegisterMethod(MethodEntry entry) {
  // Both refusals come before the first write, so a failed registration leaves the registry as it
  // was.
  if (entry.inCombinedModes || entry.kind == MethodKind::Combined)
    throw std::invalid_argument("a registered method does not join the combined modes");
  if (detail::gMethodCount >= MethodCapacity)
    throw std::length_error("the method registry is full");
  // Overwrites whatever id the caller filled in, but only in this function's copy, so the caller
  // has to use the returned value. The first registered method gets 8.
  entry.id = static_cast<TMetode>(detail::gMethodCount);
  // Raising the count is what makes the method known to the lookups; the entry goes to the slot of
  // the old count, which equals its id.
  detail::gMethods[detail::gMethodCount++] = entry;
  return entry.id;
}

namespace {

// The method has the property, or it is a combined mode and one of its methods has it.
bool MethodOrModeHas(TMetode m, bool MethodEntry::*property) {
  // Must come first, because MethodOf throws for an unknown id.
  if (!IsKnownMethod(m)) return false;
  const MethodEntry& e = MethodOf(m);
  // The modes' own entries leave these flags false, so for a mode the answer has to come from its
  // methods. UsesGx(mtSemua) is true because mtLelaranLangsung has iteratesG set.
  if (e.kind != MethodKind::Combined) return e.*property;
  const auto all = CombinedMethods();
  return std::any_of(all.begin(), all.end(), [&](TMetode c) { return MethodOf(c).*property; });
}

}  // namespace

bool UsesGx(TMetode m) { return MethodOrModeHas(m, &MethodEntry::iteratesG); }

bool NeedsDerivative(TMetode m) { return MethodOrModeHas(m, &MethodEntry::needsDerivative); }

bool OffersFunction(TMetode m, std::uint8_t fn) {
  // The short circuit keeps MethodOf from throwing, so an unknown method is offered no function.
  return IsKnownMethod(m) && MaskHas(fn, MethodOf(m).maskBit);
}

const char* MethodText(TMetode m) {
  // The length is dropped here, so the text of an entry's listText has to be null-terminated. An
  // unknown id gives an empty text, not a null pointer.
  return IsKnownMethod(m) ? Say(MethodOf(m).listText).data() : "";
}

}  // namespace veldar
