/*
 * Two plain colour values that convert into each other: Color widens from Color32 implicitly,
 * while the lossy way back has to be asked for with ToColor32(). Nothing is clamped until that
 * step, so a Color may hold components above 1.
 */
#pragma once
// Colours: floating-point RGBA for materials and UI, 8-bit RGBA for pixels.
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Opaque black by default, whereas a default Color32 is fully transparent.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  constexpr glm::vec4 ToVector() const { return {r, g, b, a}; }
  // Clamps first, since a value outside 0 to 255 would not fit the byte, then rounds to nearest:
  // 0.5 becomes 127.5 and so 128, and 1.7 becomes 255.
  Color32 ToColor32() const {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {q(r), q(g), q(b), q(a)};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
