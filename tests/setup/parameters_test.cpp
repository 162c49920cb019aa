// The parameter dialog's validation and the root-interval search, without widgets.
#include "setup/parameters.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "catalogue/functions.h"
#include "tests/engine/fakes.h"
#include "tests/support/equations.h"

namespace veldar::testing {
namespace {

using Texts = std::vector<std::string>;

// Blanks may lead but not trail, and the decimal sign is a point. A well-formed number outside the
// range of a double is still accepted: 1e999 becomes the largest double and 1e-999 becomes 0.
TEST(ReadNumber, TakesWhatTheDialogsEditsTake) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"0.01", true, 0.01},     {" 0.0100000", true, 0.01}, {"1e-3", true, 1e-3},
      {"+2", true, 2},          {"-.5", true, -0.5},        {"5.", true, 5},
      {"1999.9", true, 1999.9}, {"2E3", true, 2000},        {"  -7", true, -7},
      {"1,5", false, 0},        {"1 ", false, 0},           {"inf", false, 0},
      {"nan", false, 0},        {"0x10", false, 0},         {"", false, 0},
      {".", false, 0},          {"1e", false, 0},           {"1e999", true, 1.7976931348623157e308},
      {"-1e999", true, -1.7976931348623157e308}, {"1e-999", true, 0}, {"-0.0001e-400", true, -0.0},
      {"0000.00001e-330", true, 0}, {"12345678901234567890e300", true, 1.7976931348623157e308},
      {"--1", false, 0},        {"1.2.3", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << '"');
    // No row expects -99, so a call that returns true without storing a number fails below. What a
    // refused text leaves in v is not checked.
    double v = -99;
    EXPECT_EQ(ReadNumber(c.text, v), c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    }
  }
}

// The fields f stand in for the widgets. The constructor opens the dialog, which fills f from the
// run object; a test then edits f and confirms, so each edit has to come after the last
// FormActivate.
class ParameterTest : public EngineTest {
 protected:
  ParameterLogic dialog{engine};
  ParameterFields f;
  int created = 0;

  ParameterTest() { dialog.FormActivate(f); }

  // The callback takes the place of creating the run windows and prepares the engine as they
  // would. Counting its calls shows whether a confirmation went through.
  bool Confirm() {
    return dialog.OKBtnClick(f, [this] {
      ++created;
      engine.RunWindowsCreated();
    });
  }
  // Assigning the text alone does nothing; the handler rearranges the fields. It also selects the
  // first function and its g(x) again, so a test sets those two afterwards.
  void ChooseMethod(const char* text) {
    f.metode = text;
    dialog.CBMetodeChange(f);
  }
};

// Numbers are shown with seven decimals after a leading blank, which ReadNumber accepts, so an
// untouched field can be read back.
TEST_F(ParameterTest, OpensWithTheRunObjectsValues) {
  EXPECT_EQ(f.metode, "Bagidua");
  EXPECT_EQ(f.fungsi, "x^2-2x-3");
  EXPECT_EQ(f.ea0, " 0.5000000");
  EXPECT_EQ(f.eb0, " 4.0000000");
  EXPECT_EQ(f.ee1, " 0.0000100");
  EXPECT_EQ(f.nIterate, 6);
}

TEST_F(ParameterTest, MethodNamesIgnoreCaseButNotLanguage) {
  ChooseMethod("bagidua");
  EXPECT_FALSE(dialog.ErrorFlag);
  // The change handler writes a known method to the run object at once, before any confirmation.
  // That is why cancelling has something to restore.
  EXPECT_EQ(engine.Pnl.Method, mtBagidua);
  ChooseMethod("Bisection");
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.BoxTexts(), Texts{"Metode Tidak dikenal !"});
  EXPECT_EQ(created, 0);
}

