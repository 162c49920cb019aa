#include "engine/commands.h"

#include <iterator>
#include <string>

namespace veldar {
namespace {

// One row per transition, one letter per command in the order of Command:
// 'E' enabled, 'D' disabled, '-' unchanged. The single step's two commands follow sbMulai, and
// so does "M&ulai" from the pause on. "Tabel &Lelaran" is enabled by every preparation, whose
// windows exist whether it succeeded or not. The worksheet is made of a prepared run while no
// step runs, and not of a run that stopped by a fault or was never prepared. Stepping back
// takes a run that stands still after a step, a fault's included, back before that step (the
// window also asks for a step taken).
constexpr const char* kTransitionTable[] = {
    //             par Mul Hen Res Tut Pil sbM sbH sbR SBT combos Lan sbL Jen Lem Mun sbMu
    /* Ready      */ "-EDD-EEDDE-EEEEDD",
    /* Start      */ "DDEDD-DED--DD-DDD",
    /* Pause      */ "EEEEE-EDE--EE-EEE",
    /* Resume     */ "DDEDD-DED--DD-DDD",
    /* Finished   */ "EDDEE-DDE--DD-EEE",
    /* Aborted    */ "EDDDEDDDD--DDEDEE",
    /* Reset      */ "EEDDE----------DD",
    /* CloseAll   */ "-DDDDDDDDDDDDDDDD",
    /* RunPrep    */ "----------E------",
    /* CompPrep   */ "----------D------",
    /* SingleStep */ "DDEDD-DED--DD-DDD",  // while its step runs, as a started run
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
