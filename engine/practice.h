// The exercise mode ("Latihan"): before each step the student says what its new point will be
// and, for a bracketing method, which half of the interval it keeps. The questions, their
// hints and the score; the windows ask and answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/run.h"

namespace veldar {

class Engine;

struct PracticeQuestion {
  TMetode method = mtBagidua;
  std::string name;           // the new point's: "c0", "x1"
  double value = 0;           // as the step computes it
  std::uint8_t decimals = 5;  // of the table the step writes it into
  std::string valueHint;      // the method's formula with this step's numbers
  bool asksHalf = false;      // a bracketing step that keeps a half of its interval
  bool keepsLeft = false;     // the half kept: [a, c]; otherwise [c, b]
  std::string halfHint;       // the signs of f at the ends and at c
};

// The question of the step that `engine` performs next, found by performing that step on a
// copy of its run. Nothing when the step brings no new point to ask for: the run is off, it is
// a Semua run, or the step ends by a fault before its point.
std::optional<PracticeQuestion> NextPracticeQuestion(const Engine& engine);

// Right within half a unit of the table's last decimal.
bool IsRightAnswer(double answer, const PracticeQuestion& q);

// The answers as the program tells them: "c0 = 2.25000", "[a, c]".
std::string ValueAnswer(const PracticeQuestion& q);
std::string HalfAnswer(const PracticeQuestion& q);

enum class PracticeKind : std::uint8_t { NewValue, Half };

// The answers of a run's questions, by the step they were asked before: right when the first
// try was. Stepping back takes the later steps' answers away.
class PracticeScore {
 public:
  void Record(std::uint32_t step, PracticeKind kind, bool right);
  // Every answer of step `step` and after goes.
  void DropFrom(std::uint32_t step);
  void Clear() { answers_.clear(); }
  int Asked(PracticeKind kind) const;
  int Right(PracticeKind kind) const;

 private:
  struct Answer {
    std::uint32_t step;
    PracticeKind kind;
    bool right;
  };
  std::vector<Answer> answers_;
};

}  // namespace veldar
