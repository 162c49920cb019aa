// The formula module: a tree of the notation evaluated by muParser, and differentiated and
// simplified by GiNaC.
//
// muParser evaluates the tree as a text in which every operation the catalogue traps, and
// every power, is a function of ours: its own "/" and "^" are plain (std::pow for x^10, where
// the catalogue multiplies), and its optimiser regroups constants (x*a*b as x*(a*b)) and fuses
// a*x+b, so the optimiser is off and its built-in operators serve only +, -, * and the division
// by a written number, in the order of the text.
#include <ginac/ginac.h>
#include <muParserBase.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "catalogue/formula.h"

namespace veldar {
namespace {

// ---------------------------------------------------------------------------------------------
// Evaluation

struct Context {
  double x = 0;
  bool guarded = false;
  FaultSink* sink = nullptr;
  bool undefined = false;
};

Context& Of(void* data) { return *static_cast<Context*>(data); }

double Div(void* data, double a, double b) {
  Context& c = Of(data);
  return GuardedOp(goDiv, a, b, c.guarded, c.sink);
}

double Sqrt(void* data, double a) {
  Context& c = Of(data);
  if (c.guarded) return GuardedOp(goSqrt, a, 0, true, c.sink);
  if (!(a >= 0)) c.undefined = true;
  return std::sqrt(a);
}

double Ln(void* data, double a) {
  Context& c = Of(data);
  if (c.guarded) return GuardedOp(goLn, a, 0, true, c.sink);
  if (!(a > 0)) c.undefined = true;
  return std::log(a);
}

double Log10(void* data, double a) {
  Context& c = Of(data);
  if (c.guarded) return GuardedOp(goLog10, a, 0, true, c.sink);
  if (!(a > 0)) c.undefined = true;
  return std::log10(a);
}

double Exp(void* data, double a) {
  const double r = std::exp(a);
  if (std::isinf(r)) Of(data).undefined = true;
  return r;
}

double Tan(void* data, double a) { return Div(data, std::sin(a), std::cos(a)); }

double Pow(void* data, double a, double b) {
  Context& c = Of(data);
  if (c.guarded) return GuardedOp(goPow, a, b, true, c.sink);
  if (std::isnan(b) || (a < 0 && b != std::floor(b)) || (a == 0 && b < 0)) c.undefined = true;
  return std::pow(a, b);
}

double PowN(double a, double n) { return PowerN(a, static_cast<std::int16_t>(n)); }
double Neg(double a) { return -a; }
double Sin(double a) { return std::sin(a); }
double Cos(double a) { return std::cos(a); }
double Abs(double a) { return std::fabs(a); }

// Numbers in the text are written by std::to_chars and read back by std::from_chars, so each
// is the double it stood for.
// muParser passes the text from the current position on, and that position to advance.
int ReadValue(const char* s, int* pos, double* value) {
  if (!(*s >= '0' && *s <= '9')) return 0;
  const char* end = s + std::char_traits<char>::length(s);
  double v = 0;
  const auto r = std::from_chars(s, end, v);
  if (r.ec != std::errc()) return 0;
  *pos += static_cast<int>(r.ptr - s);
  *value = v;
  return 1;
}

std::string Number(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The tree as muParser's text, bracketed where muParser's precedence would regroup it.
class Writer {
 public:
  explicit Writer(const FormulaTree& tree) : tree_(tree) {}

  std::string Write(std::int32_t i) {
    const FormulaNode& n = tree_[i];
    switch (n.op) {
      case Op::Number: return Number(n.value);
      case Op::X: return "x";
      case Op::Pi: return Number(3.141592653589793);
      case Op::Euler: return Number(2.718281828459045);
      case Op::Neg: return "neg(" + Write(n.a) + ")";
      case Op::Add: return Write(n.a) + "+" + Operand(n.b, 1);
      case Op::Sub: return Write(n.a) + "-" + Operand(n.b, 1);
      case Op::Mul: return Operand(n.a, 1) + "*" + Operand(n.b, 2);
      case Op::Div: {
        const FormulaNode& d = tree_[n.b];
        if (d.op == Op::Number && d.value != 0) return Operand(n.a, 1) + "/" + Number(d.value);
        return "gdiv(" + Write(n.a) + "," + Write(n.b) + ")";
      }
      case Op::Pow: {
        int whole = 0;
        if (WholeExponent(tree_, n.b, whole)) {
          const std::string power = "pown(" + Write(n.a) + "," + std::to_string(std::abs(whole)) + ")";
          return whole >= 0 ? power : "gdiv(1," + power + ")";
        }
        return "gpow(" + Write(n.a) + "," + Write(n.b) + ")";
      }
      case Op::Exp: return "gexp(" + Write(n.a) + ")";
      case Op::Sqrt: return "gsqrt(" + Write(n.a) + ")";
      case Op::Ln: return "gln(" + Write(n.a) + ")";
      case Op::Log: return "glog(" + Write(n.a) + ")";
      case Op::Sin: return "sin(" + Write(n.a) + ")";
      case Op::Cos: return "cos(" + Write(n.a) + ")";
      case Op::Tan: return "gtan(" + Write(n.a) + ")";
      case Op::Abs: return "abs(" + Write(n.a) + ")";
    }
    return "0";
  }

 private:
  // Sums bind 1, products 2: an operand that binds no more strongly than `above` is bracketed.
  std::string Operand(std::int32_t i, int above) {
    const Op op = tree_[i].op;
    const int strength = op == Op::Add || op == Op::Sub ? 1
                         : op == Op::Mul || (op == Op::Div && tree_[tree_[i].b].op == Op::Number &&
                                             tree_[tree_[i].b].value != 0)
                             ? 2
                             : 3;
    return strength <= above ? "(" + Write(i) + ")" : Write(i);
  }

  const FormulaTree& tree_;
};

class MuParser final : public mu::ParserBase {
 public:
  MuParser() {
    InitCharSets();
    InitOprt();
  }

 protected:
  void InitCharSets() override {
    DefineNameChars("abcdefghijklmnopqrstuvwxyz");
    DefineOprtChars("+-*/");
    DefineInfixOprtChars("+-");
  }
  void InitFun() override {}
  void InitConst() override {}
  void InitOprt() override {}
};

class MuEvaluator final : public FormulaEvaluator {
 public:
  bool Compile(const FormulaTree& tree, std::string& error) {
    try {
      p_.EnableOptimizer(false);
      p_.AddValIdent(ReadValue);
      p_.DefineVar("x", &c_.x);
      p_.DefineFunUserData("gdiv", Div, &c_, false);
      p_.DefineFunUserData("gsqrt", Sqrt, &c_, false);
      p_.DefineFunUserData("gln", Ln, &c_, false);
      p_.DefineFunUserData("glog", Log10, &c_, false);
      p_.DefineFunUserData("gexp", Exp, &c_, false);
      p_.DefineFunUserData("gtan", Tan, &c_, false);
      p_.DefineFunUserData("gpow", Pow, &c_, false);
      p_.DefineFun("pown", PowN, false);
      p_.DefineFun("neg", Neg, false);
      p_.DefineFun("sin", Sin, false);
      p_.DefineFun("cos", Cos, false);
      p_.DefineFun("abs", Abs, false);
      p_.SetExpr(Writer(tree).Write(tree.root));
      c_.x = 1;
      p_.Eval();  // muParser turns the text into its byte code at the first evaluation
      return true;
    } catch (const mu::ParserError&) {
      // The one text muParser refuses from us: one longer than it takes.
      error = "terlalu panjang untuk dihitung";
      return false;
    }
  }

  double Raw(double x, bool guarded, FaultSink* sink, bool& undefined) const override {
    c_.x = x;
    c_.guarded = guarded;
    c_.sink = sink;
    c_.undefined = false;
    const double r = p_.Eval();
    undefined = c_.undefined;
    return r;
  }

 private:
  mutable Context c_;
  mutable MuParser p_;
};

std::unique_ptr<FormulaEvaluator> Compile(const FormulaTree& tree, std::string& error) {
  auto e = std::make_unique<MuEvaluator>();
  if (!e->Compile(tree, error)) return nullptr;
  return e;
}

// ---------------------------------------------------------------------------------------------
// Derivative

using GiNaC::ex;
using GiNaC::numeric;

struct DeriveFailure {
  std::string message;
};

constexpr std::size_t kMaxDerivativeNodes = 20000;

class ToGiNaC {
 public:
  ToGiNaC(const FormulaTree& tree, const GiNaC::realsymbol& x) : tree_(tree), x_(x) {}

  ex Convert(std::int32_t i) {
    const FormulaNode& n = tree_[i];
    switch (n.op) {
      case Op::Number: return Rational(n.text);
      case Op::X: return x_;
      case Op::Pi: return GiNaC::Pi;
      case Op::Euler: return GiNaC::exp(ex(1));
      case Op::Neg: return -Convert(n.a);
      case Op::Add: return Convert(n.a) + Convert(n.b);
      case Op::Sub: return Convert(n.a) - Convert(n.b);
      case Op::Mul: return Convert(n.a) * Convert(n.b);
      case Op::Div: return Convert(n.a) / Convert(n.b);
      case Op::Pow: {
        const ex base = Convert(n.a);
        const ex exponent = Convert(n.b);
        // GiNaC works a power of two numbers out exactly: 9^9^9 would never end. Such a
        // constant stays a symbol that stands for its part of the tree.
        if (GiNaC::is_a<numeric>(base) && GiNaC::is_a<numeric>(exponent) &&
            !SmallExactPower(GiNaC::ex_to<numeric>(base), GiNaC::ex_to<numeric>(exponent)))
          return Opaque(i);
        // The numbers within the base are raised too: (2x)^n is 2^n x^n and (3^(1/4))^n is
        // 3^(n/4). A whole exponent that would make them too large stays a symbol.
        if (GiNaC::is_a<numeric>(exponent) &&
            !SmallPowerOf(NumberBits(base), GiNaC::ex_to<numeric>(exponent)))
          return GiNaC::pow(base, Opaque(n.b));
        return GiNaC::pow(base, exponent);
      }
      case Op::Exp: return GiNaC::exp(Convert(n.a));
      case Op::Sqrt: return GiNaC::sqrt(Convert(n.a));
      case Op::Ln: return GiNaC::log(Convert(n.a));
      case Op::Log: return GiNaC::log(Convert(n.a)) / GiNaC::log(ex(10));
      case Op::Sin: return GiNaC::sin(Convert(n.a));
      case Op::Cos: return GiNaC::cos(Convert(n.a));
      case Op::Tan: return GiNaC::tan(Convert(n.a));
      case Op::Abs: return GiNaC::abs(Convert(n.a));
    }
    return 0;
  }

  // The symbols that stand for parts of the tree, with those parts.
  std::vector<std::pair<ex, std::int32_t>> opaque;

 private:
  static ex Rational(const std::string& digits) {
    const std::size_t point = digits.find('.');
    std::string whole = digits;
    long decimals = 0;
    if (point != std::string::npos) {
      whole.erase(point, 1);
      decimals = static_cast<long>(digits.size() - point - 1);
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) return 0;
    return numeric(cln::cl_I(whole.c_str())) / GiNaC::pow(numeric(10), numeric(decimals));
  }

  // A power of two numbers that GiNaC may work out: at most 64 Kibit of digits.
  static bool SmallExactPower(const numeric& base, const numeric& exponent) {
    if (!exponent.is_rational() || !base.is_rational()) return false;
    const long bits = base.numer().int_length() + base.denom().int_length() + 1;
    const numeric p = abs(exponent.numer());
    const numeric q = exponent.denom();
    if (p.int_length() > 13 || q.int_length() > 7) return false;
    return bits * p.to_long() <= 65536;
  }

  // The bits of the largest number within an expression.
  static long NumberBits(const ex& e) {
    if (GiNaC::is_a<numeric>(e)) {
      const numeric v = GiNaC::ex_to<numeric>(e);
      if (!v.is_rational()) return 64;
      return v.numer().int_length() + v.denom().int_length();
    }
    long bits = 0;
    for (std::size_t k = 0; k < e.nops(); ++k) bits = std::max(bits, NumberBits(e.op(k)));
    return bits;
  }

  // Numbers of `bits` raised to the exponent stay within 64 Kibit of digits.
  static bool SmallPowerOf(long bits, const numeric& exponent) {
    if (bits == 0) return true;
    if (!exponent.is_rational()) return false;
    const numeric p = abs(exponent.numer());
    if (p.int_length() > 20) return false;
    return bits * p.to_long() <= 65536;
  }

  ex Opaque(std::int32_t i) {
    const GiNaC::realsymbol k("k" + std::to_string(opaque.size()));
    opaque.emplace_back(k, i);
    return k;
  }

  const FormulaTree& tree_;
  const GiNaC::realsymbol& x_;
};

// A simplified GiNaC expression as a tree of the notation, in the order in which it is then
// evaluated and shown: in a sum the terms with functions of x first, then the powers of x by
// falling degree, then the constant; in a product the number first and the divisors last.
class FromGiNaC {
 public:
  FromGiNaC(const FormulaTree& source, const ToGiNaC& names, const GiNaC::realsymbol& x,
            FormulaTree& out)
      : source_(source), names_(names), x_(x), out_(out) {}

  std::int32_t Convert(const ex& e) {
    if (out_.nodes.size() > kMaxDerivativeNodes) throw DeriveFailure{"turunan terlalu panjang"};
    if (GiNaC::is_a<numeric>(e)) return Number(GiNaC::ex_to<numeric>(e));
    if (e.is_equal(x_)) return Node(Op::X);
    if (e.is_equal(GiNaC::Pi)) return Node(Op::Pi);
    if (GiNaC::is_a<GiNaC::symbol>(e)) {
      for (const auto& [symbol, node] : names_.opaque)
        if (e.is_equal(symbol)) return Copy(node);
      throw DeriveFailure{"nama tak dikenal dalam turunan"};
    }
    if (GiNaC::is_a<GiNaC::add>(e)) return Sum(e);
    if (GiNaC::is_a<GiNaC::mul>(e)) return Product(e);
    if (GiNaC::is_a<GiNaC::power>(e)) return Power(e);
    if (GiNaC::is_a<GiNaC::function>(e)) return Function(e);
    throw DeriveFailure{"bentuk turunan tidak didukung"};
  }

 private:
  std::int32_t Node(Op op, std::int32_t a = -1, std::int32_t b = -1) {
    return out_.Add(op, a, b);
  }

  std::int32_t Copy(std::int32_t i) {
    FormulaNode n = source_[i];
    if (n.a >= 0) n.a = Copy(n.a);
    if (n.b >= 0) n.b = Copy(n.b);
    return out_.Add(std::move(n));
  }

  // A non-negative whole number or a terminating decimal, as its digits.
  std::int32_t Digits(const numeric& v) {
    std::ostringstream s;
    numeric num = v.numer();
    numeric den = v.denom();
    int decimals = 0;
    while (den != 1 && decimals < 40) {
      num *= 10;
      const numeric g = GiNaC::gcd(num, den);
      num /= g;
      den /= g;
      ++decimals;
    }
    s << num;
    std::string text = s.str();
    if (decimals > 0) {
      if (text.size() <= static_cast<std::size_t>(decimals))
        text.insert(0, static_cast<std::size_t>(decimals) - text.size() + 1, '0');
      text.insert(text.size() - decimals, ".");
    }
    FormulaNode n;
    n.op = Op::Number;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n.value);
    if (r.ec != std::errc() || !std::isfinite(n.value))
      throw DeriveFailure{"bilangan dalam turunan terlalu besar"};
    n.text = std::move(text);
    return out_.Add(std::move(n));
  }

  static bool Terminates(const numeric& v) {
    numeric d = v.denom();
    while (GiNaC::mod(d, 2) == 0) d /= 2;
    while (GiNaC::mod(d, 5) == 0) d /= 5;
    return d == 1 && v.denom().int_length() < 100;
  }

  // A number as a tree: -n is a sign before n; p/q that is no terminating decimal a quotient.
  std::int32_t Number(const numeric& v) {
    if (!v.is_rational()) throw DeriveFailure{"bilangan dalam turunan tidak rasional"};
    if (v < 0) return Node(Op::Neg, Number(-v));
    if (Terminates(v)) return Digits(v);
    const std::int32_t p = Digits(v.numer());
    return Node(Op::Div, p, Digits(v.denom()));
  }

  // Functions of x first, powers of x by falling degree, the constant last.
  double Rank(const ex& term) const {
    if (!term.has(x_)) return -1;
    if (!term.is_polynomial(x_)) return 1e9;
    return term.degree(x_);
  }

  // GiNaC's own order of terms and factors follows hash values that change from run to run;
  // the text of each converted part decides ties, so that the same formula always gives the
  // same derivative.
  struct Part {
    std::int32_t node;
    double rank;
    std::string text;
  };
  static void Order(std::vector<Part>& parts) {
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
      return a.rank != b.rank ? a.rank > b.rank : a.text < b.text;
    });
  }
  Part Converted(const ex& e, double rank) {
    const std::int32_t node = Convert(e);
    return {node, rank, PrintNotation(out_, node)};
  }

