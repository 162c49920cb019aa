// The parameter dialog's logic, free of any widget: what its controls hold, how a method change
// arranges them, and the validation of a confirmation. The Qt dialog copies its widgets into
// ParameterFields, calls these operations and copies the fields back; the batch command line
// fills the fields from its options.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// A text of the function box that is read as a typed f(x): not blank and none of the catalogue's
// display texts.
bool IsTypedFunctionText(std::string_view text);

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
  bool ownDfx = false;                    // f'(x) is typed by the user, not derived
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

// The start edits that method m uses, from the texts of a0, b0, x0 and x_1 (a point method's x0
// goes in the first edit, a secant's x_1 and x0 in the first two).
void PutStartTexts(ParameterFields& f, TMetode m, const std::string& a0, const std::string& b0,
                   const std::string& x0, const std::string& x1);

// A typed function kept between sessions: f(x), the f'(x) typed with it (empty: derived) and
// its g(x) (empty: none typed).
struct KeptFunction {
  std::string f;
  std::string dfx;
  std::string g;

  bool operator==(const KeptFunction&) const = default;
};

// The typed functions the function box offers after the catalogue's, most recent first.
class KeptFunctions {
 public:
  static constexpr std::size_t Limit = 30;

  const std::vector<KeptFunction>& Items() const { return items_; }
  // The list as read from the settings: entries without an f(x), catalogue texts and repeats of
  // an f(x) are left out, and only the first Limit are taken.
  void Assign(const std::vector<KeptFunction>& items);
  // To the front; an entry with the same f(x) is replaced, and the oldest beyond Limit is dropped.
  void Keep(KeptFunction kept);
  // False when no entry has this f(x).
  bool Remove(std::string_view f);
  const KeptFunction* Find(std::string_view f) const;
  // Runs after every Keep and Remove that changed the list.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  std::vector<KeptFunction> items_;
  std::function<void()> changed_;
};

// What the dialog shows under and beside its formula boxes.
struct FormulaNotes {
  std::string derivedDfx;  // f'(x) derived from a typed f(x), simplified; empty otherwise
  std::string dfxNote;     // why a typed f'(x) is not taken, or where it differs from the derived
  std::string gSlope;      // "|g'(x0)| = 0.4472"; empty without a g(x) or a readable x0
  bool gDivergent = false; // |g'(x0)| >= 1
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

  // The typed functions kept from past confirmations, offered after the catalogue's; a
  // confirmed run of a typed f(x) is kept. Empty on the batch line, which keeps nothing.
  KeptFunctions Kept;
  // A kept function removed from the function box: the list is filled again.
  void RemoveKept(ParameterFields& f, std::string_view text);

  // The derived f'(x) of a typed function, the check of a typed f'(x) against it, and |g'(x0)|:
  // reading and deriving load the formula module, so only the dialog asks for them.
  FormulaNotes Notes(const ParameterFields& f) const;
  // The fields as they show the run object exactly, for a change of one start value made
  // outside the dialog: FormActivate, and then the run's own g(x) (FormActivate shows the first
  // variant), its stop condition's buttons (the dialog's keep what they showed) and its typed
  // f'(x).
  void ShowRun(ParameterFields& f);
  // The edit of method m that holds the run object's start value `value`; null when m does not
  // use that value.
  static std::string ParameterFields::*StartEdit(TMetode m, double TPNL::*value);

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
  // The warning that a typed f'(x) differs from the derived one on [a, b]; empty when they
  // agree or cannot be compared.
  static std::string DerivativeWarning(const Formula& f, const Formula& typedDf, double a,
                                       double b);
  // The run's f(x) text is typed and kept: its f'(x) and g(x) are shown again.
  void ShowKept(ParameterFields& f, const KeptFunction& kept) const;

  Engine& engine_;
  // The last formulas read for the notes, by their texts: the dialog asks at every keystroke.
  struct NoteCache {
    std::string f, dfx, g;
    std::shared_ptr<const Formula> fFormula, derivedDf, typedDf, gFormula, derivedDg;
    std::string fError, dfxError;
  };
  mutable NoteCache cache_;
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
