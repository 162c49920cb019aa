/*
 * Turns typed formula text into a Formula that can be evaluated, and forms derivatives from it.
 * Read parses the text into a tree and FromTree has the backend compile that tree; Derive has the
 * backend differentiate a tree, prints the result and passes it through FromTree again. Both paths
 * get the backend from LoadFormulaBackend, which searches for the module at most once per process.
 * Eval and EvalDerivative then apply the limits and the fault rules to the raw value from the
 * evaluator.
 */
#include "catalogue/formula.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <string_view>
#include <utility>

#include "catalogue/language.h"
#include "catalogue/notation.h"

// Weak, so that a program linked without a definition still links; the address is then null, which
// LoadFormulaBackend tests.
extern "C" const veldar::FormulaBackend* veldar_formula_backend() __attribute__((weak));

namespace veldar {

namespace {

constexpr double kFLimit = 1e7;
constexpr double kDFLimit = 1e10;

// A NaN fails both comparisons and comes back unchanged; EvalDerivative relies on this to detect
// it afterwards.
double Limit(double r, double limit) {
  if (r > limit) return limit;
  if (r < -limit) return -limit;
  return r;
}

double Fault(FaultSink* sink, FpFault fault) {
  if (sink != nullptr) sink->GuardedFault(fault);
  return FaultValue;
}

// The folder of the running program.
std::string ProgramFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the length n.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string s(path, static_cast<std::size_t>(n));
  const std::size_t slash = s.rfind('/');
  return slash == std::string::npos ? "." : s.substr(0, slash);
}

#ifndef VELDAR_MODULE_RELDIR
#define VELDAR_MODULE_RELDIR "../lib/veldar/modules"
#endif
#ifndef VELDAR_MODULE_FROM_LIBEXEC
#define VELDAR_MODULE_FROM_LIBEXEC "../../lib/veldar/modules"
#endif
constexpr const char* kModuleName = "libveldar_rumus.so";

// The formula module's own messages, which it writes in Indonesian, in the current language;
// the others (the derivative library's) as they are.
std::string ModuleText(const std::string& message) {
  static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
      {"terlalu panjang untuk dihitung", "too long to evaluate"},
      {"bagian tetapnya tidak terdefinisi", "its constant part is undefined"},
      {"turunan terlalu panjang", "the derivative is too long"},
      {"nama tak dikenal dalam turunan", "an unknown name in the derivative"},
      {"bentuk turunan tidak didukung", "a form of derivative that is not supported"},
      {"bilangan dalam turunan terlalu besar", "a number in the derivative is too large"},
      {"bilangan dalam turunan tidak rasional", "a number in the derivative is not rational"},
  };
  // These messages must match in full, so a change of wording in the module needs the same change
  // here. The message with a function name varies and is matched by its prefix below.
  for (const auto& [indonesian, english] : kTexts)
    if (message == indonesian) return CatalogueText(indonesian, english);
  constexpr std::string_view kContains = "turunan memuat fungsi ";
  if (message.starts_with(kContains))
    return CatalogueText("turunan memuat fungsi {name}", "the derivative contains the function {name}",
                         {{"name", std::string_view(message).substr(kContains.size())}});
  return message;
}

std::string NoDerivative(FormulaRole role) {
  return CatalogueText("Turunan {formula} tidak dapat dibentuk: ",
                       "The derivative of {formula} cannot be formed: ",
                       {{"formula", FormulaRoleName(role)}});
}

}  // namespace

const FormulaBackend* LoadFormulaBackend(std::string& error) {
  if (veldar_formula_backend != nullptr) return veldar_formula_backend();
  // The module holds muParser and GiNaC, so that a program that reads no typed formula never
  // loads them (GiNaC's start-up alone costs milliseconds).
  static std::once_flag once;
  // Written only inside call_once, so concurrent first callers wait for one search. A failure is
  // kept as well: later calls report it again without another search.
  static const FormulaBackend* backend = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    const std::string folder = ProgramFolder();
    // Beside the program in the build tree; installed, from bin or from the desktop
    // program's libexec folder.
    const std::string candidates[] = {folder + "/" + kModuleName,
                                      folder + "/" VELDAR_MODULE_RELDIR "/" + kModuleName,
                                      folder + "/" VELDAR_MODULE_FROM_LIBEXEC "/" + kModuleName};
    for (const std::string& path : candidates) {
      // RTLD_LOCAL keeps the module's symbols out of the lookups of libraries loaded later. The
      // handle of the module in use stays open, because the backend's table and functions lie
      // inside it.
      void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) continue;
      using Entry = const FormulaBackend* (*)();
      if (auto entry = reinterpret_cast<Entry>(dlsym(handle, "veldar_formula_backend"))) {
        backend = entry();
        return;
      }
    }
    // Reached only when no candidate gave an entry point; the message names the first path alone.
    failure = candidates[0];
  });
  if (backend == nullptr)
    error = CatalogueText("Modul rumus {module} tidak dapat dimuat",
                          "The formula module {module} cannot be loaded", {{"module", failure}});
  return backend;
}

