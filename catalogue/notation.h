// The notation of typed functions: what a student writes ("3x^2-2x", "e^(-x)", "AKAR(2x+3)",
// "0,05x", "tg x", "x[r]"), read into a tree that keeps the operations in the order written.
// Free of any library: the evaluator and the derivative build on the tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldar {

// Which box a formula comes from; it names the formula in messages and decides whether
// "x[r]" (the iterate of direct iteration) may stand for x.
enum class FormulaRole : std::uint8_t { F, DF, G };

// "f(x)", "f'(x)" or "g(x)".
std::string_view FormulaRoleName(FormulaRole role);

enum class Op : std::uint8_t {
  Number,  // value; `text` holds the digits as written, with a decimal point
  X,
  Pi,
  Euler,   // e on its own
  Neg,
  Add,
  Sub,
  Mul,
  Div,
  Pow,     // a ^ b
  Exp,     // e^a and exp(a)
  Sqrt,    // AKAR, sqrt
  Ln,
  Log,     // base 10
  Sin,
  Cos,
  Tan,     // tg, tan: sin(a) / cos(a)
  Abs,
};

struct FormulaNode {
  Op op = Op::Number;
  std::int32_t a = -1;  // operand nodes (index into the tree), -1 when unused
  std::int32_t b = -1;
  double value = 0;     // Number
  std::string text;     // Number: its digits, "." as the decimal point
};

struct FormulaTree {
  std::vector<FormulaNode> nodes;
  std::int32_t root = -1;

  const FormulaNode& operator[](std::int32_t i) const { return nodes[i]; }
  std::int32_t Add(FormulaNode node);
  // A node of an operation on the nodes a and b (-1: none).
  std::int32_t Add(Op op, std::int32_t a = -1, std::int32_t b = -1);
  bool DependsOnX(std::int32_t i) const;
};

// The longest text read, in characters, and the deepest nesting of brackets, signs and powers.
inline constexpr std::size_t kFormulaMaxLength = 1000;
inline constexpr int kFormulaMaxDepth = 100;

// Reads `text` into `tree`. On failure returns false and sets `error` to the whole message,
// "Rumus f(x) tidak dapat dibaca: ')' kurang pada posisi 7" (positions count characters from 1).
bool ReadNotation(std::string_view text, FormulaRole role, FormulaTree& tree, std::string& error);

// The start of a message that the formula of the box cannot be read ("Rumus f(x) tidak dapat
// dibaca: "), in the current language.
std::string UnreadableFormula(FormulaRole role);

// The formula in the notation, as the dialog shows a derived f'(x): implicit products
// ("3x^2"), blanks around the outermost + and -. Read back, it gives the same tree.
std::string PrintNotation(const FormulaTree& tree);
// One node of it, as it stands inside the formula (no blanks).
std::string PrintNotation(const FormulaTree& tree, std::int32_t node);

// The exponent of a ^ that is a whole number written as such (possibly negative, possibly in
// brackets): such powers are multiplied out. False for any other exponent.
bool WholeExponent(const FormulaTree& tree, std::int32_t exponent, int& n);

// Powers whose whole exponent is larger than this are computed by the general power.
inline constexpr int kMultipliedPowerLimit = 1024;

}  // namespace veldar
