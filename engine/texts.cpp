/*
 * Holds the program's messages in Indonesian and English and fills in their placeholders. TextIn
 * finds a text by key and language, first in the compile-time tables and then among the texts
 * AddText appended at run time; the one-argument Say picks the current language and falls back to
 * Indonesian. The Say that takes arguments and SayNumber work from PiecesOf, which cuts a text at
 * its placeholders on first use and keeps the pieces in gCuts. Those pieces are views into the
 * stored texts, so a text has to stay in place and unchanged once it has been cut. Both formatters
 * measure the result first and then copy into a string of exactly that length.
 */
#include "engine/texts.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <span>
#include <vector>

namespace veldar {
namespace {

// One line of a language table. A lookup goes by the row's position and never reads the key; the
// key is there so that the compile-time check below can prove that position and key agree.
struct TextRow {
  TextKey key;
  // Points at a string literal, which lives as long as the program, so views handed out by TextIn
  // and pieces kept in gCuts stay valid.
  std::string_view text;
};

// The Indonesian texts, one row per key in the order of Text. Leading blanks and odd spacing
// are the program's own.
constexpr TextRow kIndonesian[] = {
    {TextKey::None, ""},

    {TextKey::MethodBagidua, "Bagidua"},
    {TextKey::MethodRegulaFalsi, "Regula Falsi"},
    {TextKey::MethodModRegulaFalsi, "Modifikasi Regula Falsi"},
    {TextKey::MethodLelaranLangsung, "Lelaran Langsung"},
    {TextKey::MethodNewtonRaphson, "Newton-Raphson"},
    {TextKey::MethodSecant, "Secant"},
    {TextKey::MethodBerurutan, "Berurutan"},
    {TextKey::MethodSemua, "Semua"},
    {TextKey::ShortBagidua, "B2"},
    {TextKey::ShortRegulaFalsi, "RF"},
    {TextKey::ShortModRegulaFalsi, "MRF"},
    {TextKey::ShortLelaranLangsung, "LL"},
    {TextKey::ShortNewtonRaphson, "NR"},
    {TextKey::ShortSecant, "SEC"},
    {TextKey::CaptionBagidua, "Metode Bagidua"},
    {TextKey::CaptionRegulaFalsi, "Metode Regula Falsi"},
    {TextKey::CaptionModRegulaFalsi, "Metode Regula Falsi yg Dimodifikasi"},
    {TextKey::CaptionLelaranLangsung, "Metode Lelarang Langsung"},
    {TextKey::CaptionNewtonRaphson, "Metode Newton-Raphson"},
    {TextKey::CaptionSecant, "Metode Secant"},
    {TextKey::SequenceBagidua, "Berurutan: Bagidua"},
    {TextKey::SequenceRegulaFalsi, "Berurutan: Regula Falsi"},
    {TextKey::SequenceModRegulaFalsi, "Berurutan: Modifikasi Regula Falsi"},
    {TextKey::SequenceLelaranLangsung, "Berurutan: Lelaran Langsung"},
    {TextKey::SequenceNewtonRaphson, "Berurutan: Newton-Raphson"},
    {TextKey::SequenceSecant, "Berurutan: Secant"},
    {TextKey::HandOverBagidua,
     "Lelaran Metode Bagidua Selesai, dilanjutkan dengan Metode Regula Falsi."},
    {TextKey::HandOverRegulaFalsi,
     "Lelaran Metode Regula Falsi Selesai, dilanjutkan dengan Metode Regula Falsi yang "
     "Dimodifikasi."},
    {TextKey::HandOverModRegulaFalsi,
     "Lelaran Metode Regula Falsi yang DImodifikasi Selesai, dilanjutkan dengan Metode Lelaran "
     "Langsung."},
    {TextKey::HandOverLelaranLangsung,
     "Lelaran Metode Lelaran Langsung Selesai, dilanjutkan dengan Metode Newton-Raphson."},
    {TextKey::HandOverNewtonRaphson,
     "Lelaran Metode Newton-Raphson Selesai, dilanjutkan dengan Metode Secant."},

    {TextKey::RunFinished, "Proses lelaran selesai !"},
    {TextKey::SpecialCase, "Kasus khusus : f(cr1) sangat dekat ke akar. Lelaran Dihentikan !"},
    {TextKey::Diverging, "Nilai f(cr) divergen. Kemungkinan menuju titik singular"},
    {TextKey::IntervalWithoutRoot,
     "Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"},
    {TextKey::IntervalEndNearRoot, "Salah satu ujung selang sangat dekat ke akar fungsi !"},
    {TextKey::DirectDivergentBox,
     " Proses metode Lelaran Langsung kemungkinan divergen {kind}. Proses dihentikan pada "
     "lelaran 4"},
    {TextKey::DirectConvergentBox, " Proses metode Lelaran Langsung konvergen {kind}"},
    {TextKey::KStateDivergent, "Divergen {kind}"},
    {TextKey::KStateConvergent, "Konvergen {kind}"},
    {TextKey::KindOscillating, "berosilasi"},
    {TextKey::KindMonotone, "monoton"},
    {TextKey::GuardedUnderflow, " Error : Pembagian bilangan underflow. Proses dihentikan !"},
    {TextKey::GuardedOverflow, " Error : Pembagian bilangan overflow. Proses dihentikan !"},
    {TextKey::GuardedZeroDivide, " Pembagian dengan bilangan nol. Proses dihentikan !"},
    {TextKey::GuardedInvalid, " Operasi bilangan real tak sah. Proses dihentikan !"},
    {TextKey::StopTestOverflow, "Error : Pembagian bilangan overflow. Lelaran dihentikan !"},
    {TextKey::StopTestUnderflow, "Error : Pembagian bilangan underflow. Lelaran dihentikan!"},
    {TextKey::StopTestZeroDivide, "Pembagian dengan bilangan nol. Lelaran dihentikan !"},
    {TextKey::StopTestInvalid, "Operasi bilangan real invalid. Lelaran dihentikan !"},
    {TextKey::FinalResult, "Hasil Akhir : hampiran akar {name} ={value}"},
    {TextKey::DivergentResult, "Hasil Akhir : proses divergen, {name} ={value} bukan hampiran akar"},

    {TextKey::FunctionCaption, "f(x) = {f}"},
    {TextKey::FunctionAndGCaption, "f(x) = {f} | g(x)={g}"},
    {TextKey::BracketStartComment, "Keadaan awal : a0 dan b0 adalah tebakan awal."},
    {TextKey::BisectionComment, "Perkecil selang dengan membaginya menjadi dua selang sama besar"},
    {TextKey::BisectionNote, "Titik tengah selang [a{r},b{r}]"},
    {TextKey::ChordCaption, "Tarik garis antara titik (a{r},f(a{r})) dan(b{r},f(b{r}))"},
    {TextKey::ChordComment, "Pembelahan selang dilakukan pada titik potong garis dengan Sb. x"},
    {TextKey::ChordNote, "Titik belah selang"},
    {TextKey::ChosenInterval, "Selang yang mengandung akar dipilih untuk lelaran berikutnya"},
    {TextKey::FixedEndComment,
     "Ujung yang tetap, nilai fungsinya dibagi 2 pangkat n, n adalah jumlah pengulangan"},
    {TextKey::FixedEndA, "Fa=1/{power}  f(a{r})"},
    {TextKey::FixedEndB, "Fb=1/{power}  f(b{r})"},
    {TextKey::TangentComment, "Buat garis melalui titik (x{r},f(x{r})) dengan gradien = f`(x{r})"},
    {TextKey::SecantLineComment, "Buat garis melalui titik (x{p},f(x{p})) dan (x{r},f(x{r}))"},
    {TextKey::CrossingComment, "Titik potong garis dengan sb x digunakan untuk iterasi berikutnya"},
    {TextKey::StaircaseAcrossComment, "Buat garis dari g(x) menuju garis y=x"},
    {TextKey::StaircaseUpComment, "Buat garis dari y=x menuju garis g(x)"},

    {TextKey::StatusA, "a{r}="},
    {TextKey::StatusB, "b{r}="},
    {TextKey::StatusC, "c{r}="},
    {TextKey::StatusFA, "f(a{r})="},
    {TextKey::StatusFB, "f(b{r})="},
    {TextKey::StatusFC, "f(c{r})="},
    {TextKey::StatusCUnknown, "c0=?"},
    {TextKey::StatusFCUnknown, "f(c0)=?"},
    {TextKey::StatusStoredFA, "Fa"},
    {TextKey::StatusStoredFB, "Fb"},
    {TextKey::StatusX, "x{r}="},
    {TextKey::StatusFX, "f(x{r})="},
    {TextKey::StatusGX, "G(x{r})"},
    {TextKey::StatusGStart, "g(x0)="},

    {TextKey::BracketTableHeadings,
     "     r\t   ar\t   cr\t   br\t  f(ar)\t  f(cr)\t  f(br)\t GMutlak\t GRelatif"},
    {TextKey::StoredEndsTableHeadings,
     "     r\t   ar\t   cr\t   br\t  Fa\t  f(cr)\t  Fb\t GMutlak\t GRelatif"},
    {TextKey::PointTableHeadings, "       r\t   xr\t  f(xr)\t GMutlak\t GRelatif"},
    {TextKey::BracketGridHeadings,
     "  r\t   ar\t   cr\t   br\t  f(ar)\t  f(cr)\t  f(br)\tGMutlak\tGRelatif"},
    {TextKey::StoredEndsGridHeadings,
     "  r\t   ar\t   cr\t   br\t    Fa\t  f(cr)\t    Fb\tGMutlak\tGRelatif"},
    {TextKey::PointGridHeadings, "  r\t   xr\t  f(xr)\tGMutlak\tGRelatif"},
    {TextKey::ComparisonCounterHeading, "     r"},
    {TextKey::ComparisonAbsoluteHeading, "GMutlak {method}"},
    {TextKey::ComparisonRelativeHeading, "GRelatif {method}"},

    {TextKey::StopShown, "Berhenti: {reason}"},
    {TextKey::StopInMethod, "{method}: {reason}"},
    {TextKey::StopE1Interval, "|a{r} - b{r}| = {value} <= E1 = {bound}"},
    {TextKey::StopE1Points, "|x{r} - x{p}| = {value} <= E1 = {bound}"},
    {TextKey::StopE2Bracket, "|(c{r} - c{p}) / c{p}| = {value} <= E2 = {bound}"},
    {TextKey::StopE2Points, "|(x{r} - x{p}) / x{p}| = {value} <= E2 = {bound}"},
    {TextKey::StopBoth, "{e1} dan {e2}"},
    {TextKey::StopN, "jumlah lelaran N = {n} tercapai"},
    {TextKey::StopCap50, "batas 50 lelaran tercapai sebelum batas kesalahan terpenuhi"},
    {TextKey::StopFaultZeroDivide, "pembagian dengan nol"},
    {TextKey::StopFaultInvalid, "operasi bilangan real tak sah"},
    {TextKey::StopFaultOverflow, "hasil terlalu besar (overflow)"},
    {TextKey::StopFaultUnderflow, "hasil terlalu dekat ke nol (underflow)"},
    {TextKey::StopDiverged,
     "|f(c4)| = {value} melebihi |f(c3)| dan |f(c0)|, kemungkinan menuju titik singular"},
    {TextKey::StopJudgedDivergent, "proses divergen {kind}, dihentikan pada lelaran {r}"},
    {TextKey::StopNearZero, "|f(c{r})| = {value} < 1E-15, c{r} sangat dekat ke akar"},

    {TextKey::UnknownMethod, "Metode Tidak dikenal !"},
    {TextKey::UnknownF, "Fungsi f(x) tidak dikenal !"},
    {TextKey::UnknownG, "Fungsi G(x) tidak dikenal !"},
    {TextKey::StartBeyondBound, " Batas tebakan (|2E3|) terlewati !"},
    {TextKey::InvalidA0, "Nilai ujung selang a0 belum valid !"},
    {TextKey::InvalidB0, "Nilai ujung selang b0 belum valid !"},
    {TextKey::InvalidX0, "Nilai tebakan x0 belum valid !"},
    {TextKey::InvalidX_1, "Nilai tebakan x_1 belum valid !"},
    {TextKey::InvalidGuess, "Nilai tebakan belum valid !"},
    {TextKey::InvalidFirstGuess, "Nilai tebakan awal belum valid !"},
    {TextKey::InvalidErrorBounds, "Nilai batas kesalahan (E1 atau E2) belum valid !"},
    {TextKey::ErrorBoundReplaced,
     "Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5"},
    {TextKey::EndsSwapped, "Nilai a0 dan b0 ditukar !"},
    {TextKey::LabelA0, "a0 ="},
    {TextKey::LabelB0, "b0 ="},
    {TextKey::LabelX0, "x0 ="},
    {TextKey::LabelX_1, "x_1 ="},
    {TextKey::LabelSecondX0, "x0"},
    {TextKey::LabelCombinedA0, "a0="},
    {TextKey::LabelCombinedB0, "b0="},
    {TextKey::SamplingInvalidStart, "Nilai Tebakan belum valid !"},
    {TextKey::SamplingTooManyPoints,
     "Selang [a,b] terlalu lebar, atau selang penelusuran terlalu kecil !"},
    {TextKey::SamplingHeadings, "Nilai  x\ttanda f(x)"},
    {TextKey::SamplingStepInvalid, "Nilai interval belum benar, nilai tidak berubah !"},

    {TextKey::BatchUnknownOption, "Opsi tidak dikenal: {option}"},
    {TextKey::BatchMissingValue, "Nilai untuk opsi {option} tidak ada"},
    {TextKey::BatchNOutOfRange, "Jumlah lelaran N harus bilangan bulat 1 sampai 25 !"},
    {TextKey::BatchBoundsInCombinedMode,
     "Metode Berurutan dan Semua hanya memakai jumlah lelaran N !"},
    {TextKey::BatchFlagWithValue, "Opsi {option} tidak memakai nilai"},
    {TextKey::BatchUnknownLanguage, "Kode bahasa tidak dikenal: {code} (id atau en)"},
    {TextKey::CommandUnknownOption, "opsi tidak dikenal: {option}"},
    {TextKey::CommandNoDesktop, "program desktop tidak dapat dijalankan: {program}: {reason}"},
};

// The English texts, one row per key in the order of Text: the same placeholders, the
// mathematical symbols and the status line's names as in Indonesian.
constexpr TextRow kEnglish[] = {
    {TextKey::None, ""},

    {TextKey::MethodBagidua, "Bisection"},
    {TextKey::MethodRegulaFalsi, "Regula Falsi"},
    {TextKey::MethodModRegulaFalsi, "Modified Regula Falsi"},
    {TextKey::MethodLelaranLangsung, "Fixed-Point Iteration"},
    {TextKey::MethodNewtonRaphson, "Newton-Raphson"},
    {TextKey::MethodSecant, "Secant"},
    {TextKey::MethodBerurutan, "Sequential"},
    {TextKey::MethodSemua, "Side by Side"},
    {TextKey::ShortBagidua, "BIS"},
    {TextKey::ShortRegulaFalsi, "RF"},
    {TextKey::ShortModRegulaFalsi, "MRF"},
    {TextKey::ShortLelaranLangsung, "FPI"},
    {TextKey::ShortNewtonRaphson, "NR"},
    {TextKey::ShortSecant, "SEC"},
    {TextKey::CaptionBagidua, "Bisection Method"},
    {TextKey::CaptionRegulaFalsi, "Regula Falsi Method"},
    {TextKey::CaptionModRegulaFalsi, "Modified Regula Falsi Method"},
    {TextKey::CaptionLelaranLangsung, "Fixed-Point Iteration Method"},
    {TextKey::CaptionNewtonRaphson, "Newton-Raphson Method"},
    {TextKey::CaptionSecant, "Secant Method"},
    {TextKey::SequenceBagidua, "Sequential: Bisection"},
    {TextKey::SequenceRegulaFalsi, "Sequential: Regula Falsi"},
    {TextKey::SequenceModRegulaFalsi, "Sequential: Modified Regula Falsi"},
    {TextKey::SequenceLelaranLangsung, "Sequential: Fixed-Point Iteration"},
    {TextKey::SequenceNewtonRaphson, "Sequential: Newton-Raphson"},
    {TextKey::SequenceSecant, "Sequential: Secant"},
    {TextKey::HandOverBagidua,
     "The Bisection iterations are finished; next comes the Regula Falsi method."},
    {TextKey::HandOverRegulaFalsi,
     "The Regula Falsi iterations are finished; next comes the Modified Regula Falsi method."},
    {TextKey::HandOverModRegulaFalsi,
     "The Modified Regula Falsi iterations are finished; next comes the Fixed-Point Iteration "
     "method."},
    {TextKey::HandOverLelaranLangsung,
     "Fixed-Point Iteration is finished; next comes the Newton-Raphson method."},
    {TextKey::HandOverNewtonRaphson,
     "The Newton-Raphson iterations are finished; next comes the Secant method."},

    {TextKey::RunFinished, "The iterations are finished!"},
    {TextKey::SpecialCase,
     "Special case: f(cr1) is very close to the root. The iterations are stopped!"},
    {TextKey::Diverging, "The values f(cr) diverge. They may be heading for a singular point"},
    {TextKey::IntervalWithoutRoot,
     "The initial interval [a0,b0] contains no root, or the root was not detected"},
    {TextKey::IntervalEndNearRoot, "One end of the interval is very close to a root of the function!"},
    {TextKey::DirectDivergentBox,
     " Fixed-Point Iteration probably diverges ({kind}). The process was stopped at "
     "iteration 4"},
    {TextKey::DirectConvergentBox, " Fixed-Point Iteration converges ({kind})"},
    {TextKey::KStateDivergent, "Divergent ({kind})"},
    {TextKey::KStateConvergent, "Convergent ({kind})"},
    {TextKey::KindOscillating, "oscillating"},
    {TextKey::KindMonotone, "monotone"},
    {TextKey::GuardedUnderflow, " Error: division underflow. The process is stopped!"},
    {TextKey::GuardedOverflow, " Error: division overflow. The process is stopped!"},
    {TextKey::GuardedZeroDivide, " Division by zero. The process is stopped!"},
    {TextKey::GuardedInvalid, " Invalid floating-point operation. The process is stopped!"},
    {TextKey::StopTestOverflow, "Error: division overflow. The iterations are stopped!"},
    {TextKey::StopTestUnderflow, "Error: division underflow. The iterations are stopped!"},
    {TextKey::StopTestZeroDivide, "Division by zero. The iterations are stopped!"},
    {TextKey::StopTestInvalid, "Invalid floating-point operation. The iterations are stopped!"},
    {TextKey::FinalResult, "Final result: approximate root {name} ={value}"},
    {TextKey::DivergentResult,
     "Final result: the process diverges, {name} ={value} is not an approximate root"},

    {TextKey::FunctionCaption, "f(x) = {f}"},
    {TextKey::FunctionAndGCaption, "f(x) = {f} | g(x)={g}"},
    {TextKey::BracketStartComment, "Initial state: a0 and b0 are the initial guesses."},
    {TextKey::BisectionComment, "Shrink the interval by splitting it into two equal halves"},
    {TextKey::BisectionNote, "Midpoint of the interval [a{r},b{r}]"},
    {TextKey::ChordCaption, "Draw the line through the points (a{r},f(a{r})) and (b{r},f(b{r}))"},
    {TextKey::ChordComment, "The interval is split where the line crosses the x-axis"},
    {TextKey::ChordNote, "Split point of the interval"},
    {TextKey::ChosenInterval, "The interval that contains the root is kept for the next iteration"},
    {TextKey::FixedEndComment,
     "At the end that stays fixed, the function value is divided by 2 to the power n, where n is "
     "the number of repeats"},
    {TextKey::FixedEndA, "Fa=1/{power}  f(a{r})"},
    {TextKey::FixedEndB, "Fb=1/{power}  f(b{r})"},
    {TextKey::TangentComment,
     "Draw the line through the point (x{r},f(x{r})) with slope = f`(x{r})"},
    {TextKey::SecantLineComment, "Draw the line through the points (x{p},f(x{p})) and (x{r},f(x{r}))"},
    {TextKey::CrossingComment, "The point where the line crosses the x-axis is used for the next iteration"},
    {TextKey::StaircaseAcrossComment, "Draw a line from g(x) to the line y=x"},
    {TextKey::StaircaseUpComment, "Draw a line from y=x to the curve g(x)"},

    {TextKey::StatusA, "a{r}="},
    {TextKey::StatusB, "b{r}="},
    {TextKey::StatusC, "c{r}="},
    {TextKey::StatusFA, "f(a{r})="},
    {TextKey::StatusFB, "f(b{r})="},
    {TextKey::StatusFC, "f(c{r})="},
    {TextKey::StatusCUnknown, "c0=?"},
    {TextKey::StatusFCUnknown, "f(c0)=?"},
    {TextKey::StatusStoredFA, "Fa"},
    {TextKey::StatusStoredFB, "Fb"},
    {TextKey::StatusX, "x{r}="},
    {TextKey::StatusFX, "f(x{r})="},
    {TextKey::StatusGX, "G(x{r})"},
    {TextKey::StatusGStart, "g(x0)="},

    {TextKey::BracketTableHeadings,
     "     r\t   ar\t   cr\t   br\t  f(ar)\t  f(cr)\t  f(br)\t AbsErr\t RelErr"},
    {TextKey::StoredEndsTableHeadings,
     "     r\t   ar\t   cr\t   br\t  Fa\t  f(cr)\t  Fb\t AbsErr\t RelErr"},
    {TextKey::PointTableHeadings, "       r\t   xr\t  f(xr)\t AbsErr\t RelErr"},
    {TextKey::BracketGridHeadings,
     "  r\t   ar\t   cr\t   br\t  f(ar)\t  f(cr)\t  f(br)\tAbsErr\tRelErr"},
    {TextKey::StoredEndsGridHeadings,
     "  r\t   ar\t   cr\t   br\t    Fa\t  f(cr)\t    Fb\tAbsErr\tRelErr"},
    {TextKey::PointGridHeadings, "  r\t   xr\t  f(xr)\tAbsErr\tRelErr"},
    {TextKey::ComparisonCounterHeading, "     r"},
    {TextKey::ComparisonAbsoluteHeading, "AbsErr {method}"},
    {TextKey::ComparisonRelativeHeading, "RelErr {method}"},

    {TextKey::StopShown, "Stopped: {reason}"},
    {TextKey::StopInMethod, "{method}: {reason}"},
    {TextKey::StopE1Interval, "|a{r} - b{r}| = {value} <= E1 = {bound}"},
    {TextKey::StopE1Points, "|x{r} - x{p}| = {value} <= E1 = {bound}"},
    {TextKey::StopE2Bracket, "|(c{r} - c{p}) / c{p}| = {value} <= E2 = {bound}"},
    {TextKey::StopE2Points, "|(x{r} - x{p}) / x{p}| = {value} <= E2 = {bound}"},
    {TextKey::StopBoth, "{e1} and {e2}"},
    {TextKey::StopN, "the number of iterations N = {n} was reached"},
    {TextKey::StopCap50, "the limit of 50 iterations was reached before the error bound was met"},
    {TextKey::StopFaultZeroDivide, "division by zero"},
    {TextKey::StopFaultInvalid, "invalid floating-point operation"},
    {TextKey::StopFaultOverflow, "result too large (overflow)"},
    {TextKey::StopFaultUnderflow, "result too close to zero (underflow)"},
    {TextKey::StopDiverged,
     "|f(c4)| = {value} exceeds |f(c3)| and |f(c0)|, probably heading for a singular point"},
    {TextKey::StopJudgedDivergent, "the process diverges ({kind}), stopped at iteration {r}"},
    {TextKey::StopNearZero, "|f(c{r})| = {value} < 1E-15, c{r} is very close to the root"},

    {TextKey::UnknownMethod, "Unknown method!"},
    {TextKey::UnknownF, "Unknown function f(x)!"},
    {TextKey::UnknownG, "Unknown function G(x)!"},
    {TextKey::StartBeyondBound, " The bound for the guesses (|2E3|) is exceeded!"},
    {TextKey::InvalidA0, "The interval end a0 is not valid yet!"},
    {TextKey::InvalidB0, "The interval end b0 is not valid yet!"},
    {TextKey::InvalidX0, "The guess x0 is not valid yet!"},
    {TextKey::InvalidX_1, "The guess x_1 is not valid yet!"},
    {TextKey::InvalidGuess, "The guess is not valid yet!"},
    {TextKey::InvalidFirstGuess, "The initial guess is not valid yet!"},
    {TextKey::InvalidErrorBounds, "The error bound (E1 or E2) is not valid yet!"},
    {TextKey::ErrorBoundReplaced,
     "The error bound (E1 or E2) is too small or too large! The value 1E-5 is used"},
    {TextKey::EndsSwapped, "The values of a0 and b0 were swapped!"},
    {TextKey::LabelA0, "a0 ="},
    {TextKey::LabelB0, "b0 ="},
    {TextKey::LabelX0, "x0 ="},
    {TextKey::LabelX_1, "x_1 ="},
    {TextKey::LabelSecondX0, "x0"},
    {TextKey::LabelCombinedA0, "a0="},
    {TextKey::LabelCombinedB0, "b0="},
    {TextKey::SamplingInvalidStart, "The guess is not valid yet!"},
    {TextKey::SamplingTooManyPoints,
     "The interval [a,b] is too wide, or the search step is too small!"},
    {TextKey::SamplingHeadings, "Value  x\tsign f(x)"},
    {TextKey::SamplingStepInvalid, "The step is not valid; the value is not changed!"},

    {TextKey::BatchUnknownOption, "Unknown option: {option}"},
    {TextKey::BatchMissingValue, "The option {option} has no value"},
    {TextKey::BatchNOutOfRange, "The number of iterations N must be a whole number from 1 to 25!"},
    {TextKey::BatchBoundsInCombinedMode,
     "The Sequential and Side by Side methods use only the number of iterations N!"},
    {TextKey::BatchFlagWithValue, "The option {option} takes no value"},
    {TextKey::BatchUnknownLanguage, "Unknown language code: {code} (id or en)"},
    {TextKey::CommandUnknownOption, "unknown option: {option}"},
    {TextKey::CommandNoDesktop, "the desktop program cannot be started: {program}: {reason}"},
};

// Every language's table, in the order of Language.
constexpr std::span<const TextRow> kTables[] = {kIndonesian, kEnglish};
// The size of kTables comes from its list, so raising LanguageCount without adding a table stops
// the build. TextIn relies on this: its only check on the language is against LanguageCount.
static_assert(std::size(kTables) == LanguageCount, "one table per language");

// Proves at compile time that row i of a table holds the key with value i, which lets TextIn index
// the table instead of searching it. A new key therefore needs its row at the same place in both
// tables, or the build fails.
constexpr bool OneRowPerKeyInKeyOrder(std::span<const TextRow> table) {
  // Catches rows missing at the end, which the loop alone would let through: a table without its
  // last row still has a matching key in each row it has.
  if (table.size() != TextCount) return false;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  return true;
}
// Only the keys are compared, not the texts. Placeholder names in a translation have to be kept
// the same by hand, because a name that no argument matches is printed with its braces.
static_assert(OneRowPerKeyInKeyOrder(kIndonesian), "a row for every key, in the keys' order");
static_assert(OneRowPerKeyInKeyOrder(kEnglish), "a row for every key, in the keys' order");

// The texts added at run time, by their key less TextCount; a deque keeps them in place.
std::deque<TextColumns>& Added() {
  // Created on the first call, so a text can be added while other files' global objects are still
  // being set up, whatever the order. Adding at the end of a deque does not move the elements
  // already there, and that keeps earlier views into them valid.
  static std::deque<TextColumns> added;
  return added;
}

}  // namespace

// Looks a text up without any fallback. Keys below TextCount are rows of the language's table and
// higher ones count on into the added texts: key TextCount + 2 is the third text added. An unknown
// language or key gives an empty view, the same answer as for a text that is itself empty.
std::string_view TextIn(Language language, TextKey key) {
  const auto lang = static_cast<std::size_t>(language);
  const auto index = static_cast<std::size_t>(key);
  // Comes before both lookups, since each of them uses lang as an index without a further check.
  if (lang >= LanguageCount) return {};
  if (index < TextCount) return kTables[lang][index].text;
  const std::deque<TextColumns>& added = Added();
  // The index is at least TextCount here, so the unsigned subtraction cannot wrap around.
  if (index - TextCount < added.size()) return added[index - TextCount][lang];
  return {};
}

// The text in the current language with its placeholders left as they are. The view points into
// the stored text and nothing is copied. A key that is unknown, or empty in Indonesian too, gives
// an empty view.
std::string_view Say(TextKey key) {
  const std::string_view text = TextIn(CurrentLanguage(), key);
  // An added text that lacks the language falls back to the first one.
  return text.empty() ? TextIn(Language::Indonesian, key) : text;
}

namespace {

// A text cut at its placeholders: each piece is the literal text before a placeholder and the
// placeholder with its braces ("{r}") and its name, both empty after the last.
struct Piece {
  // May be empty, as when a text starts with a placeholder or has two side by side.
  std::string_view literal;
  // Kept with its braces so that a placeholder without a value can be put back as it was written.
  // Being empty is also the mark of the last piece, which the formatters test for.
  std::string_view placeholder;
  // The part between the braces, compared with the names of the arguments in Say.
  std::string_view name;
};
// One entry of gCuts, for one key in one language. Entries are made in bulk when the list grows,
// long before most of them are needed, so each one records whether it has been filled.
struct CutText {
  // False until pieces holds the result of Cut; until then pieces is just an empty list, which Cut
  // itself never returns.
  bool cut = false;
  std::vector<Piece> pieces;
};

// Splits a text from left to right. "a{r}=" gives two pieces: the literal "a" with the placeholder
// "{r}" and the name "r", then the literal "=" with no placeholder. There is always one piece more
// than there are placeholders, so an empty text still gives one piece, an empty one. The pieces
// are views into the text and must not outlive it.
std::vector<Piece> Cut(std::string_view text) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (true) {
    const std::size_t open = text.find('{', i);
    // Without an opening brace close becomes npos as well, so the one test below covers both
    // endings. The search starts at the opening brace, which leaves a stray "}" before it as plain
    // text.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      // Takes all that is left, including an opening brace that is never closed. When the text
      // ends with a placeholder, i equals the length of the text, which substr accepts and answers
      // with an empty view.
      pieces.push_back({text.substr(i), {}, {}});
      return pieces;
    }
    // In "{method}: {reason}" the first round has open 0 and close 7: the literal is empty, the
    // placeholder is 8 characters long and the name 6. The second round starts at 8 and finds open
    // 10, so its literal is ": ".
    pieces.push_back({text.substr(i, open - i), text.substr(open, close - open + 1),
                      text.substr(open + 1, close - open - 1)});
    // Goes on behind the closing brace, so each round moves forward and the loop comes to an end.
    i = close + 1;
  }
}

