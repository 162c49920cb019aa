// The main window's status line: the current iterate of the running method.
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// The name followed directly by the value, right-aligned in 10 characters with 5 decimals.
std::string Labelled(const std::string& name, double value) { return name + RealToStr(value, 10, 5); }

}  // namespace

void Engine::ShowIterateStatus() {
  const TMetode m = Pnl.Method == mtBerurutan ? SeqMethod : Pnl.Method;
  switch (m) {
    case mtBagidua:
    case mtRegulaFalsi:
    case mtModRegulaFalsi: ShowBracketStatus(m, Bracket[m]); break;
    case mtLelaranLangsung: ShowPointStatus(m, Direct, 0.0); break;
    case mtNewtonRaphson: ShowPointStatus(m, Newton, 0.0); break;
    case mtSecant: ShowPointStatus(m, Secant, Secant.XPrev2); break;
    case mtBerurutan:
    case mtSemua: break;
  }
}

// Shown while the step is at index R: c_R computed, the interval not yet updated.
void Engine::ShowBracketStatus(TMetode m, BracketState s) {
  const std::string n = std::to_string(s.R);
  MainPort& main = *main_;
  main.SetStatus(1, Labelled("a" + n + "=", s.A));
  main.SetStatus(2, Labelled("c" + n + "=", s.C));
  main.SetStatus(3, Labelled("b" + n + "=", s.B));
  if (m == mtModRegulaFalsi) {
    // The stored end values, with no "=" after the name.
    main.SetStatus(4, Labelled("Fa", Mrf.FA));
    main.SetStatus(6, Labelled("Fb", Mrf.FB));
  } else {
    main.SetStatus(4, Labelled("f(a" + n + ")=", EvalF(s.A, false)));
    main.SetStatus(6, Labelled("f(b" + n + ")=", EvalF(s.B, false)));
  }
  main.SetStatus(5, Labelled("f(c" + n + ")=", EvalF(s.C, false)));
  main.RepaintStatus(1, 6);
}

// Shown after the step computed x_R: the labels name the points the step started from.
void Engine::ShowPointStatus(TMetode m, PointState s, double xPrev2) {
  const std::string n = std::to_string(s.R - 1);
  MainPort& main = *main_;
  if (m == mtSecant) {
    main.SetStatus(1, Labelled("x" + std::to_string(s.R - 2) + "=", xPrev2));
    main.SetStatus(2, Labelled("x" + n + "=", s.XPrev));
    main.SetStatus(3, Labelled("f(x" + n + ")=", EvalF(s.XPrev, false)));
  } else {
    main.SetStatus(1, Labelled("x" + n + "=", s.XPrev));
    if (m == mtNewtonRaphson)
      main.SetStatus(2, Labelled("f(x" + n + ")=", EvalF(s.XPrev, false)));
    else
      main.SetStatus(2, Labelled("G(x" + n + ")", EvalG(s.XPrev, false)));
  }
  main.RepaintStatus(1, 3);
}

}  // namespace veldar
