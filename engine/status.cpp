// The main window's status line: the start values of a prepared run, then the current iterate
// of the running method.
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// The name followed directly by the value, right-aligned in 10 characters with 5 decimals.
std::string Labelled(std::string_view name, double value) {
  std::string text(name);
  text += RealToStr(value, 10, 5);
  return text;
}

}  // namespace

void Engine::ShowIterateStatus() {
  switch (const TMetode m = CurrentMethod()) {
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

// The labels of a prepared run, before its first step.
void Engine::ShowInitialValues(TMetode m) {
  if (m == mtBerurutan) return;
  std::string labels[6];
  switch (m) {
    case mtBagidua:
    case mtRegulaFalsi:
    case mtModRegulaFalsi:
      labels[0] = Labelled("a0=", Pnl.A0);
      labels[1] = "c0=?";
      labels[2] = Labelled("b0=", Pnl.B0);
      labels[3] = Labelled("f(a0)=", EvalF(Pnl.A0, false));
      labels[4] = "f(c0)=?";
      labels[5] = Labelled("f(b0)=", EvalF(Pnl.B0, false));
      break;
    case mtLelaranLangsung:
      labels[0] = Labelled("x0=", Pnl.X0);
      labels[1] = Labelled("g(x0)=", EvalG(Pnl.X0, false));
      break;
    case mtNewtonRaphson:
      labels[0] = Labelled("x0=", Pnl.X0);
      labels[1] = Labelled("f(x0)=", EvalF(Pnl.X0, false));
      break;
    case mtSecant:
      labels[0] = Labelled("x_1=", Pnl.XMinus1);
      labels[1] = Labelled("x0=", Pnl.X0);
      labels[2] = Labelled("f(x0)=", EvalF(Pnl.X0, false));
      break;
    case mtBerurutan:
    case mtSemua:
      break;
  }
  for (int i = 0; i < 6; ++i) main_->SetStatus(i + 1, labels[i]);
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
