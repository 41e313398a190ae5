/*
 * Builds and takes apart rotations, and measures or steps between directions and orientations,
 * with angles in degrees at the interface and radians inside glm. Zero-length or parallel input is
 * caught before the divisions and normalizations it would spoil, except in AngleAxis, whose axis
 * must not be zero.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/Mathf.h"

#include <glm/gtx/euler_angles.hpp>

namespace engine::Mathf {

glm::quat Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // The product is Y * X * Z, and the rightmost factor acts on a vector first.
  return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 ToEuler(const glm::quat& q) {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) d[i] = Repeat(d[i], 360.0f);
  // Repeat can return 360 itself: a tiny negative angle plus 360 rounds up to it, and becomes 0
  // here.
  for (int i = 0; i < 3; ++i)
    if (d[i] >= 360.0f) d[i] -= 360.0f;
  return d;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  // With `up` parallel to `f` the cross product vanishes, so world Y stands in, or X when `f` is
  // itself nearly vertical.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::fabs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  const float angle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  const glm::vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * to)));
  // A quaternion and its negative are the same rotation, so 270 degrees is really 90 the other
  // way; a 30 degree limit then gives slerp a third.
  if (angle > 180.0f) angle = 360.0f - angle;
  if (angle <= maxDegrees || angle == 0.0f) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace engine::Mathf
