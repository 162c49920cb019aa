#include "setup/parameters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>

#include "catalogue/functions.h"

namespace veldar {

// A start value's edit, the run object's field it fills, and the text when it is not a number.
struct StartField {
  std::string ParameterFields::*edit;
  double TPNL::*value;
  TextKey invalid;
};

namespace {

std::string Upper(std::string_view text) {
  std::string s(text);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The dialog's arrangement for the start values a method takes: the fields behind the first
// edit (Ea0, and Ex_1 beside it) and the second (Eb0, and Ex0), the labels, what is enabled.
// TextKey::None for a label and no value for RBError leave them as they are.
struct StartLayout {
  std::span<const StartField> first;
  std::span<const StartField> second;
  TextKey la0;
  TextKey lb0;
  bool secondEnabled;
  bool extraShown;
  bool samplingEnabled;
  std::optional<bool> rbErrorEnabled;
  bool iterateOnly;  // the stop condition is always the fixed number of iterations
};

constexpr StartField kA0{&ParameterFields::ea0, &TPNL::A0, TextKey::InvalidA0};
constexpr StartField kB0{&ParameterFields::eb0, &TPNL::B0, TextKey::InvalidB0};
constexpr StartField kX0{&ParameterFields::ea0, &TPNL::X0, TextKey::InvalidX0};
constexpr StartField kX_1{&ParameterFields::ea0, &TPNL::XMinus1, TextKey::InvalidX_1};
constexpr StartField kSecondX0{&ParameterFields::eb0, &TPNL::X0, TextKey::InvalidX0};
constexpr StartField kCombinedFirst[] = {
    {&ParameterFields::ea0, &TPNL::A0, TextKey::InvalidGuess},
    {&ParameterFields::ex_1, &TPNL::XMinus1, TextKey::InvalidGuess}};
constexpr StartField kCombinedSecond[] = {
    {&ParameterFields::eb0, &TPNL::B0, TextKey::InvalidFirstGuess},
    {&ParameterFields::ex0, &TPNL::X0, TextKey::InvalidFirstGuess}};

const StartLayout& LayoutOf(StartValues starts) {
  static const StartLayout kLayouts[] = {
      // Interval
      {{&kA0, 1}, {&kB0, 1}, TextKey::LabelA0, TextKey::LabelB0, true, false, true, true, false},
      // OnePoint
      {{&kX0, 1}, {}, TextKey::LabelX0, TextKey::None, false, false, true, std::nullopt, false},
      // TwoPoints
      {{&kX_1, 1}, {&kSecondX0, 1}, TextKey::LabelX_1, TextKey::LabelSecondX0, true, false, false,
       true, false},
      // IntervalAndPoints
      {kCombinedFirst, kCombinedSecond, TextKey::LabelCombinedA0, TextKey::LabelCombinedB0, true, true,
       true, false, true},
  };
  return kLayouts[static_cast<std::size_t>(starts)];
}

const StartLayout& LayoutOf(TMetode m) { return LayoutOf(MethodOf(m).starts); }

// The method takes an interval [a0, b0], which a confirmation keeps in order.
bool HasInterval(TMetode m) {
  const StartValues starts = MethodOf(m).starts;
  return starts == StartValues::Interval || starts == StartValues::IntervalAndPoints;
}

// A number in a few digits, as the notes and the derivative warning show it.
std::string ShortNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// The span on which a typed f'(x) is compared with the derived one: the interval of a method
// that takes one, the two points of the secant, one unit either side of a single x0.
void CheckSpan(TMetode m, double first, double second, double& a, double& b) {
  if (MethodOf(m).starts == StartValues::OnePoint) second = first;
  a = std::min(first, second);
  b = std::max(first, second);
  if (a == b) {
    a -= 1;
    b += 1;
  }
}

// The edit that holds x0 for the method; null when it takes none.
const std::string* X0Field(const ParameterFields& f, TMetode m) {
  const StartLayout& layout = LayoutOf(m);
  for (const auto fields : {layout.first, layout.second})
    for (const StartField& field : fields)
      if (field.value == &TPNL::X0) return &(f.*field.edit);
  return nullptr;
}

}  // namespace

std::string FieldText(double v) { return RealToStr(v, 10, 7); }

bool IsTypedFunctionText(std::string_view text) {
  return FunctionFromText(text) == NoFunction && text.find_first_not_of(' ') != std::string::npos;
}

// --- Kept functions ---

void KeptFunctions::Assign(const std::vector<KeptFunction>& items) {
  items_.clear();
  for (const KeptFunction& k : items) {
    if (items_.size() == Limit) break;
    if (!IsTypedFunctionText(k.f) || Find(k.f)) continue;
    items_.push_back(k);
  }
}

void KeptFunctions::Keep(KeptFunction kept) {
  if (!IsTypedFunctionText(kept.f)) return;
  if (!items_.empty() && items_.front() == kept) return;
  std::erase_if(items_, [&](const KeptFunction& k) { return k.f == kept.f; });
  items_.insert(items_.begin(), std::move(kept));
  if (items_.size() > Limit) items_.resize(Limit);
  if (changed_) changed_();
}

bool KeptFunctions::Remove(std::string_view f) {
  if (std::erase_if(items_, [&](const KeptFunction& k) { return k.f == f; }) == 0) return false;
  if (changed_) changed_();
  return true;
}

const KeptFunction* KeptFunctions::Find(std::string_view f) const {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [&](const KeptFunction& k) { return k.f == f; });
  return it == items_.end() ? nullptr : &*it;
}

void PutStartTexts(ParameterFields& f, TMetode m, const std::string& a0, const std::string& b0,
                   const std::string& x0, const std::string& x1) {
  switch (MethodOf(m).starts) {
    case StartValues::OnePoint: f.ea0 = x0; break;
    case StartValues::TwoPoints:
      f.ea0 = x1;
      f.eb0 = x0;
      break;
    case StartValues::Interval:
    case StartValues::IntervalAndPoints:
      f.ea0 = a0;
      f.eb0 = b0;
      f.ex_1 = x1;
      f.ex0 = x0;
      break;
  }
}

bool MethodFromText(std::string_view text, TMetode& m) {
  const std::string wanted = Upper(text);
  // The current language's names first, then the Indonesian ones, which are always understood.
  for (const Language language : {CurrentLanguage(), Language::Indonesian}) {
    for (const MethodEntry& e : AllMethods()) {
      const std::string_view name = TextIn(language, e.listText);
      if (name.empty() || Upper(name) != wanted) continue;
      m = e.id;
      return true;
    }
  }
  return false;
}

bool ReadNumber(std::string_view text, double& value) {
  auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  // The decimal order of the first significant digit, for a literal beyond the double range.
  long long order = 0;
  bool significant = false;
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
    if (significant) ++order;
    significant = significant || text[i] != '0';
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits) {
      if (!significant) --order;
      significant = significant || text[i] != '0';
    }
  }
  if (digits == 0) return false;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++expDigits)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000LL);
    if (expDigits == 0) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return false;
  // from_chars takes no leading '+'.
  const char* first = text.data() + (text[start] == '+' ? digitsStart : start);
  const char* last = text.data() + text.size();
  double v = 0;
  const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // A number all the same: too large becomes the largest double, too small zero, and the
    // caller's range checks decide.
    v = order + exponent >= 0 ? std::numeric_limits<double>::max() : 0.0;
    if (negative) v = -v;
  } else if (ec != std::errc() || ptr != last) {
    return false;
  }
  value = v;
  return true;
}

