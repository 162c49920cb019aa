// The program's own button glyphs and icon, drawn rather than read from files.
#pragma once

#include <QIcon>

namespace veldar {

enum class Glyph { Presentasi, Mulai, Hentikan, Reset, Tabel, Langkah };

// A 16 x 16 glyph with its enabled look and its disabled (engraved) look.
QIcon SpeedButtonGlyph(Glyph glyph);

// The program's icon: a curve crossing the x axis at its root.
QIcon ProgramIcon();

}  // namespace veldar
