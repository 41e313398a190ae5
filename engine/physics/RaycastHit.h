#pragma once
#include <glm/glm.hpp>

#include <string>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Whether a query sees trigger volumes: the world's setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  GameObject* gameObject() const;
  const std::string& tag() const;
};

}  // namespace engine