void ParameterLogic::Fail(std::string_view text) {
  if (ErrorFlag) return;
  ErrorFlag = true;
  ErrorText = std::string(text.substr(0, 255));
}

void ParameterLogic::FillFunctions(ParameterFields& f) const {
  f.fungsiItems.clear();
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn)
    if (OffersFunction(engine_.Pnl.Method, fn)) f.fungsiItems.emplace_back(FunctionText(fn));
  // A typed function offers every method whose inputs it has: those that iterate x = g(x)
  // need its g(x).
  const bool needsG = UsesGx(engine_.Pnl.Method);
  for (const KeptFunction& k : Kept.Items())
    if (!needsG || !k.g.empty()) f.fungsiItems.push_back(k.f);
  f.fungsi = f.fungsiItems.empty() ? std::string() : f.fungsiItems.front();
}

void ParameterLogic::ShowRun(ParameterFields& f) {
  FormActivate(f);
  const TPNL& p = engine_.Pnl;
  if (UsesGx(p.Method)) f.gx = p.TypedG ? p.TypedG->Text() : std::string(GText(p.FunctionNo, p.GChoice));
  f.rbIterate = p.StopCondition == kbJumlahLelaran;
  if (!f.rbIterate) {
    f.cbE1 = p.StopCondition == kbMutlak || p.StopCondition == kbMutlakRelatif;
    f.cbE2 = p.StopCondition == kbRelatif || p.StopCondition == kbMutlakRelatif;
  }
  f.dfx = p.TypedF && p.TypedDF ? p.TypedDF->Text() : std::string();
}

