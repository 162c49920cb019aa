/*
 * Turns the text of a typed formula into a tree of operations, and a tree back into text. Reading
 * runs in stages: bytes become characters with positions, characters become tokens, and a
 * recursive descent parser appends nodes to the tree, each after its operands. An unreadable token
 * ends the token list and becomes the message only when the parser reaches it, so a fault further
 * left is reported first. Nodes refer to each other by index, which stays valid while the list
 * grows. Printing walks down from a node and decides on brackets by comparing how strongly the
 * operations bind.
 */
#include "catalogue/notation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "catalogue/language.h"

namespace veldar {

std::string_view FormulaRoleName(FormulaRole role) {
  switch (role) {
    case FormulaRole::F: return "f(x)";
    case FormulaRole::DF: return "f'(x)";
    case FormulaRole::G: return "g(x)";
  }
  return "f(x)";
}

// The new node's index is the old size of the list. Operands must be added before the node that
// uses them, since DependsOnX relies on their lower indices.
std::int32_t FormulaTree::Add(FormulaNode node) {
  nodes.push_back(std::move(node));
  return static_cast<std::int32_t>(nodes.size() - 1);
}

std::int32_t FormulaTree::Add(Op op, std::int32_t a, std::int32_t b) {
  FormulaNode n;
  n.op = op;
  n.a = a;
  n.b = b;
  return Add(std::move(n));
}

// i must be the index of an existing node, so an unset root of -1 is not allowed. The scan also
// visits nodes that do not lie under i; they do not affect the answer.
bool FormulaTree::DependsOnX(std::int32_t i) const {
  // Operands always precede their node, so one pass from the start decides every node.
  std::vector<bool> depends(static_cast<std::size_t>(i) + 1, false);
  for (std::int32_t k = 0; k <= i; ++k) {
    const FormulaNode& n = nodes[k];
    depends[k] = n.op == Op::X || (n.a >= 0 && depends[n.a]) || (n.b >= 0 && depends[n.b]);
  }
  return depends[i];
}

// Brackets leave no node, so "x^3" and "x^(3)" look alike here. One Neg is looked through:
// "x^(-3)" gives n = -3, while a double sign, "2.5" or "1025" gives false and leaves n alone.
bool WholeExponent(const FormulaTree& tree, std::int32_t exponent, int& n) {
  bool negative = false;
  const FormulaNode* node = &tree[exponent];
  if (node->op == Op::Neg) {
    negative = true;
    node = &tree[node->a];
  }
  if (node->op != Op::Number || node->value != std::floor(node->value) ||
      node->value > kMultipliedPowerLimit)
    return false;
  n = static_cast<int>(node->value);
  if (negative) n = -n;
  return true;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Characters and tokens

// One character of the text: its code point (or the byte of a broken UTF-8 sequence) and where
// its bytes are.
struct Char {
  std::uint32_t code;
  bool broken;  // not valid UTF-8: `code` is the byte
  std::size_t begin, end;
};

// A byte that starts no valid sequence becomes a Char of its own, and decoding goes on with the
// next byte. So 0xC3 followed by "x" gives a broken Char and then x, and the Chars cover the text
// without gaps.
std::vector<Char> Decode(std::string_view s) {
  std::vector<Char> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    std::uint32_t code = extra == 0 ? b0 : extra == 1 ? b0 & 0x1F : extra == 2 ? b0 & 0x0F : b0 & 0x07;
    // A sequence cut off by the end of the text fails here, before the loop would read past it.
    bool ok = extra >= 0 && i + extra < s.size() + (extra == 0 ? 1 : 0);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b >> 6) != 2) ok = false;
      code = code << 6 | (b & 0x3F);
    }
    // Rejects overlong forms, surrogates and codes above 0x10FFFF. The bytes C0 AF give 0x2F,
    // which is below 0x80 and so counts as broken.
    if (ok && extra > 0 && (code < (extra == 1 ? 0x80u : extra == 2 ? 0x800u : 0x10000u) ||
                            code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
      ok = false;
    if (!ok) {
      out.push_back({b0, true, i, i + 1});
      ++i;
    } else {
      out.push_back({code, false, i, i + 1 + extra});
      i += 1 + extra;
    }
  }
  return out;
}