  std::int32_t Sum(const ex& e) {
    std::vector<Part> terms;
    std::vector<bool> negative;
    for (const ex& t : e) {
      const bool minus = IsNegative(t);
      terms.push_back(Converted(minus ? ex(-t) : t, Rank(t)));
      negative.push_back(minus);
    }
    std::vector<std::size_t> order(terms.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Within a rank the added terms come before the subtracted ones.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      if (terms[a].rank != terms[b].rank) return terms[a].rank > terms[b].rank;
      if (negative[a] != negative[b]) return static_cast<bool>(negative[b]);
      return terms[a].text < terms[b].text;
    });
    // The first term keeps its sign ("-3x^2 + 1"), the others are added or subtracted.
    std::int32_t sum = -1;
    for (const std::size_t i : order) {
      const std::int32_t term = terms[i].node;
      if (sum < 0)
        sum = negative[i] ? Negated(term) : term;
      else
        sum = Node(negative[i] ? Op::Sub : Op::Add, sum, term);
    }
    return sum;
  }

  // -t for a term t: the sign on its leading number, or before it.
  std::int32_t Negated(std::int32_t t) {
    if (out_[t].op != Op::Mul && out_[t].op != Op::Div) return Node(Op::Neg, t);
    std::int32_t parent = t;
    while (out_[out_[parent].a].op == Op::Mul || out_[out_[parent].a].op == Op::Div)
      parent = out_[parent].a;
    const std::int32_t sign = Node(Op::Neg, out_[parent].a);
    out_.nodes[parent].a = sign;
    return t;
  }

  static bool IsNegative(const ex& t) {
    if (GiNaC::is_a<numeric>(t)) return GiNaC::ex_to<numeric>(t) < 0;
    if (GiNaC::is_a<GiNaC::mul>(t)) {
      const ex c = t.op(t.nops() - 1);
      return GiNaC::is_a<numeric>(c) && GiNaC::ex_to<numeric>(c) < 0;
    }
    return false;
  }

  std::int32_t Product(const ex& e) {
    numeric coeff = 1;
    std::vector<ex> upper, lower;
    for (const ex& f : e) {
      if (GiNaC::is_a<numeric>(f)) {
        coeff *= GiNaC::ex_to<numeric>(f);
      } else if (GiNaC::is_a<GiNaC::power>(f) && GiNaC::is_a<numeric>(f.op(1)) &&
                 GiNaC::ex_to<numeric>(f.op(1)) < 0) {
        lower.push_back(GiNaC::pow(f.op(0), -f.op(1)));
      } else {
        upper.push_back(f);
      }
    }
    // Powers of x before the other factors.
    std::vector<Part> above, below;
    for (const ex& f : upper) above.push_back(Converted(f, f.is_polynomial(x_) ? 1 : 0));
    for (const ex& f : lower) below.push_back(Converted(f, 0));
    Order(above);
    Order(below);
    // The sign goes on the number, or on the first factor when the number is 1: "-3x^2",
    // "-e^x", "-1/x^2".
    const bool negative = coeff < 0;
    if (negative) coeff = -coeff;
    const bool decimal = Terminates(coeff);
    const numeric shown = decimal ? coeff : coeff.numer();
    std::int32_t product = -1;
    if (shown != 1 || above.empty()) product = Digits(shown);
    for (const Part& f : above) product = product < 0 ? f.node : Node(Op::Mul, product, f.node);
    std::int32_t divisor = -1;
    if (!decimal && coeff.denom() != 1) divisor = Digits(coeff.denom());
    for (const Part& f : below) divisor = divisor < 0 ? f.node : Node(Op::Mul, divisor, f.node);
    if (divisor >= 0) product = Node(Op::Div, product, divisor);
    return negative ? Negated(product) : product;
  }

  std::int32_t Power(const ex& e) {
    const ex& base = e.op(0);
    const ex& exponent = e.op(1);
    if (GiNaC::is_a<numeric>(exponent)) {
      const numeric n = GiNaC::ex_to<numeric>(exponent);
      if (n == numeric(1, 2)) return Node(Op::Sqrt, Convert(base));
      if (n == numeric(-1, 2)) return Node(Op::Div, Digits(numeric(1)), Node(Op::Sqrt, Convert(base)));
      if (n.is_integer() && n < 0)
        return Node(Op::Div, Digits(numeric(1)), Convert(GiNaC::pow(base, -exponent)));
    }
    const std::int32_t b = Convert(base);
    return Node(Op::Pow, b, Convert(exponent));
  }

  std::int32_t Function(const ex& e) {
    const std::string name = GiNaC::ex_to<GiNaC::function>(e).get_name();
    static const std::map<std::string, Op> kFunctions = {
        {"exp", Op::Exp}, {"log", Op::Ln}, {"sin", Op::Sin},
        {"cos", Op::Cos}, {"tan", Op::Tan}, {"abs", Op::Abs}};
    const auto it = kFunctions.find(name);
    if (it == kFunctions.end()) throw DeriveFailure{"turunan memuat fungsi " + name};
    return Node(it->second, Convert(e.op(0)));
  }

  const FormulaTree& source_;
  const ToGiNaC& names_;
  const GiNaC::realsymbol& x_;
  FormulaTree& out_;
};

bool DeriveTree(const FormulaTree& tree, FormulaTree& derivative, std::string& error) {
  try {
    const GiNaC::realsymbol x("x");
    ToGiNaC to(tree, x);
    const ex f = to.Convert(tree.root);
    const ex d = f.diff(x);
    derivative = FormulaTree{};
    derivative.root = FromGiNaC(tree, to, x, derivative).Convert(d);
    return true;
  } catch (const DeriveFailure& e) {
    error = e.message;
  } catch (const std::exception& e) {
    // GiNaC's own refusals: a constant part that is undefined (1/0, log(0), 0^0).
    error = "bagian tetapnya tidak terdefinisi";
  }
  derivative = FormulaTree{};
  return false;
}

const FormulaBackend kBackend{Compile, DeriveTree};

}  // namespace
}  // namespace veldar

extern "C" const veldar::FormulaBackend* veldar_formula_backend() { return &veldar::kBackend; }
