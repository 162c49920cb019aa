// The batch command line: `veldar --tabel ...` and `veldar --sampling ...` run the engine
// without any window and print what the windows would show.
#pragma once

#include <iosfwd>

namespace veldar {

// True when the arguments ask for a batch run (their first argument is --tabel or --sampling).
bool IsBatchCommand(int argc, const char* const* argv);

// Runs the batch command of the arguments; returns the process exit status.
int RunBatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace veldar