constexpr std::uint32_t kPi = 0x03C0;

// A character as a message quotes it: printable ASCII and pi in quotes, anything else by code.
std::string Quoted(const Char& c, std::string_view text) {
  if (!c.broken && ((c.code > 0x20 && c.code < 0x7F) || c.code == kPi))
    return "'" + std::string(text.substr(c.begin, c.end - c.begin)) + "'";
  char buf[16];
  if (c.broken)
    std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned>(c.code));
  else
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c.code));
  return buf;
}

enum class Tok : std::uint8_t {
  Number, X, Pi, Euler, Func, LParen, RParen, Plus, Minus, Star, Slash, Caret, End, Error
};

struct Token {
  Token(Tok k, std::size_t p) : kind(k), pos(p) {}
  Tok kind;
  std::size_t pos;  // 1-based character position
  Op op = Op::Number;   // Func: the function
  double value = 0;     // Number
  std::string text;     // Number: digits with "."; Error: the message
};

struct Name {
  std::string_view name;
  Tok kind;
  Op op;
};

// Longest first, so that "exp" is not read as e, x, p.
constexpr std::array<Name, 13> kNames{{
    {"akar", Tok::Func, Op::Sqrt}, {"sqrt", Tok::Func, Op::Sqrt}, {"exp", Tok::Func, Op::Exp},
    {"log", Tok::Func, Op::Log},   {"sin", Tok::Func, Op::Sin},   {"cos", Tok::Func, Op::Cos},
    {"tan", Tok::Func, Op::Tan},   {"abs", Tok::Func, Op::Abs},   {"ln", Tok::Func, Op::Ln},
    {"tg", Tok::Func, Op::Tan},    {"pi", Tok::Pi, Op::Pi},       {"e", Tok::Euler, Op::Euler},
    {"x", Tok::X, Op::X},
}};

bool IsLetter(std::uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }
bool IsBlank(std::uint32_t c) { return c == ' ' || c == '\t'; }
char Lower(std::uint32_t c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }

// A message of the reader naming where in the text it stopped: {pos}, 1-based.
std::string Message(std::string_view indonesian, std::string_view english, std::size_t pos,
                    std::string_view quoted = {}) {
  // A named string, because the list passed on holds only views; it must live until CatalogueText
  // has returned.
  const std::string at = std::to_string(pos);
  return CatalogueText(indonesian, english, {{"pos", at}, {"q", quoted}});
}

class Lexer {
 public:
  // text_ is a view, so the text must outlive the lexer. The tokens own their strings and can be
  // used after the lexer is gone, as ReadNotation does.
  Lexer(std::string_view text, FormulaRole role) : text_(text), chars_(Decode(text)), role_(role) {}

  // All tokens up to End, or up to and including the first Error.
  std::vector<Token> Run() {
    std::vector<Token> out;
    for (;;) {
      while (i_ < chars_.size() && !chars_[i_].broken && IsBlank(chars_[i_].code)) ++i_;
      if (i_ == chars_.size()) {
        // End stands one past the last character: for "2+" the missing operand is reported at
        // position 3.
        out.emplace_back(Tok::End, i_ + 1);
        return out;
      }
      const std::size_t before = out.size();
      Next(out);
      if (out.size() > before && out.back().kind == Tok::Error) return out;
    }
  }

 private:
  // Adds the error as a token instead of throwing, so the parser can first report a fault further
  // left: in "2)$" it stops at the ')'.
  void Fail(std::vector<Token>& out, std::size_t pos, std::string message) {
    Token t{Tok::Error, pos};
    t.text = std::move(message);
    out.push_back(std::move(t));
  }