// The texts cut once, when first filled: by key, then by language.
std::vector<CutText> gCuts;

// Gives the pieces of a text in the current language, cutting it on the first request and reading
// them from gCuts afterwards. A change of language needs no clearing, because each language has
// its own entry. The key has to be one of the known ones, since the list is sized by
// KnownTextCount. The reference points into gCuts and holds only until that list grows again, so
// use it up before asking for a newly added text.
const std::vector<Piece>& PiecesOf(TextKey key) {
  // The languages of one key lie next to each other: with two languages, key 3 has entries 6 and
  // 7. Texts added later therefore take places at the end and do not shift the entries already
  // filled.
  const std::size_t index =
      static_cast<std::size_t>(key) * LanguageCount + static_cast<std::size_t>(CurrentLanguage());
  // The size is tested first, because the list starts out empty and may be shorter than the keys
  // known by now.
  if (index < gCuts.size() && gCuts[index].cut) return gCuts[index].pieces;
  // Makes room for all texts known at this moment rather than for this key alone, so the list
  // grows on first use and then only when a text added since is asked for. Filled entries are kept
  // and the new ones start uncut.
  if (index >= gCuts.size()) gCuts.resize(KnownTextCount() * LanguageCount);
  CutText& c = gCuts[index];
  // Goes through Say and so includes its fallback: a text without an English version has its
  // Indonesian pieces stored under the English entry.
  c.pieces = Cut(Say(key));
  // Set after the pieces are in place, so that if cutting runs out of memory and throws, the entry
  // still counts as uncut and is tried again at the next request.
  c.cut = true;
  return c.pieces;
}

