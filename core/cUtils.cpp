#include "core/cUtils.h"

#include <algorithm>

void cUtils::AppendString(std::string* text, const std::string& line) {
  if (!text) return;
  if (text->empty()) *text = line;
  else *text += "\n" + line;
}

bool cUtils::intArrayContainsIndex(int value, std::span<const int> array, int n) {
  const size_t count = std::min(array.size(), static_cast<size_t>(std::max(n, 0)));
  return std::find(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(count), value) !=
         array.begin() + static_cast<std::ptrdiff_t>(count);
}
