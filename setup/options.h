// The options dialog's logic that the batch line shares: the step of the root-interval search.
#pragma once

#include <string_view>

namespace veldar {

class Engine;

// ApplySamplingStep: the text as a step of the search, 0.0001 <= step < 1, stored as a 48-bit
// real. Any other text leaves the step unchanged and shows the warning through the engine's
// main window. True when the step was stored.
bool ApplySamplingStep(Engine& engine, std::string_view text);

}  // namespace veldar
