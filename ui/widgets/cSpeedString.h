#pragma once
// Number texts without making text objects: digits go through a fixed scratch buffer
// into a builder of fixed capacity, whose storage is shared and read in place.
#include <array>
#include <string>
#include <string_view>

class cSpeedString {
public:
  explicit cSpeedString(int capacity);

  // Empties the builder; its storage then reads all blanks.
  void Clear();
  void Append(std::string_view value);
  void Append(int value);
  // Puts text at a position (0 = the front), shifting what follows; what no longer
  // fits is left off.
  void Insert(int position, std::string_view value);
  // Writes the digits of `value` at `bufferIndex` (left to right) and returns their
  // count. False-free by design: the caller's buffer must hold them.
  static int ToCharArray(unsigned value, char* buffer, int bufferSize, int bufferIndex);

  // The characters appended since the last Clear.
  std::string_view ToString() const { return std::string_view(string_base).substr(0, m_nLength); }
  int Length() const { return m_nLength; }
  int Capacity() const { return static_cast<int>(string_base.size()); }

  // The builder's whole storage: the current characters, then blanks up to the capacity.
  std::string string_base;

private:
  void AppendChar(char c);

  std::array<char, 11> int_parser{};  // "-2147483648"
  int i = 0;
  int count = 0;
  int m_nLength = 0;
};
