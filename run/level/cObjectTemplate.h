#pragma once
// An object template: what the level builder instantiates for a placed feature. It
// has a name (the level data refers to templates by name), a tag, and a builder that
// adds the parts and components to a fresh object.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class cObjectTemplate {
public:
  using Builder = std::function<void(engine::GameObject&)>;

  std::string m_Name;
  std::string m_Tag = "Untagged";
  Builder m_Build;

  // A new object built whole before any of its components wakes, at a world pose
  // under `parent`.
  engine::GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                  engine::Transform* parent) const;
};