  void Next(std::vector<Token>& out) {
    const Char& c = chars_[i_];
    const std::size_t pos = i_ + 1;
    if (!c.broken && (IsDigit(c.code) || c.code == '.' || c.code == ',')) return ReadNumber(out);
    if (!c.broken && IsLetter(c.code)) return ReadNames(out);
    Tok kind = Tok::Error;
    if (!c.broken) {
      switch (c.code) {
        case '(': kind = Tok::LParen; break;
        case ')': kind = Tok::RParen; break;
        case '+': kind = Tok::Plus; break;
        case '-': kind = Tok::Minus; break;
        case '*': kind = Tok::Star; break;
        case '/': kind = Tok::Slash; break;
        case '^': kind = Tok::Caret; break;
        case kPi: kind = Tok::Pi; break;
        default: break;
      }
    }
    if (kind == Tok::Error) return Fail(out, pos,
                  Message("tanda {q} tidak dikenal pada posisi {pos}",
                          "unknown character {q} at position {pos}", pos, Quoted(c, text_)));
    ++i_;
    out.emplace_back(kind, pos);
  }

  // Digits with at most one decimal point or comma.
  void ReadNumber(std::vector<Token>& out) {
    const std::size_t start = i_;
    std::string digits;
    int separators = 0;
    bool anyDigit = false;
    while (i_ < chars_.size() && !chars_[i_].broken &&
           (IsDigit(chars_[i_].code) || chars_[i_].code == '.' || chars_[i_].code == ',')) {
      const std::uint32_t c = chars_[i_].code;
      if (IsDigit(c)) {
        anyDigit = true;
        digits += static_cast<char>(c);
      } else {
        ++separators;
        // "0,05" is kept as "0.05": from_chars accepts only the point, and Printer prints this
        // text.
        digits += '.';
      }
      ++i_;
    }
    const std::size_t pos = start + 1;
    const std::string_view written =
        text_.substr(chars_[start].begin, chars_[i_ - 1].end - chars_[start].begin);
    auto shown = [&] {
      return "'" + std::string(written.substr(0, 24)) + (written.size() > 24 ? "...'" : "'");
    };
    if (!anyDigit)
      return Fail(out, pos,
                  Message("{q} tidak terduga pada posisi {pos}", "unexpected {q} at position {pos}",
                          pos, shown()));
    if (separators > 1)
      return Fail(out, pos,
                  Message("bilangan {q} tidak sah pada posisi {pos}",
                          "invalid number {q} at position {pos}", pos, shown()));
    double value = 0;
    // No exponent can occur in digits: "2e3" is read as 2, e, 3 and fails for lack of an operator
    // before the 3.
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
      // Without an exponent only a long run of digits before the point is too large; a long
      // run of zeros after it is too small for any double and reads as zero.
      const bool large = digits.find_first_not_of("0.") < digits.find('.');
      if (large)
        return Fail(out, pos,
                    Message("bilangan {q} terlalu besar pada posisi {pos}",
                            "number {q} too large at position {pos}", pos, shown()));
      value = 0;
    }
    Token t{Tok::Number, pos};
    t.value = value;
    t.text = std::move(digits);
    out.push_back(std::move(t));
  }

  // A run of letters, split into the known names from the left, each the longest that fits.
  void ReadNames(std::vector<Token>& out) {
    const std::size_t start = i_;
    std::size_t end = i_;
    while (end < chars_.size() && !chars_[end].broken && IsLetter(chars_[end].code)) ++end;
    while (i_ < end) {
      const Name* found = nullptr;
      // The first match is taken, which is the longest only because kNames is sorted by length.
      // "xsin" gives x and sin, "tgx" gives tg and x.
      for (const Name& n : kNames) {
        if (n.name.size() > end - i_) continue;
        bool match = true;
        for (std::size_t k = 0; k < n.name.size() && match; ++k)
          match = Lower(chars_[i_ + k].code) == n.name[k];
        if (match) {
          found = &n;
          break;
        }
      }
      if (found == nullptr) {
        const std::string_view run =
            text_.substr(chars_[start].begin, chars_[end - 1].end - chars_[start].begin);
        const std::string shown = std::string(run.substr(0, 24)) + (run.size() > 24 ? "..." : "");
        return Fail(out, start + 1,
                    Message("nama '{q}' tidak dikenal pada posisi {pos}",
                            "unknown name '{q}' at position {pos}", start + 1, shown));
      }
      Token t{found->kind, i_ + 1};
      t.op = found->op;
      i_ += found->name.size();
      out.push_back(std::move(t));
      if (found->kind == Tok::X && !ReadIterateIndex(out)) return;
    }
  }

  // "x[r]": in a g(x) text the iterate x_r is x. Blanks may stand inside the brackets.
  bool ReadIterateIndex(std::vector<Token>& out) {
    // Returns true when there is nothing wrong, also when no bracket follows. It looks ahead with
    // k and moves i_ only after a complete "x[r]"; on false an Error token has been added and
    // ReadNames must stop.
    std::size_t k = i_;
    auto skip = [&] {
      while (k < chars_.size() && !chars_[k].broken && IsBlank(chars_[k].code)) ++k;
    };
    auto is = [&](char c) { return k < chars_.size() && !chars_[k].broken && Lower(chars_[k].code) == c; };
    skip();
    if (!is('[')) return true;
    const std::size_t pos = k + 1;
    if (role_ != FormulaRole::G) {
      Fail(out, pos,
           Message("tanda '[' tidak dikenal pada posisi {pos} (x[r] hanya dalam g(x))",
                   "unknown character '[' at position {pos} (x[r] only in g(x))", pos));
      return false;
    }
    ++k;
    skip();
    bool ok = is('r');
    if (ok) {
      ++k;
      skip();
      ok = is(']');
    }
    if (!ok) {
      Fail(out, pos,
           Message("'x[r]' tidak lengkap pada posisi {pos}", "incomplete 'x[r]' at position {pos}",
                   pos));
      return false;
    }
    i_ = k + 1;
    return true;
  }

  std::string_view text_;
  std::vector<Char> chars_;
  FormulaRole role_;
  std::size_t i_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Parser
