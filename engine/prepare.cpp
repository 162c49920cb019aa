// Preparing a run: state reset, start rows, start picture, captions and status labels.
#include <string>

#include "catalogue/functions.h"
#include "engine/engine.h"

namespace veldar {
namespace {

std::string FunctionCaption(const Engine& e) { return "f(x) = " + e.FunctionLabel(); }

}  // namespace

void Engine::RunWindowsCreated() {
  Table.NumberWidth = 10;
  Table.NumberDecimals = 5;
  PrepareTable();
  WriteGridHeadings();
  Chart.ChartDelay = 5;
  ResetChart();
}

void Engine::StartMethod(TMetode m) {
  const bool sequential = Pnl.Method == mtBerurutan;
  if (!sequential) PrepareTable();
  graph_->SetLineCount(1);
  graph_->SetMarkCount(0);
  // Every run shows its own bracket until it becomes too narrow.
  BracketMarksRemoved = false;

  switch (m) {
    case mtBagidua:
    case mtRegulaFalsi:
    case mtModRegulaFalsi:
      StartBracketing(m);
      break;
    case mtLelaranLangsung:
    case mtNewtonRaphson: {
      PointState& s = m == mtLelaranLangsung ? Direct : Newton;
      ResetPointState(s, Pnl);
      PutRunPointRow(m, 0, s.X, s.XPrev);
      if (m == mtLelaranLangsung)
        graph_->ShowDirectStart();
      else
        graph_->ShowNewtonStart();
      if (sequential)
        main_->SetMethodCaption(m == mtLelaranLangsung ? "Berurutan: Lelaran Langsung"
                                                       : "Berurutan: Newton-Raphson");
      else
        main_->SetUiReady();
      break;
    }
    case mtSecant:
      // The counter is 255 (read as -1) while the row of x_1 is written, then wraps to 0.
      Secant.R = 255;
      Secant.X = Pnl.X0;
      Secant.XPrev = Pnl.XMinus1;
      PutRunPointRow(mtSecant, static_cast<std::int8_t>(Secant.R), Secant.XPrev, Secant.XPrev);
      ++Secant.R;
      PutRunPointRow(mtSecant, static_cast<std::int8_t>(Secant.R), Secant.X, Secant.XPrev);
      graph_->ShowSecantStart();
      if (sequential)
        main_->SetMethodCaption("Berurutan: Secant");
      else
        main_->SetUiReady();
      break;
    case mtBerurutan:
    case mtSemua:
      break;
  }

  std::string caption = FunctionCaption(*this);
  if (m == mtLelaranLangsung) {
    caption += " | g(x)=";
    caption += GLabel();
  }
  graph_->SetCaption(caption);
  main_->SetKState("");
  ShowInitialValues(m);
  graph_->ClearPlot();
  graph_->RedrawGraph();
  main_->EnableScaleCombos(true);
}

void Engine::StartBracketing(TMetode m) {
  graph_->SetComment("Keadaan awal : a0 dan b0 adalah tebakan awal.", false);
  ResetBracketState(Bracket[m], Pnl);
  const bool sequential = Pnl.Method == mtBerurutan;
  if (m == mtBagidua) {
    graph_->SetCenterY(0);
  } else {
    graph_->KeepXAxisVisible();
    if (m == mtModRegulaFalsi) ResetMrfState();
    if (sequential)
      main_->SetMethodCaption(m == mtRegulaFalsi ? "Berurutan: Regula Falsi"
                                                 : "Berurutan: Modifikasi Regula Falsi");
  }
  // Slots 1 and 2 hold the ordinates at the two interval ends.
  graph_->SetLineCount(3);
  graph_->ShowBracketStart();
  CheckInitialInterval();
}

// The stored end values start as f at the interval's ends, guarded (silent while preparing).
void Engine::ResetMrfState() {
  Mrf.FA = EvalF(Pnl.A0, true);
  Mrf.FB = EvalF(Pnl.B0, true);
  Mrf.FCPrev = Mrf.FA;
  Mrf.Repeat = 0;
  Mrf.Halvings = 0;
}

void Engine::CheckInitialInterval() {
  const double fa = EvalF(Pnl.A0, true);
  const double fb = EvalF(Pnl.B0, true);
  const char* refusal = nullptr;
  if (fa * fb > 0)
    refusal = "Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi";
  else if (NearZero(fa * fb))
    refusal = "Salah satu ujung selang sangat dekat ke akar fungsi !";
  if (refusal) {
    main_->ShowBox(BoxKind::Error, refusal);
    TableOfRun().ShowBlank();
    main_->SetUiAborted();
    return;
  }
  if (Pnl.Method != mtBerurutan) {
    main_->SetUiReady();
  } else if (SeqMethod == mtBagidua) {
    // Later methods of the sequence start at once, without waiting for the user.
    main_->SetUiReady();
    main_->SetMethodCaption("Berurutan: Bagidua");
  }
}

void Engine::StartSequential() {
  SeqMethod = mtBagidua;
  ClearGrids();
  StartMethod(SeqMethod);
}

void Engine::StartComparison() {
  BracketMarksRemoved = false;
  PrepareTable();
  ResetChart();
  for (BracketState& s : Bracket) ResetBracketState(s, Pnl);
  ResetMrfState();
  ResetPointState(Direct, Pnl);
  ResetPointState(Newton, Pnl);
  Secant.R = 0;
  Secant.X = Pnl.X0;
  Secant.XPrev = Pnl.XMinus1;
  CheckInitialInterval();
  // The status line follows single methods only; the run before leaves nothing in it.
  ShowInitialValues(mtSemua);
  chart_->SetCaption(FunctionCaption(*this));
  main_->EnableScaleCombos(false);
}

void Engine::PrepareRun() {
  iterates_->ClearIterates(Pnl.Method);
  DirectDivergent = false;
  if (Pnl.Method == mtSemua)
    StartComparison();
  else if (Pnl.Method == mtBerurutan)
    StartSequential();
  else
    StartMethod(Pnl.Method);
}

}  // namespace veldar
