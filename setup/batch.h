// The batch command line: `veldar --tabel ...` and `veldar --sampling ...` run the engine
// without any window and print what the windows would show.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace veldar {

class Engine;

// True when the arguments ask for a batch run (their first argument is --tabel or --sampling).
bool IsBatchCommand(int argc, const char* const* argv);

// Runs the batch command of the arguments; returns the process exit status. Its texts are in the
// language its --bahasa asks for, otherwise in the current one.
int RunBatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// What RunCommand answers when the desktop program is to be started with the arguments as given.
inline constexpr int kStartDesktop = -1;

// The command `veldar` and its arguments, a leading --bahasa CODE setting the language of what
// follows: the help, the version, a batch command, or a refusal; kStartDesktop when nothing but
// the language (or nothing) is given. Otherwise the process exit status.
int RunCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const char* version);

// The run options of --tabel (what follows "--tabel"), read as --tabel reads them: a refusal
// that the parameter dialog has no text for is one "error: " line on `err`; otherwise the
// options fill the dialog's fields and the dialog confirms the run on `engine`, with its boxes
// shown by engine.Main() and `createRunWindows` called as the dialog calls it. Start values
// left out are the run object's defaults; a left-out --n keeps the count the dialog shows for
// engine's run object. A --bahasa among the options leaves the language to the caller. 0 when
// the run was prepared (its initial interval may still have been rejected), 2 when it was
// refused.
int PrepareTabelRun(Engine& engine, const std::vector<std::string>& options, std::ostream& err,
                    const std::function<void()>& createRunWindows);

}  // namespace veldar
