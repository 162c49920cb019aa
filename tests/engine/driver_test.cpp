// The run object's defaults, the guarded faults as the run sees them, the stop test and the
// divergence watch.
#include <cmath>
#include <utility>

#include "tests/engine/fakes.h"

namespace veldar::testing {
namespace {

TEST(RunObject, StartsWithTheDefaults) {
  Engine engine;
  const TPNL& p = engine.Pnl;
  EXPECT_FALSE(p.Running);
  EXPECT_EQ(p.Method, mtBagidua);
  EXPECT_EQ(p.FunctionNo, 1);
  EXPECT_EQ(p.N, 6);
  EXPECT_EQ(p.StopCondition, kbJumlahLelaran);
  EXPECT_EQ(p.E1, 1e-5);
  EXPECT_EQ(p.E2, 1e-5);
  EXPECT_EQ(p.A0, 0.5);
  EXPECT_EQ(p.B0, 4.0);
  EXPECT_EQ(p.X0, 3.0);
  EXPECT_EQ(p.XMinus1, 2.5);
  EXPECT_EQ(p.GChoice, 0);
  EXPECT_FALSE(p.ErrorStop);
  EXPECT_FALSE(engine.BracketMarksRemoved);
  // The search step is held as a 48-bit real.
  EXPECT_EQ(engine.SamplingStep, 0.010000000000005116);
}

TEST(RunObject, ResetOperationsTakeTheStartValues) {
  TPNL p;
  p.A0 = -1;
  p.B0 = 2;
  p.X0 = 7;
  BracketState b{9, 0, 0, 0, 0};
  ResetBracketState(b, p);
  EXPECT_EQ(b.R, 0);
  EXPECT_EQ(b.A, -1);
  EXPECT_EQ(b.B, 2);
  EXPECT_EQ(b.CPrev, 1e-10);
  EXPECT_EQ(b.C, -4e-10);
  PointState s{4, 1, 1};
  ResetPointState(s, p);
  EXPECT_EQ(s.R, 0);
  EXPECT_EQ(s.X, 7);
}

class DriverTest : public EngineTest {};

struct FaultCase {
  TGuardedOp op;
  double a, b;
  double fallback;
  const char* message;
};

// While a run is running a guarded fault shows its message once, switches the run off, sets
// ErrorStop and aborts the commands; otherwise it only gives the fallback value.
TEST_F(DriverTest, GuardedFaultsStopOnlyARunningRun) {
  const FaultCase cases[] = {
      {goSqrt, -4, 0, 1.7e150, " Operasi bilangan real tak sah. Proses dihentikan !"},
      {goDiv, 1, 0, 1.7e150, " Pembagian dengan bilangan nol. Proses dihentikan !"},
      {goDiv, 0, 0, 1.7e150, " Operasi bilangan real tak sah. Proses dihentikan !"},
      {goLn, 0, 0, 1.7e150, " Pembagian dengan bilangan nol. Proses dihentikan !"},
      {goMul, 1e200, 1e200, 1.7e150, " Error : Pembagian bilangan overflow. Proses dihentikan !"},
      {goDiv, 1e-300, 1e100, 5e-150, " Error : Pembagian bilangan underflow. Proses dihentikan !"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "op " << int(c.op) << " on " << c.a << ", " << c.b);
    main.boxes.clear();
    main.transitions.clear();
    engine.Pnl.ErrorStop = false;

    engine.Pnl.Running = false;
    EXPECT_EQ(engine.GuardedOp(c.op, c.a, c.b, true), c.fallback);
    EXPECT_TRUE(main.boxes.empty());
    EXPECT_FALSE(engine.Pnl.ErrorStop);

    engine.Pnl.Running = true;
    EXPECT_EQ(engine.GuardedOp(c.op, c.a, c.b, false), c.fallback);
    EXPECT_TRUE(main.boxes.empty()) << "message switch off";

    EXPECT_EQ(engine.GuardedOp(c.op, c.a, c.b, true), c.fallback);
    ASSERT_EQ(main.boxes.size(), 1u);
    EXPECT_EQ(main.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(main.boxes[0].text, c.message);
    EXPECT_FALSE(engine.Pnl.Running);
    EXPECT_TRUE(engine.Pnl.ErrorStop);
    EXPECT_EQ(main.transitions, std::vector<std::string>{"aborted"});

    // The run is off now: a second fault is silent.
    engine.GuardedOp(c.op, c.a, c.b, true);
    EXPECT_EQ(main.boxes.size(), 1u);
  }
}

struct StopCase {
  TKondisiBerhenti condition;
  double a, b, prev, now;
  std::uint8_t r;
  bool goOn;
  const char* message;  // the stop test's own fault, or empty
};

TEST_F(DriverTest, ContinueIterationByStopCondition) {
  const StopCase cases[] = {
      {kbMutlak, 0, 1e-3, 1, 2, 3, true, ""},
      {kbMutlak, 0, 1e-6, 1, 2, 3, false, ""},
      {kbMutlak, 0, 1, 1, 2, 50, false, ""},  // the cap of 50 iterations
      {kbMutlak, 0, 1, 1, 2, 49, true, ""},
      {kbRelatif, 0, 0, 1, 1.5, 3, true, ""},
      {kbRelatif, 0, 0, 1, 1 + 1e-6, 3, false, ""},
      {kbRelatif, 0, 0, 1, 1.5, 50, false, ""},
      {kbMutlakRelatif, 0, 1, 1, 1.5, 3, true, ""},
      {kbMutlakRelatif, 0, 1e-9, 1, 1.5, 3, false, ""},
      {kbMutlakRelatif, 0, 1, 1, 1 + 1e-9, 3, false, ""},
      {kbJumlahLelaran, 0, 0, 1, 1, 5, true, ""},
      {kbJumlahLelaran, 0, 0, 1, 1, 6, false, ""},
      // The relative error divides by the previous value.
      {kbRelatif, 0, 0, 2, 3, 1, true, ""},
      {kbRelatif, 0, 0, 0, 3, 1, true, "Pembagian dengan bilangan nol. Lelaran dihentikan !"},
      {kbMutlakRelatif, 0, 1, 0, 0, 1, true, "Operasi bilangan real invalid. Lelaran dihentikan !"},
      {kbRelatif, 0, 0, 1e-300, 1e300, 1, true,
       "Error : Pembagian bilangan overflow. Lelaran dihentikan !"},
      // Under the absolute and count conditions a previous value of 0 is no fault.
      {kbMutlak, 0, 1, 0, 3, 1, true, ""},
      {kbJumlahLelaran, 0, 0, 0, 3, 1, true, ""},
      {kbJumlahLelaran, 0, 0, 0, 3, 6, false, ""},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "condition " << int(c.condition) << " a " << c.a
                                      << " b " << c.b << " prev " << c.prev << " new " << c.now
                                      << " r " << int(c.r));
    main.boxes.clear();
    engine.Pnl.StopCondition = c.condition;
    engine.Pnl.E1 = 1e-5;
    engine.Pnl.E2 = 1e-5;
    engine.Pnl.N = 6;
    engine.Pnl.Running = true;
    engine.Pnl.ErrorStop = false;
    EXPECT_EQ(engine.ContinueIteration(c.a, c.b, c.prev, c.now, c.r), c.goOn);
    if (*c.message) {
      ASSERT_EQ(main.boxes.size(), 1u);
      EXPECT_EQ(main.boxes[0].text, c.message);
      EXPECT_TRUE(engine.Pnl.ErrorStop);
      EXPECT_FALSE(engine.Pnl.Running);
    } else {
      EXPECT_TRUE(main.boxes.empty()) << main.boxes[0].text;
      EXPECT_FALSE(engine.Pnl.ErrorStop);
    }
  }
}

TEST_F(DriverTest, AStoppedRunAlwaysGoesOn) {
  engine.Pnl.Running = false;
  engine.Pnl.StopCondition = kbJumlahLelaran;
  EXPECT_TRUE(engine.ContinueIteration(0, 0, 1, 1, 200));
}

TEST_F(DriverTest, DivergenceWatchLooksOnlyAtTheFifthPoint) {
  engine.Pnl.Running = true;
  DivergenceSamples samples{};
  // f(x) = x^2 - 2x - 3: |f| at 0..4 is 3, 4, 3, 0, 5.
  for (std::uint8_t i = 0; i < 4; ++i) engine.CheckDivergence(i, i, samples);
  EXPECT_TRUE(engine.Pnl.Running) << "a growth before the fifth point is not examined";
  EXPECT_EQ(samples[1], 4);
  engine.CheckDivergence(4, 4, samples);
  EXPECT_FALSE(engine.Pnl.Running);
  EXPECT_TRUE(engine.Pnl.ErrorStop);
  EXPECT_EQ(main.BoxTexts(),
            std::vector<std::string>{"Nilai f(cr) divergen. Kemungkinan menuju titik singular"});
  EXPECT_EQ(main.LastTransition(), "aborted");

  // Later points are not recorded.
  engine.Pnl.Running = true;
  samples[4] = -1;
  engine.CheckDivergence(7, 5, samples);
  EXPECT_EQ(samples[4], -1);
}

// The fifth |f(c)| must exceed both the fourth and the first; a rise from the fourth alone is
// what a converging bracket shows.
TEST_F(DriverTest, DivergenceIsAGrowthAboveTheFourthAndTheFirstPoint) {
  struct Case {
    double x[5];  // the points c0..c4 on x^2 - 2x - 3
    bool stops;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, true},    // |f| 3, 4, 3, 0, 5
      {{4, 1, 2, 3, 0}, false},   // 5, 4, 3, 0, 3: above the fourth only
      {{0, 1, 2, 5, 4}, false},   // 3, 4, 3, 12, 5: above the first only
      {{4, 1, 2, 3, -2}, false},  // 5, 4, 3, 0, 5: equal to the first
      {{0, 1, 2, 4, 4}, false},   // 3, 4, 3, 5, 5: equal to the fourth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "c0 = " << c.x[0] << ", c3 = " << c.x[3]
                                      << ", c4 = " << c.x[4]);
    engine.Pnl.Running = true;
    engine.Pnl.ErrorStop = false;
    main.boxes.clear();
    DivergenceSamples samples{};
    for (std::uint8_t i = 0; i < 5; ++i) engine.CheckDivergence(c.x[i], i, samples);
    EXPECT_EQ(engine.Pnl.Running, !c.stops);
    EXPECT_EQ(engine.Pnl.ErrorStop, c.stops);
    EXPECT_EQ(main.boxes.size(), c.stops ? 1u : 0u);
  }
}