//
//   expr    := term (('+' | '-') term)*
//   term    := signed (('*' | '/') signed | power)*      a power without '*': implicit product
//   signed  := ('-' | '+') signed | power
//   power   := primary ('^' signed)?                     right-associative
//   primary := number | x | pi | e | '(' expr ')' | func '(' expr ')' | func chain
//   chain   := signed power*                             "ln 3x^2" is ln(3x^2)
// An implicit product never starts with a number: "2 3" and "x2" lack an operator.

struct ParseError {
  std::size_t pos;
  std::string message;
};

class Parser {
 public:
  Parser(std::vector<Token> tokens, FormulaTree& tree) : t_(std::move(tokens)), tree_(tree) {}

  std::int32_t Formula() {
    const std::int32_t root = Expr();
    const Token& next = Peek();
    if (next.kind != Tok::End) Unexpected(next);
    return root;
  }

 private:
  // Needs no bounds check: the list ends with End or Error, and no rule takes either of them.
  const Token& Peek() const { return t_[k_]; }
  const Token& Take() { return t_[k_++]; }

  [[noreturn]] void Fail(std::size_t pos, std::string message) {
    throw ParseError{pos, std::move(message)};
  }

  // A token where an operand, an operator or the end was expected.
  [[noreturn]] void Unexpected(const Token& t) {
    switch (t.kind) {
      case Tok::Error: Fail(t.pos, t.text);
      case Tok::End:
        Fail(t.pos, Message("bilangan, x atau '(' kurang pada posisi {pos}",
                            "a number, x or '(' is missing at position {pos}", t.pos));
      case Tok::RParen:
        Fail(t.pos, Message("')' berlebih pada posisi {pos}", "one ')' too many at position {pos}",
                            t.pos));
      case Tok::Number:
        Fail(t.pos, Message("tanda operasi kurang sebelum bilangan pada posisi {pos}",
                            "an operator is missing before the number at position {pos}", t.pos));
      default: break;
    }
    // Indexed by Tok, so the order must follow the enum. The empty entries belong to Number,
    // handled above, and to Func, which never gets here because it can start an operand or an
    // implicit factor.
    static constexpr const char* kShown[] = {"", "x", "pi", "e", "", "(", ")", "+", "-", "*", "/", "^"};
    Fail(t.pos, Message("'{q}' tidak terduga pada posisi {pos}", "unexpected '{q}' at position {pos}",
                        t.pos, kShown[static_cast<int>(t.kind)]));
  }