// The method box is checked at every keystroke: a known name typed key by key is unknown until
// its last letter, and the flag its first letters set goes again once it is known.
TEST_F(ParameterTest, AMethodTypedKeyByKeyIsAccepted) {
  // Starting from Secant, whose first label is "x_1 =", makes the later "a0 =" proof that the
  // fields were arranged again.
  ChooseMethod("Secant");
  for (const char* typed : {"b", "ba", "bagid", "bagidua"}) {
    f.metode = typed;
    dialog.CBMetodeChange(f);
  }
  EXPECT_FALSE(dialog.ErrorFlag);
  EXPECT_EQ(engine.Pnl.Method, mtBagidua);
  EXPECT_EQ(f.la0, "a0 =");
  EXPECT_TRUE(Confirm());
  EXPECT_TRUE(main.boxes.empty());
  EXPECT_EQ(created, 1);
}

// Only the flag of the method check goes: a failure of another field stays flagged.
TEST_F(ParameterTest, AKnownMethodClearsOnlyTheMethodChecksFlag) {
  f.ea0 = "x";
  // ReadFirstStart fills the TPNL it is given, so a copy keeps the engine's run out of this check.
  TPNL read = engine.Pnl;
  dialog.ReadFirstStart(f, read);
  ASSERT_TRUE(dialog.ErrorFlag);
  // The unknown name fails the method check on top of the a0 failure. The known name that follows
  // must bring back neither a lowered flag nor another text.
  ChooseMethod("Bisection");
  ChooseMethod("Bagidua");
  EXPECT_TRUE(dialog.ErrorFlag);
  EXPECT_EQ(dialog.ErrorText, "Nilai ujung selang a0 belum valid !");
}

// The dialog opens arranged for the run object's method, with that method's functions listed,
// and shows the run's function and start values rather than the list's first function.
TEST_F(ParameterTest, OpeningArrangesForTheRunsMethodAndKeepsItsFunction) {
  engine.Pnl.Method = mtLelaranLangsung;
  engine.Pnl.FunctionNo = 5;
  engine.Pnl.X0 = 1.5;
  // The constructor already opened the dialog for Bagidua, so it has to be opened again to pick up
  // the changed run object.
  dialog.FormActivate(f);
  EXPECT_EQ(f.metode, "Lelaran Langsung");
  EXPECT_EQ(f.fungsiItems.size(), 10u);
  EXPECT_EQ(f.fungsi, FunctionText(5));
  EXPECT_EQ(f.gxItems, (Texts{"(e^x[r])/3", "ln(3x[r])"}));
  EXPECT_EQ(f.la0, "x0 =");
  EXPECT_EQ(f.ea0, " 1.5000000");
  EXPECT_FALSE(f.secondEnabled);
  EXPECT_TRUE(f.gxEnabled);
  EXPECT_TRUE(Confirm());
  // The function travels as text: number 5 is shown as its display text and confirmation looks the
  // number up again.
  EXPECT_EQ(engine.Pnl.FunctionNo, 5);
}

TEST_F(ParameterTest, DirectIterationListsOnlyItsFunctions) {
  ChooseMethod("Lelaran Langsung");
  Texts expected;
  for (int fn : {1, 4, 5, 7, 9, 11, 14, 16, 17, 20}) expected.emplace_back(FunctionText(fn));
  EXPECT_EQ(f.fungsiItems, expected);
  EXPECT_EQ(f.fungsi, "x^2-2x-3");
  EXPECT_EQ(f.gxItems, (Texts{"AKAR(2x[r]+3)", "3/(x[r]-2)", "(x[r]^2 -3)/2"}));
  EXPECT_EQ(f.gx, "AKAR(2x[r]+3)");
  EXPECT_EQ(f.la0, "x0 =");
  EXPECT_FALSE(f.secondEnabled);
  EXPECT_TRUE(f.gxEnabled);
  // The variants belong to the function, so its change handler has to refill the g(x) list.
  f.fungsi = "(e^(-x))-x";
  dialog.CBFungsiChange(f);
  EXPECT_EQ(f.gxItems, (Texts{"e^-x[r]", "-ln x[r]"}));
}

TEST_F(ParameterTest, LeavingTheMethodBoxSelectsTheFirstFunctionAgain) {
  f.fungsi = "e^x-3x";
  // The method is still Bagidua here; running the handler is enough to lose the chosen function.
  dialog.CBMetodeChange(f);
  EXPECT_EQ(f.fungsi, "x^2-2x-3");
}