std::string ParameterFields::*ParameterLogic::StartEdit(TMetode m, double TPNL::*value) {
  const StartLayout& layout = LayoutOf(m);
  for (const auto fields : {layout.first, layout.second})
    for (const StartField& field : fields)
      if (field.value == value) return field.edit;
  return nullptr;
}

void ParameterLogic::FillGx(ParameterFields& f, std::uint8_t fn) {
  f.gxItems.clear();
  for (std::uint8_t i = 1; i <= GChoiceCount(fn); ++i) f.gxItems.emplace_back(GText(fn, i));
  f.gx = f.gxItems.empty() ? std::string() : f.gxItems.front();
}

void ParameterLogic::FormActivate(ParameterFields& f) {
  ErrorFlag = false;
  ErrorText.clear();
  WarningFlag = false;
  const TPNL& p = engine_.Pnl;
  SavedMethod = p.Method;
  f.metode = MethodText(p.Method);
  FillFunctions(f);
  Arrange(f, p.Method);
  f.fungsi = engine_.FunctionLabel();
  f.ee1 = FieldText(p.E1);
  f.ee2 = FieldText(p.E2);
  f.nIterate = p.N;
  const StartLayout& layout = LayoutOf(p.Method);
  for (const auto fields : {layout.first, layout.second})
    for (const StartField& field : fields) f.*field.edit = FieldText(p.*field.value);
  if (!p.TypedF) {
    f.ownDfx = false;
    f.dfx.clear();
  } else if (const KeptFunction* kept = Kept.Find(f.fungsi)) {
    ShowKept(f, *kept);
  }
  if (UsesGx(p.Method)) {
    // A typed f(x) has no variants; a typed g(x) is shown as it was typed.
    FillGx(f, p.TypedF ? NoFunction : p.FunctionNo);
    if (p.TypedG) f.gx = p.TypedG->Text();
  }
}

void ParameterLogic::ShowKept(ParameterFields& f, const KeptFunction& kept) const {
  f.ownDfx = !kept.dfx.empty();
  f.dfx = kept.dfx;
  if (UsesGx(engine_.Pnl.Method)) {
    f.gxItems.clear();
    f.gx = kept.g;
  }
}

void ParameterLogic::RemoveKept(ParameterFields& f, std::string_view text) {
  if (!Kept.Remove(text)) return;
  const std::string shown = f.fungsi;
  FillFunctions(f);
  f.fungsi = shown;
}

