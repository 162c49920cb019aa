/*
 * Turns typed scale text into a number in two stages: ScaleTextToInt parses the sign, the base and
 * the digits, and AcceptedScale then narrows the result to the range a scale may have.
 */
#include "app/scalecombos.h"

namespace veldar {

std::optional<long long> ScaleTextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // No digit is left: the text was blank, a lone sign or a lone '$'.
  if (i == text.size()) return std::nullopt;
  // Any value beyond this limit is out of range anyway; stop before it can overflow.
  constexpr long long kLimit = 1LL << 40;
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    // Digits past the limit are still checked but no longer added, so a very long number parses as
    // some huge value, not as a failure.
    if (value < kLimit) value = value * base + digit;
  }
  return negative ? -value : value;
}

std::optional<std::int16_t> AcceptedScale(std::string_view text) {
  const std::optional<long long> value = ScaleTextToInt(text);
  if (!value || *value < 1 || *value > 255) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

}  // namespace veldar
