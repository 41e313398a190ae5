#include "ui/widgets/cSpeedString.h"

#include <algorithm>
#include <stdexcept>

cSpeedString::cSpeedString(int capacity) : string_base(static_cast<size_t>(capacity > 0 ? capacity : 0), ' ') {}

void cSpeedString::Clear() {
  string_base.assign(string_base.size(), ' ');
  m_nLength = 0;
}

void cSpeedString::AppendChar(char c) {
  // The capacity is also the largest size: what does not fit is left off.
  if (m_nLength >= Capacity()) return;
  string_base[static_cast<size_t>(m_nLength++)] = c;
}

void cSpeedString::Append(std::string_view value) {
  for (char c : value) AppendChar(c);
}

void cSpeedString::Append(int value) {
  count = 0;
  // The magnitude is taken unsigned, so the smallest integer has one too.
  unsigned magnitude = static_cast<unsigned>(value);
  if (value < 0) {
    int_parser[static_cast<size_t>(count++)] = '-';
    magnitude = 0u - magnitude;
  }
  count += ToCharArray(magnitude, int_parser.data(), static_cast<int>(int_parser.size()), count);
  for (i = 0; i < count; ++i) AppendChar(int_parser[static_cast<size_t>(i)]);
}

void cSpeedString::Insert(int position, std::string_view value) {
  position = std::clamp(position, 0, m_nLength);
  const int room = Capacity() - position;
  const int inserted = std::min(static_cast<int>(value.size()), room);
  // What follows moves right by the insert; what is pushed past the capacity is left off.
  const int kept = std::min(m_nLength - position, room - inserted);
  auto from = string_base.begin() + position;
  std::copy_backward(from, from + kept, from + inserted + kept);
  std::copy_n(value.begin(), inserted, from);
  m_nLength = position + inserted + kept;
}

int cSpeedString::ToCharArray(unsigned value, char* buffer, int bufferSize, int bufferIndex) {
  if (value == 0) {
    if (bufferIndex >= bufferSize) throw std::out_of_range("cSpeedString: buffer too small");
    buffer[bufferIndex] = '0';
    return 1;
  }
  int digits = 1;
  for (unsigned rest = value; rest >= 10; rest /= 10) ++digits;
  if (bufferIndex + digits > bufferSize) throw std::out_of_range("cSpeedString: buffer too small");
  for (int at = bufferIndex + digits - 1; at >= bufferIndex; --at) {
    buffer[at] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return digits;
}