// The start button resumes when the counter of the method that runs is not 0.
TEST_F(DriverTest, RunningCounterIsThatOfTheMethodThatRuns) {
  engine.Bracket[mtBagidua].R = 1;
  engine.Bracket[mtRegulaFalsi].R = 2;
  engine.Bracket[mtModRegulaFalsi].R = 3;
  engine.Direct.R = 4;
  engine.Newton.R = 5;
  engine.Secant.R = 6;
  const std::pair<TMetode, int> single[] = {{mtBagidua, 1},         {mtRegulaFalsi, 2},
                                            {mtModRegulaFalsi, 3},  {mtLelaranLangsung, 4},
                                            {mtNewtonRaphson, 5},   {mtSecant, 6},
                                            {mtSemua, 1}};
  for (auto [m, r] : single) {
    SCOPED_TRACE(MethodText(m));
    engine.Pnl.Method = m;
    EXPECT_EQ(engine.RunningCounter(), r);
  }
  engine.Pnl.Method = mtBerurutan;
  for (int m = mtBagidua; m <= mtSecant; ++m) {
    engine.SeqMethod = static_cast<TMetode>(m);
    EXPECT_EQ(engine.RunningCounter(), m + 1) << "sequence at " << m;
  }
}

TEST_F(DriverTest, FinalResultEndsTheRun) {
  engine.Pnl.Running = true;
  engine.ShowFinalResult("c2", 2.6875);
  EXPECT_FALSE(engine.Pnl.Running);
  EXPECT_EQ(graph.finalResult, "Hasil Akhir : hampiran akar c2 =    2.6875");
  EXPECT_EQ(main.LastTransition(), "finished");
}

