// A bounded share of the formula fuzzing (the driver in bench/ runs 100,000): hostile and
// random texts end in a formula or in one clear message, never in a crash or a value that is
// not finite.
#include <gtest/gtest.h>

#include "tests/catalogue/formula_fuzz.h"

namespace veldar {
namespace {

TEST(FormulaFuzz, EveryTextEndsInAFormulaOrOneMessage) {
  fuzz::FormulaSource source(20260101);
  int read = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = source.Next();
    const fuzz::Outcome o = fuzz::Try(text);
    EXPECT_EQ(o.problem, "") << "formula " << i << ": " << text.substr(0, 80);
    read += o.read;
  }
  // The random trees mostly read, so evaluation and derivation are fuzzed too.
  EXPECT_GT(read, 500);
}

}  // namespace
}  // namespace veldar
