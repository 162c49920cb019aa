// Typed functions in the parameter dialog's logic: the list of kept functions, the methods a
// typed function is offered to, what a confirmation keeps, the notes beside the formula boxes
// (derived f'(x), the check of a typed f'(x), |g'(x0)|) and the warning of a typed f'(x).
#include <string>
#include <vector>

#include "catalogue/functions.h"
#include "setup/parameters.h"
#include "tests/engine/fakes.h"

namespace veldar {

void PrintTo(const KeptFunction& k, std::ostream* os) {
  *os << "{\"" << k.f << "\", \"" << k.dfx << "\", \"" << k.g << "\"}";
}

namespace testing {
namespace {

using Texts = std::vector<std::string>;

// --- The kept list ---

TEST(KeptFunctions, TheNewestComesFirstAndAnFxIsKeptOnce) {
  KeptFunctions kept;
  int changes = 0;
  kept.SetChanged([&] { ++changes; });
  kept.Keep({"x^3-2x-5", "", ""});
  kept.Keep({"e^x-4x", "e^x-4", ""});
  kept.Keep({"x^3-2x-5", "3x^2-2", "(2x+5)^(1/3)"});
  ASSERT_EQ(kept.Items().size(), 2u);
  EXPECT_EQ(kept.Items()[0], (KeptFunction{"x^3-2x-5", "3x^2-2", "(2x+5)^(1/3)"}));
  EXPECT_EQ(kept.Items()[1].f, "e^x-4x");
  EXPECT_EQ(changes, 3);
  // The same entry at the front again changes nothing, so nothing is written.
  kept.Keep({"x^3-2x-5", "3x^2-2", "(2x+5)^(1/3)"});
  EXPECT_EQ(changes, 3);
  // A catalogue function or a blank text is never kept.
  kept.Keep({"x^2-2x-3", "", ""});
  kept.Keep({"   ", "", ""});
  EXPECT_EQ(kept.Items().size(), 2u);
  EXPECT_TRUE(kept.Remove("e^x-4x"));
  EXPECT_FALSE(kept.Remove("e^x-4x"));
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(kept.Find("e^x-4x"), nullptr);
}

TEST(KeptFunctions, HoldThirtyAndDropTheOldest) {
  KeptFunctions kept;
  for (int i = 1; i <= 31; ++i) kept.Keep({std::to_string(i) + "x-1", "", ""});
  ASSERT_EQ(kept.Items().size(), KeptFunctions::Limit);
  EXPECT_EQ(kept.Items().front().f, "31x-1");
  EXPECT_EQ(kept.Items().back().f, "2x-1");
  EXPECT_EQ(kept.Find("1x-1"), nullptr);
}

// A list read from a file the user may have edited: what the box could not offer is left out.
TEST(KeptFunctions, AListFromTheSettingsIsCleaned) {
  std::vector<KeptFunction> read = {{"x^3-2x-5", "", ""},
                                    {"", "3x^2", ""},
                                    {"x^2-2x-3", "", ""},  // function 1's display text
                                    {"x^3-2x-5", "3x^2-2", ""},
                                    {"sin(x)-0,5", "", ""}};
  for (int i = 0; i < 40; ++i) read.push_back({std::to_string(i) + "+x", "", ""});
  KeptFunctions kept;
  kept.Assign(read);
  ASSERT_EQ(kept.Items().size(), KeptFunctions::Limit);
  EXPECT_EQ(kept.Items()[0], (KeptFunction{"x^3-2x-5", "", ""})) << "the first of a repeat";
  EXPECT_EQ(kept.Items()[1].f, "sin(x)-0,5");
  EXPECT_EQ(kept.Items()[2].f, "0+x");
}

class TypedParameterTest : public EngineTest {
 protected:
  ParameterLogic dialog{engine};
  ParameterFields f;