std::shared_ptr<const Formula> Formula::Read(std::string_view text, FormulaRole role,
                                             std::string& error) {
  FormulaTree tree;
  if (!ReadNotation(text, role, tree, error)) return nullptr;
  auto f = FromTree(std::move(tree), std::string(text), role, error);
  // Only errors from FromTree get this prefix; those of ReadNotation are returned as they come.
  if (!f) error = UnreadableFormula(role) + ModuleText(error);
  return f;
}

std::shared_ptr<const Formula> Formula::FromTree(FormulaTree tree, std::string text,
                                                 FormulaRole role, std::string& error) {
  const FormulaBackend* backend = LoadFormulaBackend(error);
  if (backend == nullptr) return nullptr;
  std::unique_ptr<FormulaEvaluator> evaluator = backend->compile(tree, error);
  if (!evaluator) return nullptr;
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<Formula> f(new Formula);
  f->text_ = std::move(text);
  f->role_ = role;
  // Moved only now, since compile reads the tree above.
  f->tree_ = std::move(tree);
  f->evaluator_ = std::move(evaluator);
  return f;
}

double Formula::Eval(double x, bool guarded, FaultSink* sink) const {
  if (!std::isfinite(x)) return guarded ? Fault(sink, FpFault::Invalid) : kFLimit;
  bool undefined = false;
  // The evaluator keeps x, the sink and the flags of the current call in itself, so one Formula
  // must not be evaluated by two threads at once.
  double r = evaluator_->Raw(x, guarded, sink, undefined);
  if (guarded) {
    if (std::isnan(r)) return Fault(sink, FpFault::Invalid);
    if (std::isinf(r)) return Fault(sink, FpFault::Overflow);
    return r;
  }
  // The flag counts even when r is finite: in exp(-exp(1000)) the inner exponential overflows and
  // sets it, though the outer one yields 0.
  if (undefined || std::isnan(r)) r = FaultValue;
  return Limit(r, kFLimit);
}

// Evaluates guarded whatever the caller's mode. A raw 3e12 comes back as 1e10, where a guarded
// Eval would return it whole.
double Formula::EvalDerivative(double x, FaultSink* sink) const {
  if (!std::isfinite(x)) return Fault(sink, FpFault::Invalid);
  bool undefined = false;
  // The limit takes any infinity; only a NaN is left to report.
  const double r = Limit(evaluator_->Raw(x, true, sink, undefined), kDFLimit);
  return std::isnan(r) ? Fault(sink, FpFault::Invalid) : r;
}

Derivative Derive(const Formula& f) {
  Derivative d;
  const FormulaBackend* backend = LoadFormulaBackend(d.error);
  FormulaTree tree;
  if (backend == nullptr || !backend->derive(f.Tree(), tree, d.error)) {
    d.error = NoDerivative(f.Role()) + ModuleText(d.error);
    return d;
  }
  // Must come before the tree is moved into FromTree.
  d.text = PrintNotation(tree);
  const FormulaRole role = f.Role() == FormulaRole::G ? FormulaRole::G : FormulaRole::DF;
  d.formula = Formula::FromTree(std::move(tree), d.text, role, d.error);
  if (!d.formula) {
    d.error = NoDerivative(f.Role()) + ModuleText(d.error);
    d.text.clear();
  }
  return d;
}

bool DerivativesDiffer(const Formula& typed, const Formula& derived, double a, double b,
                       double& where) {
  constexpr int kPoints = 7;
  if (a > b) std::swap(a, b);
  for (int i = 0; i < kPoints; ++i) {
    // For a = 0 and b = 3 the points are 0, 0.5, 1 and so on up to 3.
    const double x = a + (b - a) * i / (kPoints - 1);
    const double t = typed.EvalDerivative(x, nullptr);
    const double d = derived.EvalDerivative(x, nullptr);
    // At a fault or the limit neither value says anything about the other.
    if (std::fabs(t) >= kDFLimit || std::fabs(d) >= kDFLimit) continue;
    // With values near 2000 the tolerance is 0.002, so 2000 and 2000.001 agree; below 1 it stays
    // at 1e-6.
    if (std::fabs(t - d) > 1e-6 * std::max({1.0, std::fabs(t), std::fabs(d)})) {
      where = x;
      return true;
    }
  }
  return false;
}

}  // namespace veldar