  std::int32_t Node(Op op, std::int32_t a = -1, std::int32_t b = -1) {
    return tree_.Add(op, a, b);
  }

  struct Depth {
    explicit Depth(Parser& p) : p_(p) {
      // Signed opens the first level for the formula itself, so an x inside 99 pairs of brackets
      // is read and one inside 100 is not.
      if (++p_.depth_ > kFormulaMaxDepth)
        p_.Fail(p_.Peek().pos, Message("rumus terlalu bersarang pada posisi {pos}",
                                       "the formula is nested too deeply at position {pos}",
                                       p_.Peek().pos));
    }
    ~Depth() { --p_.depth_; }
    Parser& p_;
  };

  // Plus and Minus are left out: "2 -x" must stay a difference and not become 2 times -x.
  static bool StartsImplicitFactor(Tok k) {
    return k == Tok::X || k == Tok::Pi || k == Tok::Euler || k == Tok::Func || k == Tok::LParen;
  }

  std::int32_t Expr() {
    std::int32_t left = Term();
    for (;;) {
      const Tok k = Peek().kind;
      if (k != Tok::Plus && k != Tok::Minus) return left;
      Take();
      // The loop makes sums group from the left: "1-2-3" is (1-2)-3. Both operands have added
      // their nodes before Node adds the sum, which keeps operands first in the tree.
      left = Node(k == Tok::Plus ? Op::Add : Op::Sub, left, Term());
    }
  }

  std::int32_t Term() {
    std::int32_t left = Signed();
    for (;;) {
      const Tok k = Peek().kind;
      if (k == Tok::Star || k == Tok::Slash) {
        Take();
        left = Node(k == Tok::Star ? Op::Mul : Op::Div, left, Signed());
      } else if (StartsImplicitFactor(k)) {
        // An implicit product binds no tighter than * or /: "1/2x" is (1/2)*x. Power is enough
        // here, since a sign cannot start the factor.
        left = Node(Op::Mul, left, Power());
      } else {
        return left;
      }
    }
  }

  // Every bracket, sign, exponent and function argument passes here: the nesting depth.
  std::int32_t Signed() {
    Depth depth(*this);
    const Tok k = Peek().kind;
    if (k == Tok::Minus || k == Tok::Plus) {
      Take();
      // A sign covers the whole power after it, so "-x^2" is -(x^2), but not a following product:
      // "-2x" is (-2)*x. A plus leaves no node.
      const std::int32_t operand = Signed();
      return k == Tok::Minus ? Node(Op::Neg, operand) : operand;
    }
    return Power();
  }

  std::int32_t Power() {
    // Only a bare e makes an Exp; "(e)^2" starts with a bracket and stays a Pow. With an Exp, the
    // Euler node that Primary added for the base stays in the list without a parent.
    const bool bareE = Peek().kind == Tok::Euler;
    const std::int32_t base = Primary();
    if (Peek().kind != Tok::Caret) return base;
    Take();
    // Going back to Signed makes powers group from the right and allows a sign: "2^3^2" is 2^(3^2)
    // = 2^9, and "x^-2" needs no brackets.
    const std::int32_t exponent = Signed();
    return bareE ? Node(Op::Exp, exponent) : Node(Op::Pow, base, exponent);
  }

