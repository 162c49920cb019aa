// The parts of the book that restate the catalogue, in the book's language; the catalogue's own
// texts (the functions and g(x) as the program writes them) stay as the program shows them.
#pragma once

#include <functional>
#include <string>

#include "presentation/bookgen/language.h"

namespace veldar::book {

// The 21 functions, one row each, with the methods each allows.
std::string FunctionList(BookLanguage language = BookLanguage::Indonesian);
// One section per function: its picture, formula, derivative, roots, g(x) variants and note.
// `picture` places a picture by name and returns its <img> element.
std::string FunctionDetails(const std::function<std::string(const std::string&)>& picture,
                            BookLanguage language = BookLanguage::Indonesian);
// The g(x) variants with their fixed points inside each function's window.
std::string GList(BookLanguage language = BookLanguage::Indonesian);
// The g(x) variants with a fixed point that is no root of their function.
std::string GListNotRoots(BookLanguage language = BookLanguage::Indonesian);

// The name of function fn's picture: "fungsi-01" .. "fungsi-21".
std::string FunctionPictureName(int fn);

}  // namespace veldar::book
