/*
 * Edits strings in place and searches array prefixes.
 */
#include "core/cUtils.h"

#include <algorithm>

void cUtils::AppendString(std::string* text, const std::string& line) {
  if (!text) return;
  if (text->empty()) *text = line;
  else *text += "\n" + line;
}

bool cUtils::intArrayContainsIndex(int value, std::span<const int> array, int n) {
  // A negative n searches nothing, and an n past the end is cut to the array's size.
  const size_t count = std::min(array.size(), static_cast<size_t>(std::max(n, 0)));
  return std::find(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(count), value) !=
         array.begin() + static_cast<std::ptrdiff_t>(count);
}

void cUtils::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty `from` matches at every position, so the loop would not end.
  if (from.empty()) return;
  // The search resumes after the inserted text, so replacing "a" with "aa" terminates.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}
