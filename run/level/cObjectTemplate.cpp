/*
 * Builds an object in a fixed order: name and parent, tag, pose, then the template's builder,
 * which can rely on the first three.
 */
#include "run/level/cObjectTemplate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

engine::GameObject* cObjectTemplate::Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                                 engine::Transform* parent) const {
  engine::GameObject* object = nullptr;
  {
    engine::Engine::BuildScope build;
    object = engine::GameObject::Create(m_Name, parent);
    object->SetTag(m_Tag);
    object->transform().SetPositionAndRotation(position, rotation);
    // A template without a builder still gives a tagged, placed object.
    if (m_Build) m_Build(*object);
  }
  return object;
}