void ParameterLogic::CBMetodeChange(ParameterFields& f) {
  TMetode m = mtBagidua;
  if (!MethodFromText(f.metode, m)) {
    Fail(Say(TextKey::UnknownMethod));
    return;
  }
  // Only the method check writes this text, so the flag is the one it set.
  if (ErrorFlag && ErrorText == Say(TextKey::UnknownMethod)) {
    ErrorFlag = false;
    ErrorText.clear();
  }
  engine_.Pnl.Method = m;
  FillFunctions(f);
  Arrange(f, m);
  if (UsesGx(m)) FillGx(f, FunctionFromText(f.fungsi));
}

void ParameterLogic::Arrange(ParameterFields& f, TMetode m) {
  const StartLayout& layout = LayoutOf(m);
  f.extraShown = layout.extraShown;
  f.gxEnabled = UsesGx(m);
  f.samplingEnabled = layout.samplingEnabled;
  f.la0 = Say(layout.la0);
  if (layout.lb0 != TextKey::None) f.lb0 = Say(layout.lb0);
  f.secondEnabled = layout.secondEnabled;
  if (layout.rbErrorEnabled) f.rbErrorEnabled = *layout.rbErrorEnabled;
  if (layout.iterateOnly) f.rbIterate = true;
}

void ParameterLogic::CBFungsiChange(ParameterFields& f) {
  if (ErrorFlag) return;
  const std::uint8_t fn = FunctionFromText(f.fungsi);
  if (fn != NoFunction) {
    // The catalogue's functions bring their own f'(x).
    f.ownDfx = false;
    f.dfx.clear();
  } else if (const KeptFunction* kept = Kept.Find(f.fungsi)) {
    ShowKept(f, *kept);
    return;
  }
  if (UsesGx(engine_.Pnl.Method)) FillGx(f, fn);
}

// At least one of the two bounds stays selected.
void ParameterLogic::CBE1Click(ParameterFields& f) {
  if (!f.cbE2) f.cbE1 = true;
}

void ParameterLogic::CBE2Click(ParameterFields& f) {
  if (!f.cbE1) f.cbE2 = true;
}

void ParameterLogic::BatalBtnClick() { engine_.Pnl.Method = SavedMethod; }

void ParameterLogic::ReadGChoice(const ParameterFields& f, TPNL& p) {
  const auto it = std::find(f.gxItems.begin(), f.gxItems.end(), f.gx);
  if (it != f.gxItems.end()) {
    p.GChoice = static_cast<std::uint8_t>(it - f.gxItems.begin() + 1);
    p.TypedG = nullptr;
    return;
  }
  // Any other text is a typed g(x).
  if (f.gx.find_first_not_of(' ') == std::string::npos) {
    Fail(Say(TextKey::UnknownG));
    return;
  }
  std::string error;
  auto g = Formula::Read(f.gx, FormulaRole::G, error);
  if (!g) {
    Fail(error);
    return;
  }
  p.TypedG = std::move(g);
}

void ParameterLogic::ReadTypedFunction(const ParameterFields& f, TPNL& p) {
  if (ErrorFlag) return;
  std::string error;
  auto typed = Formula::Read(f.fungsi, FormulaRole::F, error);
  if (!typed) {
    Fail(error);
    return;
  }
  p.TypedDF = nullptr;
  // Newton-Raphson, alone or in a combined mode, needs f'(x): typed, or derived from f(x).
  if (NeedsDerivative(p.Method)) {
    if (!f.dfx.empty()) {
      p.TypedDF = Formula::Read(f.dfx, FormulaRole::DF, error);
    } else {
      Derivative d = Derive(*typed);
      p.TypedDF = std::move(d.formula);
      error = std::move(d.error);
    }
    if (!p.TypedDF) {
      Fail(error);
      return;
    }
  }
  p.TypedF = std::move(typed);
}

namespace {

// A start value: a number below 2000 in magnitude. False with the failure's text.
bool ReadStart(std::string_view text, TextKey notANumber, double& v, std::string_view& failure) {
  if (!ReadNumber(text, v)) {
    failure = Say(notANumber);
    return false;
  }
  if (std::fabs(v) >= 2000) {
    failure = Say(TextKey::StartBeyondBound);
    return false;
  }
  return true;
}

}  // namespace

