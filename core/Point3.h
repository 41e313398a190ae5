#pragma once
// Small integer triple; also one sponsor-challenge slot of the player record.
#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>

struct Point3 {
  int x = 0;
  int y = 0;
  int z = 0;

  Point3() = default;
  Point3(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  // From a float vector, each component truncated toward zero.
  explicit Point3(const glm::vec3& v) : x(static_cast<int>(v.x)), y(static_cast<int>(v.y)), z(static_cast<int>(v.z)) {}
  explicit operator glm::vec3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  Point3 operator+(const Point3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Point3 operator-(const Point3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Point3 operator+(const glm::vec3& v) const { return *this + Point3(v); }
  Point3 operator-(const glm::vec3& v) const { return *this - Point3(v); }
  Point3 operator*(int s) const { return {x * s, y * s, z * s}; }
  friend Point3 operator*(int s, const Point3& p) { return p * s; }
  bool operator==(const Point3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const Point3& o) const { return !(*this == o); }

  // x + 10000 y + 100000000 z, wrapping in 32 bits.
  int GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(x) + 10000u * static_cast<uint32_t>(y) +
                                100000000u * static_cast<uint32_t>(z));
  }
  bool Equals(const std::any& other) const {
    if (other.type() != typeid(Point3)) return false;
    return std::any_cast<const Point3&>(other).GetHashCode() == GetHashCode();
  }
  std::string ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
  }
};
