// The 21 test functions f(x), their derivatives and the g(x) variants of direct iteration.
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/guarded.h"

namespace veldar {

inline constexpr std::uint8_t FunctionCount = 21;
// FunctionFromText's answer when no display text matches.
inline constexpr std::uint8_t NoFunction = 255;

// f(x) of function fn. guarded = true: the trapped operations report their faults to `sink`
// and the result is returned unlimited (an infinite result is the overflow fault, a NaN the
// invalid-operation fault, both giving FaultValue). guarded = false: domain test first, silent
// fallbacks, result limited to +-1e7. Never allocates.
double EvalF(std::uint8_t fn, double x, bool guarded, FaultSink* sink);

// f'(x) of function fn (only for the functions whose mask allows Newton-Raphson), limited to
// +-1e10.
double EvalDF(std::uint8_t fn, double x, FaultSink* sink);

// g(x) of variant `variant` of function fn, in the two modes of EvalF.
double EvalG(std::uint8_t fn, std::uint8_t variant, double x, bool guarded, FaultSink* sink);

// Display text of function fn (1..21); empty for other numbers.
std::string_view FunctionText(std::uint8_t fn);

// The function whose display text equals text exactly; NoFunction if none.
std::uint8_t FunctionFromText(std::string_view text);

// The bits of a function's method mask: the methods and the combined modes that may run it.
enum MaskBit : std::uint8_t {
  mbBagidua = 0,
  mbRegulaFalsi = 1,
  mbModRegulaFalsi = 2,
  mbLelaranLangsung = 3,
  mbNewtonRaphson = 4,
  mbSecant = 5,
  mbBerurutan = 6,
  mbSemua = 7,
};

// The method mask of function fn: bit b set offers the function to the method of bit b. 0
// outside 1..21.
std::uint8_t MethodMask(std::uint8_t fn);
// The mask of function fn has the bit.
bool MaskHas(std::uint8_t fn, MaskBit bit);

// Number of g(x) variants of function fn (0: direct iteration is not offered).
std::uint8_t GChoiceCount(std::uint8_t fn);

// Display text of a g(x) variant; empty for a variant that does not exist.
std::string_view GText(std::uint8_t fn, std::uint8_t variant);

}  // namespace veldar
