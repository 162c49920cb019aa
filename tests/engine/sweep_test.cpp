// Every method on every function its mask allows, from a spread of start values (zero, domain
// edges, poles, the largest accepted values), under every stop condition: every run ends, no
// infinity or NaN reaches a table cell, a status label or the painter, and every bracketing
// step keeps the sign change between the ends of its interval.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/functions.h"
#include "engine/engine.h"
#include "engine/silent_ports.h"
#include "graph/mapped_graph.h"
#include "tests/support/run_setup.h"

namespace veldar {
namespace {

// Drives complete runs of the engine and checks them from outside. The sweep at the end nests
// loops over method, function, stop condition, g(x) choice and start values, and gives each run a
// new engine with ports that count bad numbers and texts. Around each idle step WatchBrackets
// copies the bracket states and LostSignChange compares them with the states after it, so the copy
// has to come first. Once the run has ended, the counters, the table cells and the chart values
// are checked.
bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The search is case-sensitive and looks for the spellings Inf and Nan anywhere in the text.
bool CleanText(std::string_view t) {
  return t.find("Inf") == std::string_view::npos && t.find("Nan") == std::string_view::npos;
}

// Counts what must never happen; maps as the window does.
class CheckingPorts final : public SilentMain, public MappedGraph {
 public:
  // Counted instead of asserted, because the engine calls the ports in mid-step; the sweep reads
  // both counters after the run.
  int badValues = 0;
  int badTexts = 0;

  void SetStatus(int, std::string_view t) override { badTexts += !CleanText(t); }
  void ShowBox(BoxKind, std::string_view t) override { badTexts += !CleanText(t); }

  void SetComment(std::string_view t, bool) override { badTexts += !CleanText(t); }
  void PlaceLabel(double x, double y, std::uint8_t, std::string_view) override { Check({x, y}); }
  void PlaceNote(double x, double y, std::string_view) override { Check({x, y}); }
  void AddLine(double a, double b, double c, double d, TPenStyle, TColor, TPenMode) override {
    Check({a, b, c, d});
  }
  void AddArrowHead(double x, double y, std::uint8_t) override { Check({x, y}); }
  void AddMark(std::uint8_t, double x, double y, std::string_view) override { Check({x, y}); }
  void DrawLine(double a, double b, double c, double d, TPenStyle, TColor, TPenMode) override {
    Check({a, b, c, d});
  }
  void BlinkLine(double a, double b, double c, double d, TPenStyle, TColor, std::uint8_t) override {
    Check({a, b, c, d});
  }
  void BlinkPointer(double x, double y, std::uint8_t, std::uint8_t) override { Check({x, y}); }
  void SlidePointer(double a, double b, double c, double d) override { Check({a, b, c, d}); }
  void ShowNewPoint(std::uint8_t, double x, double y, std::string_view) override { Check({x, y}); }
  void ShowChosenInterval(bool, double a, double b, std::string_view, std::string_view) override {
    Check({a, b});
  }
  void ShowFinalResult(std::string_view, double x, std::string_view) override { Check({x}); }