void ParameterLogic::ReadStartFields(std::span<const StartField> fields, const ParameterFields& f,
                                     TPNL& p) {
  if (ErrorFlag) return;
  for (const StartField& field : fields) {
    double v = 0;
    std::string_view failure;
    if (!ReadStart(f.*field.edit, field.invalid, v, failure)) return Fail(failure);
    p.*field.value = v;
  }
}

void ParameterLogic::ReadFirstStart(const ParameterFields& f, TPNL& p) {
  ReadStartFields(LayoutOf(p.Method).first, f, p);
}

void ParameterLogic::ReadSecondStart(const ParameterFields& f, TPNL& p) {
  ReadStartFields(LayoutOf(p.Method).second, f, p);
}

void ParameterLogic::ReadErrorBounds(const ParameterFields& f, TPNL& p) {
  struct Bound {
    bool checked;
    const std::string& text;
    double& target;
  };
  const Bound bounds[] = {{f.cbE1, f.ee1, p.E1}, {f.cbE2, f.ee2, p.E2}};
  for (const Bound& b : bounds) {
    if (!b.checked) continue;
    double v = 0;
    if (ErrorFlag || !ReadNumber(b.text, v)) {
      ErrorFlag = true;
      ErrorText = Say(TextKey::InvalidErrorBounds);
      continue;
    }
    if (1e-8 < std::fabs(v) && std::fabs(v) < 1) {
      b.target = std::fabs(v);
    } else {
      b.target = 1e-5;
      WarningFlag = true;
      WarningText = Say(TextKey::ErrorBoundReplaced);
    }
  }
}

bool ParameterLogic::OKBtnClick(ParameterFields& f, const std::function<void()>& createRunWindows) {
  TPNL& p = engine_.Pnl;
  MainPort& main = engine_.Main();
  const TMetode m = p.Method;
  // Everything is read into a copy, so that a refusal leaves the run as it was: a Reset then
  // prepares the earlier run, and a paused run resumes unchanged.
  TPNL next = p;
  bool prepared = false;
  if (!ErrorFlag) {
    const std::uint8_t fn = FunctionFromText(f.fungsi);
    // A text that is none of the catalogue's is a typed f(x).
    const bool typed = fn == NoFunction && f.fungsi.find_first_not_of(' ') != std::string::npos;
    if (typed) {
      ReadTypedFunction(f, next);
    } else if (fn == NoFunction) {
      Fail(Say(TextKey::UnknownF));
    } else {
      next.TypedF = nullptr;
      next.TypedDF = nullptr;
    }
    if (!ErrorFlag && UsesGx(m)) ReadGChoice(f, next);
    ReadFirstStart(f, next);
    ReadSecondStart(f, next);
    if (!ErrorFlag) {
      if (!typed) next.FunctionNo = fn;
      if (HasInterval(m) && next.A0 > next.B0) {
        SwapReal(next.A0, next.B0);
        main.ShowBox(BoxKind::Warning, Say(TextKey::EndsSwapped));
      }
      // A typed f'(x) is taken as typed; where it differs from the derived one, the user is
      // told (a hand-derived f' checked), and the run uses it all the same.
      if (typed && next.TypedDF && !f.dfx.empty()) {
        double a = 0, b = 0;
        if (HasInterval(m))
          CheckSpan(m, next.A0, next.B0, a, b);
        else if (MethodOf(m).starts == StartValues::OnePoint)
          CheckSpan(m, next.X0, next.X0, a, b);
        else
          CheckSpan(m, next.XMinus1, next.X0, a, b);
        const std::string warning = DerivativeWarning(*next.TypedF, *next.TypedDF, a, b);
        if (!warning.empty()) main.ShowBox(BoxKind::Warning, warning);
      }
      if (f.rbIterate) {
        next.StopCondition = kbJumlahLelaran;
        next.N = static_cast<std::int16_t>(std::clamp(f.nIterate, 1, 25));
      } else {
        ReadErrorBounds(f, next);
        if (!ErrorFlag) {
          next.StopCondition =
              f.cbE1 && f.cbE2 ? kbMutlakRelatif : f.cbE1 ? kbMutlak : kbRelatif;
          if (WarningFlag) main.ShowBox(BoxKind::Warning, WarningText);
        }
      }
    }
    if (!ErrorFlag) {
      p = next;
      createRunWindows();
      engine_.PrepareRun();
      p.ErrorStop = false;
      prepared = true;
      if (typed) {
        KeptFunction kept{f.fungsi, f.dfx, {}};
        if (UsesGx(m))
          kept.g = f.gx;
        else if (const KeptFunction* before = Kept.Find(f.fungsi))
          kept.g = before->g;
        Kept.Keep(std::move(kept));
      }
    }
  }
  if (ErrorFlag) {
    // The method box set the run's method while it was being chosen.
    p.Method = SavedMethod;
    main.ShowBox(BoxKind::Error, ErrorText);
  }
  return prepared;
}

