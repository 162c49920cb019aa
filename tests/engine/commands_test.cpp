#include "engine/commands.h"

#include <string>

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
  EXPECT_EQ(Letters(StartCommandStates()), "EDDDDDDDDDD");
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

//                                 par Mul Hen Res Tut Pil sbM sbH sbR SBT combos
INSTANTIATE_TEST_SUITE_P(
    FromAllEnabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "EEEEEEEEEEE", "EEDDEEEDDEE"},
        TransitionCase{"start", Transition::Start, "EEEEEEEEEEE", "DDEDDEDEDEE"},
        TransitionCase{"pause", Transition::Pause, "EEEEEEEEEEE", "EEEEEEEDEEE"},
        TransitionCase{"resume", Transition::Resume, "EEEEEEEEEEE", "DEEDDEDEDEE"},
        TransitionCase{"finished", Transition::Finished, "EEEEEEEEEEE", "EDDEEEDDEEE"},
        TransitionCase{"aborted", Transition::Aborted, "EEEEEEEEEEE", "EDDDEDDDDEE"},
        TransitionCase{"reset", Transition::Reset, "EEEEEEEEEEE", "EEDDEEEEEEE"},
        TransitionCase{"close all", Transition::CloseAll, "EEEEEEEEEEE", "EDDDDDDDDDD"},
        TransitionCase{"run prepared", Transition::RunPrepared, "DDDDDDDDDDD", "DDDDDDDDDDE"},
        TransitionCase{"comparison prepared", Transition::ComparisonPrepared, "EEEEEEEEEEE",
                       "EEEEEEEEEED"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    FromAllDisabled, TransitionTable,
    ::testing::Values(
        TransitionCase{"ready", Transition::Ready, "DDDDDDDDDDD", "DEDDDEEDDED"},
        TransitionCase{"start", Transition::Start, "DDDDDDDDDDD", "DDEDDDDEDDD"},
        TransitionCase{"pause", Transition::Pause, "DDDDDDDDDDD", "EDEEEDEDEDD"},
        TransitionCase{"resume", Transition::Resume, "DDDDDDDDDDD", "DDEDDDDEDDD"},
        TransitionCase{"finished", Transition::Finished, "DDDDDDDDDDD", "EDDEEDDDEDD"},
        TransitionCase{"aborted", Transition::Aborted, "DDDDDDDDDDD", "EDDDEDDDDDD"},
        TransitionCase{"reset", Transition::Reset, "DDDDDDDDDDD", "EEDDEDDDDDD"}),
    CaseName);

// The road of a typical run: prepared, started, paused, resumed, finished, closed.
TEST(CommandStates, ATypicalRunThroughAllStates) {
  CommandStates s = StartCommandStates();
  ApplyTransition(s, Transition::Ready);
  ApplyTransition(s, Transition::RunPrepared);
  EXPECT_EQ(Letters(s), "EEDDDEEDDEE");
  ApplyTransition(s, Transition::Start);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEE");
  ApplyTransition(s, Transition::Pause);
  EXPECT_EQ(Letters(s), "EDEEEEEDEEE");
  ApplyTransition(s, Transition::Resume);
  EXPECT_EQ(Letters(s), "DDEDDEDEDEE");
  ApplyTransition(s, Transition::Finished);
  EXPECT_EQ(Letters(s), "EDDEEEDDEEE");
  ApplyTransition(s, Transition::CloseAll);
  EXPECT_EQ(Letters(s), "EDDDDDDDDDD");
}

}  // namespace
}  // namespace veldar
