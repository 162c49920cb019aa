// Every text that the engine, the parameter dialog's logic and the batch line show or write:
// boxes, captions, comments, labels, status names, headings, the sequence's hand-overs, the stop
// reasons and the batch line's refusals. Each is looked up by its key in the table of the current
// language; a text with parts that change names them as placeholders ("Titik tengah selang
// [a{r},b{r}]"), never joins them from pieces. A second language is a second table beside the
// first, with the same keys and the same placeholders; the call sites stay as they are.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "catalogue/language.h"

namespace veldar {


enum class TextKey : std::uint16_t {
  None,  // the empty text: a method without one

  // --- Method names ---
  MethodBagidua,
  MethodRegulaFalsi,
  MethodModRegulaFalsi,
  MethodLelaranLangsung,
  MethodNewtonRaphson,
  MethodSecant,
  MethodBerurutan,
  MethodSemua,
  ShortBagidua,
  ShortRegulaFalsi,
  ShortModRegulaFalsi,
  ShortLelaranLangsung,
  ShortNewtonRaphson,
  ShortSecant,
  CaptionBagidua,
  CaptionRegulaFalsi,
  CaptionModRegulaFalsi,
  CaptionLelaranLangsung,
  CaptionNewtonRaphson,
  CaptionSecant,
  SequenceBagidua,
  SequenceRegulaFalsi,
  SequenceModRegulaFalsi,
  SequenceLelaranLangsung,
  SequenceNewtonRaphson,
  SequenceSecant,
  HandOverBagidua,
  HandOverRegulaFalsi,
  HandOverModRegulaFalsi,
  HandOverLelaranLangsung,
  HandOverNewtonRaphson,

  // --- Boxes of a run ---
  RunFinished,
  SpecialCase,
  Diverging,
  IntervalWithoutRoot,
  IntervalEndNearRoot,
  DirectDivergentBox,
  DirectConvergentBox,
  KStateDivergent,
  KStateConvergent,
  KindOscillating,
  KindMonotone,
  GuardedUnderflow,
  GuardedOverflow,
  GuardedZeroDivide,
  GuardedInvalid,
  StopTestOverflow,
  StopTestUnderflow,
  StopTestZeroDivide,
  StopTestInvalid,
  FinalResult,
  DivergentResult,

  // --- The graph window's captions, comments and labels ---
  FunctionCaption,
  FunctionAndGCaption,
  BracketStartComment,
  BisectionComment,
  BisectionNote,
  ChordCaption,
  ChordComment,
  ChordNote,
  ChosenInterval,
  FixedEndComment,
  FixedEndA,
  FixedEndB,
  TangentComment,
  SecantLineComment,
  CrossingComment,
  StaircaseAcrossComment,
  StaircaseUpComment,

  // --- Status line ---
  StatusA,
  StatusB,
  StatusC,
  StatusFA,
  StatusFB,
  StatusFC,
  StatusCUnknown,
  StatusFCUnknown,
  StatusStoredFA,
  StatusStoredFB,
  StatusX,
  StatusFX,
  StatusGX,
  StatusGStart,

  // --- Table headings: one row each, the cells separated by TAB ---
  BracketTableHeadings,
  StoredEndsTableHeadings,
  PointTableHeadings,
  BracketGridHeadings,
  StoredEndsGridHeadings,
  PointGridHeadings,
  ComparisonCounterHeading,
  ComparisonAbsoluteHeading,
  ComparisonRelativeHeading,

  // --- Why a run stopped ---
  StopShown,
  StopInMethod,
  StopE1Interval,
  StopE1Points,
  StopE2Bracket,
  StopE2Points,
  StopBoth,
  StopN,
  StopCap50,
  StopFaultZeroDivide,
  StopFaultInvalid,
  StopFaultOverflow,
  StopFaultUnderflow,
  StopDiverged,
  StopJudgedDivergent,
  StopNearZero,

  // --- The parameter dialog and the root-interval search ---
  UnknownMethod,
  UnknownF,
  UnknownG,
  StartBeyondBound,
  InvalidA0,
  InvalidB0,
  InvalidX0,
  InvalidX_1,
  InvalidGuess,
  InvalidFirstGuess,
  InvalidErrorBounds,
  ErrorBoundReplaced,
  EndsSwapped,
  LabelA0,
  LabelB0,
  LabelX0,
  LabelX_1,
  LabelSecondX0,
  LabelCombinedA0,
  LabelCombinedB0,
  SamplingInvalidStart,
  SamplingTooManyPoints,
  SamplingHeadings,
  SamplingStepInvalid,

  // --- The batch line's own refusals ---
  BatchUnknownOption,
  BatchMissingValue,
  BatchNOutOfRange,
  BatchBoundsInCombinedMode,
  BatchFlagWithValue,
  BatchUnknownLanguage,
  CommandUnknownOption,
  CommandNoDesktop,

  Count
};
inline constexpr std::size_t TextCount = static_cast<std::size_t>(TextKey::Count);

// A value for the placeholder {name} of a text. It refers to the text it is given, which must
// outlive the lookup (a temporary of the call's expression does); a number is kept in the
// argument itself.
class TextArg {
 public:
  TextArg(std::string_view n, std::string_view v) : name(n), value_(v) {}
  TextArg(std::string_view n, const char* v) : name(n), value_(v) {}
  template <std::integral I>
  TextArg(std::string_view n, I v) : name(n) {
    const auto end = std::to_chars(digits_, digits_ + sizeof digits_, v).ptr;
    length_ = static_cast<std::uint8_t>(end - digits_);
  }
  TextArg(const TextArg& other) : name(other.name), value_(other.value_), length_(other.length_) {
    std::copy(other.digits_, other.digits_ + other.length_, digits_);
  }
  TextArg& operator=(const TextArg&) = delete;

  std::string_view Value() const { return length_ ? std::string_view(digits_, length_) : value_; }

  std::string_view name;

 private:
  std::string_view value_;
  char digits_[24];           // a number's digits,
  std::uint8_t length_ = 0;  // this many of them
};

// The text of the key in the current language, placeholders as they stand.
std::string_view Say(TextKey key);
// The text with each placeholder {name} replaced by its value; a placeholder without a value
// stays as it is.
std::string Say(TextKey key, std::initializer_list<TextArg> args);

// The text with every placeholder filled by the number: for a text with one placeholder, an
// index such as r in "Titik tengah selang [a{r},b{r}]".
std::string SayNumber(TextKey key, int number);

// The text of the key in the given language (the table's entry, for its checks).
std::string_view TextIn(Language language, TextKey key);

// One text in every language, brought along by a method that is registered at run time.
using TextColumns = std::array<std::string_view, LanguageCount>;
// A new key for the text; the texts must outlive the program (literals).
TextKey AddText(const TextColumns& texts);
// Every key there is: the table's and the added ones.
std::size_t KnownTextCount();

}  // namespace veldar
