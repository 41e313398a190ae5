#pragma once
// A text builder of fixed capacity that reuses one text object, so labels refreshed
// every frame allocate nothing. Appends past the capacity are cut off.
#include <string>
#include <string_view>

class cSpeedString {
public:
  explicit cSpeedString(size_t capacity) : m_nCapacity(capacity) { m_Text.reserve(capacity); }

  void Clear() { m_Text.clear(); }
  void Append(std::string_view text);
  // Decimal, a leading "-" for a negative value.
  void Append(int value);
  // Puts text at a position (0 = the front), shifting what follows.
  void Insert(size_t position, std::string_view text);

  size_t Length() const { return m_Text.size(); }
  size_t Capacity() const { return m_nCapacity; }
  // The one text object labels receive.
  const std::string& string() const { return m_Text; }

private:
  size_t m_nCapacity;
  std::string m_Text;
};
