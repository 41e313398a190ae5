#pragma once
// UTF-8 <-> UTF-16 for the records' character arrays (the save format keeps .NET chars).
#include <cstddef>
#include <string>
#include <string_view>

class Utf16Text {
public:
  // Invalid UTF-8 becomes U+FFFD, as the .NET decoder does.
  static std::u16string FromUtf8(std::string_view text);
  // A lone surrogate becomes U+FFFD.
  static std::string ToUtf8(std::u16string_view text);
  // Decodes one character at `pos` and advances past it; false at the end of the text.
  static bool DecodeOne(std::string_view text, size_t& pos, char32_t& codePoint);
  static void AppendUtf8(std::string& out, char32_t codePoint);
};
