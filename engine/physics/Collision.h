#pragma once
// What a collision callback is told about the contact, seen from the receiver.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from the other collider towards this one
  float separation = 0.0f;  // negative while penetrating
};

struct Collision {
  Collider* thisCollider = nullptr;
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  GameObject* gameObject = nullptr;  // the other collider's object
  // Total impulse the solver applied on this step, pushing this body away from the other.
  glm::vec3 impulse{0.0f};
  // This side's velocity minus the other's at the first contact.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
