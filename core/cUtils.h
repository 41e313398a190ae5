#pragma once
// Small text and array utilities.
#include <span>
#include <string>

class cUtils {
public:
  // Appends `line` on a new line; an empty text just becomes `line`; null is left alone.
  static void AppendString(std::string* text, const std::string& line);
  // Whether `value` occurs among the first `n` entries of `array`.
  static bool intArrayContainsIndex(int value, std::span<const int> array, int n);
  // Every occurrence of `from` (not empty) in `text` replaced by `to`, left to right.
  static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
};