  std::int32_t Primary() {
    const Token& t = Peek();
    switch (t.kind) {
      case Tok::Number: {
        Take();
        FormulaNode n;
        n.op = Op::Number;
        n.value = t.value;
        n.text = t.text;
        return tree_.Add(std::move(n));
      }
      case Tok::X: Take(); return Node(Op::X);
      case Tok::Pi: Take(); return Node(Op::Pi);
      case Tok::Euler: Take(); return Node(Op::Euler);
      case Tok::LParen: Take(); return Group();
      case Tok::Func: {
        const Op fn = t.op;
        Take();
        // A bracketed argument ends at its ')': "sin(x)^2" squares the sine, and "ln(3)x" is a
        // product. Without brackets, "sin x^2" takes the sine of x^2.
        if (Peek().kind == Tok::LParen) {
          Take();
          return Node(fn, Group());
        }
        return Node(fn, Chain());
      }
      default: Unexpected(t);
    }
  }

  // After '(': the expression and its ')'.
  std::int32_t Group() {
    const std::int32_t inner = Expr();
    const Token& close = Peek();
    if (close.kind == Tok::RParen) {
      Take();
      return inner;
    }
    if (close.kind == Tok::End)
      Fail(close.pos,
           Message("')' kurang pada posisi {pos}", "a ')' is missing at position {pos}", close.pos));
    Unexpected(close);
  }

  std::int32_t Chain() {
    // The argument runs on through implicit factors and stops at +, -, * and /: "sin 2x*3" is
    // sin(2x)*3, but "ln x sin x" is ln(x*sin(x)).
    std::int32_t arg = Signed();
    while (StartsImplicitFactor(Peek().kind)) arg = Node(Op::Mul, arg, Power());
    return arg;
  }

  std::vector<Token> t_;
  FormulaTree& tree_;
  std::size_t k_ = 0;
  int depth_ = 0;
};

std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Printer

// Binding strength of a node's text: sums 1, products 2, signs 3, powers 4, the rest 5.
int Strength(Op op) {
  switch (op) {
    case Op::Add:
    case Op::Sub: return 1;
    case Op::Mul:
    case Op::Div: return 2;
    case Op::Neg: return 3;
    case Op::Pow: return 4;
    default: return 5;
  }
}

// Recursion is as deep as the tree, which kFormulaMaxDepth does not bound: each further letter of
// "xxx" puts one more Mul on the left side. For trees that were read, kFormulaMaxLength sets the
// bound.
class Printer {
 public:
  explicit Printer(const FormulaTree& tree) : tree_(tree) {}

  std::string Print(std::int32_t i, bool top) {
    const FormulaNode& n = tree_[i];
    switch (n.op) {
      case Op::Number: return n.text;
      case Op::X: return "x";
      case Op::Pi: return "pi";
      case Op::Euler: return "e";
      case Op::Neg: return "-" + Operand(n.a, 3);
      case Op::Add:
      case Op::Sub: {
        // top passes down only through the left operands of sums, so blanks appear in the
        // outermost sum alone: "x^2 + 2(x+1)".
        const char* sign = n.op == Op::Add ? (top ? " + " : "+") : (top ? " - " : "-");
        // A right operand that is a sum needs brackets, or "x-(1+2)" would regroup as (x-1)+2. A
        // Neg gets them too, so that two signs do not meet: "x-(-2)".
        return Print(n.a, top) + sign + Operand(n.b, tree_[n.b].op == Op::Neg ? 3 : 1);
      }
      case Op::Mul: {
        // Products are read from the left, so on the left only a sum needs brackets. On the right
        // a product, quotient or sign needs them as well: "x*(2/x)" keeps its grouping.
        const std::string left = Operand(n.a, 1);
        const std::string right = Operand(n.b, 3);
        const char first = right[0];
        // The star is dropped only between a number, possibly negative, and a letter or bracket,
        // as in "-3x". Between two numbers it must stay, since "2*3" would become 23.
        const bool implicit = IsNumberText(tree_[n.a]) &&
                              ((first >= 'a' && first <= 'z') || first == '(' || first == 'A');
        return left + (implicit ? "" : "*") + right;
      }
      // The brackets in "1/(2x)" are needed, because "1/2x" is read as (1/2)*x.
      case Op::Div: return Operand(n.a, 1) + "/" + Operand(n.b, 3);
      case Op::Pow: {
        const bool wrapBase = Strength(tree_[n.a].op) <= 4 || tree_[n.a].op == Op::Euler;
        const std::string base = wrapBase ? "(" + Print(n.a, false) + ")" : Print(n.a, false);
        return base + "^" + Exponent(n.b);
      }
      case Op::Exp: return "e^" + Exponent(n.a);
      case Op::Sqrt: return "AKAR(" + Print(n.a, false) + ")";
      case Op::Ln: return "ln(" + Print(n.a, false) + ")";
      case Op::Log: return "log(" + Print(n.a, false) + ")";
      case Op::Sin: return "sin(" + Print(n.a, false) + ")";
      case Op::Cos: return "cos(" + Print(n.a, false) + ")";
      case Op::Tan: return "tan(" + Print(n.a, false) + ")";
      case Op::Abs: return "abs(" + Print(n.a, false) + ")";
    }
    return {};
  }

