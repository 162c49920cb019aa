// The sampling step of the options dialog, as the dialog and the batch line take it.
#include "setup/options.h"

#include "catalogue/guarded.h"
#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

// A refused row's step is only filler, since the test reads it for accepted texts alone.
struct StepCase {
  const char* text;
  bool accepted;
  double step;  // when accepted
};

TEST_F(EngineTest, ApplySamplingStepTakesStepsFromATenThousandthToBelowOne) {
  const StepCase cases[] = {
      {"0.5", true, 0.5},          {" 0.0100000", true, 0.01}, {"0.0001", true, 0.0001},
      {"0.9999", true, 0.9999},    {"1", false, 0},            {"0.00005", false, 0},
      {"0,01", false, 0},          {"", false, 0},             {"-0", false, 0},
      {"1e999", false, 0},         {"-0.5", false, 0},         {"0.01 ", false, 0},
      {"1e-3", true, 1e-3},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << '"');
    main.boxes.clear();
    // Set anew for each row, to a value that no row expects: a refused text that changed the step,
    // or an accepted one that left it alone, would show.
    engine.SamplingStep = 0.25;
    EXPECT_EQ(ApplySamplingStep(engine, c.text), c.accepted);
    if (c.accepted) {
      // The engine holds the step in 48-bit precision, so 0.01 has to be rounded the same way
      // before an exact comparison.
      EXPECT_EQ(engine.SamplingStep, RoundToReal48(c.step));
      EXPECT_TRUE(main.boxes.empty());
    } else {
      EXPECT_EQ(engine.SamplingStep, 0.25);
      // Stops here when there is no box, because the next lines index the first one.
      ASSERT_EQ(main.boxes.size(), 1u);
      EXPECT_EQ(main.boxes[0].kind, BoxKind::Warning);
      EXPECT_EQ(main.boxes[0].text, "Nilai interval belum benar, nilai tidak berubah !");
    }
  }
}

}  // namespace
}  // namespace veldar::testing
