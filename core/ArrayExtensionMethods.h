#pragma once
// Fills every cell of a one- or two-dimensional array with a new default element.
#include <vector>

namespace ArrayExtensionMethods {
template <class T>
std::vector<T>& Populate(std::vector<T>& array) {
  for (auto& cell : array) cell = T{};
  return array;
}
template <class T>
std::vector<std::vector<T>>& Populate(std::vector<std::vector<T>>& array) {
  for (auto& row : array)
    for (auto& cell : row) cell = T{};
  return array;
}
}  // namespace ArrayExtensionMethods
