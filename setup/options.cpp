/*
 * Checks a typed search step and stores it in the engine.
 */
#include "setup/options.h"

#include "catalogue/guarded.h"
#include "engine/engine.h"
#include "setup/parameters.h"

namespace veldar {

bool ApplySamplingStep(Engine& engine, std::string_view text) {
  double step = 0;
  // "1e-999" reads as 0 and is refused by the lower bound.
  if (!ReadNumber(text, step) || step >= 1.0 || step < 0.0001) {
    engine.Main().ShowBox(BoxKind::Warning, Say(TextKey::SamplingStepInvalid));
    return false;
  }
  engine.SamplingStep = RoundToReal48(step);
  return true;
}

}  // namespace veldar
