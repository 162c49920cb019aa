// A fuzzed formula typed where users type it: on the batch line (`--fx TEXT` of a Newton-Raphson
// run, which reads and derives it) and into the parameter dialog's function box and its own
// f'(x) (the notes read at each keystroke, then the confirmation's reading). Each ends in a run
// or in one clear message. Shared by the test (a bounded share) and the fuzzing driver in bench/.
#pragma once

#include <sstream>
#include <string>

#include "setup/batch.h"
#include "setup/headless.h"
#include "setup/parameters.h"

namespace veldar::fuzz {

inline bool OneMessage(const std::string& s) {
  return !s.empty() && s.find('\n') == std::string::npos;
}

// Empty when both ended well, else what went wrong. `refusals` counts the refusals of the batch
// line and of the dialog.
inline std::string TryPrograms(const std::string& text, long* refusals = nullptr) {
  {
    const char* argv[] = {"veldar", "--tabel", "--metode", "Newton-Raphson", "--fx", text.c_str(),
                          "--n", "2"};
    std::ostringstream out, err;
    const int status = RunBatch(static_cast<int>(std::size(argv)), argv, out, err);
    if (status < 0 || status > 2) return "batch line: exit status " + std::to_string(status);
    const std::string e = err.str();
    // A refusal is one error line and no table.
    if (status == 2 && (e.rfind("error: ", 0) != 0 || e.find('\n') != e.size() - 1 || !out.str().empty()))
      return "batch line: unclear refusal: " + e.substr(0, 200);
    if (status == 2 && refusals) ++*refusals;
  }
  std::ostringstream boxes;
  HeadlessMain main(boxes);
  Engine engine;
  engine.SetPorts(&main, nullptr, nullptr, nullptr, nullptr);
  ParameterLogic dialog(engine);
  ParameterFields f;
  dialog.FormActivate(f);
  f.metode = "Newton-Raphson";
  dialog.CBMetodeChange(f);
  f.fungsi = text;
  dialog.CBFungsiChange(f);
  if (!IsTypedFunctionText(f.fungsi)) return {};
  f.ownDfx = true;
  f.dfx = text;
  const FormulaNotes notes = dialog.Notes(f);
  if (!notes.dfxNote.empty() && !OneMessage(notes.dfxNote))
    return "dialog: unclear note: " + notes.dfxNote.substr(0, 200);
  TPNL into = engine.Pnl;
  dialog.ReadTypedFunction(f, into);
  if (dialog.ErrorFlag && !OneMessage(dialog.ErrorText))
    return "dialog: unclear refusal: " + dialog.ErrorText.substr(0, 200);
  if (dialog.ErrorFlag && refusals) ++*refusals;
  if (!dialog.ErrorFlag && (!into.TypedF || !into.TypedDF)) return "dialog: no formula and no message";
  return {};
}

}  // namespace veldar::fuzz
