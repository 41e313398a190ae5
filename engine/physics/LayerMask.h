#pragma once
// The 32 object layers by name, and masks over them. Names are project settings,
// shared by every world; layer 0 is always "Default".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr int kIgnoreRaycastLayer = 2;
  // What a raycast sees when the caller names no mask.
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}
  constexpr operator uint32_t() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty text for an unnamed layer.
  static std::string LayerToName(int layer);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // Names a user layer (8 and up in the stock settings); an empty name frees it.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
