#include "engine/methods.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/steps.h"

namespace veldar {
namespace {

void SemuaStep(Engine& engine, const MethodEntry&) { engine.ComparisonStep(); }

void CentreOnTheAxis(GraphPort& graph) { graph.SetCenterY(0); }
void KeepTheAxisVisible(GraphPort& graph) { graph.KeepXAxisVisible(); }

// The built-in methods and modes, in the method box's order.
std::deque<MethodEntry> BuiltIn() {
  std::deque<MethodEntry> m;
  m.push_back({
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
      .step = &BisectionStep,
      .silentStep = &BisectionCompareStep,
      .reset = &ResetInterval,
      .startView = &CentreOnTheAxis,
      .startPicture = &GraphPort::ShowBracketStart,
      .resultSymbol = "c",
      .watchesDivergence = true,
      .startPoints = 2,
      .inCombinedModes = true,
  });
  m.push_back({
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
      .step = &RegulaFalsiStep,
      .silentStep = &RegulaFalsiCompareStep,
      .reset = &ResetInterval,
      .startView = &KeepTheAxisVisible,
      .startPicture = &GraphPort::ShowBracketStart,
      .resultSymbol = "c",
      .watchesDivergence = true,
      .startPoints = 2,
      .inCombinedModes = true,
  });
  m.push_back({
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
  });
  m.push_back({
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
      .step = &DirectIterationStep,
      .silentStep = &DirectIterationCompareStep,
      .reset = &ResetFromX0,
      .startPicture = &GraphPort::ShowDirectStart,
      .resultSymbol = "x",
      .iteratesG = true,
      .inCombinedModes = true,
  });
  m.push_back({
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
      .step = &NewtonStep,
      .silentStep = &NewtonCompareStep,
      .reset = &ResetFromX0,
      .startPicture = &GraphPort::ShowNewtonStart,
      .resultSymbol = "x",
      .needsDerivative = true,
      .inCombinedModes = true,
  });
  m.push_back({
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
      .step = &SecantStep,
      .silentStep = &SecantCompareStep,
      .reset = &ResetFromTwoPoints,
      .startPicture = &GraphPort::ShowSecantStart,
      .resultSymbol = "x",
      .firstRow = -1,
      .rowsBeyondN = 3,
      .startPoints = 1,
      .inCombinedModes = true,
  });
  m.push_back({
      .id = mtBerurutan,
      .kind = MethodKind::Combined,
      .maskBit = mbBerurutan,
      .starts = StartValues::IntervalAndPoints,
      .listText = TextKey::MethodBerurutan,
      .prepare = &Engine::StartSequential,
  });
  m.push_back({
      .id = mtSemua,
      .kind = MethodKind::Combined,
      .maskBit = mbSemua,
      .starts = StartValues::IntervalAndPoints,
      .listText = TextKey::MethodSemua,
      .step = &SemuaStep,
      .prepare = &Engine::StartComparison,
      .rowsBeyondN = 3,
  });
  return m;
}

struct Registry {
  Registry() : entries(BuiltIn()) {
    for (const MethodEntry& e : entries) {
      pointers.push_back(&e);
      if (e.inCombinedModes) combined.push_back(e.id);
    }
    if (combined.size() != CombinedMethodCount)
      throw std::logic_error("the combined modes run CombinedMethodCount methods");
  }
  std::deque<MethodEntry> entries;  // by id; a deque keeps the entries in place as it grows
  std::vector<const MethodEntry*> pointers;
  std::vector<TMetode> combined;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const MethodEntry& MethodOf(TMetode m) {
  const Registry& r = TheRegistry();
  if (m >= r.entries.size())
    throw std::out_of_range("no method with the id " + std::to_string(static_cast<int>(m)));
  return r.entries[m];
}

bool IsKnownMethod(TMetode m) { return m < TheRegistry().entries.size(); }

std::span<const MethodEntry* const> AllMethods() { return TheRegistry().pointers; }

std::span<const TMetode, CombinedMethodCount> CombinedMethods() {
  return std::span<const TMetode, CombinedMethodCount>(TheRegistry().combined.data(),
                                                       CombinedMethodCount);
}

std::size_t CombinedIndex(TMetode m) {
  const auto all = CombinedMethods();
  const auto found = std::find(all.begin(), all.end(), m);
  if (found == all.end())
    throw std::out_of_range("the method " + std::to_string(static_cast<int>(m)) +
                            " is not one of the combined modes' methods");
  return static_cast<std::size_t>(found - all.begin());
}

bool NextCombinedMethod(TMetode m, TMetode& next) {
  const auto all = CombinedMethods();
  const auto found = std::find(all.begin(), all.end(), m);
  if (found == all.end() || found + 1 == all.end()) return false;
  next = *(found + 1);
  return true;
}

TMetode RegisterMethod(MethodEntry entry) {
  Registry& r = TheRegistry();
  if (entry.inCombinedModes || entry.kind == MethodKind::Combined)
    throw std::invalid_argument("a registered method does not join the combined modes");
  if (r.entries.size() >= MethodCapacity) throw std::length_error("the method registry is full");
  entry.id = static_cast<TMetode>(r.entries.size());
  r.entries.push_back(entry);
  r.pointers.push_back(&r.entries.back());
  return entry.id;
}

namespace {

// The method has the property, or it is a combined mode and one of its methods has it.
bool MethodOrModeHas(TMetode m, bool MethodEntry::*property) {
  if (!IsKnownMethod(m)) return false;
  const MethodEntry& e = MethodOf(m);
  if (e.kind != MethodKind::Combined) return e.*property;
  const auto all = CombinedMethods();
  return std::any_of(all.begin(), all.end(), [&](TMetode c) { return MethodOf(c).*property; });
}

}  // namespace

bool UsesGx(TMetode m) { return MethodOrModeHas(m, &MethodEntry::iteratesG); }

bool NeedsDerivative(TMetode m) { return MethodOrModeHas(m, &MethodEntry::needsDerivative); }

bool OffersFunction(TMetode m, std::uint8_t fn) {
  return IsKnownMethod(m) && MaskHas(fn, MethodOf(m).maskBit);
}

const char* MethodText(TMetode m) {
  return IsKnownMethod(m) ? Say(MethodOf(m).listText).data() : "";
}

}  // namespace veldar