 private:
  bool IsNumberText(const FormulaNode& n) const {
    return n.op == Op::Number || (n.op == Op::Neg && tree_[n.a].op == Op::Number);
  }

  // An operand in brackets unless it binds more strongly than `above`.
  std::string Operand(std::int32_t i, int above) {
    const bool wrap = Strength(tree_[i].op) <= above;
    return wrap ? "(" + Print(i, false) + ")" : Print(i, false);
  }

  // Number, X and Pi stand bare; anything else, Euler included, gets brackets. Without them
  // "x^(2x)" would be read as (x^2)*x.
  std::string Exponent(std::int32_t i) {
    const Op op = tree_[i].op;
    const bool plain = op == Op::Number || op == Op::X || op == Op::Pi;
    return plain ? Print(i, false) : "(" + Print(i, false) + ")";
  }

  const FormulaTree& tree_;
};

}  // namespace

std::string UnreadableFormula(FormulaRole role) {
  return CatalogueText("Rumus {formula} tidak dapat dibaca: ", "The formula {formula} cannot be read: ",
                       {{"formula", FormulaRoleName(role)}});
}

bool ReadNotation(std::string_view text, FormulaRole role, FormulaTree& tree, std::string& error) {
  tree = FormulaTree{};
  error.clear();
  const std::string lead = UnreadableFormula(role);
  // The length is tested before lexing, which bounds the work and the size of the tree.
  if (CharCount(text) > kFormulaMaxLength) {
    const std::string most = std::to_string(kFormulaMaxLength);
    error = lead + CatalogueText("rumus lebih dari {n} karakter",
                                 "the formula is longer than {n} characters", {{"n", most}});
    return false;
  }
  std::vector<Token> tokens = Lexer(text, role).Run();
  if (tokens.size() == 1 && tokens[0].kind == Tok::End) {
    error = lead + CatalogueText("rumus kosong", "the formula is empty");
    return false;
  }
  try {
    // The parser writes nodes into tree as it goes; root is set only when the whole text has been
    // accepted.
    tree.root = Parser(std::move(tokens), tree).Formula();
    return true;
  } catch (const ParseError& e) {
    // Drops the nodes built before the fault, so a failed read leaves an empty tree with root -1.
    tree = FormulaTree{};
    error = lead + e.message;
    return false;
  }
}

std::string PrintNotation(const FormulaTree& tree) {
  if (tree.root < 0) return {};
  return Printer(tree).Print(tree.root, true);
}

// node must be a valid index; unlike the overload above, there is no test for -1.
std::string PrintNotation(const FormulaTree& tree, std::int32_t node) {
  return Printer(tree).Print(node, false);
}

}  // namespace veldar
