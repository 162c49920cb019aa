// Typed functions on the batch line: each catalogue function typed in its computed form gives
// the catalogue's tables and messages byte for byte, for every method it allows; the options
// --fx, --dfx and --g and their refusals.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/functions.h"
#include "engine/methods.h"
#include "engine/run.h"
#include "setup/batch.h"
#include "tests/batch/run_batch.h"
#include "tests/catalogue/computed_forms.h"

namespace veldar {
namespace {

using testing::Batch;
using testing::Result;

const char* Method(int m) { return MethodText(static_cast<TMetode>(m)); }

const char* ComputedGOf(int fn, int variant) {
  for (const ComputedG& g : kComputedGs)
    if (g.fn == fn && g.variant == variant) return g.g;
  return nullptr;
}

// The stop conditions compared: the default count, and an error bound that runs on to the
// root (or to 50 iterations), which the combined modes do not take.
const std::vector<std::vector<std::string>> kStops = {{}, {"--e1", "0.000001"}};

class TypedTables : public ::testing::TestWithParam<ComputedForm> {};

TEST_P(TypedTables, AreTheCataloguesForEveryMethod) {
  const ComputedForm& c = GetParam();
  for (int m = mtBagidua; m <= mtSemua; ++m) {
    if (!(MethodMask(c.fn) >> m & 1)) continue;
    const int variants = UsesGx(static_cast<TMetode>(m)) ? GChoiceCount(c.fn) : 1;
    for (int v = 1; v <= variants; ++v) {
      for (const auto& stop : kStops) {
        if (!stop.empty() && IsCombined(static_cast<TMetode>(m))) continue;
        std::vector<std::string> catalogue = {"--tabel", "--metode", Method(m), "--fungsi",
                                              std::to_string(c.fn)};
        std::vector<std::string> typed = {"--tabel", "--metode", Method(m), "--fx", c.f};
        if (c.df) typed.insert(typed.end(), {"--dfx", c.df});
        if (UsesGx(static_cast<TMetode>(m))) {
          catalogue.insert(catalogue.end(), {"--gx", std::to_string(v)});
          typed.insert(typed.end(), {"--g", ComputedGOf(c.fn, v)});
        }
        catalogue.insert(catalogue.end(), stop.begin(), stop.end());
        typed.insert(typed.end(), stop.begin(), stop.end());
        SCOPED_TRACE(::testing::Message() << Method(m) << " variant " << v << " " << stop.size());
        const Result want = Batch(catalogue);
        const Result have = Batch(typed);
        EXPECT_EQ(want.status, have.status);
        EXPECT_EQ(want.out, have.out);
        EXPECT_EQ(want.err, have.err);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TypedTables, ::testing::ValuesIn(kComputedForms));

TEST(TypedSampling, IsTheCataloguesList) {
  for (const ComputedForm& c : kComputedForms) {
    const Result want = Batch({"--sampling", "--fungsi", std::to_string(c.fn), "--a0", "-3", "--b0", "3"});
    const Result have = Batch({"--sampling", "--fx", c.f, "--a0", "-3", "--b0", "3"});
    EXPECT_EQ(want.out, have.out) << c.f;
    EXPECT_EQ(want.status, have.status) << c.f;
  }
}

// The display texts typed as shown: the same end and final result on the default runs where
// they read; the last digits may differ (see the formula tests for which and why).
TEST(TypedTables, DisplayTextsEndAsTheCataloguesDefaultRuns) {
  for (int fn = 1; fn <= FunctionCount; ++fn) {
    if (fn == 3 || fn == 16) continue;  // a label that is not the formula; one that does not read
    for (int m = mtBagidua; m <= mtSecant; ++m) {
      if (m == mtLelaranLangsung || !(MethodMask(fn) >> m & 1)) continue;
      std::vector<std::string> typed = {"--tabel", "--metode", Method(m), "--fx", std::string(FunctionText(fn))};
      const Result want = Batch({"--tabel", "--metode", Method(m), "--fungsi", std::to_string(fn)});
      const Result have = Batch(typed);
      SCOPED_TRACE(::testing::Message() << "function " << fn << " " << Method(m));
      EXPECT_EQ(want.status, have.status);
      EXPECT_EQ(want.err, have.err);  // the messages and the final result line
    }
  }
}

struct Refusal {
  std::vector<std::string> args;
  std::string err;
};

TEST(TypedOptions, RefusalsAreOneErrorLine) {
  const Refusal cases[] = {
      {{"--tabel", "--fx", "sin(x+1"}, "error: Rumus f(x) tidak dapat dibaca: ')' kurang pada posisi 8\n"},
      {{"--tabel", "--fx", ""}, "error: Fungsi f(x) tidak dikenal !\n"},
      {{"--tabel", "--metode", "Newton-Raphson", "--fx", "x^3", "--dfx", "3x^^2"},
       "error: Rumus f'(x) tidak dapat dibaca: '^' tidak terduga pada posisi 4\n"},
      {{"--tabel", "--metode", "Newton-Raphson", "--fx", "x/0"},
       "error: Turunan f(x) tidak dapat dibentuk: bagian tetapnya tidak terdefinisi\n"},
      {{"--tabel", "--metode", "Lelaran Langsung", "--fx", "x^2-2"}, "error: Fungsi G(x) tidak dikenal !\n"},
      {{"--tabel", "--metode", "Semua", "--fx", "x^2-2", "--g", "AKAR(x[r]+2"},
       "error: Rumus g(x) tidak dapat dibaca: ')' kurang pada posisi 12\n"},
      {{"--tabel", "--fx", "x\x01"}, "error: Rumus f(x) tidak dapat dibaca: tanda U+0001 tidak dikenal pada posisi 2\n"},
      {{"--sampling", "--fx", "2..3"}, "error: Rumus f(x) tidak dapat dibaca: bilangan '2..3' tidak sah pada posisi 1\n"},
      // --fungsi names only the catalogue's functions, as before.
      {{"--tabel", "--fungsi", "x^3"}, "error: Fungsi f(x) tidak dikenal !\n"},
  };
  for (const Refusal& c : cases) {
    const Result r = Batch(c.args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(TypedOptions, RefusalsInEnglish) {
  const Refusal cases[] = {
      {{"--tabel", "--bahasa", "en", "--fx", "sin(x+1"},
       "error: The formula f(x) cannot be read: a ')' is missing at position 8\n"},
      {{"--tabel", "--bahasa", "en", "--metode", "Newton-Raphson", "--fx", "x^3", "--dfx", "3x^^2"},
       "error: The formula f'(x) cannot be read: unexpected '^' at position 4\n"},
      {{"--tabel", "--bahasa", "en", "--metode", "Newton-Raphson", "--fx", "x/0"},
       "error: The derivative of f(x) cannot be formed: its constant part is undefined\n"},
      {{"--tabel", "--bahasa", "en", "--metode", "Fixed-Point Iteration", "--fx", "x^2-2"},
       "error: Unknown function G(x)!\n"},
      {{"--sampling", "--bahasa", "en", "--fx", "2..3"},
       "error: The formula f(x) cannot be read: invalid number '2..3' at position 1\n"},
  };
  for (const Refusal& c : cases) {
    const Result r = Batch(c.args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(TypedOptions, NewtonAndSecantOnATypedCubic) {
  const Result newton = Batch({"--tabel", "--metode", "Newton-Raphson", "--fx", "x^3 - 2x - 5",
                               "--x0", "2", "--e1", "0.000001"});
  EXPECT_EQ(newton.status, 0);
  EXPECT_NE(newton.err.find("result: Hasil Akhir : hampiran akar x4 =    2.0946\n"), std::string::npos)
      << newton.err;
  // The typed f'(x) that is the derived one gives the same run.
  const Result typed = Batch({"--tabel", "--metode", "Newton-Raphson", "--fx", "x^3 - 2x - 5",
                              "--dfx", "3x^2 - 2", "--x0", "2", "--e1", "0.000001"});
  EXPECT_EQ(typed.out, newton.out);
  const Result secant = Batch({"--tabel", "--metode", "Secant", "--fx", "x^3 - 2x - 5", "--x_1",
                               "3", "--x0", "2", "--e1", "0.000001"});
  EXPECT_EQ(secant.status, 0);
  EXPECT_NE(secant.err.find("hampiran akar x"), std::string::npos);
}

// A wrong --dfx is a warning line before the run, which takes it all the same: a student's
// hand-derived f' on the batch line, as in the dialog.
TEST(TypedOptions, AWrongDerivativeIsAWarningAndStillRuns) {
  const Result wrong = Batch({"--tabel", "--metode", "Newton-Raphson", "--fx", "x^3 - 2x - 5",
                              "--dfx", "3x^2 + 2", "--x0", "2", "--n", "3"});
  EXPECT_EQ(wrong.status, 0);
  EXPECT_EQ(wrong.err.rfind("warning: f'(x) yang diketik berbeda dengan turunan f(x): di x = 1 "
                            "nilainya 5, turunan f(x) bernilai 1\n",
                            0),
            0u)
      << wrong.err;
  const Result right = Batch({"--tabel", "--metode", "Newton-Raphson", "--fx", "x^3 - 2x - 5",
                              "--x0", "2", "--n", "3"});
  EXPECT_NE(wrong.out, right.out) << "the run uses the typed f'";
  EXPECT_EQ(right.err.find("warning:"), std::string::npos);
}

TEST(TypedOptions, GuardedFaultStopsTheRun) {
  const Result r = Batch({"--tabel", "--metode", "Newton-Raphson", "--fx", "AKAR(x)-1", "--x0", "-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error:  Operasi bilangan real tak sah. Proses dihentikan !"), std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace veldar
