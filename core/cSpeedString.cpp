/*
 * Keeps the text within its capacity on each change.
 */
#include "core/cSpeedString.h"

#include <algorithm>
#include <charconv>

void cSpeedString::Append(std::string_view text) {
  const size_t room = m_nCapacity - std::min(m_nCapacity, m_Text.size());
  m_Text.append(text.substr(0, room));
}

void cSpeedString::Append(int value) {
  // Eleven characters hold the longest int, -2147483648.
  char digits[12];
  const auto result = std::to_chars(digits, digits + sizeof(digits), value);
  Append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void cSpeedString::Insert(size_t position, std::string_view text) {
  position = std::min(position, m_Text.size());
  m_Text.insert(position, text);
  // The cut falls on the tail: with capacity 5, "xy" put before "abcd" gives "xyabc".
  if (m_Text.size() > m_nCapacity) m_Text.resize(m_nCapacity);
}
