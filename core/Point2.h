#pragma once
// Small integer tuple (render resolutions of the name and number textures).
#include <glm/vec2.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>

struct Point2 {
  int x = 0;
  int y = 0;

  Point2() = default;
  Point2(int x_, int y_) : x(x_), y(y_) {}

  Point2 operator+(const Point2& o) const { return {x + o.x, y + o.y}; }
  Point2 operator-(const Point2& o) const { return {x - o.x, y - o.y}; }
  // Float components are truncated toward zero before they are added.
  Point2 operator+(const glm::vec2& v) const { return {x + static_cast<int>(v.x), y + static_cast<int>(v.y)}; }
  Point2 operator-(const glm::vec2& v) const { return {x - static_cast<int>(v.x), y - static_cast<int>(v.y)}; }
  Point2 operator*(int s) const { return {x * s, y * s}; }
  bool operator==(const Point2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Point2& o) const { return !(*this == o); }

  // x + 10000 y, wrapping in 32 bits.
  int GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(x) + 10000u * static_cast<uint32_t>(y));
  }
  // Equality with an untyped value goes by the hash, as stored data has always compared.
  bool Equals(const std::any& other) const {
    if (other.type() != typeid(Point2)) return false;
    return std::any_cast<const Point2&>(other).GetHashCode() == GetHashCode();
  }
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};
