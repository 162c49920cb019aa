#include "engine/texts.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <span>
#include <vector>

namespace veldar {
namespace {

struct TextRow {
  TextKey key;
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
    {TextKey::DerivativeDiffers,
     "f'(x) yang diketik berbeda dengan turunan f(x): di x = {x} nilainya {typed}, turunan f(x) "
     "bernilai {derived}"},
    {TextKey::GSlope, "|g'(x0)| = {value}"},
    {TextKey::GDivergent, "kemungkinan divergen"},

    {TextKey::BatchUnknownOption, "Opsi tidak dikenal: {option}"},
    {TextKey::BatchMissingValue, "Nilai untuk opsi {option} tidak ada"},
    {TextKey::BatchNOutOfRange, "Jumlah lelaran N harus bilangan bulat 1 sampai 25 !"},
    {TextKey::BatchBoundsInCombinedMode,
     "Metode Berurutan dan Semua hanya memakai jumlah lelaran N !"},
    {TextKey::BatchFlagWithValue, "Opsi {option} tidak memakai nilai"},

    {TextKey::WorksheetTitle, "Lembar Kerja"},
    {TextKey::WorksheetKeyTitle, "Kunci Jawaban"},
    {TextKey::WorksheetNumbered, "{title} - Latihan {n} dari {count}"},
    {TextKey::WorksheetNameLine,
     "Nama : ______________________     Kelas : __________     Tanggal : __________"},
    {TextKey::WorksheetFieldMethod, "Metode"},
    {TextKey::WorksheetFieldFunction, "Fungsi"},
    {TextKey::WorksheetFieldIteration, "Fungsi iterasi"},
    {TextKey::WorksheetFieldStart, "Tebakan awal"},
    {TextKey::WorksheetFieldStop, "Kondisi berhenti"},
    {TextKey::WorksheetFunction, "f(x) = {f}"},
    {TextKey::WorksheetIteration, "x[r+1] = {g}"},
    {TextKey::WorksheetStartInterval, "a0 = {a0},  b0 = {b0}"},
    {TextKey::WorksheetStartPoint, "x0 = {x0}"},
    {TextKey::WorksheetStartSecant, "x_1 = {x1},  x0 = {x0}"},
    {TextKey::WorksheetStartAll, "a0 = {a0},  b0 = {b0},  x_1 = {x1},  x0 = {x0}"},
    {TextKey::WorksheetStopN, "jumlah lelaran N = {n}"},
    {TextKey::WorksheetStopE1, "batas galat mutlak E1 = {e1} (paling banyak 50 lelaran)"},
    {TextKey::WorksheetStopE2, "batas galat relatif E2 = {e2} (paling banyak 50 lelaran)"},
    {TextKey::WorksheetStopBoth,
     "batas galat mutlak E1 = {e1} dan relatif E2 = {e2} (paling banyak 50 lelaran)"},
    {TextKey::WorksheetFillTable,
     "Lengkapilah tabel lelaran di bawah ini. {filled} sudah diisi sebagai contoh."},
    {TextKey::WorksheetFilledRow, "Baris r = 0"},
    {TextKey::WorksheetFilledSecantRows, "Baris r = -1 dan r = 0"},
    {TextKey::WorksheetFilledFirstRows, "Baris awal setiap tabel"},
    {TextKey::WorksheetDecimals,
     "Tulislah setiap bilangan dengan {decimals} angka di belakang titik desimal."},
    {TextKey::WorksheetSpareRows,
     "Berhentilah ketika kondisi berhenti terpenuhi; baris sisanya dibiarkan kosong."},
    {TextKey::WorksheetQuestion, "Pertanyaan"},
    {TextKey::WorksheetAskResult, "Berapakah hasil akhir proses lelaran?"},
    {TextKey::WorksheetAskWhyStopped, "Mengapa proses lelaran berhenti?"},
    {TextKey::WorksheetAskSmallestError,
     "Pada baris terakhir tabel, metode manakah yang galat mutlaknya paling kecil?"},
    {TextKey::WorksheetAnswerLine, "Jawab : ________________________________"},
    {TextKey::WorksheetValueBlank, " ________________"},
    {TextKey::WorksheetNameBlank, "______"},
    {TextKey::WorksheetAnswer, "Jawaban"},
    {TextKey::WorksheetSmallestError, "Galat mutlak terkecil pada r = {r}: {methods} ({value})"},
    {TextKey::WorksheetResults, "Hasil akhir"},
    {TextKey::WorksheetStops, "Alasan berhenti"},
    {TextKey::WorksheetMessages, "Pesan program"},
    {TextKey::WorksheetPage, "VELDAR - halaman {page} dari {pages}"},
    {TextKey::WorksheetDocument, "VELDAR - Lembar Kerja"},
    {TextKey::WorksheetCountWithoutSeed, "Opsi --acak dan --benih diberikan bersama !"},
    {TextKey::WorksheetCountOutOfRange, "Jumlah latihan --acak harus bilangan bulat 1 sampai 50 !"},
    {TextKey::WorksheetSeedOutOfRange,
     "Benih --benih harus bilangan bulat 0 sampai 18446744073709551615 !"},
    {TextKey::WorksheetTooFew, "Tidak dapat dibuat {count} latihan yang berbeda dengan opsi ini !"},
    {TextKey::WorksheetRunFaulted, "Lembar kerja tidak dibuat: run ini berhenti karena kesalahan"},
    {TextKey::WorksheetNotMade, "Lembar kerja tidak dapat dibuat: {reason}"},
    {TextKey::WorksheetNotSaved, "Lembar kerja tidak dapat disimpan ke {file}: {reason}"},