// Copies the text to `at` and answers where it ends.
char* Put(char* at, std::string_view text) {
  // An empty view may hold a null pointer, which memcpy must not be given even for a length of
  // zero.
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  // The new end is where the next piece goes, so calls can be chained. No limit is checked here;
  // the callers size the string beforehand from the same pieces.
  return at + text.size();
}

}  // namespace

// Fills a text's placeholders by name, in two passes: the first chooses each value and adds up the
// length, the second copies. The order of the arguments does not matter for different names, and
// one argument serves every placeholder of its name. An argument the text does not mention is
// ignored. Inserted values are not searched for placeholders themselves, so braces inside a value
// come out unchanged.
std::string Say(TextKey key, std::initializer_list<TextArg> args) {
  const std::vector<Piece>& pieces = PiecesOf(key);
  // Each placeholder's value (or the placeholder itself, without one), and the whole length.
  std::string_view few[8];
  // Used only for texts with more than eight pieces, that is more than seven placeholders.
  // StopE2Bracket, with five placeholders, makes six pieces and stays within the array above, so
  // it needs no allocation for its values.
  std::vector<std::string_view> many;
  if (pieces.size() > std::size(few)) many.resize(pieces.size());
  // From here on both kinds of storage are used alike. The vector must not be resized after this
  // line, or the pointer would be left dangling.
  std::string_view* values = many.empty() ? few : many.data();
  std::size_t length = 0;
  const std::size_t count = pieces.size();
  for (std::size_t p = 0; p < count; ++p) {
    const Piece& piece = pieces[p];
    // Counted before the placeholder is looked at, because the last piece has a literal but no
    // placeholder.
    length += piece.literal.size();
    // The starting value is the placeholder with its braces. If no argument matches, it stays, and
    // the gap shows in the message as "{r}" instead of vanishing.
    values[p] = piece.placeholder;
    // Skips the last piece, whose name is empty, so that an argument with an empty name cannot be
    // taken for it. Its value is already the empty view.
    if (piece.placeholder.empty()) continue;
    for (const TextArg& a : args) {
      if (a.name != piece.name) continue;
      // Only a view is kept, so the characters behind it have to last until the second pass has
      // copied them.
      values[p] = a.Value();
      // The first argument of a name wins; a later one with the same name is not looked at.
      break;
    }
    // Adds the value finally chosen, whether it came from an argument or is the placeholder
    // itself. For "Divergen {kind}" with the kind "monoton" the sum is 9 + 7 = 16, and the empty
    // last piece adds nothing.
    length += values[p].size();
  }
  // Allocated once at its full length. The zero bytes are all overwritten by the second pass, as
  // it copies exactly the views that were measured.
  std::string out(length, '\0');
  char* at = out.data();
  for (std::size_t p = 0; p < count; ++p) {
    at = Put(at, pieces[p].literal);
    // For the last piece this copies nothing, as its value is empty.
    at = Put(at, values[p]);
  }
  return out;
}

