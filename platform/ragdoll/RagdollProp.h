#pragma once
// A prop a ragdoll can hold: an object with its own body and collider.
#include "engine/Component.h"

namespace platform {

class PropHolder;

class RagdollProp : public engine::Component {
public:
  PropHolder* holder() const { return m_Holder; }
  bool isHeld() const { return m_Holder != nullptr; }

private:
  friend class PropHolder;
  PropHolder* m_Holder = nullptr;
};

}  // namespace platform