TEST_F(ParameterTest, CombinedModesUseTheIterationCount) {
  // Cleared first, so that only the change to Semua can have set it again.
  f.rbIterate = false;
  ChooseMethod("Semua");
  EXPECT_TRUE(f.rbIterate);
  EXPECT_FALSE(f.rbErrorEnabled);
  EXPECT_TRUE(f.extraShown);
  ChooseMethod("Secant");
  EXPECT_EQ(f.la0, "x_1 =");
  EXPECT_EQ(f.lb0, "x0");
  EXPECT_FALSE(f.samplingEnabled);
}

TEST_F(ParameterTest, SwappedIntervalEndsAreExchangedWithAWarning) {
  // Ends in the wrong order are corrected rather than refused: 3.5 and 1 become [1, 3.5], the box
  // is a warning, and the run goes ahead.
  f.ea0 = "3.5";
  f.eb0 = "1";
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(main.BoxTexts(), Texts{"Nilai a0 dan b0 ditukar !"});
  EXPECT_EQ(main.boxes[0].kind, BoxKind::Warning);
  EXPECT_EQ(engine.Pnl.A0, 1);
  EXPECT_EQ(engine.Pnl.B0, 3.5);
  EXPECT_EQ(engine.Bracket[mtBagidua].A, 1);
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(engine.Pnl.ErrorStop);
}

TEST_F(ParameterTest, StartValuesMustStayBelow2000) {
  // The limit itself is refused and applies to the absolute value: 2000 fails, while -1999.9
  // passes.
  f.ea0 = "2000";
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.BoxTexts(), Texts{" Batas tebakan (|2E3|) terlewati !"});
  main.boxes.clear();
  dialog.FormActivate(f);
  f.ea0 = "-1999.9";
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(engine.Pnl.A0, -1999.9);
}

// The first two fields change meaning with the method: ends a0 and b0 for Bagidua, x_1 and x0 for
// Secant. The combined modes read all four.
struct StartFailure {
  const char* method;
  const char* ea0;
  const char* eb0;
  const char* ex_1;
  const char* ex0;
  const char* message;
};

TEST_F(ParameterTest, EachStartFieldHasItsOwnText) {
  const StartFailure cases[] = {
      {"Bagidua", "x", "1", "1", "1", "Nilai ujung selang a0 belum valid !"},
      {"Regula Falsi", "1", "x", "1", "1", "Nilai ujung selang b0 belum valid !"},
      {"Newton-Raphson", "x", "x", "1", "1", "Nilai tebakan x0 belum valid !"},
      {"Secant", "x", "1", "1", "1", "Nilai tebakan x_1 belum valid !"},
      {"Secant", "1", "x", "1", "1", "Nilai tebakan x0 belum valid !"},
      {"Berurutan", "1", "2", "x", "1", "Nilai tebakan belum valid !"},
      {"Semua", "1", "2", "1", "x", "Nilai tebakan awal belum valid !"},
      {"Semua", "1", "2", "1", "2000", " Batas tebakan (|2E3|) terlewati !"},
  };
  for (const StartFailure& c : cases) {
    SCOPED_TRACE(c.message);
    main.boxes.clear();
    dialog.FormActivate(f);
    ChooseMethod(c.method);
    f.ea0 = c.ea0;
    f.eb0 = c.eb0;
    f.ex_1 = c.ex_1;
    f.ex0 = c.ex0;
    EXPECT_FALSE(Confirm()) << c.method;
    EXPECT_EQ(main.BoxTexts(), Texts{c.message});
  }
}

// The run object's fields, every bit of them, to compare two runs.
std::string RunText(const TPNL& p) {
  std::ostringstream s;
  // Hexadecimal output shows a double exactly, where the default six digits could make two
  // different values look equal. The int casts keep byte-sized fields from printing as characters.
  s << std::hexfloat << int{p.Method} << ' ' << int{p.FunctionNo} << ' ' << int{p.GChoice} << ' '
    << int{p.StopCondition} << ' ' << p.N << ' ' << p.E1 << ' ' << p.E2 << ' ' << p.A0 << ' '
    << p.B0 << ' ' << p.X0 << ' ' << p.XMinus1 << ' ' << p.Running << ' ' << p.ErrorStop;
  return s.str();
}

