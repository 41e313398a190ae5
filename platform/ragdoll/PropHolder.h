#pragma once
// The muscle that carries a prop (the football): the prop rides on it without
// touching anything until it is dropped and falls free.
#include "engine/Component.h"
#include "engine/Object.h"

#include <glm/glm.hpp>

namespace platform {

class RagdollProp;

class PropHolder : public engine::Component {
public:
  glm::vec3 offset{0.0f};  // where the prop sits, in the holder's space

  RagdollProp* currentProp() const { return m_Prop.get(); }
  // Takes the prop (dropping any other held); null drops.
  void SetProp(RagdollProp* prop);
  void DropProp();

private:
  engine::Handle<RagdollProp> m_Prop;
};

}  // namespace platform
