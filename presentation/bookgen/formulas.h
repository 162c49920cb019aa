// What the course book says about each test function beyond the catalogue's display texts: the
// formula as it is computed, written for reading, its derivative, and the view its picture
// shows. Each written formula carries the same formula as code, so that a test can hold the
// text to what the catalogue computes.
#pragma once

#include <cstdint>
#include <vector>

namespace veldar::book {

using RealFn = double (*)(double);

struct FunctionNotes {
  std::uint8_t fn;
  const char* formula;     // HTML: f(x) as the catalogue computes it
  RealFn f;                // the same formula as code
  const char* derivative;  // HTML: f'(x); nullptr for the functions without one
  RealFn df;
  double x0, x1;  // the window of the function's picture
  double y0, y1;
  const char* note;  // HTML: what a student should know when choosing this function; may be ""
  const char* noteEn;  // the note in English; "" exactly where `note` is
};

struct GNotes {
  std::uint8_t fn;
  std::uint8_t variant;
  const char* formula;  // HTML: g(x) as the catalogue computes it
  RealFn g;
  const char* note = "";  // HTML: where the program's text says something else
  const char* noteEn = "";  // the note in English
};

// The 21 functions in catalogue order.
const std::vector<FunctionNotes>& AllFunctionNotes();
const FunctionNotes& NotesOf(std::uint8_t fn);

// Every g(x) variant, by function and variant.
const std::vector<GNotes>& AllGNotes();

}  // namespace veldar::book