// The edit works on the fixture's fields through the captured this. The boxes are those of the
// confirmation alone, in order.
struct Refusal {
  const char* what;
  std::function<void()> edit;
  Texts boxes;
};

// Whatever a refused confirmation read before its failure, the run stays as it was, its method
// included: a Reset then prepares the earlier run exactly.
TEST_F(ParameterTest, ARefusedConfirmationLeavesTheRunAsItWas) {
  const Refusal cases[] = {
      {"a valid a0, an unreadable b0",
       [this] {
         f.ea0 = "1.5";
         f.eb0 = "oops";
       },
       {"Nilai ujung selang b0 belum valid !"}},
      {"swapped ends, then an unreadable bound",
       [this] {
         f.ea0 = "3.5";
         f.eb0 = "1";
         f.rbIterate = false;
         f.ee1 = "abc";
       },
       {"Nilai a0 dan b0 ditukar !", "Nilai batas kesalahan (E1 atau E2) belum valid !"}},
      {"a valid E1, an unreadable E2",
       [this] {
         f.rbIterate = false;
         f.ee1 = "0.01";
         f.ee2 = "1,5";
       },
       {"Nilai batas kesalahan (E1 atau E2) belum valid !"}},
      {"another method and its g(x), an unreadable x0",
       [this] {
         ChooseMethod("Lelaran Langsung");
         f.gx = f.gxItems[2];
         f.ea0 = "x";
       },
       {"Nilai tebakan x0 belum valid !"}},
      {"Berurutan with valid ends, an unreadable x_1",
       [this] {
         ChooseMethod("Berurutan");
         f.ea0 = "1";
         f.eb0 = "3.5";
         f.ex_1 = "x";
       },
       {"Nilai tebakan belum valid !"}},
      {"a method chosen, then mistyped",
       [this] {
         ChooseMethod("Secant");
         ChooseMethod("Bisection");
       },
       {"Metode Tidak dikenal !"}},
  };
  // The earlier run: bisection of x^2-2x-3 on [2.5, 3.5] with four iterations.
  f.ea0 = "2.5";
  f.eb0 = "3.5";
  f.nIterate = 4;
  // Emptied so that the copy taken below holds just the calls this confirmation makes.
  graph.calls.clear();
  ASSERT_TRUE(Confirm());
  const std::string run = RunText(engine.Pnl);
  const Texts prepared = graph.calls;
  const Texts startRow = Row(1);
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.FormActivate(f);
    c.edit();
    // Cleared after the edit, so a box shown while editing would not count towards the
    // confirmation's.
    main.boxes.clear();
    EXPECT_FALSE(Confirm());
    EXPECT_EQ(main.BoxTexts(), c.boxes);
    EXPECT_EQ(RunText(engine.Pnl), run);
    // Reset.
    graph.calls.clear();
    // Preparing again from the run object must repeat the same graph calls and the same first row,
    // which also covers state that RunText does not print.
    engine.PrepareRun();
    EXPECT_EQ(graph.calls, prepared);
    EXPECT_EQ(Row(1), startRow);
  }
}

struct BoundCase {
  const char* e1;
  double stored;
  bool warned;
};

// A readable bound is never a reason to refuse here. The sign is dropped, so -0.001 is stored as
// 0.001 without a warning, while 1 and 1e-9 are replaced by 1e-5 with one.
TEST_F(ParameterTest, ErrorBoundsOutsideTheirRangeBecome1e5) {
  const BoundCase cases[] = {
      {"0.5", 0.5, false}, {"1", 1e-5, true}, {"1e-9", 1e-5, true}, {"-0.001", 0.001, false}};
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.e1);
    main.boxes.clear();
    dialog.FormActivate(f);
    f.rbIterate = false;
    f.cbE1 = true;
    f.cbE2 = false;
    f.ee1 = c.e1;
    EXPECT_TRUE(Confirm());
    EXPECT_EQ(engine.Pnl.E1, c.stored);
    EXPECT_EQ(engine.Pnl.StopCondition, kbMutlak);
    const Texts warning = {
        "Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5"};
    // A later valid bound shows no warning.
    EXPECT_EQ(main.BoxTexts(), c.warned ? warning : Texts{});
  }
  // The fields still ask for error bounds from the last row. Unlike a bound out of range, an
  // unreadable one stops the confirmation.
  f.ee2 = "1,5";
  f.cbE2 = true;
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.boxes.back().text, "Nilai batas kesalahan (E1 atau E2) belum valid !");
}