  TypedParameterTest() {
    dialog.Kept.Keep({"x^3-2x-5", "", ""});
    dialog.Kept.Keep({"x^2-2", "2x", "(x+2/x)/2"});
    dialog.FormActivate(f);
  }
  bool Confirm() {
    return dialog.OKBtnClick(f, [this] { engine.RunWindowsCreated(); });
  }
  void ChooseMethod(const char* text) {
    f.metode = text;
    dialog.CBMetodeChange(f);
  }
  void ChooseFunction(const std::string& text) {
    f.fungsi = text;
    dialog.CBFungsiChange(f);
  }
  Texts Typed() const { return Texts(f.fungsiItems.begin() + FunctionsListed(), f.fungsiItems.end()); }
  std::size_t FunctionsListed() const {
    std::size_t n = 0;
    for (const std::string& item : f.fungsiItems) n += FunctionFromText(item) != NoFunction;
    return n;
  }
};

// As a mask does for the catalogue: a typed function goes to every method whose inputs it has,
// and only one with a g(x) to the methods that iterate x = g(x).
TEST_F(TypedParameterTest, KeptFunctionsAreOfferedToTheMethodsTheyCanRun) {
  struct Case {
    const char* method;
    Texts typed;
  };
  const Case cases[] = {
      {"Bagidua", {"x^2-2", "x^3-2x-5"}},          {"Regula Falsi", {"x^2-2", "x^3-2x-5"}},
      {"Modifikasi Regula Falsi", {"x^2-2", "x^3-2x-5"}}, {"Lelaran Langsung", {"x^2-2"}},
      {"Newton-Raphson", {"x^2-2", "x^3-2x-5"}},   {"Secant", {"x^2-2", "x^3-2x-5"}},
      {"Berurutan", {"x^2-2"}},                    {"Semua", {"x^2-2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    ChooseMethod(c.method);
    EXPECT_EQ(Typed(), c.typed);
    EXPECT_NE(FunctionFromText(f.fungsiItems.front()), NoFunction) << "the catalogue's come first";
  }
}

TEST_F(TypedParameterTest, ChoosingAKeptFunctionBringsItsDerivativeAndG) {
  ChooseMethod("Lelaran Langsung");
  ChooseFunction("x^2-2");
  EXPECT_TRUE(f.ownDfx);
  EXPECT_EQ(f.dfx, "2x");
  EXPECT_TRUE(f.gxItems.empty()) << "a typed f(x) has no variants";
  EXPECT_EQ(f.gx, "(x+2/x)/2");
  // A catalogue function brings its own f'(x) again.
  ChooseFunction(f.fungsiItems.front());
  EXPECT_FALSE(f.ownDfx);
  EXPECT_EQ(f.dfx, "");
  EXPECT_EQ(f.gx, "AKAR(2x[r]+3)");
}

// What the run used is kept; a method without g(x) leaves the g kept before.
TEST_F(TypedParameterTest, AConfirmedTypedFunctionIsKeptFirst) {
  ChooseMethod("Lelaran Langsung");
  ChooseFunction("x^2-2");
  f.ea0 = "1";
  ASSERT_TRUE(Confirm());
  dialog.FormActivate(f);
  ChooseMethod("Bagidua");
  ChooseFunction("e^x-4x");
  f.ownDfx = true;
  f.dfx = "e^x-4";
  f.ea0 = "0";
  f.eb0 = "1";
  ASSERT_TRUE(Confirm());
  dialog.FormActivate(f);
  ChooseMethod("Bagidua");
  ChooseFunction("x^2-2");
  f.ownDfx = false;
  f.dfx = "";
  f.ea0 = "1";
  f.eb0 = "2";
  ASSERT_TRUE(Confirm());
  const std::vector<KeptFunction> expected = {
      {"x^2-2", "", "(x+2/x)/2"}, {"e^x-4x", "e^x-4", ""}, {"x^3-2x-5", "", ""}};
  EXPECT_EQ(dialog.Kept.Items(), expected);
  // A refused confirmation keeps nothing.
  dialog.FormActivate(f);
  ChooseFunction("2x+");
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(dialog.Kept.Items(), expected);
}

// Opening again shows the run's typed f(x) with its own f'(x) and its typed g(x), not the
// variants of the catalogue function the run object still names.
TEST_F(TypedParameterTest, OpeningShowsTheTypedRunAsTyped) {
  ChooseMethod("Lelaran Langsung");
  ChooseFunction("x^2-2");
  f.ea0 = "1";
  ASSERT_TRUE(Confirm());
  ParameterFields again;
  dialog.FormActivate(again);
  EXPECT_EQ(again.fungsi, "x^2-2");
  EXPECT_TRUE(again.gxItems.empty());
  EXPECT_EQ(again.gx, "(x+2/x)/2");
  EXPECT_TRUE(again.ownDfx);
  EXPECT_EQ(again.dfx, "2x");

  // A catalogue f(x) with a typed g(x): its variants are listed, the typed g is shown.
  dialog.FormActivate(f);
  ChooseMethod("Lelaran Langsung");
  f.gx = "(2x+3)^0,5";
  f.ea0 = "4";
  ASSERT_TRUE(Confirm());
  dialog.FormActivate(again);
  EXPECT_EQ(again.fungsi, "x^2-2x-3");
  EXPECT_EQ(again.gxItems.size(), 3u);
  EXPECT_EQ(again.gx, "(2x+3)^0,5");
  EXPECT_FALSE(again.ownDfx);
}

TEST_F(TypedParameterTest, RemovingAKeptFunctionKeepsTheBoxsText) {
  ChooseFunction("x^3-2x-5");
  dialog.RemoveKept(f, "x^3-2x-5");
  EXPECT_EQ(Typed(), Texts{"x^2-2"});
  EXPECT_EQ(f.fungsi, "x^3-2x-5") << "still a formula to confirm";
}

// --- Notes beside the formula boxes ---

struct NoteCase {
  const char* name;
  const char* method;
  const char* f;
  bool ownDfx;
  const char* dfx;
  const char* gx;  // "" keeps the box as the method fills it
  const char* ea0;
  const char* eb0;
  const char* derived;
  const char* dfxNote;
  const char* gSlope;
  bool divergent;
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

const NoteCase kNotes[] = {
    {"Derived", "Bagidua", "x^3 - 2x - 5", false, "", "", "0.5", "4", "3x^2 - 2", "", "", false},
    {"OwnAgrees", "Newton-Raphson", "x^3-2x-5", true, "3*x*x-2", "", "2", "", "3x^2 - 2", "", "",
     false},
    // x0 = 2 is compared on [1, 3]: first at x = 1, where 3x^2 is 3 and f' is 1.
    {"OwnDiffers", "Newton-Raphson", "x^3-2x-5", true, "3x^2", "", "2", "", "3x^2 - 2",
     "f'(x) yang diketik berbeda dengan turunan f(x): di x = 1 nilainya 3, turunan f(x) bernilai 1",
     "", false},
    {"OwnUnreadable", "Bagidua", "x^3-2x-5", true, "3x^^2", "", "0.5", "4", "3x^2 - 2",
     "Rumus f'(x) tidak dapat dibaca: '^' tidak terduga pada posisi 4", "", false},
    {"OwnEmptyIsDerived", "Bagidua", "x^3-2x-5", true, "", "", "0.5", "4", "3x^2 - 2", "", "", false},
    {"FUnreadable", "Bagidua", "x^3-2x-", false, "", "", "0.5", "4", "",
     "Rumus f(x) tidak dapat dibaca: bilangan, x atau '(' kurang pada posisi 8", "", false},
    {"CatalogueHasNone", "Bagidua", "x^2-2x-3", false, "", "", "0.5", "4", "", "", "", false},
    // g(x) = AKAR(2x+3): g'(4) = 1/AKAR(11).
    {"CatalogueVariant", "Lelaran Langsung", "x^2-2x-3", false, "", "", "4", "", "", "",
     "|g'(x0)| = 0.301511", false},
    {"CatalogueVariantDivergent", "Lelaran Langsung", "x^2-2x-3", false, "", "(x[r]^2 -3)/2", "4",
     "", "", "", "|g'(x0)| = 4", true},
    {"TypedG", "Lelaran Langsung", "x^2-2", false, "", "(x+2/x)/2", "1", "", "2x", "",
     "|g'(x0)| = 0.5", false},
    {"TypedGDivergent", "Lelaran Langsung", "x^2-2", false, "", "x^2+x-2", "1", "", "2x", "",
     "|g'(x0)| = 3", true},
    {"SlopeOneIsDivergent", "Lelaran Langsung", "x^2-2", false, "", "x-2+x^2/2", "0", "", "2x", "",
     "|g'(x0)| = 1", true},
    // In Berurutan x0 is the fourth field.
    {"CombinedX0", "Berurutan", "x^2-2", false, "", "(x+2/x)/2", "1", "2", "2x", "",
     "|g'(x0)| = 0.5", false},
    {"NoX0", "Lelaran Langsung", "x^2-2", false, "", "(x+2/x)/2", "a", "", "2x", "", "", false},
};

class NotesTest : public TypedParameterTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NotesTest, SayWhatTheFormulasGive) {
  const NoteCase& c = GetParam();
  ChooseMethod(c.method);
  ChooseFunction(c.f);
  if (*c.gx) f.gx = c.gx;
  f.ownDfx = c.ownDfx;
  f.dfx = c.dfx;
  f.ea0 = c.ea0;
  f.eb0 = c.eb0;
  f.ex0 = c.ea0;
  const FormulaNotes notes = dialog.Notes(f);
  EXPECT_EQ(notes.derivedDfx, c.derived);
  EXPECT_EQ(notes.dfxNote, c.dfxNote);
  EXPECT_EQ(notes.gSlope, c.gSlope);
  EXPECT_EQ(notes.gDivergent, c.divergent);
}

INSTANTIATE_TEST_SUITE_P(Dialog, NotesTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The warning at confirmation ---

struct WarningCase {
  const char* name;
  const char* method;
  const char* dfx;
  Texts boxes;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

const WarningCase kWarnings[] = {
    {"NewtonWrong", "Newton-Raphson", "3x^2",
     {"f'(x) yang diketik berbeda dengan turunan f(x): di x = 2 nilainya 12, turunan f(x) "
      "bernilai 10"}},
    {"NewtonRight", "Newton-Raphson", "3x^2-2", {}},
    // Compared on [a0, b0] = [2, 3], which Berurutan's Newton step does not look at.
    {"BerurutanWrong", "Berurutan", "3x^2+2x",
     {"f'(x) yang diketik berbeda dengan turunan f(x): di x = 2 nilainya 16, turunan f(x) "
      "bernilai 10"}},
    // A method that takes no f'(x) does not take the typed one either.
    {"BagiduaWrong", "Bagidua", "3x^2", {}},
};

class DerivativeWarningTest : public TypedParameterTest,
                              public ::testing::WithParamInterface<WarningCase> {};

TEST_P(DerivativeWarningTest, ComesBeforeTheRunThatUsesTheTypedDerivative) {
  const WarningCase& c = GetParam();
  ChooseMethod(c.method);
  ChooseFunction("x^3-2x-5");
  f.gx = "(2x+5)^(1/3)";
  f.ownDfx = true;
  f.dfx = c.dfx;
  // x0 of Newton-Raphson in the first field; an interval and x_1, x0 in the combined mode.
  f.ea0 = c.method == std::string("Newton-Raphson") ? "3" : "2";
  f.eb0 = "3";
  f.ex_1 = "2";
  f.ex0 = "3";
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(main.BoxTexts(), c.boxes);
  // The run takes the typed f'(x) all the same: at x = 2 Newton's step uses it.
  ASSERT_TRUE(engine.Pnl.TypedF);
  if (NeedsDerivative(engine.Pnl.Method)) {
    ASSERT_TRUE(engine.Pnl.TypedDF);
    EXPECT_EQ(engine.Pnl.TypedDF->Text(), c.dfx);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialog, DerivativeWarningTest, ::testing::ValuesIn(kWarnings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing
}  // namespace veldar
