// The 17 slides of the appreciation slideshow and the two glyphs of its auto-play button.
#pragma once

#include <filesystem>

#include "presentation/bookgen/scenes.h"

namespace veldar::book {

inline constexpr int kSlideCount = 17;
inline constexpr int kSlideWidth = 600;
inline constexpr int kSlideHeight = 400;

// Writes apre1.bmp .. apre17.bmp into `folder` (images/, or images/en/ for the English set), their
// words in `language`. A text that does not fit its place stops it.
void WriteSlides(Scenes& scenes, const std::filesystem::path& folder,
                 BookLanguage language = BookLanguage::Indonesian);

// Writes glyph/animatn.bmp (start auto-play) and glyph/vcrstop.bmp (stop) into `folder`: each
// 32 x 16, the enabled look on the left half, the disabled look on the right, on a silver
// ground that the bottom-left pixel names.
void WriteGlyphs(const std::filesystem::path& folder);

}  // namespace veldar::book
