// The fonts of the windows. The old system font and the serif faces are matched with faces that
// fontconfig offers on every Debian desktop (Liberation is metric-compatible with the classic
// sans and serif faces; DejaVu is the fallback).
#pragma once

#include <QFont>

namespace veldar {

// The bold system font of a window whose font height (character cell) is `cellHeight` pixels.
QFont SystemFont(int cellHeight);

// A sans or serif face with the given character cell height in pixels.
QFont SansFont(int cellHeight, bool bold);
QFont SerifFont(int cellHeight, bool bold);

}  // namespace veldar