namespace {

// Where on [a, b] a typed f'(x) differs from the derived one, with both values; empty when they
// agree.
std::string DifferenceText(const Formula& typedDf, const Formula& derivedDf, double a, double b) {
  double where = 0;
  if (!DerivativesDiffer(typedDf, derivedDf, a, b, where)) return {};
  return Say(TextKey::DerivativeDiffers,
             {{"x", ShortNumber(where)},
              {"typed", ShortNumber(typedDf.EvalDerivative(where, nullptr))},
              {"derived", ShortNumber(derivedDf.EvalDerivative(where, nullptr))}});
}

}  // namespace

std::string ParameterLogic::DerivativeWarning(const Formula& f, const Formula& typedDf, double a,
                                              double b) {
  const Derivative derived = Derive(f);
  return derived.formula ? DifferenceText(typedDf, *derived.formula, a, b) : std::string();
}

FormulaNotes ParameterLogic::Notes(const ParameterFields& f) const {
  FormulaNotes notes;
  const TMetode m = engine_.Pnl.Method;
  NoteCache& c = cache_;
  if (IsTypedFunctionText(f.fungsi)) {
    if (c.f != f.fungsi || !c.fFormula) {
      c.f = f.fungsi;
      c.fFormula = Formula::Read(f.fungsi, FormulaRole::F, c.fError);
      c.derivedDf = nullptr;
      if (c.fFormula) {
        Derivative d = Derive(*c.fFormula);
        c.derivedDf = std::move(d.formula);
        c.fError = std::move(d.error);
      }
    }
    // Until f(x) reads and derives, the note says why not.
    if (c.derivedDf)
      notes.derivedDfx = c.derivedDf->Text();
    else
      notes.dfxNote = c.fError;
    if (f.ownDfx && f.dfx.find_first_not_of(' ') != std::string::npos) {
      if (c.dfx != f.dfx || !c.typedDf) {
        c.dfx = f.dfx;
        c.typedDf = Formula::Read(f.dfx, FormulaRole::DF, c.dfxError);
      }
      double first = 0, second = 0;
      if (!c.typedDf) {
        if (notes.dfxNote.empty()) notes.dfxNote = c.dfxError;
      } else if (c.fFormula && ReadNumber(f.ea0, first) &&
                 (MethodOf(m).starts == StartValues::OnePoint || ReadNumber(f.eb0, second))) {
        double a = 0, b = 0;
        CheckSpan(m, first, second, a, b);
        if (c.derivedDf) notes.dfxNote = DifferenceText(*c.typedDf, *c.derivedDf, a, b);
      }
    }
  }

  const std::string* x0Text = X0Field(f, m);
  double x0 = 0;
  if (!UsesGx(m) || !x0Text || !ReadNumber(*x0Text, x0) || !std::isfinite(x0)) return notes;
  double slope = 0;
  const auto variant = std::find(f.gxItems.begin(), f.gxItems.end(), f.gx);
  const std::uint8_t fn = FunctionFromText(f.fungsi);
  if (variant != f.gxItems.end() && fn != NoFunction) {
    // A variant of the catalogue: the slope of g as the program computes it.
    const auto v = static_cast<std::uint8_t>(variant - f.gxItems.begin() + 1);
    const double h = 1e-5 * std::max(1.0, std::fabs(x0));
    slope = (EvalG(fn, v, x0 + h, false, nullptr) - EvalG(fn, v, x0 - h, false, nullptr)) / (2 * h);
  } else if (f.gx.find_first_not_of(' ') != std::string::npos) {
    if (c.g != f.gx || !c.gFormula) {
      c.g = f.gx;
      std::string error;
      c.gFormula = Formula::Read(f.gx, FormulaRole::G, error);
      c.derivedDg = c.gFormula ? Derive(*c.gFormula).formula : nullptr;
    }
    if (!c.derivedDg) return notes;
    slope = c.derivedDg->Eval(x0, false, nullptr);
  } else {
    return notes;
  }
  slope = std::fabs(slope);
  if (!std::isfinite(slope)) return notes;
  notes.gSlope = Say(TextKey::GSlope, {{"value", ShortNumber(slope)}});
  notes.gDivergent = slope >= 1;
  return notes;
}

