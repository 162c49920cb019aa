/*
 * Gives each built-in method id its display text by array lookup.
 */
#include "engine/run.h"

namespace veldar {

const char* MethodText(TMetode m) {
  static constexpr const char* kTexts[] = {"Bagidua",          "Regula Falsi",
                                           "Modifikasi Regula Falsi", "Lelaran Langsung",
                                           "Newton-Raphson",   "Secant",
                                           "Berurutan",        "Semua"};
  // The array order must follow TMetode: mtSecant, 5, yields "Secant".
  return m <= mtSemua ? kTexts[m] : "";
}

}  // namespace veldar
