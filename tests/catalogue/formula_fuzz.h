// Random and hostile formulas for the notation, the evaluator and the derivative, and the
// check that each one ends in a formula or in one clear message. Shared by the test (a few
// thousand) and the fuzzing driver in bench/ (any number).
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "catalogue/formula.h"

namespace veldar::fuzz {

// The fixed hostile ones first, then random ones from `seed`.
class FormulaSource {
 public:
  explicit FormulaSource(std::uint64_t seed) : rng_(seed) {
    hostile_ = {
        std::string(10'000, '(') + "x" + std::string(10'000, ')'),
        std::string(500, '(') + "x" + std::string(500, ')'),
        std::string(100'000, 'x'),
        [] { std::string s; while (s.size() < 100'000) s += "x+"; return s + "x"; }(),
        [] { std::string s; while (s.size() < 999) s += "x"; return s; }(),
        [] { std::string s; for (int i = 0; i < 99; ++i) s += "e^"; return s + "x"; }(),
        [] { std::string s; for (int i = 0; i < 60; ++i) s += "sin("; return s + "x" + std::string(60, ')'); }(),
        [] { std::string s; for (int i = 0; i < 49; ++i) s += "x^"; return s + "x"; }(),
        "x^^2", "2..3", "e^e^e^e^x", "9^9^9^9", "9^9^9*x", "x^99999999", "(x+1)^1024",
        "x/0", "ln(0)*x", "0^0", "0^-1*x", "1/(x-x)", "AKAR(-1)", std::string(900, '9') + "x",
        "\x01\x02\x7f", "x\n+1", "\xff\xfe", "\xe2\x80\xae" "x", "ж+x", "π^π^x", "x[r][r]",
        "sinh(x)", "y", ",", ".", "()", ")(", "+-+-x", "abs(abs(abs(x)))", "log(log(log(x)))",
    };
  }

  std::string Next() {
    if (next_ < hostile_.size()) return hostile_[next_++];
    switch (rng_() % 3) {
      case 0: return Tokens();
      case 1: return Bytes();
      default: return Expression(static_cast<int>(rng_() % 8));
    }
  }

 private:
  // Pieces of the notation in any order.
  std::string Tokens() {
    static const char* kPieces[] = {
        "x", "2", "0,5", "3.25", ".", ",", "(", ")", "+", "-", "*", "/", "^", "e", "pi",
        "\xcf\x80", "sin", "cos", "tg", "tan", "AKAR", "sqrt", "ln", "log", "abs", "exp",
        "x[r]", "[", "]", " ", "\t", "\x01", "\xd0\xb6", "\xff", "y", "1e5", "0", "1024",
        "99999999999999999999"};
    std::string s;
    const int n = static_cast<int>(rng_() % 40);
    for (int i = 0; i < n; ++i) s += kPieces[rng_() % std::size(kPieces)];
    return s;
  }

  std::string Bytes() {
    std::string s(rng_() % 30, '\0');
    for (char& c : s) c = static_cast<char>(rng_() % 256);
    return s;
  }

  // A formula that mostly reads: a random tree written in the notation.
  std::string Expression(int depth) {
    if (depth <= 0) {
      static const char* kLeaves[] = {"x", "2", "0,5", "3.7", "pi", "e", "10", "0"};
      return kLeaves[rng_() % std::size(kLeaves)];
    }
    static const char* kBinary[] = {"+", "-", "*", "/", "^", ""};
    static const char* kUnary[] = {"sin", "cos", "tg", "AKAR", "ln", "log", "abs", "exp", "-", "e^"};
    switch (rng_() % 3) {
      case 0:
        return Expression(depth - 1) + kBinary[rng_() % std::size(kBinary)] + Expression(depth - 1);
      case 1:
        return std::string(kUnary[rng_() % std::size(kUnary)]) + "(" + Expression(depth - 1) + ")";
      default:
        return "(" + Expression(depth - 1) + ")";
    }
  }

  std::mt19937_64 rng_;
  std::vector<std::string> hostile_;
  std::size_t next_ = 0;
};

struct Outcome {
  bool read = false;
  bool derived = false;
  std::string problem;  // empty when the formula ended well
  double seconds = 0;
};

inline bool OneLine(const std::string& s, const std::string& lead) {
  return s.size() > lead.size() && s.compare(0, lead.size(), lead) == 0 &&
         s.find('\n') == std::string::npos;
}

// Reads the text as f(x) (and as g(x)), derives it and evaluates both at a few points.
inline Outcome Try(const std::string& text) {
  const auto start = std::chrono::steady_clock::now();
  Outcome o;
  for (const FormulaRole role : {FormulaRole::F, FormulaRole::G}) {
    std::string error;
    const auto f = Formula::Read(text, role, error);
    const std::string lead = "Rumus " + std::string(FormulaRoleName(role)) + " tidak dapat dibaca: ";
    if (!f) {
      if (!OneLine(error, lead)) o.problem = "unclear refusal: " + error;
      continue;
    }
    if (!error.empty()) o.problem = "a message beside a formula: " + error;
    o.read = true;
    const Derivative d = Derive(*f);
    if (d.formula) {
      o.derived = true;
    } else if (!OneLine(d.error, "Turunan ")) {
      o.problem = "unclear derivative refusal: " + d.error;
    }
    for (const double x : {-3.5, 0.0, 0.5, 2.0, 1e10}) {
      for (const bool guarded : {false, true}) {
        const double v = f->Eval(x, guarded, nullptr);
        if (!std::isfinite(v)) o.problem = "not finite at " + std::to_string(x);
        if (!guarded && std::fabs(v) > 1e7) o.problem = "beyond the limit at " + std::to_string(x);
      }
      if (d.formula && !std::isfinite(d.formula->EvalDerivative(x, nullptr)))
        o.problem = "derivative not finite at " + std::to_string(x);
    }
  }
  o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (o.seconds > 1 && o.problem.empty()) o.problem = "took " + std::to_string(o.seconds) + " s";
  return o;
}

}  // namespace veldar::fuzz
