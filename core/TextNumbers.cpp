#include "core/TextNumbers.h"

#include <cctype>
#include <charconv>

namespace TextNumbers {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

namespace {
template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseDecimal(std::string_view text) { return Parse<float>(text); }

}  // namespace TextNumbers
