// Each catalogue function, f'(x) and g(x) variant typed in the form in which the catalogue
// computes it: the same operations in the same order.
#pragma once

#include <cstdint>
#include <ostream>

namespace veldar {

// Holds two tables of formula texts, one with f(x) and f'(x) per function and one with the g(x)
// variants, joined by the number in fn. Juxtaposed factors multiply, so "(x-2)x-3" at x=3 is 1*3-3
// = 0. An algebraically equal rewrite of a row can round differently, so keep the order of
// operations.
struct ComputedForm {
  std::uint8_t fn;
  const char* f;
  const char* df;  // null: the function has no derivative
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the type's
// namespace. The int cast matters because a std::uint8_t would stream as a character.
inline void PrintTo(const ComputedForm& c, std::ostream* os) { *os << "function " << int(c.fn) << " " << c.f; }

inline const ComputedForm kComputedForms[] = {
    {1, "(x-2)x-3", "2x-2"},
    {2, "x^10-1", "10x^9"},
    {3, "e^(-0.005x)cos(0.05AKAR(2000-0.01x*x))-0.01", nullptr},
    {4, "(-x)*(x*x+1)-2", "-3x*x-1"},
    {5, "e^x-3x", "e^x-3"},
    {6, "((x+1)x-3)x-3", "(3x+2)x-3"},
    {7, "(x-2)(x-2)+1", "2x-4"},
    {8, "(667.38/x)(1-e^(-0.146843x))-40", nullptr},
    {9, "1/x-0.61", "-1/(x*x)"},
    {10, "sin(x)(x*x)", "(2sin(x)+x*cos(x))x"},
    {11, "e^(-x)-x", "-e^(-x)-1"},
    {12, "2e^(-x)-sin(x)", "-2e^(-x)-cos(x)"},
    {13, "sin(x)/cos(x)-x-1", nullptr},
    {14, "e^x-3*x*x", "e^x-6x"},
    {15, "(((3x+3)x-16)x+4)x+1", "((12x+9)x-32)x+4"},
    {16, "x*AKAR(2.1-x/2)/((1-x)*AKAR(1.1-x/2))-3.69", nullptr},
    {17, "e^x+(x-3)x-2", "e^x+2x-3"},
    {18, "9.2e^(-x)-sin(0.1x)/cos(0.1x)", nullptr},
    {19, "0.5e^(x/3)-sin(x)", "e^(x/3)*0.16666666666666666-cos(x)"},
    {20, "ln(1+x)-x*x", nullptr},
    {21, "4sin(x)-e^x", "4cos(x)-e^x"},
};

struct ComputedG {
  // Variants restart at 1 for each fn, so only the pair identifies a row.
  std::uint8_t fn, variant;
  const char* g;
};

inline void PrintTo(const ComputedG& c, std::ostream* os) {
  *os << "function " << int(c.fn) << " variant " << int(c.variant) << " " << c.g;
}

// Each g rearranges f(x)=0 into x=g(x): for function 1, AKAR(2*3+3) = 3 at the root 3. In function
// 16, 13.6161 is 3.69 squared and 6.80805 is half that, so these constants must change together.
inline const ComputedG kComputedGs[] = {
    {1, 1, "AKAR(2x+3)"},
    {1, 2, "3/(x-2)"},
    {1, 3, "(x*x-3)/2"},
    {4, 1, "(-x)*x*x-2"},
    {5, 1, "e^x/3"},
    {5, 2, "ln(3x)"},
    {7, 1, "(x*x+5)/4"},
    {9, 1, "1-0.61x"},
    {9, 2, "(1-x)/0.61"},
    {11, 1, "e^(-x)"},
    {11, 2, "-ln(x)"},
    {14, 1, "AKAR(e^x/2)"},
    {14, 2, "-AKAR(e^x/2)"},
    {14, 3, "ln(3x*x)"},
    {16, 1, "AKAR(1.1-x/2)/AKAR(2.1-x/2)*3.69*(1-x)"},
    {16, 2, "1-x*AKAR(2.1-x/2)/(3.69AKAR(1.1-x/2))"},
    {16, 3, "2.2-x*x*(2.1-x/2)/(6.80805((x-2)x+1))"},
    {16, 4, "4.2-13.6161((1-x)(1-x)(1.1-x/2))/(2x*x)"},
    {17, 1, "(e^x+x*x-2)/3"},
    {17, 2, "ln((3-x)x-2)"},
    {17, 3, "AKAR(3x-e^x+2)"},
    {17, 4, "-AKAR(3x-e^x+2)"},
    {20, 1, "AKAR(ln(1+x))"},
    {20, 2, "e^(x*x)-1"},
};

}  // namespace veldar