TEST_F(ParameterTest, StopConditionFromTheChecks) {
  f.rbIterate = false;
  f.cbE1 = false;
  dialog.CBE2Click(f);  // unchecking the last bound is refused
  // With E1 already off, the handler has to switch E2 on again, since a run that stops on error
  // needs at least one bound.
  f.cbE2 = false;
  dialog.CBE2Click(f);
  EXPECT_TRUE(f.cbE2);
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(engine.Pnl.StopCondition, kbRelatif);
  dialog.FormActivate(f);
  f.rbIterate = true;
  // A count above the limit is cut to 25 without refusing the confirmation.
  f.nIterate = 40;
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(engine.Pnl.StopCondition, kbJumlahLelaran);
  EXPECT_EQ(engine.Pnl.N, 25);
}

TEST_F(ParameterTest, CancelRestoresTheMethod) {
  ChooseMethod("Secant");
  dialog.BatalBtnClick();
  EXPECT_EQ(engine.Pnl.Method, mtBagidua);
}

TEST_F(ParameterTest, UnknownFunctionAndVariant) {
  // A text that is no display text is a typed formula; one that cannot be read says why.
  f.fungsi = "x^2 - 2x - 3y";
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.BoxTexts(),
            Texts{"Rumus f(x) tidak dapat dibaca: nama 'y' tidak dikenal pada posisi 13"});
  main.boxes.clear();
  dialog.FormActivate(f);
  // Blanks alone are no formula, so they get the message for an unknown function instead of a
  // reading error.
  f.fungsi = "  ";
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.BoxTexts(), Texts{"Fungsi f(x) tidak dikenal !"});
  main.boxes.clear();
  dialog.FormActivate(f);
  ChooseMethod("Lelaran Langsung");
  f.gx = "sqrt(2x+3";
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.BoxTexts(), Texts{"Rumus g(x) tidak dapat dibaca: ')' kurang pada posisi 10"});
  main.boxes.clear();
  dialog.FormActivate(f);
  ChooseMethod("Lelaran Langsung");
  f.gx = "";
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(main.BoxTexts(), Texts{"Fungsi G(x) tidak dikenal !"});
  f.gx = f.gxItems[2];
  dialog.FormActivate(f);
  ChooseMethod("Lelaran Langsung");
  // Chosen after the method, whose handler refills the box. GChoice counts from 1, so item 2 is
  // stored as 3.
  f.gx = f.gxItems[2];
  EXPECT_TRUE(Confirm());
  EXPECT_EQ(engine.Pnl.GChoice, 3);
}

class SamplingTest : public ParameterTest {
 protected:
  TextGrid grid{2, 500};
  int shown = 0;
  // Row 0 takes the headings and the points start in row 1.
  SamplingResult Search() {
    WriteSamplingHeadings(grid);
    return SamplingClick(dialog, f, grid, [this] { ++shown; });
  }
};

