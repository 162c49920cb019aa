// The method registry: each entry has what its kind needs, in the method box's order, and an
// index that comes from a method or a row is checked.
#include "engine/methods.h"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/functions.h"
#include "engine/engine.h"

namespace veldar {
namespace {

std::size_t CellsOf(TextKey headings) { return HeadingCells(Say(headings)).size(); }

TEST(Registry, TheMethodBoxListsTheBuiltInEntriesInTheirOrder) {
  std::vector<std::string> texts;
  for (const MethodEntry& m : AllMethods()) {
    EXPECT_EQ(&MethodOf(m.id), &m) << "an entry is found by its id";
    texts.emplace_back(MethodText(m.id));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Bagidua", "Regula Falsi", "Modifikasi Regula Falsi",
                                             "Lelaran Langsung", "Newton-Raphson", "Secant",
                                             "Berurutan", "Semua"}));
  const auto combined = CombinedMethods();
  EXPECT_EQ(std::vector<TMetode>(combined.begin(), combined.end()),
            (std::vector<TMetode>{mtBagidua, mtRegulaFalsi, mtModRegulaFalsi, mtLelaranLangsung,
                                  mtNewtonRaphson, mtSecant}));
}

// What the shared steps, the preparation and the tables take from an entry of each kind.
TEST(Registry, EveryEntryHasWhatItsKindNeeds) {
  for (const MethodEntry& entry : AllMethods()) {
    const MethodEntry* m = &entry;
    SCOPED_TRACE(MethodText(m->id));
    EXPECT_NE(m->listText, TextKey::None);
    if (m->kind == MethodKind::Combined) {
      EXPECT_NE(m->prepare, nullptr);
      EXPECT_FALSE(m->inCombinedModes);
      EXPECT_EQ(m->starts, StartValues::IntervalAndPoints);
      continue;
    }
    EXPECT_NE(m->step, nullptr);
    EXPECT_NE(m->silentStep, nullptr);
    EXPECT_NE(m->reset, nullptr);
    EXPECT_NE(m->startPicture, nullptr);
    EXPECT_EQ(m->prepare, nullptr);
    EXPECT_FALSE(m->resultSymbol.empty());
    const bool bracketing = m->kind == MethodKind::Bracketing;
    EXPECT_EQ(CellsOf(m->tableHeadings), bracketing ? 9u : 5u);
    EXPECT_EQ(CellsOf(m->gridHeadings), CellsOf(m->tableHeadings));
    EXPECT_EQ(m->watchesDivergence, bracketing);
    EXPECT_EQ(m->starts == StartValues::Interval, bracketing);
    EXPECT_EQ(m->firstRow < 0, m->starts == StartValues::TwoPoints);
    if (m->inCombinedModes) {
      EXPECT_NE(m->caption, TextKey::None);
      EXPECT_NE(m->shortName, TextKey::None);
      EXPECT_NE(m->sequenceCaption, TextKey::None);
      TMetode next = m->id;
      EXPECT_EQ(m->handOver != TextKey::None, NextCombinedMethod(m->id, next));
    }
  }
}

// Each method's mask bit is its own; the combined modes have theirs and need g(x) as direct
// iteration does.
TEST(Registry, MaskBitsAndWhatTheMethodsNeed) {
  std::set<int> bits;
  for (const MethodEntry& m : AllMethods()) bits.insert(m.maskBit);
  EXPECT_EQ(bits.size(), AllMethods().size());
  // Function 3 allows the three bracketing methods only, function 13 no direct iteration.
  for (const MethodEntry& m : AllMethods())
    EXPECT_EQ(OffersFunction(m.id, 3), m.kind == MethodKind::Bracketing) << MethodText(m.id);
  EXPECT_TRUE(OffersFunction(mtNewtonRaphson, 13) == false);
  EXPECT_TRUE(OffersFunction(mtSecant, 13));
  EXPECT_FALSE(OffersFunction(mtSemua, 13));
  for (TMetode m : {mtLelaranLangsung, mtBerurutan, mtSemua}) EXPECT_TRUE(UsesGx(m));
  for (TMetode m : {mtBagidua, mtNewtonRaphson, mtSecant}) EXPECT_FALSE(UsesGx(m));
  for (TMetode m : {mtNewtonRaphson, mtBerurutan, mtSemua}) EXPECT_TRUE(NeedsDerivative(m));
  for (TMetode m : {mtBagidua, mtLelaranLangsung, mtSecant}) EXPECT_FALSE(NeedsDerivative(m));
  EXPECT_EQ(MethodMask(1), 255);
  EXPECT_TRUE(MaskHas(2, mbSecant));
  EXPECT_FALSE(MaskHas(2, mbLelaranLangsung));
}

// An index that comes from a method goes through an accessor that refuses one without a record.
TEST(Registry, AMethodIndexWithoutARecordIsRefused) {
  Engine engine;
  const auto unknown = static_cast<TMetode>(MethodCapacity + 3);
  EXPECT_THROW(MethodOf(unknown), std::out_of_range);
  EXPECT_FALSE(IsKnownMethod(unknown));
  EXPECT_STREQ(MethodText(unknown), "");
  EXPECT_THROW(engine.Bracket[mtNewtonRaphson], std::out_of_range);
  EXPECT_THROW(engine.PointOf(mtBagidua), std::out_of_range);
  EXPECT_THROW(engine.PointOf(mtSemua), std::out_of_range);
  EXPECT_THROW(engine.Table6.Grid(mtSemua), std::out_of_range);
  EXPECT_THROW(CombinedIndex(mtBerurutan), std::out_of_range);
  EXPECT_EQ(&engine.Bracket[mtRegulaFalsi], &engine.BracketOf(mtRegulaFalsi));
  EXPECT_EQ(&engine.PointOf(mtSecant), &engine.Secant);
  EXPECT_EQ(&engine.Table6.Grid(mtNewtonRaphson), &engine.Table6.Grids[CombinedIndex(mtNewtonRaphson)]);
  TMetode next = mtBagidua;
  EXPECT_FALSE(NextCombinedMethod(mtSecant, next));
  EXPECT_TRUE(NextCombinedMethod(mtLelaranLangsung, next));
  EXPECT_EQ(next, mtNewtonRaphson);
}

TEST(Registry, ARegisteredMethodDoesNotJoinTheCombinedModes) {
  MethodEntry joining = MethodOf(mtBagidua);
  EXPECT_THROW(RegisterMethod(joining), std::invalid_argument);
  MethodEntry mode = MethodOf(mtSemua);
  EXPECT_THROW(RegisterMethod(mode), std::invalid_argument);
}

// The comparison grids take their widths from their methods' headings.
TEST(Registry, TheComparisonGridsAreAsWideAsTheirHeadings) {
  Engine engine;
  for (TMetode m : CombinedMethods())
    EXPECT_EQ(static_cast<std::size_t>(engine.Table6.Grid(m).ColCount()),
              CellsOf(MethodOf(m).gridHeadings));
}

}  // namespace
}  // namespace veldar
