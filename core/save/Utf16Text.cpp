/*
 * Converts between UTF-8 and UTF-16 one code point at a time. FromUtf8 loops over DecodeOne and
 * splits large code points into surrogate pairs; ToUtf8 joins the pairs and writes through
 * AppendUtf8. Malformed input never stops a conversion: it becomes U+FFFD and decoding goes on.
 */
#include "core/save/Utf16Text.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

bool Utf16Text::DecodeOne(std::string_view text, size_t& pos, char32_t& codePoint) {
  if (pos >= text.size()) return false;
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0, min = 0;
  if (b0 < 0x80) {
    codePoint = b0;
    ++pos;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    // `min` is the smallest code point that needs this many bytes. The check at the end uses it to
    // refuse overlong forms: C0 80 decodes to 0, which is below 0x80.
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    // A stray continuation byte or a byte from F8 up cannot start a character. One byte is
    // consumed so that the caller's loop moves on.
    codePoint = kReplacement;
    ++pos;
    return true;
  }
  size_t p = pos + 1;
  for (int i = 0; i < extra; ++i, ++p) {
    if (p >= text.size() || (static_cast<unsigned char>(text[p]) & 0xC0) != 0x80) {
      codePoint = kReplacement;
      // Stops at the offending byte, not past it, so that it is decoded afresh: E2 41 gives U+FFFD
      // and then "A".
      pos = p;
      return true;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[p]) & 0x3F);
  }
  pos = p;
  codePoint = (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? kReplacement : cp;
  return true;
}

// Does not check its input, so callers must keep out surrogates and values above 0x10FFFF.
void Utf16Text::AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u16string Utf16Text::FromUtf8(std::string_view text) {
  std::u16string out;
  size_t pos = 0;
  char32_t cp = 0;
  while (DecodeOne(text, pos, cp)) {
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600: the upper ten bits give D83D, the lower ten DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16Text::ToUtf8(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // The reverse: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}