TEST_F(DriverTest, IdleStepDoesNothingWhileTheRunIsOff) {
  Prepare({});
  engine.IdleStep();
  EXPECT_EQ(engine.Bracket[mtBagidua].R, 0);
  EXPECT_EQ(engine.StepsTaken, 0u);
}

// The steps since the run was prepared, as a step back counts them: one per step performed,
// through a Berurutan hand-over, none for a step asked for while the run is off, and back to
// none when the run is prepared again.
TEST_F(DriverTest, StepsTakenCountTheStepsSinceThePreparation) {
  RunSetup sequence;
  sequence.method = mtBerurutan;
  sequence.n = 2;
  Prepare(sequence);
  engine.Mulai1Click();
  for (int i = 0; i < 3; ++i) engine.IdleStep();
  EXPECT_EQ(engine.StepsTaken, 3u);
  EXPECT_EQ(engine.SeqMethod, mtRegulaFalsi) << "the third step is Regula Falsi's first";
  engine.Pnl.Running = false;
  engine.IdleStep();
  EXPECT_EQ(engine.StepsTaken, 3u);
  engine.PrepareRun();
  EXPECT_EQ(engine.StepsTaken, 0u);
}

// Inside a step the ports cannot change under it: attaching other windows, or taking the
// observer away, is refused and the step goes on in the windows it started with. Between steps
// both are taken.
TEST_F(DriverTest, PortsChangeOnlyBetweenSteps) {
  Prepare({});
  RecordingGraph other;
  IterateObserver* const observer = &engine.Iterates();
  bool portsTaken = true;
  bool observerTaken = true;
  graph.onAnimation = [&, asked = false]() mutable {
    if (std::exchange(asked, true)) return;
    portsTaken = engine.SetPorts(&main, &other, &table, &table6, &chart);
    observerTaken = engine.SetIterateObserver(nullptr);
  };
  engine.Mulai1Click();
  engine.IdleStep();
  EXPECT_FALSE(portsTaken);
  EXPECT_FALSE(observerTaken);
  EXPECT_EQ(&engine.Graph(), static_cast<GraphPort*>(&graph));
  EXPECT_EQ(&engine.Iterates(), observer);
  EXPECT_TRUE(other.calls.empty()) << "the step drew only into the windows it started with";
  EXPECT_TRUE(engine.SetPorts(&main, &other, &table, &table6, &chart));
  EXPECT_EQ(&engine.Graph(), static_cast<GraphPort*>(&other));
}

TEST_F(DriverTest, AStepIsNeverEnteredTwice) {
  Prepare({});
  int nested = 0;
  // An animation that lets a user's resume and the next idle event through.
  graph.onAnimation = [&] {
    const std::uint8_t before = engine.Bracket[mtBagidua].R;
    engine.Pnl.Running = true;
    engine.IdleStep();
    if (engine.Bracket[mtBagidua].R != before) ++nested;
  };
  engine.Mulai1Click();
  engine.IdleStep();
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(engine.Bracket[mtBagidua].R, 1);
}

}  // namespace
}  // namespace veldar::testing