    {TextKey::PracticeBisectionHint, "{c} = ({a} + {b}) / 2 = ({va} + {vb}) / 2"},
    {TextKey::PracticeChordHint,
     "{c} = {b} - f({b}) ({b} - {a}) / (f({b}) - f({a})) = {vb} - ({fb}) ({vb} - {va}) / "
     "(({fb}) - ({fa}))"},
    {TextKey::PracticeStoredChordHint,
     "{c} = {b} - Fb ({b} - {a}) / (Fb - Fa) = {vb} - ({fb}) ({vb} - {va}) / (({fb}) - ({fa}))"},
    {TextKey::PracticeDirectHint, "{new} = g({x}) = {g} dengan x[r] = {vx}"},
    {TextKey::PracticeNewtonHint, "{new} = {x} - f({x}) / f'({x}) = {vx} - ({fx}) / ({dfx})"},
    {TextKey::PracticeSecantHint,
     "{new} = {x} - f({x}) ({x} - {xp}) / (f({x}) - f({xp})) = {vx} - ({fx}) ({vx} - {vxp}) / "
     "(({fx}) - ({fxp}))"},
    {TextKey::PracticeHalfHint,
     "f({a}) = {fa}, f({c}) = {fc}, f({b}) = {fb}: akar ada di setengah selang yang "
     "ujung-ujungnya berlainan tanda"},
    {TextKey::PracticeAnswer, "{name} = {value}"},
    {TextKey::PracticeLeftHalf, "[a, c]"},
    {TextKey::PracticeRightHalf, "[c, b]"},
};

// Every language's table, in the order of Language.
constexpr std::span<const TextRow> kTables[] = {kIndonesian};
static_assert(std::size(kTables) == LanguageCount, "one table per language");

constexpr bool OneRowPerKeyInKeyOrder(std::span<const TextRow> table) {
  if (table.size() != TextCount) return false;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  return true;
}
static_assert(OneRowPerKeyInKeyOrder(kIndonesian), "a row for every key, in the keys' order");

Language gLanguage = Language::Indonesian;

// The texts added at run time, by their key less TextCount; a deque keeps them in place.
std::deque<TextColumns>& Added() {
  static std::deque<TextColumns> added;
  return added;
}

}  // namespace

void SetLanguage(Language language) {
  if (language < Language::Count) gLanguage = language;
}

Language CurrentLanguage() { return gLanguage; }

std::string_view TextIn(Language language, TextKey key) {
  const auto lang = static_cast<std::size_t>(language);
  const auto index = static_cast<std::size_t>(key);
  if (lang >= LanguageCount) return {};
  if (index < TextCount) return kTables[lang][index].text;
  const std::deque<TextColumns>& added = Added();
  if (index - TextCount < added.size()) return added[index - TextCount][lang];
  return {};
}

std::string_view Say(TextKey key) {
  const std::string_view text = TextIn(gLanguage, key);
  // An added text that lacks the language falls back to the first one.
  return text.empty() ? TextIn(Language::Indonesian, key) : text;
}

namespace {

// A text cut at its placeholders: each piece is the literal text before a placeholder and the
// placeholder with its braces ("{r}") and its name, both empty after the last.
struct Piece {
  std::string_view literal;
  std::string_view placeholder;
  std::string_view name;
};
struct CutText {
  bool cut = false;
  std::vector<Piece> pieces;
};

std::vector<Piece> Cut(std::string_view text) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (true) {
    const std::size_t open = text.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      pieces.push_back({text.substr(i), {}, {}});
      return pieces;
    }
    pieces.push_back({text.substr(i, open - i), text.substr(open, close - open + 1),
                      text.substr(open + 1, close - open - 1)});
    i = close + 1;
  }
}