void WriteSamplingHeadings(TextGrid& grid) {
  int col = 0;
  for (std::string_view cell : HeadingCells(Say(TextKey::SamplingHeadings))) grid.SetCell(col++, 0, cell);
}

SamplingResult SamplingClick(ParameterLogic& dialog, const ParameterFields& f, TextGrid& grid,
                             const std::function<void()>& showList) {
  Engine& engine = dialog.RunEngine();
  TPNL& p = engine.Pnl;
  MainPort& main = engine.Main();
  // The start values become the run's as by a confirmation, and only when both are valid.
  TPNL read = p;
  dialog.ReadFirstStart(f, read);
  dialog.ReadSecondStart(f, read);
  if (dialog.ErrorFlag) {
    main.ShowBox(BoxKind::Error, Say(TextKey::SamplingInvalidStart));
    dialog.ErrorFlag = false;
    return SamplingResult::BadStartValues;
  }
  p = read;
  const std::uint8_t saved = p.FunctionNo;
  const auto savedTyped = p.TypedF;
  const std::uint8_t fn = FunctionFromText(f.fungsi);
  std::shared_ptr<const Formula> typed;
  if (fn == NoFunction) {
    std::string error(Say(TextKey::UnknownF));
    if (f.fungsi.find_first_not_of(' ') != std::string::npos)
      typed = Formula::Read(f.fungsi, FormulaRole::F, error);
    if (!typed) {
      main.ShowBox(BoxKind::Error, error);
      return SamplingResult::UnknownFunction;
    }
  }
  if (p.A0 > p.B0) {
    SwapReal(p.A0, p.B0);
    main.ShowBox(BoxKind::Warning, Say(TextKey::EndsSwapped));
  }
  if (!typed) p.FunctionNo = fn;
  p.TypedF = typed;
  // The integer nearest to the number of steps (ties to even), plus the heading and the end.
  const double n = std::nearbyint((p.B0 - p.A0) / engine.SamplingStep) + 2;
  SamplingResult result = SamplingResult::Listed;
  if (n >= 20000) {
    main.ShowBox(BoxKind::Error, Say(TextKey::SamplingTooManyPoints));
    result = SamplingResult::TooManyPoints;
  } else {
    grid.SetRowCount(static_cast<int>(n));
    grid.ClearRowsFrom(1);
    double x = p.A0;
    for (int i = 1; x <= p.B0; ++i) {
      grid.SetCell(0, i, RealToStr(x, 12, 7));
      grid.SetCell(1, i, engine.EvalF(x, false) > 0 ? "    +" : "    -");
      x += engine.SamplingStep;
    }
    showList();
  }
  p.FunctionNo = saved;
  p.TypedF = savedTyped;
  return result;
}

}  // namespace veldar
