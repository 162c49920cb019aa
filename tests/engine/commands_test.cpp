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
  EXPECT_EQ(Letters(StartCommandStates()), "EDDDDDDDDDDDDDDD");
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

//                                 par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL Lem Mun sbMu
INSTANTIATE_TEST_SUITE_P(
    FromAllEnabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "EEEEEEEEEEEEEEEE", "EEDDEEEDDEEEEEDD"},
        TransitionCase{"start", Transition::Start, "EEEEEEEEEEEEEEEE", "DDEDDEDEDEEDDDDD"},
        TransitionCase{"pause", Transition::Pause, "EEEEEEEEEEEEEEEE", "EEEEEEEDEEEEEEEE"},
        TransitionCase{"resume", Transition::Resume, "EEEEEEEEEEEEEEEE", "DEEDDEDEDEEDDDDD"},
        TransitionCase{"finished", Transition::Finished, "EEEEEEEEEEEEEEEE", "EDDEEEDDEEEDDEEE"},
        TransitionCase{"aborted", Transition::Aborted, "EEEEEEEEEEEEEEEE", "EDDDEDDDDEEDDDEE"},
        TransitionCase{"reset", Transition::Reset, "EEEEEEEEEEEEEEEE", "EEDDEEEEEEEEEEDD"},
        TransitionCase{"close all", Transition::CloseAll, "EEEEEEEEEEEEEEEE", "EDDDDDDDDDDDDDDD"},
        TransitionCase{"run prepared", Transition::RunPrepared, "DDDDDDDDDDDDDDDD", "DDDDDDDDDDEDDDDD"},
        TransitionCase{"comparison prepared", Transition::ComparisonPrepared, "EEEEEEEEEEEEEEEE",
                       "EEEEEEEEEEDEEEEE"},
        TransitionCase{"single step", Transition::SingleStep, "EEEEEEEEEEEEEEEE", "DDEDDEDEDEEDDDDD"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    FromAllDisabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "DDDDDDDDDDDDDDDD", "DEDDDEEDDEDEEEDD"},
        TransitionCase{"start", Transition::Start, "DDDDDDDDDDDDDDDD", "DDEDDDDEDDDDDDDD"},
        TransitionCase{"pause", Transition::Pause, "DDDDDDDDDDDDDDDD", "EDEEEDEDEDDEEEEE"},
        TransitionCase{"resume", Transition::Resume, "DDDDDDDDDDDDDDDD", "DDEDDDDEDDDDDDDD"},
        TransitionCase{"finished", Transition::Finished, "DDDDDDDDDDDDDDDD", "EDDEEDDDEDDDDEEE"},
        TransitionCase{"aborted", Transition::Aborted, "DDDDDDDDDDDDDDDD", "EDDDEDDDDDDDDDEE"},
        TransitionCase{"reset", Transition::Reset, "DDDDDDDDDDDDDDDD", "EEDDEDDDDDDDDDDD"},
        TransitionCase{"single step", Transition::SingleStep, "DDDDDDDDDDDDDDDD", "DDEDDDDEDDDDDDDD"}),
    CaseName);

// The road of a typical run: prepared, started, paused, resumed, finished, closed.
TEST(CommandStates, ATypicalRunThroughAllStates) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  EXPECT_EQ(Letters(s), "EEDDDEEDDEEEEEDD");
  ApplyTransition(s, Transition::Start);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDDDD");
  ApplyTransition(s, Transition::Pause);
  EXPECT_EQ(Letters(s), "EDEEEEEDEEEEEEEE");
  ApplyTransition(s, Transition::Resume);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDDDD");
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEEDDEEE");
  ApplyTransition(s, Transition::CloseAll);
  EXPECT_EQ(Letters(s), "EDDDDDDDDDDDDDDD");
}

// Single steps from the prepared state: each runs as a started run and leaves the pause's
// states, until the step that ends the run.
TEST(CommandStates, SingleStepsFromPreparedToFinished) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  for (int step = 1; step <= 2; ++step) {
    ApplyTransition(s, Transition::SingleStep);
    EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDDDD") << "during step " << step;
    ApplyTransition(s, Transition::Pause);
    EXPECT_EQ(Letters(s), "EDEEEEEDEEEEEEEE") << "after step " << step;
  }
  ApplyTransition(s, Transition::SingleStep);
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEEDDEEE");
}

// The single step's menu item and button are enabled exactly when the start button is, and the
// step back's button when its menu item is, after every transition from every state of a run's
// road.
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
      EXPECT_EQ(s[cmSbMundur], s[cmMundur1]) << Letters(from) << " then transition " << t;
    }
  }
}

}  // namespace
}  // namespace veldar
