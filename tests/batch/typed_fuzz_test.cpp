// A bounded share of the fuzzing run's texts typed on the batch line and into the parameter
// dialog: each ends in a run or in one clear message.
#include <gtest/gtest.h>

#include "tests/batch/program_fuzz.h"
#include "tests/catalogue/formula_fuzz.h"

namespace veldar {
namespace {

TEST(TypedFuzz, EveryTextEndsInARunOrOneMessageOnTheBatchLineAndInTheDialog) {
  fuzz::FormulaSource source(20261226);
  for (int i = 0; i < 1000; ++i) {
    const std::string text = source.Next();
    EXPECT_EQ(fuzz::TryPrograms(text), "") << "formula " << i << ": " << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace veldar
