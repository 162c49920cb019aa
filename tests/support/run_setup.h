// A run as the parameter dialog confirms it, for the tests and the benchmarks: one place that
// fills the run object.
#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace veldar {

// The run object's fields a confirmation writes; the defaults are those of a fresh run object,
// with the first g(x) variant chosen.
struct RunSetup {
  TMetode method = mtBagidua;
  std::uint8_t fn = 1;
  double a0 = 0.5, b0 = 4.0, x0 = 3.0, x_1 = 2.5;
  TKondisiBerhenti stop = kbJumlahLelaran;
  std::int16_t n = 6;
  double e1 = 1e-5, e2 = 1e-5;
  std::uint8_t gx = 1;
};

inline void FillRunObject(TPNL& p, const RunSetup& s) {
  p.Method = s.method;
  p.FunctionNo = s.fn;
  p.A0 = s.a0;
  p.B0 = s.b0;
  p.X0 = s.x0;
  p.XMinus1 = s.x_1;
  p.StopCondition = s.stop;
  p.N = s.n;
  p.E1 = s.e1;
  p.E2 = s.e2;
  p.GChoice = s.gx;
}

// Fills the run object, creates the run windows' data and prepares the run, as a confirmation
// of the parameter dialog does.
inline void ConfirmRun(Engine& engine, const RunSetup& s) {
  FillRunObject(engine.Pnl, s);
  engine.RunWindowsCreated();
  engine.PrepareRun();
  engine.Pnl.ErrorStop = false;
}

}  // namespace veldar
