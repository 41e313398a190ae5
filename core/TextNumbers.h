#pragma once
// Numbers read from texts others wrote (version records, remote data sets): optional
// blanks around an optional sign and the digits; anything else is no number.
#include <optional>
#include <string_view>

namespace TextNumbers {

std::string_view Trimmed(std::string_view text);
// Whole decimal numbers that fit an int.
std::optional<int> ParseWholeNumber(std::string_view text);
// Decimal numbers with an optional point and exponent (as from_chars reads them).
std::optional<float> ParseDecimal(std::string_view text);

}  // namespace TextNumbers
