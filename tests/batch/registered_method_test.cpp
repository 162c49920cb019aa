// A method is one file and one entry: two methods that only this test registers run through the
// batch line's whole machinery, the parameter dialog's confirmation, the run and the printed
// table, with nothing else of the program changed for them.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "setup/batch.h"
#include "tests/batch/run_batch.h"

namespace veldar {
namespace {

// --- Steffensen's method: x_(r+1) = x_r - f(x_r)^2 / (f(x_r + f(x_r)) - f(x_r)) ---

void UpdateSteffensen(Engine& e, SecantState& s) {
  s.XPrev = s.X;
  const double f = e.EvalF(s.XPrev, true);
  const double shifted = e.EvalF(s.XPrev + f, true);
  s.X = s.XPrev - (f == 0 ? 0.0 : e.GuardedOp(goDiv, f * f, shifted - f, true));
  ++s.R;
}

void DrawSteffensen(Engine& e, const SecantState& s) { e.MarkNewIterate(s.XPrev, s.X, s.R); }

constexpr PointSteps kSteffensen{&UpdateSteffensen, &DrawSteffensen};

void SteffensenStep(Engine& e, const MethodEntry& m) { e.PointStep(m, kSteffensen); }
void SteffensenCompareStep(Engine& e, const MethodEntry& m) { e.PointCompareStep(m, kSteffensen); }

MethodEntry SteffensenEntry() {
  return {
      .kind = MethodKind::Point,
      .maskBit = mbSecant,  // it needs f alone, as the secant method does
      .starts = StartValues::OnePoint,
      .listText = AddText({"Steffensen"}),
      .tableHeadings = TextKey::PointTableHeadings,
      .step = &SteffensenStep,
      .silentStep = &SteffensenCompareStep,
      .reset = &ResetFromX0,
      .startPicture = &GraphPort::ShowNewtonStart,
      .resultSymbol = "x",
      .pointsPerIteration = 2,
  };
}

// --- Bisection under another name: the bisection's steps in an entry of its own ---

MethodEntry SecondBisectionEntry() {
  return {
      .kind = MethodKind::Bracketing,
      .maskBit = mbBagidua,
      .starts = StartValues::Interval,
      .listText = AddText({"Bagidua Kedua"}),
      .tableHeadings = TextKey::BracketTableHeadings,
      .step = &BisectionStep,
      .silentStep = &BisectionCompareStep,
      .reset = &ResetInterval,
      .startView = [](GraphPort& g) { g.SetCenterY(0); },
      .startPicture = &GraphPort::ShowBracketStart,
      .resultSymbol = "c",
      .watchesDivergence = true,
      .startPoints = 2,
  };
}

using testing::Batch;
using testing::Result;

class RegisteredMethod : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    steffensen = RegisterMethod(SteffensenEntry());
    secondBisection = RegisterMethod(SecondBisectionEntry());
  }
  static TMetode steffensen;
  static TMetode secondBisection;
};
TMetode RegisteredMethod::steffensen = mtBagidua;
TMetode RegisteredMethod::secondBisection = mtBagidua;

TEST_F(RegisteredMethod, TakesTheNextIdsAndIsNamedInTheMethodBox) {
  EXPECT_EQ(steffensen, static_cast<TMetode>(mtSemua + 1));
  EXPECT_EQ(secondBisection, static_cast<TMetode>(mtSemua + 2));
  EXPECT_STREQ(MethodText(steffensen), "Steffensen");
  EXPECT_EQ(AllMethods().back().id, secondBisection);
  EXPECT_EQ(CombinedMethods().size(), 6u) << "the combined modes run the built-in six";
}

// x^2 - 2x - 3 from 4: f(4) = 5, f(9) = 60, x1 = 4 - 25/55 = 3.54545; f(x1) = 2.47934,
// f(x1 + f(x1)) = 21.24855, x2 = x1 - 6.14712 / 18.76921 = 3.21794.
TEST_F(RegisteredMethod, SteffensenRunsAndPrintsItsTable) {
  const Result r = Batch({"--tabel", "--metode", "steffensen", "--x0", "4", "--n", "4", "--alasan"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "       r\t   xr\t  f(xr)\t GMutlak\t GRelatif\n"
            "      0\t   4.00000\t   5.00000\t  -\t  -\n"
            "      1\t   3.54545\t   2.47934\t   0.45455\t   0.12821\n"
            "      2\t   3.21794\t   0.91927\t   0.32751\t   0.10178\n"
            "      3\t   3.04628\t   0.18727\t   0.17166\t   0.05635\n"
            "      4\t   3.00253\t   0.01011\t   0.04376\t   0.01457\n");
  EXPECT_EQ(r.err,
            "stop: jumlah lelaran N = 4 tercapai\n"
            "result: Hasil Akhir : hampiran akar x4 =    3.0025\n"
            "info: Proses lelaran selesai !\n");
}

// The confirmation reads the fields its start values name and offers the functions of its
// mask bit; an error bound ends it by its own test.
TEST_F(RegisteredMethod, SteffensenIsConfirmedAsTheDialogConfirms) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* lastLine;
  };
  const Case cases[] = {
      {{"--fungsi", "3"}, 2, "error: Fungsi f(x) tidak dikenal !"},
      {{"--x0", "4,5"}, 2, "error: Nilai tebakan x0 belum valid !"},
      {{"--x0", "2000"}, 2, "error:  Batas tebakan (|2E3|) terlewati !"},
      {{"--x0", "4", "--e1", "0.0001", "--alasan"}, 0, "info: Proses lelaran selesai !"},
      // (x-2)^2 + 1 at 1 and at 1 + f(1) = 3 is 2: the quotient divides by zero.
      {{"--fungsi", "7", "--x0", "1"}, 1, "error:  Pembagian dengan bilangan nol. Proses dihentikan !"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--tabel", "--metode", "Steffensen"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(args.back());
    const Result r = Batch(args);
    EXPECT_EQ(r.status, c.status);
    ASSERT_FALSE(r.err.empty());
    const std::string last = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
    EXPECT_EQ(last, std::string(c.lastLine) + "\n");
  }
  const Result bound = Batch({"--tabel", "--metode", "Steffensen", "--x0", "4", "--e1", "0.0001",
                              "--alasan"});
  EXPECT_NE(bound.err.find("stop: |x6 - x5| = "), std::string::npos) << bound.err;
}

// The same steps in another entry give the same table and messages as the built-in bisection.
TEST_F(RegisteredMethod, BisectionUnderAnotherNameRunsAsBisection) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--n", "12"}, {"--e1", "0.001", "--alasan"},
        {"--fungsi", "13", "--a0", "1.4", "--b0", "2", "--alasan"}, {"--a0", "2", "--b0", "4"},
        {"--a0", "3.5"}}) {
    std::vector<std::string> builtIn{"--tabel", "--metode", "Bagidua"};
    std::vector<std::string> second{"--tabel", "--metode", "Bagidua Kedua"};
    builtIn.insert(builtIn.end(), options.begin(), options.end());
    second.insert(second.end(), options.begin(), options.end());
    SCOPED_TRACE(options.empty() ? "defaults" : options.front());
    EXPECT_EQ(Batch(second), Batch(builtIn));
  }
}

}  // namespace
}  // namespace veldar
