/*
 * Links a holder and a prop in both directions, so taking and dropping must update both sides
 * together.
 */
#include "platform/ragdoll/PropHolder.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/RagdollProp.h"

namespace platform {

void PropHolder::SetProp(RagdollProp* prop) {
  // Taking the prop already held must not drop it first.
  if (prop == m_Prop.get()) return;
  DropProp();
  if (!prop) return;
  // A prop has one holder at most, so the previous one lets go before the new link is made.
  if (prop->m_Holder) prop->m_Holder->DropProp();
  m_Prop = prop;
  prop->m_Holder = this;
  engine::Transform& t = prop->transform();
  t.SetParent(&transform(), false);
  t.SetLocalPosition(offset);
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Carried, it rides on the muscle and touches nothing.
  if (auto* body = prop->GetComponent<engine::Rigidbody>()) {
    body->SetKinematic(true);
    body->SetDetectCollisions(false);
  }
}

void PropHolder::DropProp() {
  RagdollProp* prop = m_Prop.get();
  m_Prop.reset();
  if (!prop) return;
  prop->m_Holder = nullptr;
  prop->transform().SetParent(nullptr, true);
  if (auto* body = prop->GetComponent<engine::Rigidbody>()) {
    body->SetKinematic(false);
    body->SetDetectCollisions(true);
    // Set after the body stops being kinematic, so the prop falls away with the muscle's own
    // speed.
    if (auto* carrier = GetComponent<engine::Rigidbody>()) body->SetVelocity(carrier->velocity());
  }
}

}  // namespace platform
