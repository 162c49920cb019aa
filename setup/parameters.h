// The parameter dialog's logic, free of any widget: what its controls hold, how a method change
// arranges them, and the validation of a confirmation. The Qt dialog copies its widgets into
// ParameterFields, calls these operations and copies the fields back; the batch command line
// fills the fields from its options.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace veldar {

// Reads a number as the dialog's edits take it: leading blanks, an optional sign, digits with an
// optional decimal point, an optional exponent, nothing else; false for anything else. A number
// beyond the double range reads as the largest double, one too small for it as zero.
bool ReadNumber(std::string_view text, double& value);

// A number as the dialog's edits show it: 10 wide with 7 decimals.
std::string FieldText(double v);

// The method the method box's text names, in any letter case, in the current language or in
// Indonesian; false for an unknown text.
bool MethodFromText(std::string_view text, TMetode& m);

// A start value's edit and the run object's field behind it (parameters.cpp).
struct StartField;

struct ParameterFields {
  std::string metode;                     // CBMetode's text
  std::vector<std::string> fungsiItems;   // CBFungsi's list
  std::string fungsi;                     // CBFungsi's text
  std::vector<std::string> gxItems;       // CBGx's list
  std::string gx;                         // CBGx's text: a variant, or a typed g(x)
  std::string dfx;                        // a typed f'(x); empty: derived from a typed f(x)
  bool rbIterate = true;                  // RBIterate checked; otherwise RBError
  int nIterate = 5;                       // SEnIterate's value
  bool cbE1 = true;
  bool cbE2 = true;
  std::string ee1 = "0.000001";
  std::string ee2 = "0.000001";
  std::string ea0 = "0.50";
  std::string eb0 = "4.00";
  std::string ex_1 = "0.50";
  std::string ex0 = "4.00";

  // The arrangement for the method (CBMetodeChange).
  std::string la0 = "a0 = ";
  std::string lb0 = "b0 = ";
  bool secondEnabled = true;    // Lb0, Eb0
  bool extraShown = false;      // LX_1, Lx0 shown and Ex_1, Ex0 enabled
  bool gxEnabled = false;       // LGx, CBGx
  bool samplingEnabled = true;  // the "Selang akar..." button
  bool rbErrorEnabled = true;
};

// TInputForm's fields besides its controls, and its handlers.
class ParameterLogic {
 public:
  explicit ParameterLogic(Engine& engine) : engine_(engine) {}

  bool ErrorFlag = false;
  std::string ErrorText;
  bool WarningFlag = false;
  std::string WarningText;
  TMetode SavedMethod = mtBagidua;  // the method the run object had when the dialog opened

  // Each opening: flags cleared, the method saved, the fields showing the run object's values,
  // arranged for its method with that method's function list; the function and the start
  // values stay those of the run object.
  void FormActivate(ParameterFields& f);
  // The method text changed or the method box was left. An unknown text sets the error flag;
  // a known one clears the flag again if this check set it, since the text is checked at every
  // keystroke and "bagidua" typed key by key is unknown until its last letter.
  void CBMetodeChange(ParameterFields& f);
  void CBFungsiChange(ParameterFields& f);
  void CBE1Click(ParameterFields& f);
  void CBE2Click(ParameterFields& f);
  void BatalBtnClick();

  // The validation steps, shared with the root-interval search. Each reads its fields into
  // `into`, a copy of the run object that the caller commits once every step passed, and does
  // nothing when the error flag is already set (ReadGChoice excepted); the first failure sets
  // flag and text.
  void ReadGChoice(const ParameterFields& f, TPNL& into);
  // A typed f(x) and, for the methods that need it, its f'(x) (typed or derived).
  void ReadTypedFunction(const ParameterFields& f, TPNL& into);
  // The start values behind the first edit (Ea0, and Ex_1 beside it) and behind the second
  // (Eb0, and Ex0), as the method's start values lay them out.
  void ReadFirstStart(const ParameterFields& f, TPNL& into);
  void ReadSecondStart(const ParameterFields& f, TPNL& into);
  void ReadErrorBounds(const ParameterFields& f, TPNL& into);

  // The confirmation: validates, writes the run object in one assignment, creates the run
  // windows (the callback) and prepares the run; shows the error box of the first failure
  // instead and leaves the run object as it was when the dialog opened (its method included).
  // True when the run was prepared (its initial interval may still have been rejected).
  bool OKBtnClick(ParameterFields& f, const std::function<void()>& createRunWindows);

  // The function list and the g(x) list for the given method and function.
  void FillFunctions(ParameterFields& f) const;
  static void FillGx(ParameterFields& f, std::uint8_t fn);
  // The controls as the method arranges them: labels, enabled and shown fields.
  static void Arrange(ParameterFields& f, TMetode m);

  Engine& RunEngine() const { return engine_; }

 private:
  void Fail(std::string_view text);
  void ReadStartFields(std::span<const StartField> fields, const ParameterFields& f,
                       TPNL& into);
  Engine& engine_;
};

enum class SamplingResult : std::uint8_t { Listed, BadStartValues, UnknownFunction, TooManyPoints };

// The root-interval search list ("Selang akar..."): reads the start fields, checks them and the
// function, lists x and the sign of f(x) in `grid` (columns 0 and 1, rows from 1), and calls
// `showList` to show it. The run object's function is restored afterwards.
SamplingResult SamplingClick(ParameterLogic& dialog, const ParameterFields& f, TextGrid& grid,
                             const std::function<void()>& showList);

// Writes the heading row of the search list.
void WriteSamplingHeadings(TextGrid& grid);

}  // namespace veldar
