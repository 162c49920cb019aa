// The main window's status line: the start values of a prepared run, then the current iterate
// of the running method.
#include <string>

#include "engine/engine.h"

namespace veldar {
namespace {

// The name followed directly by the value, right-aligned in 10 characters with 5 decimals.
std::string Labelled(std::string name, double value) {
  name += RealToStr(value, 10, 5);
  return name;
}

std::string Labelled(std::string_view name, double value) { return Labelled(std::string(name), value); }

std::string Labelled(TextKey name, int r, double value) { return Labelled(SayNumber(name, r), value); }

}  // namespace

void Engine::ShowIterateStatus() {
  const TMetode m = CurrentMethod();
  if (IsBracketing(m))
    ShowBracketStatus(m, BracketOf(m));
  else if (IsPointMethod(m))
    ShowPointStatus(m, PointOf(m), PointOf(m).XPrev2);
}

// The labels of a prepared run, before its first step: a bracketing method's interval, a point
// method's start values with f (g for direct iteration) at x0; Semua empties them, Berurutan
// leaves them to its methods.
void Engine::ShowInitialValues(TMetode id) {
  if (id == mtBerurutan) return;
  const MethodEntry& m = MethodOf(id);
  std::string labels[6];
  if (m.kind == MethodKind::Bracketing) {
    labels[0] = Labelled(TextKey::StatusA, 0, Pnl.A0);
    labels[1] = Say(TextKey::StatusCUnknown);
    labels[2] = Labelled(TextKey::StatusB, 0, Pnl.B0);
    labels[3] = Labelled(TextKey::StatusFA, 0, EvalF(Pnl.A0, false));
    labels[4] = Say(TextKey::StatusFCUnknown);
    labels[5] = Labelled(TextKey::StatusFB, 0, EvalF(Pnl.B0, false));
  } else if (m.kind == MethodKind::Point) {
    int next = 0;
    if (m.firstRow < 0)
      labels[next++] = Labelled(Say(TextKey::StatusX, {{"r", "_1"}}), Pnl.XMinus1);
    labels[next++] = Labelled(TextKey::StatusX, 0, Pnl.X0);
    labels[next] = m.iteratesG ? Labelled(Say(TextKey::StatusGStart), EvalG(Pnl.X0, false))
                               : Labelled(TextKey::StatusFX, 0, EvalF(Pnl.X0, false));
  }
  for (int i = 0; i < 6; ++i) main_->SetStatus(i + 1, labels[i]);
}

// Shown while the step is at index R: c_R computed, the interval not yet updated.
void Engine::ShowBracketStatus(TMetode m, BracketState s) {
  const int n = s.R;
  MainPort& main = *main_;
  main.SetStatus(1, Labelled(TextKey::StatusA, n, s.A));
  main.SetStatus(2, Labelled(TextKey::StatusC, n, s.C));
  main.SetStatus(3, Labelled(TextKey::StatusB, n, s.B));
  if (IsKnownMethod(m) && MethodOf(m).storedEnds) {
    // The stored end values, with no "=" after the name.
    main.SetStatus(4, Labelled(Say(TextKey::StatusStoredFA), Mrf.FA));
    main.SetStatus(6, Labelled(Say(TextKey::StatusStoredFB), Mrf.FB));
  } else {
    main.SetStatus(4, Labelled(TextKey::StatusFA, n, EvalF(s.A, false)));
    main.SetStatus(6, Labelled(TextKey::StatusFB, n, EvalF(s.B, false)));
  }
  main.SetStatus(5, Labelled(TextKey::StatusFC, n, EvalF(s.C, false)));
  main.RepaintStatus(1, 6);
}

// Shown after the step computed x_R: the labels name the points the step started from.
void Engine::ShowPointStatus(TMetode m, PointState s, double xPrev2) {
  const int n = s.R - 1;
  const MethodEntry* entry = IsKnownMethod(m) ? &MethodOf(m) : nullptr;
  MainPort& main = *main_;
  if (entry && entry->firstRow < 0) {
    main.SetStatus(1, Labelled(TextKey::StatusX, s.R - 2, xPrev2));
    main.SetStatus(2, Labelled(TextKey::StatusX, n, s.XPrev));
    main.SetStatus(3, Labelled(TextKey::StatusFX, n, EvalF(s.XPrev, false)));
  } else {
    main.SetStatus(1, Labelled(TextKey::StatusX, n, s.XPrev));
    if (entry && entry->iteratesG)
      main.SetStatus(2, Labelled(TextKey::StatusGX, n, EvalG(s.XPrev, false)));
    else
      main.SetStatus(2, Labelled(TextKey::StatusFX, n, EvalF(s.XPrev, false)));
  }
  main.RepaintStatus(1, 3);
}

}  // namespace veldar
