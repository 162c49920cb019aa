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
  EXPECT_EQ(Letters(StartCommandStates()), "EDDDDDDDDDDDDDDDD");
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

//                                 par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL Jen Lem Mun sbMu
INSTANTIATE_TEST_SUITE_P(
    FromAllEnabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "EEEEEEEEEEEEEEEEE", "EEDDEEEDDEEEEEEDD"},
        TransitionCase{"start", Transition::Start, "EEEEEEEEEEEEEEEEE", "DDEDDEDEDEEDDEDDD"},
        TransitionCase{"pause", Transition::Pause, "EEEEEEEEEEEEEEEEE", "EEEEEEEDEEEEEEEEE"},
        TransitionCase{"resume", Transition::Resume, "EEEEEEEEEEEEEEEEE", "DDEDDEDEDEEDDEDDD"},
        TransitionCase{"finished", Transition::Finished, "EEEEEEEEEEEEEEEEE", "EDDEEEDDEEEDDEEEE"},
        TransitionCase{"aborted", Transition::Aborted, "EEEEEEEEEEEEEEEEE", "EDDDEDDDDEEDDEDEE"},
        TransitionCase{"reset", Transition::Reset, "EEEEEEEEEEEEEEEEE", "EEDDEEEEEEEEEEEDD"},
        TransitionCase{"close all", Transition::CloseAll, "EEEEEEEEEEEEEEEEE", "EDDDDDDDDDDDDDDDD"},
        TransitionCase{"run prepared", Transition::RunPrepared, "DDDDDDDDDDDDDDDDD", "DDDDDDDDDDEDDDDDD"},
        TransitionCase{"comparison prepared", Transition::ComparisonPrepared, "EEEEEEEEEEEEEEEEE",
                       "EEEEEEEEEEDEEEEEE"},
        TransitionCase{"single step", Transition::SingleStep, "EEEEEEEEEEEEEEEEE", "DDEDDEDEDEEDDEDDD"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    FromAllDisabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "DDDDDDDDDDDDDDDDD", "DEDDDEEDDEDEEEEDD"},
        TransitionCase{"start", Transition::Start, "DDDDDDDDDDDDDDDDD", "DDEDDDDEDDDDDDDDD"},
        TransitionCase{"pause", Transition::Pause, "DDDDDDDDDDDDDDDDD", "EEEEEDEDEDDEEDEEE"},
        TransitionCase{"resume", Transition::Resume, "DDDDDDDDDDDDDDDDD", "DDEDDDDEDDDDDDDDD"},
        TransitionCase{"finished", Transition::Finished, "DDDDDDDDDDDDDDDDD", "EDDEEDDDEDDDDDEEE"},
        TransitionCase{"aborted", Transition::Aborted, "DDDDDDDDDDDDDDDDD", "EDDDEDDDDDDDDEDEE"},
        TransitionCase{"reset", Transition::Reset, "DDDDDDDDDDDDDDDDD", "EEDDEDDDDDDDDDDDD"},
        TransitionCase{"single step", Transition::SingleStep, "DDDDDDDDDDDDDDDDD", "DDEDDDDEDDDDDDDDD"}),
    CaseName);

// The road of a typical run: prepared, started, paused, resumed, finished, closed.
TEST(CommandStates, ATypicalRunThroughAllStates) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  EXPECT_EQ(Letters(s), "EEDDDEEDDEEEEEEDD");
  ApplyTransition(s, Transition::Start);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDEDDD");
  ApplyTransition(s, Transition::Pause);
  EXPECT_EQ(Letters(s), "EEEEEEEDEEEEEEEEE");
  ApplyTransition(s, Transition::Resume);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDEDDD");
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEEDDEEEE");
  ApplyTransition(s, Transition::CloseAll);
  EXPECT_EQ(Letters(s), "EDDDDDDDDDDDDDDDD");
}

// Single steps from the prepared state: each runs as a started run and leaves the pause's
// states, until the step that ends the run.
TEST(CommandStates, SingleStepsFromPreparedToFinished) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  for (int step = 1; step <= 2; ++step) {
    ApplyTransition(s, Transition::SingleStep);
    EXPECT_EQ(Letters(s), "DDEDDEDEDEEDDEDDD") << "during step " << step;
    ApplyTransition(s, Transition::Pause);
    EXPECT_EQ(Letters(s), "EEEEEEEDEEEEEEEEE") << "after step " << step;
  }
  ApplyTransition(s, Transition::SingleStep);
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEEDDEEEE");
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

// "M&ulai" is the start button's menu item from the pause on, so that F9 resumes a paused run
// as the button does; "Tabel &Lelaran" can be chosen from the first preparation, successful or
// not, until the windows are closed. Each along every road of a run.
TEST(CommandStates, TheMenusStartAndTableFollowTheRun) {
  struct Road {
    const char* name;
    std::vector<Transition> transitions;
  };
  const Road roads[] = {
      {"paused and resumed",
       {Transition::Ready, Transition::RunPrepared, Transition::Start, Transition::Pause,
        Transition::Resume, Transition::Pause, Transition::Resume, Transition::Finished}},
      {"stepped", {Transition::Ready, Transition::RunPrepared, Transition::SingleStep,
                   Transition::Pause, Transition::SingleStep, Transition::Finished}},
      {"rejected interval, then a new run",
       {Transition::Aborted, Transition::Ready, Transition::ComparisonPrepared, Transition::Start,
        Transition::Aborted}},
      {"reset while paused", {Transition::Ready, Transition::Start, Transition::Pause,
                              Transition::Reset, Transition::Ready}},
  };
  for (const Road& road : roads) {
    CommandStates s = StartCommandStates();
    EXPECT_FALSE(s[cmJendela1]) << road.name;
    for (Transition t : road.transitions) {
      ApplyTransition(s, t);
      SCOPED_TRACE(std::string(road.name) + " at " + Letters(s));
      if (t != Transition::Reset) {
        EXPECT_EQ(s[cmMulai1], s[cmSbMulai]);
      }
      EXPECT_TRUE(s[cmJendela1]);
    }
    ApplyTransition(s, Transition::CloseAll);
    EXPECT_FALSE(s[cmJendela1]) << road.name;
    EXPECT_FALSE(s[cmMulai1]) << road.name;
  }
}

}  // namespace
}  // namespace veldar