TEST_F(SamplingTest, ListsTheSignAtEveryStep) {
  EXPECT_EQ(Search(), SamplingResult::Listed);
  EXPECT_EQ(shown, 1);
  // With a step of 0.01, row n holds 0.5 + (n - 1) * 0.01, so row 251 is x = 3. From 0.5 to 4
  // there would be 351 points, but the accumulated step passes 4 at the last one and row 351 stays
  // empty.
  EXPECT_EQ(grid.RowCount(), 352);
  EXPECT_EQ(grid.LastUsedRow(), 350) << "the 48-bit step overshoots 4 at the end";
  EXPECT_EQ(grid.Cell(0, 0), "Nilai  x");
  EXPECT_EQ(grid.Cell(1, 0), "tanda f(x)");
  EXPECT_EQ(grid.Cell(0, 1), "   0.5000000");
  EXPECT_EQ(grid.Cell(1, 1), "    -");
  EXPECT_EQ(grid.Cell(0, 350), "   3.9900000");
  EXPECT_EQ(grid.Cell(1, 350), "    +");
  // x = 3 is reached a little above the root, so it shows plus.
  EXPECT_EQ(grid.Cell(0, 251), "   3.0000000");
  EXPECT_EQ(grid.Cell(1, 251), "    +");
  EXPECT_EQ(grid.Cell(1, 250), "    -");
  EXPECT_EQ(engine.Pnl.FunctionNo, 1);
}

// The signs are those of the run's equation, not of the function the run object names.
TEST_F(SamplingTest, ListsTheSignsOfTheRunsEquation) {
  SquareRootOfTwo root2;
  engine.SetEquation(&root2);
  f.ea0 = "1";
  f.eb0 = "2";
  EXPECT_EQ(Search(), SamplingResult::Listed);
  // Row 42 is 1 + 41 * 0.01 = 1.41, so the sign must change between rows 42 and 43, around
  // 1.41421. The function x^2-2x-3 would be negative in both.
  EXPECT_EQ(grid.Cell(0, 42), "   1.4100000");
  EXPECT_EQ(grid.Cell(1, 42), "    -");
  EXPECT_EQ(grid.Cell(0, 43), "   1.4200000");
  EXPECT_EQ(grid.Cell(1, 43), "    +");
  // Taken back before root2, a local of this test, is destroyed, because the fixture's engine
  // outlives it.
  engine.SetEquation(nullptr);
}

// Both ends become the run's, or neither.
TEST_F(SamplingTest, AnUnreadableEndLeavesTheRunsEnds) {
  // The readable first end must not reach the run when the second fails, so A0 stays at 0.5. Once
  // both can be read, both are stored.
  f.ea0 = "1.5";
  f.eb0 = "b";
  EXPECT_EQ(Search(), SamplingResult::BadStartValues);
  EXPECT_EQ(engine.Pnl.A0, 0.5);
  EXPECT_EQ(engine.Pnl.B0, 4.0);
  f.eb0 = "2.5";
  EXPECT_EQ(Search(), SamplingResult::Listed);
  EXPECT_EQ(engine.Pnl.A0, 1.5);
  EXPECT_EQ(engine.Pnl.B0, 2.5);
}

TEST_F(SamplingTest, Refusals) {
  f.ea0 = "5";
  f.eb0 = "1";
  EXPECT_EQ(Search(), SamplingResult::Listed);
  EXPECT_EQ(main.BoxTexts(), Texts{"Nilai a0 dan b0 ditukar !"});
  EXPECT_EQ(engine.Pnl.A0, 1);

  main.boxes.clear();
  // At a step of 0.01 this interval would need about 200000 rows.
  f.ea0 = "-1000";
  f.eb0 = "1000";
  EXPECT_EQ(Search(), SamplingResult::TooManyPoints);
  EXPECT_EQ(main.BoxTexts(),
            Texts{"Selang [a,b] terlalu lebar, atau selang penelusuran terlalu kecil !"});

  main.boxes.clear();
  f.ea0 = "a";
  EXPECT_EQ(Search(), SamplingResult::BadStartValues);
  EXPECT_EQ(main.BoxTexts(), Texts{"Nilai Tebakan belum valid !"});
  // A failed search reports through its result and its box, and leaves no error flagged in the
  // dialog.
  EXPECT_FALSE(dialog.ErrorFlag);

  main.boxes.clear();
  f.ea0 = "0";
  f.fungsi = "?";
  // Differs from the function the earlier searches stored, so the check below shows that a failed
  // lookup leaves the run's number alone.
  engine.Pnl.FunctionNo = 5;
  EXPECT_EQ(Search(), SamplingResult::UnknownFunction);
  EXPECT_EQ(engine.Pnl.FunctionNo, 5);
}

}  // namespace
}  // namespace veldar::testing
