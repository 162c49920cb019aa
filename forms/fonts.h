// The fonts of the windows, by character cell height in pixels. The faces are Liberation Sans and
// Liberation Serif, which every Debian desktop has and whose metrics match the common sans and
// serif faces, with DejaVu as the fallback.
#pragma once

#include <QFont>

namespace veldar {

// The bold system font of a window whose font height (character cell) is `cellHeight` pixels.
QFont SystemFont(int cellHeight);

// A sans or serif face with the given character cell height in pixels.
QFont SansFont(int cellHeight, bool bold);
QFont SerifFont(int cellHeight, bool bold);

}  // namespace veldar
