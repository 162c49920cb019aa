#include "engine/commands.h"

namespace veldar {
namespace {

// One row per transition, one letter per command in the order of Command:
// 'E' enabled, 'D' disabled, '-' unchanged.
constexpr const char* kTransitionTable[] = {
    //           par Mul Hen Res Tut Pil sbM sbH sbR SBT combos
    /* Ready    */ "-EDD-EEDDE-",
    /* Start    */ "DDEDD-DED--",
    /* Pause    */ "E-EEE-EDE--",
    /* Resume   */ "D-EDD-DED--",
    /* Finished */ "EDDEE-DDE--",
    /* Aborted  */ "EDDDEDDDD--",
    /* Reset    */ "EEDDE------",
    /* CloseAll */ "-DDDDDDDDDD",
    /* RunPrep  */ "----------E",
    /* CompPrep */ "----------D",
};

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
