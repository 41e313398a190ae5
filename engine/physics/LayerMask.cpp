/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 * The table is filled with the stock names on first use, and SetLayerName changes what later
 * lookups see.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty text, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

// Unknown names add no bit; "Water" and "UI" give 16 | 32 = 48.
LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t bits = 0;
  for (std::string_view name : names)
    if (const int layer = NameToLayer(name); layer >= 0) bits |= 1u << layer;
  return LayerMask(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  // The default layer keeps its name: level data and raycast masks rely on it.
  if (layer <= 0 || layer >= kLayerCount) return;
  Names()[layer] = std::move(name);
}

}  // namespace engine
