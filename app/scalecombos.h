// The text of the tool bar's two scale boxes as a scale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veldar {

// The integer of a scale box's text: leading blanks, an optional sign, then decimal digits or
// '$' and hex digits, nothing after them. Nothing when the text does not convert.
std::optional<long long> ScaleTextToInt(std::string_view text);

// The scale that the text asks for, when it converts and lies in 1..255.
std::optional<std::int16_t> AcceptedScale(std::string_view text);

}  // namespace veldar
