#include "engine/engine.h"

#include "catalogue/functions.h"

namespace veldar {
namespace {

// Stand-ins for ports that nobody attached: they show nothing and keep nothing.
class SilentMain final : public MainPort {
 public:
  void SetUiReady() override {}
  void SetUiFinished() override {}
  void SetUiAborted() override {}
  void SetUiStarted() override {}
  void SetMethodCaption(std::string_view) override {}
  void SetKState(std::string_view) override {}
  void SetStatus(int, std::string_view) override {}
  void RepaintStatus(int, int) override {}
  void EnableScaleCombos(bool) override {}
  void ShowBox(BoxKind, std::string_view) override {}
};

class SilentGraph final : public GraphPort {
 public:
  std::int32_t ScreenX(double) const override { return 0; }
  std::int32_t ScreenY(double) const override { return 0; }
  std::int16_t ScaleX() const override { return 50; }
  std::int16_t ScaleY() const override { return 50; }
  std::int32_t Width() const override { return 600; }
  std::int32_t Height() const override { return 400; }
  void SetCenterY(std::int16_t) override {}
  void KeepXAxisVisible() override {}
  void ClearPlot() override {}
  void RedrawGraph() override {}
  void SetCaption(std::string_view) override {}
  void SetComment(std::string_view, bool) override {}
  void PlaceLabel(double, double, std::uint8_t, std::string_view) override {}
  std::int32_t SetLabelCaption(std::uint8_t, std::string_view) override { return 0; }
  void PlaceNote(double, double, std::string_view) override {}
  void SetLineCount(std::uint8_t) override {}
  void SetMarkCount(std::uint8_t) override {}
  void AddLine(double, double, double, double, TPenStyle, TColor, TPenMode) override {}
  void AddArrowHead(double, double, std::uint8_t) override {}
  void AddMark(std::uint8_t, double, double, std::string_view) override {}
  void DrawLine(double, double, double, double, TPenStyle, TColor, TPenMode) override {}
  void BlinkLine(double, double, double, double, TPenStyle, TColor, std::uint8_t) override {}
  void BlinkPointer(double, double, std::uint8_t, std::uint8_t) override {}
  void SlidePointer(double, double, double, double) override {}
  void ConvergePointers(std::int32_t, std::int32_t) override {}
  void ShowBracketStart() override {}
  void ShowNewPoint(std::uint8_t, double, double, std::string_view) override {}
  void ShowChosenInterval(bool, double, double, std::string_view, std::string_view) override {}
  void ShowDirectStart() override {}
  void ShowNewtonStart() override {}
  void ShowSecantStart() override {}
  void ShowFinalResult(std::string_view, double) override {}
};

class SilentTable final : public TableWindowPort {
 public:
  void ShowBlank() override {}
  void Minimise() override {}
  void ShowNormal() override {}
};

class SilentChart final : public ChartPort {
 public:
  void SetCaption(std::string_view) override {}
  void Repaint() override {}
  void Pause(std::int32_t) override {}
};

SilentMain silentMain;
SilentGraph silentGraph;
SilentTable silentTable;
SilentChart silentChart;

}  // namespace

std::string FinalResultText(std::string_view name, double x) {
  std::string text = "Hasil Akhir : hampiran akar ";
  text += name;
  text += " =";
  text += RealToStr(x, 10, 4);
  return text;
}

Engine::Engine()
    : main_(&silentMain),
      graph_(&silentGraph),
      table_(&silentTable),
      table6_(&silentTable),
      chart_(&silentChart) {
  SetDefaults();
}

void Engine::SetPorts(MainPort* main, GraphPort* graph, TableWindowPort* table,
                      TableWindowPort* table6, ChartPort* chart) {
  main_ = main ? main : &silentMain;
  graph_ = graph ? graph : &silentGraph;
  table_ = table ? table : &silentTable;
  table6_ = table6 ? table6 : &silentTable;
  chart_ = chart ? chart : &silentChart;
}

void Engine::SetDefaults() {
  Pnl.SetDefaults();
  BracketMarksRemoved = false;
  SamplingStep = RoundToReal48(0.01);
}

double Engine::EvalF(double x, bool guarded) { return veldar::EvalF(Pnl.FunctionNo, x, guarded, this); }

double Engine::EvalDF(double x) { return veldar::EvalDF(Pnl.FunctionNo, x, this); }

double Engine::EvalG(double x, bool guarded) {
  return veldar::EvalG(Pnl.FunctionNo, Pnl.GChoice, x, guarded, this);
}

double Engine::GuardedOp(TGuardedOp op, double a, double b, bool showMessage) {
  return veldar::GuardedOp(op, a, b, showMessage, this);
}

// A guarded fault stops only a running run; during preparation it stays silent.
void Engine::GuardedFault(FpFault fault) {
  if (!Pnl.Running) return;
  Pnl.Running = false;
  Pnl.ErrorStop = true;
  main_->ShowBox(BoxKind::Error, GuardedFaultMessage(fault));
  main_->SetUiAborted();
}

TableWindowPort& Engine::TableOfRun() const {
  return Pnl.Method == mtBerurutan ? *table6_ : *table_;
}

}  // namespace veldar