 private:
  void Check(std::initializer_list<double> v) { badValues += !Finite(v); }
};

// f as the steps evaluate it, without reporting a fault.
double F(std::uint8_t fn, double x, bool guarded) { return EvalF(fn, x, guarded, nullptr); }

// Strict on both sides, so a zero or a NaN at either end is no sign change. Comparing signs also
// avoids the product fa * fb, which underflows to zero for two values such as 1e-200 and -1e-200.
bool SignChange(double fa, double fb) { return (fa < 0 && fb > 0) || (fa > 0 && fb < 0); }

// The bracketing methods that the next idle step moves, as they stand before it.
struct BracketsBefore {
  bool silent = false;  // the side-by-side steps of Semua take f(a) unguarded
  std::vector<TMetode> methods;
  // Indexed by TMetode, so the three bracketing methods must keep the values 0 to 2.
  std::array<BracketState, 3> states;
  MrfState mrf;
};

BracketsBefore WatchBrackets(const Engine& engine) {
  BracketsBefore w;
  w.silent = engine.Pnl.Method == mtSemua;
  if (w.silent)
    w.methods = {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi};
  else if (IsBracketing(engine.CurrentMethod()))
    w.methods = {engine.CurrentMethod()};
  for (TMetode m : {mtBagidua, mtRegulaFalsi, mtModRegulaFalsi}) w.states[m] = engine.Bracket[m];
  w.mrf = engine.Mrf;
  return w;
}

// A step without a fault or a divergence stop, whose end-update product was not zero, keeps a
// sign change between the ends; the answer names the method that lost it.
std::string LostSignChange(const Engine& engine, const BracketsBefore& w) {
  if (engine.Pnl.ErrorStop) return "";
  const std::uint8_t fn = engine.Pnl.FunctionNo;
  for (TMetode m : w.methods) {
    const BracketState& before = w.states[m];
    const BracketState& after = engine.Bracket[m];
    // An interval that had no sign change before the step has none to keep; the start pairs of the
    // sweep need not enclose a root.
    if (!SignChange(F(fn, before.A, true), F(fn, before.B, true))) continue;
    // Repeats the product whose sign decides which end moves to C: mtModRegulaFalsi uses the FA it
    // held before the step, the others f at the old A. C is read from the state after the step,
    // since the step computes it.
    const double product = m == mtModRegulaFalsi
                               ? F(fn, after.C, true) * w.mrf.FA
                               : F(fn, before.A, !w.silent) * F(fn, after.C, true);
    // With C on a root, or with the product underflowing, the sign no longer tells which end has
    // to move, so such a step is not judged.
    if (product == 0) continue;
    if (!SignChange(F(fn, after.A, true), F(fn, after.B, true)))
      return "method " + std::to_string(m) + " step " + std::to_string(before.R) + ": [" +
             std::to_string(after.A) + ", " + std::to_string(after.B) + "]";
  }
  return "";
}

struct Start {
  double a0, b0, x0, x_1;
};

std::vector<Start> StartsFor(TMetode m) {
  const double values[] = {0,    -1,     1,   0.5,           3,         4,       -2.5,   2.2,
                           4.2,  1e-300, 2,   1.5707963267948966, 447.2135955, -447.2135955,
                           1999.9, -1999.9};
  std::vector<Start> out;
  // The 11 ends give 55 intervals with a < b for the bracketing methods and 110 ordered pairs for
  // the secant, whose two points may come in either order. A pair (a, b) also goes in as x_1 = a
  // and x0 = b.
  if (m <= mtModRegulaFalsi || m == mtSecant) {
    const double ends[] = {-1999.9, -2.5, -1, 0, 0.5, 1, 2.2, 3, 4.2, 447.2135955, 1999.9};
    for (double a : ends)
      for (double b : ends)
        if (a != b && (m == mtSecant || a < b)) out.push_back({a, b, b, a});
  } else if (m <= mtNewtonRaphson) {
    // Only x0 varies here; the interval and x_1 stay fixed.
    for (double x : values) out.push_back({0.5, 4, x, 2.5});
  } else {
    out = {{0.5, 4, 3, 2.5}, {-1999.9, 1999.9, 0, 1999.9}, {0, 1, 0, 0}, {-2.5, 4.2, 1, -1}};
  }
  return out;
}

TEST(Sweep, EveryRunEndsAndNoUndefinedValueIsShown) {
  int runs = 0;
  for (int mi = mtBagidua; mi <= mtSemua; ++mi) {
    const auto m = static_cast<TMetode>(mi);
    const bool combined = IsCombined(m);
    for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) {
      if (!(MethodMask(fn) & (1u << m))) continue;
      // A function without g(x) choices still gets one run.
      const int variants = UsesGx(m) ? std::max<int>(1, GChoiceCount(fn)) : 1;
      for (int stop = kbMutlak; stop <= kbJumlahLelaran; ++stop) {
        if (combined && stop != kbJumlahLelaran) continue;
        for (int g = 1; g <= variants; ++g) {
          for (const Start& s : StartsFor(m)) {
            // Declared before the engine, so that the ports outlive the engine that is given
            // pointers to them.
            CheckingPorts ports;
            Engine engine;
            engine.SetPorts(&ports, &ports, nullptr, nullptr, nullptr);
            const auto condition = static_cast<TKondisiBerhenti>(stop);
            ConfirmRun(engine, {.method = m, .fn = fn, .a0 = s.a0, .b0 = s.b0, .x0 = s.x0,
                                .x_1 = s.x_1, .stop = condition, .n = 25, .e1 = 1e-7,
                                .e2 = 1e-7, .gx = static_cast<std::uint8_t>(g)});
            engine.Mulai1Click();
            const std::string where = "method " + std::to_string(m) + " fn " + std::to_string(fn) +
                                      " stop " + std::to_string(stop) + " g " + std::to_string(g) +
                                      " start " + std::to_string(s.a0) + "," + std::to_string(s.b0);
            // The limit of 400 turns a run that never ends into a failure instead of a hang; a run
            // that does end must still stay within 6 * 50 = 300 steps.
            int steps = 0;
            // At most 50 iterations of each of six methods.
            while (engine.Pnl.Running && steps < 400) {
              const BracketsBefore before = WatchBrackets(engine);
              engine.IdleStep();
              ++steps;
              ASSERT_EQ(LostSignChange(engine, before), "") << where;
            }
            ++runs;
            ASSERT_FALSE(engine.Pnl.Running) << where;
            ASSERT_LE(steps, 300) << where;
            ASSERT_EQ(ports.badValues, 0) << where;
            ASSERT_EQ(ports.badTexts, 0) << where;
            const TextGrid* grids[] = {&engine.Table.SG, &engine.Table6.Grids[0],
                                       &engine.Table6.Grids[1], &engine.Table6.Grids[2],
                                       &engine.Table6.Grids[3], &engine.Table6.Grids[4],
                                       &engine.Table6.Grids[5]};
            for (const TextGrid* grid : grids)
              for (int row = 0; row < grid->RowCount(); ++row)
                for (int col = 0; col < grid->ColCount(); ++col)
                  ASSERT_TRUE(CleanText(grid->Cell(col, row))) << where << ": " << grid->Cell(col, row);
            // The bars are floats, and a double beyond about 3.4e38 would not fit into one, so a
            // huge error has to be cut before it is stored.
            for (const auto& series : engine.Chart.Values)
              for (float v : series) ASSERT_TRUE(std::isfinite(v)) << where;
          }
        }
      }
    }
  }
  // Guards against loops that skip nearly everything, which would otherwise pass without testing
  // much.
  EXPECT_GT(runs, 5000);
}

}  // namespace
}  // namespace veldar
