#include "engine/commands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace veldar {
namespace {

// One letter per command in the order of Command: E enabled, D disabled.
std::string Letters(const CommandStates& s) {
  std::string out;
  for (bool e : s) out += e ? 'E' : 'D';
  return out;
}

CommandStates FromLetters(const std::string& letters) {
  CommandStates s{};
  for (int c = 0; c < CommandCount; ++c) s[c] = letters[c] == 'E';
  return s;
}

TEST(CommandStates, AtStartOnlyTheParameterDialogIsEnabled) {
  EXPECT_EQ(Letters(StartCommandStates()), "EDDDDDDDDDDDDD");
}

struct TransitionCase {
  const char* name;
  Transition transition;
  const char* before;
  const char* after;
};

// Each transition applied to an all-enabled and an all-disabled state shows which commands it
// sets and which it leaves alone.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class TransitionTable : public ::testing::TestWithParam<TransitionCase> {};

std::string CaseName(const ::testing::TestParamInfo<TransitionCase>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

TEST_P(TransitionTable, SetsTheNamedCommandsAndLeavesTheOthers) {
  const TransitionCase& c = GetParam();
  CommandStates s = FromLetters(c.before);
  ApplyTransition(s, c.transition);
  EXPECT_EQ(Letters(s), c.after) << c.name;
}

//                                 par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL Lem
INSTANTIATE_TEST_SUITE_P(
    FromAllEnabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "EEEEEEEEEEEEEE", "EEDDEEEDDEEEEE"},
        TransitionCase{"start", Transition::Start, "EEEEEEEEEEEEEE", "DDEDDEDEDEEDDD"},
        TransitionCase{"pause", Transition::Pause, "EEEEEEEEEEEEEE", "EEEEEEEDEEEEEE"},
        TransitionCase{"resume", Transition::Resume, "EEEEEEEEEEEEEE", "DEEDDEDEDEEDDD"},
        TransitionCase{"finished", Transition::Finished, "EEEEEEEEEEEEEE", "EDDEEEDDEEEDDE"},
        TransitionCase{"aborted", Transition::Aborted, "EEEEEEEEEEEEEE", "EDDDEDDDDEEDDD"},
        TransitionCase{"reset", Transition::Reset, "EEEEEEEEEEEEEE", "EEDDEEEEEEEEEE"},
        TransitionCase{"close all", Transition::CloseAll, "EEEEEEEEEEEEEE", "EDDDDDDDDDDDDD"},
        TransitionCase{"run prepared", Transition::RunPrepared, "DDDDDDDDDDDDDD", "DDDDDDDDDDEDDD"},
        TransitionCase{"comparison prepared", Transition::ComparisonPrepared, "EEEEEEEEEEEEEE",
                       "EEEEEEEEEEDEEE"},
        TransitionCase{"single step", Transition::SingleStep, "EEEEEEEEEEEEEE", "DDEDDEDEDEEDDD"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    FromAllDisabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "DDDDDDDDDDDDDD", "DEDDDEEDDEDEEE"},
        TransitionCase{"start", Transition::Start, "DDDDDDDDDDDDDD", "DDEDDDDEDDDDDD"},
        TransitionCase{"pause", Transition::Pause, "DDDDDDDDDDDDDD", "EDEEEDEDEDDEEE"},
        TransitionCase{"resume", Transition::Resume, "DDDDDDDDDDDDDD", "DDEDDDDEDDDDDD"},
        TransitionCase{"finished", Transition::Finished, "DDDDDDDDDDDDDD", "EDDEEDDDEDDDDE"},
        TransitionCase{"aborted", Transition::Aborted, "DDDDDDDDDDDDDD", "EDDDEDDDDDDDDD"},
        TransitionCase{"reset", Transition::Reset, "DDDDDDDDDDDDDD", "EEDDEDDDDDDDDD"},
        TransitionCase{"single step", Transition::SingleStep, "DDDDDDDDDDDDDD", "DDEDDDDEDDDDDD"}),
    CaseName);

// The road of a typical run: prepared, started, paused, resumed, finished, closed.
TEST(CommandStates, ATypicalRunThroughAllStates) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  EXPECT_EQ(Letters(s), "EEDDDEEDDEEEEE");
  ApplyTransition(s, Transition::Start);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDD");
  ApplyTransition(s, Transition::Pause);
  EXPECT_EQ(Letters(s), "EDEEEEEDEEEEEE");
  ApplyTransition(s, Transition::Resume);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDD");
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEEDDE");
  ApplyTransition(s, Transition::CloseAll);
  EXPECT_EQ(Letters(s), "EDDDDDDDDDDDDD");
}

// Single steps from the prepared state: each runs as a started run and leaves the pause's
// states, until the step that ends the run.
TEST(CommandStates, SingleStepsFromPreparedToFinished) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  for (int step = 1; step <= 2; ++step) {
    ApplyTransition(s, Transition::SingleStep);
    EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDD") << "during step " << step;
    ApplyTransition(s, Transition::Pause);
    EXPECT_EQ(Letters(s), "EDEEEEEDEEEEEE") << "after step " << step;
  }
  ApplyTransition(s, Transition::SingleStep);
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEEDDE");
}

// The single step's menu item and button are enabled exactly when the start button is, after
// every transition from every state of a run's road.
TEST(CommandStates, TheSingleStepFollowsTheStartButton) {
  const Transition road[] = {Transition::Ready,    Transition::RunPrepared, Transition::Start,
                             Transition::Pause,    Transition::Resume,      Transition::SingleStep,
                             Transition::Finished, Transition::Reset,       Transition::Aborted,
                             Transition::CloseAll, Transition::ComparisonPrepared};
  std::vector<CommandStates> states = {StartCommandStates()};
  for (Transition t : road) {
    CommandStates next = states.back();
    ApplyTransition(next, t);
    states.push_back(next);
  }
  for (const CommandStates& from : states) {
    for (int t = 0; t <= static_cast<int>(Transition::SingleStep); ++t) {
      CommandStates s = from;
      ApplyTransition(s, static_cast<Transition>(t));
      EXPECT_EQ(s[cmLangkah1], s[cmSbMulai]) << Letters(from) << " then transition " << t;
      EXPECT_EQ(s[cmSbLangkah], s[cmSbMulai]) << Letters(from) << " then transition " << t;
    }
  }
}

}  // namespace
}  // namespace veldar
