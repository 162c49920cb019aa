#include "setup/parameters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "catalogue/functions.h"

namespace veldar {
namespace {

constexpr const char* kMethodKeys[] = {"BAGIDUA",          "REGULA FALSI", "MODIFIKASI REGULA FALSI",
                                       "LELARAN LANGSUNG", "NEWTON-RAPHSON", "SECANT",
                                       "BERURUTAN",        "SEMUA"};

constexpr std::string_view kUnknownMethod = "Metode Tidak dikenal !";

std::string Upper(std::string_view text) {
  std::string s(text);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

std::string FieldText(double v) { return RealToStr(v, 10, 7); }

bool MethodFromText(std::string_view text, TMetode& m) {
  const auto* found = std::find(std::begin(kMethodKeys), std::end(kMethodKeys), Upper(text));
  if (found == std::end(kMethodKeys)) return false;
  m = static_cast<TMetode>(found - std::begin(kMethodKeys));
  return true;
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
    if (MethodMask(fn) & (1u << engine_.Pnl.Method)) f.fungsiItems.emplace_back(FunctionText(fn));
  f.fungsi = f.fungsiItems.empty() ? std::string() : f.fungsiItems.front();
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
  switch (p.Method) {
    case mtBagidua:
    case mtRegulaFalsi:
    case mtModRegulaFalsi:
      f.ea0 = FieldText(p.A0);
      f.eb0 = FieldText(p.B0);
      break;
    case mtLelaranLangsung:
      f.ea0 = FieldText(p.X0);
      FillGx(f, p.FunctionNo);
      break;
    case mtNewtonRaphson:
      f.ea0 = FieldText(p.X0);
      break;
    case mtSecant:
      f.ea0 = FieldText(p.XMinus1);
      f.eb0 = FieldText(p.X0);
      break;
    case mtBerurutan:
    case mtSemua:
      f.ea0 = FieldText(p.A0);
      f.eb0 = FieldText(p.B0);
      f.ex_1 = FieldText(p.XMinus1);
      f.ex0 = FieldText(p.X0);
      FillGx(f, p.FunctionNo);
      break;
  }
}

void ParameterLogic::CBMetodeChange(ParameterFields& f) {
  TMetode m = mtBagidua;
  if (!MethodFromText(f.metode, m)) {
    Fail(kUnknownMethod);
    return;
  }
  // Only the method check writes this text, so the flag is the one it set.
  if (ErrorFlag && ErrorText == kUnknownMethod) {
    ErrorFlag = false;
    ErrorText.clear();
  }
  engine_.Pnl.Method = m;
  FillFunctions(f);
  Arrange(f, m);
  if (UsesGx(m)) FillGx(f, FunctionFromText(f.fungsi));
}

void ParameterLogic::Arrange(ParameterFields& f, TMetode m) {
  f.extraShown = IsCombined(m);
  f.gxEnabled = UsesGx(m);
  f.samplingEnabled = m != mtSecant;
  switch (m) {
    case mtBagidua:
    case mtRegulaFalsi:
    case mtModRegulaFalsi:
      f.la0 = "a0 =";
      f.lb0 = "b0 =";
      f.secondEnabled = true;
      f.rbErrorEnabled = true;
      break;
    case mtLelaranLangsung:
    case mtNewtonRaphson:
      f.la0 = "x0 =";
      f.secondEnabled = false;
      break;
    case mtSecant:
      f.la0 = "x_1 =";
      f.lb0 = "x0";
      f.secondEnabled = true;
      f.rbErrorEnabled = true;
      break;
    case mtBerurutan:
    case mtSemua:
      f.la0 = "a0=";
      f.lb0 = "b0=";
      f.secondEnabled = true;
      f.rbErrorEnabled = false;
      // These modes stop after a fixed number of iterations.
      f.rbIterate = true;
      break;
  }
}

void ParameterLogic::CBFungsiChange(ParameterFields& f) {
  if (ErrorFlag) return;
  if (UsesGx(engine_.Pnl.Method)) FillGx(f, FunctionFromText(f.fungsi));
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
    Fail("Fungsi G(x) tidak dikenal !");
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
  // Newton-Raphson, alone or among the six, needs f'(x): typed, or derived from f(x).
  if (p.Method == mtNewtonRaphson || IsCombined(p.Method)) {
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
bool ReadStart(std::string_view text, std::string_view notANumber, double& v,
               std::string_view& failure) {
  if (!ReadNumber(text, v)) {
    failure = notANumber;
    return false;
  }
  if (std::fabs(v) >= 2000) {
    failure = " Batas tebakan (|2E3|) terlewati !";
    return false;
  }
  return true;
}

}  // namespace

void ParameterLogic::ReadFirstStart(const ParameterFields& f, TPNL& p) {
  if (ErrorFlag) return;
  const TMetode m = p.Method;
  std::string_view text = "Nilai tebakan belum valid !";
  if (IsBracketing(m))
    text = "Nilai ujung selang a0 belum valid !";
  else if (m == mtLelaranLangsung || m == mtNewtonRaphson)
    text = "Nilai tebakan x0 belum valid !";
  else if (m == mtSecant)
    text = "Nilai tebakan x_1 belum valid !";
  double v = 0;
  std::string_view failure;
  if (!ReadStart(f.ea0, text, v, failure)) return Fail(failure);
  if (IsBracketing(m))
    p.A0 = v;
  else if (m == mtLelaranLangsung || m == mtNewtonRaphson)
    p.X0 = v;
  else if (m == mtSecant)
    p.XMinus1 = v;
  else {
    p.A0 = v;
    if (!ReadStart(f.ex_1, "Nilai tebakan belum valid !", v, failure)) return Fail(failure);
    p.XMinus1 = v;
  }
}

void ParameterLogic::ReadSecondStart(const ParameterFields& f, TPNL& p) {
  if (ErrorFlag) return;
  const TMetode m = p.Method;
  if (m == mtLelaranLangsung || m == mtNewtonRaphson) return;  // only x0, in the first field
  std::string_view text = "Nilai tebakan awal belum valid !";
  if (IsBracketing(m))
    text = "Nilai ujung selang b0 belum valid !";
  else if (m == mtSecant)
    text = "Nilai tebakan x0 belum valid !";
  double v = 0;
  std::string_view failure;
  if (!ReadStart(f.eb0, text, v, failure)) return Fail(failure);
  if (IsBracketing(m))
    p.B0 = v;
  else if (m == mtSecant)
    p.X0 = v;
  else {
    p.B0 = v;
    if (!ReadStart(f.ex0, "Nilai tebakan awal belum valid !", v, failure)) return Fail(failure);
    p.X0 = v;
  }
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
      ErrorText = "Nilai batas kesalahan (E1 atau E2) belum valid !";
      continue;
    }
    if (1e-8 < std::fabs(v) && std::fabs(v) < 1) {
      b.target = std::fabs(v);
    } else {
      b.target = 1e-5;
      WarningFlag = true;
      WarningText = "Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5";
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
      Fail("Fungsi f(x) tidak dikenal !");
    } else {
      next.TypedF = nullptr;
      next.TypedDF = nullptr;
    }
    if (!ErrorFlag && UsesGx(m)) ReadGChoice(f, next);
    ReadFirstStart(f, next);
    ReadSecondStart(f, next);
    if (!ErrorFlag) {
      if (!typed) next.FunctionNo = fn;
      if ((IsBracketing(m) || IsCombined(m)) && next.A0 > next.B0) {
        SwapReal(next.A0, next.B0);
        main.ShowBox(BoxKind::Warning, "Nilai a0 dan b0 ditukar !");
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
    }
  }
  if (ErrorFlag) {
    // The method box set the run's method while it was being chosen.
    p.Method = SavedMethod;
    main.ShowBox(BoxKind::Error, ErrorText);
  }
  return prepared;
}

void WriteSamplingHeadings(TextGrid& grid) {
  grid.SetCell(0, 0, "Nilai  x");
  grid.SetCell(1, 0, "tanda f(x)");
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
    main.ShowBox(BoxKind::Error, "Nilai Tebakan belum valid !");
    dialog.ErrorFlag = false;
    return SamplingResult::BadStartValues;
  }
  p = read;
  const std::uint8_t saved = p.FunctionNo;
  const auto savedTyped = p.TypedF;
  const std::uint8_t fn = FunctionFromText(f.fungsi);
  std::shared_ptr<const Formula> typed;
  if (fn == NoFunction) {
    std::string error = "Fungsi f(x) tidak dikenal !";
    if (f.fungsi.find_first_not_of(' ') != std::string::npos)
      typed = Formula::Read(f.fungsi, FormulaRole::F, error);
    if (!typed) {
      main.ShowBox(BoxKind::Error, error);
      return SamplingResult::UnknownFunction;
    }
  }
  if (p.A0 > p.B0) {
    SwapReal(p.A0, p.B0);
    main.ShowBox(BoxKind::Warning, "Nilai a0 dan b0 ditukar !");
  }
  if (!typed) p.FunctionNo = fn;
  p.TypedF = typed;
  // The integer nearest to the number of steps (ties to even), plus the heading and the end.
  const double n = std::nearbyint((p.B0 - p.A0) / engine.SamplingStep) + 2;
  SamplingResult result = SamplingResult::Listed;
  if (n >= 20000) {
    main.ShowBox(BoxKind::Error,
                 "Selang [a,b] terlalu lebar, atau selang penelusuran terlalu kecil !");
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