// A shorter way for texts whose placeholders all stand for the same whole number. The names are
// not compared: each placeholder gets the number, so "[a{r},b{r}]" with 3 becomes "[a3,b3]". A
// text that also needs another value, such as "{value}" beside "{r}", has to go through Say with
// arguments.
std::string SayNumber(TextKey key, int number) {
  const std::vector<Piece>& pieces = PiecesOf(key);
  // Sixteen characters are enough for a 32-bit int, whose longest form, -2147483648, takes 11.
  char digits[16];
  // to_chars writes no terminating zero, so the length is taken from the end pointer it returns.
  // It also ignores the locale, and no digit grouping gets into the text.
  const std::string_view value(digits,
                               static_cast<std::size_t>(
                                   std::to_chars(digits, digits + sizeof digits, number).ptr - digits));
  std::size_t length = 0;
  // The value counts once for each placeholder. "a{r}=" with 12 needs 1 + 2 for the first piece
  // and 1 for the last, together 4, the length of "a12=".
  for (const Piece& piece : pieces)
    length += piece.literal.size() + (piece.placeholder.empty() ? 0 : value.size());
  std::string out(length, '\0');
  char* at = out.data();
  for (const Piece& piece : pieces) {
    at = Put(at, piece.literal);
    // Has to use the same test as the sum above; if the two differed, the copy would run past the
    // end of the string or leave zero bytes in it.
    if (!piece.placeholder.empty()) at = Put(at, value);
  }
  return out;
}

// Appends a text, given in all its languages, and answers the key under which TextIn and both
// forms of Say find it. Nothing looks for an equal text first, so adding the same one twice gives
// two keys. Texts are never removed, which keeps each key valid until the program ends.
TextKey AddText(const TextColumns& texts) {
  std::deque<TextColumns>& added = Added();
  added.push_back(texts);
  // The size is read after the append, hence the 1 taken off: the first text added gets the key
  // TextCount, the second TextCount + 1. These values lie beyond the named keys and are valid only
  // as numbers.
  return static_cast<TextKey>(TextCount + added.size() - 1);
}

// One more than the highest key in use, as built-in and added keys form one unbroken range from 0.
// PiecesOf sizes its list by this, so it has to count the added texts as well.
std::size_t KnownTextCount() { return TextCount + Added().size(); }

}  // namespace veldar
