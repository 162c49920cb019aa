#include "engine/commands.h"

#include <iterator>
#include <string>

namespace veldar {
namespace {

// One row per transition, one letter per command in the order of Command:
// 'E' enabled, 'D' disabled, '-' unchanged. The single step's two commands follow sbMulai.
// The worksheet is made of a prepared run while no step runs, and not of a run that stopped by
// a fault or was never prepared. Stepping back takes a run that stands still after a step, a
// fault's included, back before that step (the window also asks for a step taken).
constexpr const char* kTransitionTable[] = {
    //             par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL Lem Mun sbMu
    /* Ready      */ "-EDD-EEDDE-EEEDD",
    /* Start      */ "DDEDD-DED--DDDDD",
    /* Pause      */ "E-EEE-EDE--EEEEE",
    /* Resume     */ "D-EDD-DED--DDDDD",
    /* Finished   */ "EDDEE-DDE--DDEEE",
    /* Aborted    */ "EDDDEDDDD--DDDEE",
    /* Reset      */ "EEDDE---------DD",
    /* CloseAll   */ "-DDDDDDDDDDDDDDD",
    /* RunPrep    */ "----------E-----",
    /* CompPrep   */ "----------D-----",
    /* SingleStep */ "DDEDD-DED--DDDDD",  // while its step runs, as a started run
};

constexpr bool OneRowPerTransitionAndOneLetterPerCommand() {
  if (std::size(kTransitionTable) != static_cast<std::size_t>(Transition::SingleStep) + 1)
    return false;
  for (const char* row : kTransitionTable)
    if (std::char_traits<char>::length(row) != CommandCount) return false;
  return true;
}
static_assert(OneRowPerTransitionAndOneLetterPerCommand());

}  // namespace

CommandStates StartCommandStates() {
  CommandStates s{};
  s[cmParameter] = true;
  return s;
}

void ApplyTransition(CommandStates& states, Transition t) {
  const char* row = kTransitionTable[static_cast<int>(t)];
  for (int c = 0; c < CommandCount; ++c) {
    if (row[c] == 'E') states[c] = true;
    if (row[c] == 'D') states[c] = false;
  }
}

}  // namespace veldar