// The texts cut once, when first filled: by key, then by language.
std::vector<CutText> gCuts;

const std::vector<Piece>& PiecesOf(TextKey key) {
  const std::size_t index =
      static_cast<std::size_t>(key) * LanguageCount + static_cast<std::size_t>(gLanguage);
  if (index < gCuts.size() && gCuts[index].cut) return gCuts[index].pieces;
  if (index >= gCuts.size()) gCuts.resize(KnownTextCount() * LanguageCount);
  CutText& c = gCuts[index];
  c.pieces = Cut(Say(key));
  c.cut = true;
  return c.pieces;
}

// Copies the text to `at` and answers where it ends.
char* Put(char* at, std::string_view text) {
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

}  // namespace

std::string Say(TextKey key, std::initializer_list<TextArg> args) {
  const std::vector<Piece>& pieces = PiecesOf(key);
  // Each placeholder's value (or the placeholder itself, without one), and the whole length.
  std::string_view few[8];
  std::vector<std::string_view> many;
  if (pieces.size() > std::size(few)) many.resize(pieces.size());
  std::string_view* values = many.empty() ? few : many.data();
  std::size_t length = 0;
  const std::size_t count = pieces.size();
  for (std::size_t p = 0; p < count; ++p) {
    const Piece& piece = pieces[p];
    length += piece.literal.size();
    values[p] = piece.placeholder;
    if (piece.placeholder.empty()) continue;
    for (const TextArg& a : args) {
      if (a.name != piece.name) continue;
      values[p] = a.Value();
      break;
    }
    length += values[p].size();
  }
  std::string out(length, '\0');
  char* at = out.data();
  for (std::size_t p = 0; p < count; ++p) {
    at = Put(at, pieces[p].literal);
    at = Put(at, values[p]);
  }
  return out;
}

std::string SayNumber(TextKey key, int number) {
  const std::vector<Piece>& pieces = PiecesOf(key);
  char digits[16];
  const std::string_view value(digits,
                               static_cast<std::size_t>(
                                   std::to_chars(digits, digits + sizeof digits, number).ptr - digits));
  std::size_t length = 0;
  for (const Piece& piece : pieces)
    length += piece.literal.size() + (piece.placeholder.empty() ? 0 : value.size());
  std::string out(length, '\0');
  char* at = out.data();
  for (const Piece& piece : pieces) {
    at = Put(at, piece.literal);
    if (!piece.placeholder.empty()) at = Put(at, value);
  }
  return out;
}

TextKey AddText(const TextColumns& texts) {
  std::deque<TextColumns>& added = Added();
  added.push_back(texts);
  return static_cast<TextKey>(TextCount + added.size() - 1);
}

std::size_t KnownTextCount() { return TextCount + Added().size(); }

}  // namespace veldar
