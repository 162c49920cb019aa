/*
 * Holds two constant tables about the test functions, one row per function and one row per g(x)
 * choice, and hands them out by reference. A row pairs a formula for reading with a lambda for
 * computing, so a change to one side needs the same change to the other. The rest of a row is data
 * for the pages, such as the picture's window and notes in two languages. NotesOf finds a function
 * through the row's position, while the g(x) rows are handed out whole for callers to walk or
 * filter.
 */
#include "presentation/bookgen/formulas.h"

#include <cmath>
#include <stdexcept>

namespace veldar::book {
namespace {

using std::cos;
using std::exp;
using std::log;
using std::sin;
using std::sqrt;
using std::tan;

// Rows are filled by position, and row i must describe function i + 1, because NotesOf goes by
// index. Formulas and notes are inserted into pages as they stand, hence the written entities for
// comparison signs in the notes. The derivative's text and code are null together. Where a domain
// ends, the window stops short of it: function 3 ends at 447 because 0.01x² reaches 2000 at about
// 447.2136 and the square root is NaN beyond; function 20 starts at −0.9 since ln(1 + x) needs x >
// −1. Function 16 ends before 2.2, but its window does contain the pole at x = 1.
const std::vector<FunctionNotes> kFunctions = {
    {1, "x<sup>2</sup> − 2x − 3", [](double x) { return x * x - 2 * x - 3; },
     "2x − 2", [](double x) { return 2 * x - 2; },
     -2.5, 4.5, -5, 7,
     "Fungsi bawaan program. Akarnya bilangan bulat, sehingga mudah dibandingkan dengan "
     "hampiran setiap metode.",
     "The program's default function. Its roots are whole numbers, so the approximations of "
     "each method are easy to compare with them."},
    {2, "x<sup>10</sup> − 1", [](double x) { return std::pow(x, 10) - 1; },
     "10x<sup>9</sup>", [](double x) { return 10 * std::pow(x, 9); },
     -1.5, 1.5, -2, 4,
     "Di sekitar x = 0 kurvanya hampir datar: garis singgung di sana memotong sumbu x jauh "
     "sekali dari akar.",
     "Near x = 0 the curve is almost flat: a tangent there meets the x axis very far from the "
     "root."},
    {3, "e<sup>−x/200</sup> · cos(0.05 · √(2000 − 0.01x<sup>2</sup>)) − 0.01",
     [](double x) { return exp(-x / 200) * cos(0.05 * sqrt(2000 - 0.01 * x * x)) - 0.01; },
     nullptr, nullptr,
     0, 447, -0.6, 0.6,
     "Teks di program menulis koefisien x<sup>2</sup> sebagai 0,001, tetapi yang dihitung "
     "0.01. Fungsi ini hanya terdefinisi untuk |x| ≤ 447.2135955 dan akarnya jauh dari nol: "
     "pilih selang yang lebar dan perkecil skala grafik.",
     "The program's text writes the coefficient of x<sup>2</sup> as 0,001, but 0.01 is what is"
     " computed. The function is defined only for |x| ≤ 447.2135955, and its roots lie far "
     "from zero: choose a wide interval and make the graph's scale smaller."},
    {4, "−x<sup>3</sup> − x − 2", [](double x) { return -x * x * x - x - 2; },
     "−3x<sup>2</sup> − 1", [](double x) { return -3 * x * x - 1; },
     -2.5, 1.5, -6, 8,
     "Fungsi ini selalu turun, jadi akar realnya hanya satu.",
     "The function always decreases, so it has only one real root."},
    {5, "e<sup>x</sup> − 3x", [](double x) { return exp(x) - 3 * x; },
     "e<sup>x</sup> − 3", [](double x) { return exp(x) - 3; },
     -0.5, 2.5, -1.5, 4,
     "",
     ""},
    {6, "x<sup>3</sup> + x<sup>2</sup> − 3x − 3", [](double x) { return x * x * x + x * x - 3 * x - 3; },
     "3x<sup>2</sup> + 2x − 3", [](double x) { return 3 * x * x + 2 * x - 3; },
     -2.5, 2.5, -5, 6,
     "Bisa difaktorkan: (x + 1)(x<sup>2</sup> − 3), sehingga akarnya −√3, −1 dan √3.",
     "It factors as (x + 1)(x<sup>2</sup> − 3), so its roots are −√3, −1 and √3."},
    {7, "x<sup>2</sup> − 4x + 5", [](double x) { return x * x - 4 * x + 5; },
     "2x − 4", [](double x) { return 2 * x - 4; },
     -1, 5, -1, 8,
     "Tidak punya akar real, karena f(x) = (x − 2)<sup>2</sup> + 1 ≥ 1. Pakailah untuk melihat "
     "bagaimana sebuah metode gagal.",
     "It has no real root, since f(x) = (x − 2)<sup>2</sup> + 1 ≥ 1. Use it to see how a "
     "method fails."},
    {8, "667.38 (1 − e<sup>−0.146843x</sup>) / x − 40",
     [](double x) { return 667.38 / x * (1 - exp(-0.146843 * x)) - 40; },
     nullptr, nullptr,
     1, 30, -25, 30,
     "Tidak terdefinisi di x = 0.",
     "Not defined at x = 0."},
    {9, "(1 − 0.61x) / x", [](double x) { return 1 / x - 0.61; },
     "−1 / x<sup>2</sup>", [](double x) { return -1 / (x * x); },
     0.2, 4, -1, 3,
     "Tidak terdefinisi di x = 0. Di sana tanda f berganti tanpa ada akar, jadi selang yang "
     "memuat 0 menyesatkan metode tertutup. Akar tepatnya 1/0.61.",
     "Not defined at x = 0. The sign of f changes there without a root, so an interval that "
     "contains 0 misleads the bracketing methods. The exact root is 1/0.61."},
    {10, "x<sup>2</sup> sin x", [](double x) { return x * x * sin(x); },
     "2x sin x + x<sup>2</sup> cos x", [](double x) { return 2 * x * sin(x) + x * x * cos(x); },
     -7, 7, -40, 40,
     "Akarnya x = 0 dan semua kelipatan π. Di x = 0 kurvanya sangat datar (akar rangkap tiga).",
     "Its roots are x = 0 and all multiples of π. At x = 0 the curve is very flat (a triple "
     "root)."},
    {11, "e<sup>−x</sup> − x", [](double x) { return exp(-x) - x; },
     "−e<sup>−x</sup> − 1", [](double x) { return -exp(-x) - 1; },
     -1, 2, -2, 3,
     "Satu akar saja, karena fungsinya selalu turun.",
     "Only one root, since the function always decreases."},
    {12, "2e<sup>−x</sup> − sin x", [](double x) { return 2 * exp(-x) - sin(x); },
     "−2e<sup>−x</sup> − cos x", [](double x) { return -2 * exp(-x) - cos(x); },
     0, 10, -1.5, 2.5,
     "Akarnya tak hingga banyaknya; makin besar x, makin dekat akarnya ke kelipatan π.",
     "It has infinitely many roots; the larger x, the closer the roots come to the multiples "
     "of π."},
    {13, "tan x − x − 1", [](double x) { return tan(x) - x - 1; },
     nullptr, nullptr,
     -1.2, 1.55, -4, 6,
     "Tidak terdefinisi di x = π/2 + kπ. Di titik-titik itu tanda f berganti tanpa ada akar.",
     "Not defined at x = π/2 + kπ. At those points the sign of f changes without a root."},
    {14, "e<sup>x</sup> − 3x<sup>2</sup>", [](double x) { return exp(x) - 3 * x * x; },
     "e<sup>x</sup> − 6x", [](double x) { return exp(x) - 6 * x; },
     -1, 4.2, -12, 8,
     "",
     ""},
    {15, "3x<sup>4</sup> + 3x<sup>3</sup> − 16x<sup>2</sup> + 4x + 1",
     [](double x) { return 3 * std::pow(x, 4) + 3 * x * x * x - 16 * x * x + 4 * x + 1; },
     "12x<sup>3</sup> + 9x<sup>2</sup> − 32x + 4",
     [](double x) { return 12 * x * x * x + 9 * x * x - 32 * x + 4; },
     -3.3, 2, -45, 25,
     "Empat akar real; dua di antaranya berdekatan, sehingga selangnya harus dipilih dengan "
     "cermat.",
     "Four real roots; two of them lie close together, so the interval must be chosen with care."},
    {16, "x √(2.1 − 0.5x) / ((1 − x) √(1.1 − 0.5x)) − 3.69",
     [](double x) { return x * sqrt(2.1 - x / 2) / ((1 - x) * sqrt(1.1 - x / 2)) - 3.69; },
     nullptr, nullptr,
     0, 2.15, -12, 12,
     "Hanya terdefinisi untuk x &lt; 2.2 (di x = 2.2 akar di penyebut bernilai nol), dan di "
     "x = 1 penyebutnya juga nol (kutub).",
     "Defined only for x &lt; 2.2 (at x = 2.2 the square root in the denominator is zero), and"
     " at x = 1 the denominator is zero as well (a pole)."},
    {17, "x<sup>2</sup> − 3x + e<sup>x</sup> − 2", [](double x) { return x * x - 3 * x + exp(x) - 2; },
     "2x − 3 + e<sup>x</sup>", [](double x) { return 2 * x - 3 + exp(x); },
     -1, 2, -3, 3,
     "",
     ""},
    {18, "9.2e<sup>−x</sup> − tan(0.1x)", [](double x) { return 9.2 * exp(-x) - tan(0.1 * x); },
     nullptr, nullptr,
     0, 6, -1, 4,
     "Tidak terdefinisi di x = 5π + 10kπ (kutub tangen); yang terdekat x ≈ 15.71.",
     "Not defined at x = 5π + 10kπ (the poles of the tangent); the nearest is x ≈ 15.71."},
    {19, "0.5e<sup>x/3</sup> − sin x", [](double x) { return 0.5 * exp(x / 3) - sin(x); },
     "(1/6) e<sup>x/3</sup> − cos x", [](double x) { return exp(x / 3) / 6 - cos(x); },
     -4, 3, -1.5, 2,
     "Dua akar positif yang berdekatan; ke arah negatif akarnya tak hingga banyaknya.",
     "Two positive roots close together; towards the negative side there are infinitely many "
     "roots."},
    {20, "ln(1 + x) − x<sup>2</sup>", [](double x) { return log(1 + x) - x * x; },
     nullptr, nullptr,
     -0.9, 1.5, -2.5, 1,
     "Hanya terdefinisi untuk x &gt; −1. Salah satu akarnya tepat x = 0.",
     "Defined only for x &gt; −1. One of its roots is exactly x = 0."},
    {21, "4 sin x − e<sup>x</sup>", [](double x) { return 4 * sin(x) - exp(x); },
     "4 cos x − e<sup>x</sup>", [](double x) { return 4 * cos(x) - exp(x); },
     -4, 2, -5, 4,
     "Dua akar positif; ke arah negatif akarnya tak hingga banyaknya.",
     "Two positive roots; towards the negative side there are infinitely many roots."},
};

// Sorted by function and then by choice, with choices counted from 1 without gaps; GList prints
// this order. Rows that stop after the lambda get empty notes from the defaults in GNotes. A g may
// miss a root of its f: for function 1, √(2x + 3) gives 3 at x = 3 but 1 at x = −1, while 3 / (x −
// 2) returns both 3 and −1 unchanged. Some are defined on a short stretch only: ln(−x² + 3x − 2)
// needs 1 < x < 2 and is NaN beyond those ends. In choice 3 of function 16, 6.80805 is 3.69² / 2,
// left from squaring the equation.
const std::vector<GNotes> kGs = {
    {1, 1, "√(2x + 3)", [](double x) { return sqrt(2 * x + 3); }},
    {1, 2, "3 / (x − 2)", [](double x) { return 3 / (x - 2); }},
    {1, 3, "(x<sup>2</sup> − 3) / 2", [](double x) { return (x * x - 3) / 2; }},
    {4, 1, "−x<sup>3</sup> − 2", [](double x) { return -x * x * x - 2; }},
    {5, 1, "e<sup>x</sup> / 3", [](double x) { return exp(x) / 3; }},
    {5, 2, "ln(3x)", [](double x) { return log(3 * x); }},
    {7, 1, "(x<sup>2</sup> + 5) / 4", [](double x) { return (x * x + 5) / 4; },
     "Teks program menulis \"(x[r]^2-5)/4\"; yang dihitung (x<sup>2</sup> + 5)/4, "
     "seperti yang diberikan katalog fungsi program, dan itulah bentuk x = g(x) yang benar dari "
     "x<sup>2</sup> − 4x + 5 = 0.",
     "The program's text reads \"(x[r]^2-5)/4\"; what is computed is (x<sup>2</sup> + 5)/4, as "
     "the program's function catalogue gives it, and that is the right form x = g(x) of "
     "x<sup>2</sup> − 4x + 5 = 0."},
    {9, 1, "1 − 0.61x", [](double x) { return 1 - 0.61 * x; }},
    {9, 2, "(1 − x) / 0.61", [](double x) { return (1 - x) / 0.61; }},
    {11, 1, "e<sup>−x</sup>", [](double x) { return exp(-x); }},
    {11, 2, "−ln x", [](double x) { return -log(x); }},
    {14, 1, "√(e<sup>x</sup> / 2)", [](double x) { return sqrt(exp(x) / 2); }},
    {14, 2, "−√(e<sup>x</sup> / 2)", [](double x) { return -sqrt(exp(x) / 2); }},
    {14, 3, "ln(3x<sup>2</sup>)", [](double x) { return log(3 * x * x); }},
    {16, 1, "3.69 (1 − x) √(1.1 − x/2) / √(2.1 − x/2)",
     [](double x) { return 3.69 * (1 - x) * sqrt(1.1 - x / 2) / sqrt(2.1 - x / 2); }},
    {16, 2, "1 − x √(2.1 − x/2) / (3.69 √(1.1 − x/2))",
     [](double x) { return 1 - x * sqrt(2.1 - x / 2) / (3.69 * sqrt(1.1 - x / 2)); }},
    {16, 3, "2.2 − x<sup>2</sup> (2.1 − x/2) / (6.80805 (x − 1)<sup>2</sup>)",
     [](double x) { return 2.2 - x * x * (2.1 - x / 2) / (6.80805 * (x - 1) * (x - 1)); }},
    {16, 4, "4.2 − 13.6161 (1 − x)<sup>2</sup> (1.1 − x/2) / (2x<sup>2</sup>)",
     [](double x) { return 4.2 - 13.6161 * (1 - x) * (1 - x) * (1.1 - x / 2) / (2 * x * x); }},
    {17, 1, "(e<sup>x</sup> + x<sup>2</sup> − 2) / 3", [](double x) { return (exp(x) + x * x - 2) / 3; }},
    {17, 2, "ln(−x<sup>2</sup> + 3x − 2)", [](double x) { return log(-x * x + 3 * x - 2); }},
    {17, 3, "√(3x − e<sup>x</sup> + 2)", [](double x) { return sqrt(3 * x - exp(x) + 2); }},
    {17, 4, "−√(3x − e<sup>x</sup> + 2)", [](double x) { return -sqrt(3 * x - exp(x) + 2); }},
    {20, 1, "√(ln(1 + x))", [](double x) { return sqrt(log(1 + x)); }},
    {20, 2, "e<sup>x<sup>2</sup></sup> − 1", [](double x) { return exp(x * x) - 1; }},
};

}  // namespace

// The vector is built during start-up and lives until the program ends, so references into it stay
// valid while pages are made. Code that runs in another file's static initialiser must not count
// on it being filled yet.
const std::vector<FunctionNotes>& AllFunctionNotes() { return kFunctions; }

// Function numbers start at 1 and positions at 0: function 1 is row 0 and function 21 is row 20.
// The reference points into the table, so repeated calls copy nothing and the result outlives the
// call.
const FunctionNotes& NotesOf(std::uint8_t fn) {
  // fn is unsigned, so 0 is the one value below the range; without this test it would give index
  // −1, which converts to a huge position that the unchecked [] would read. The upper limit is the
  // size of the table, so 22 throws now and would be accepted once a row is added. A page loop
  // that runs to FunctionCount therefore stops with this exception if the catalogue has more
  // functions than the table. The message shows the number in digits, since to_string takes the
  // byte as an int.
  if (fn < 1 || fn > kFunctions.size()) throw std::out_of_range("no function " + std::to_string(fn));
  // The row's own fn member is not consulted. A row inserted or moved out of order would give
  // another function's formula and window with no error.
  return kFunctions[fn - 1];
}

// A flat list, since the number of choices differs from one function to the next and several
// functions have none. To find one choice, compare both fn and variant; the position alone
// identifies neither.
const std::vector<GNotes>& AllGNotes() { return kGs; }

}  // namespace veldar::book
