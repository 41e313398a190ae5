/*
 * Keeps the balance state of one ragdoll and moves it between pinned, fallen and getting up.
 * Muscle contacts and game hits push it to Unpinned through SetState, which also pins or frees the
 * Ragdoll. FixedUpdate then drives, settles or blends the muscles by state and runs the two timers
 * that lead back to Puppet. Without a ragdoll in Active mode, contacts, hits and steps do nothing.
 */
#include "platform/ragdoll/PuppetBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"

#include <glm/glm.hpp>

namespace platform {

void PuppetBehaviour::SetState(PuppetState state) {
  if (m_State == state) return;
  const PuppetState previous = m_State;
  m_State = state;
  m_fStillTime = 0.0f;
  m_fGetUpTime = 0.0f;
  // GetUp counts as pinned, so gravity is already off while the body rises. The callback comes
  // last and finds the new state in place.
  if (m_Ragdoll) m_Ragdoll->SetPinned(state != PuppetState::Unpinned);
  if (state == PuppetState::Unpinned && previous != PuppetState::Unpinned && onLoseBalance) onLoseBalance();
}

bool PuppetBehaviour::IsProne() const { return m_Ragdoll && m_Ragdoll->IsProne(); }

void PuppetBehaviour::Reset(const glm::vec3& position, const glm::quat& rotation) {
  // Written directly rather than through SetState, so no balance callback fires.
  m_State = PuppetState::Puppet;
  m_fStillTime = 0.0f;
  m_fGetUpTime = 0.0f;
  if (!m_Ragdoll) return;
  // Pinning comes first: it may give the bones back their saved pose, and Teleport then puts the
  // muscles on those bones.
  m_Ragdoll->SetPinned(true);
  m_Ragdoll->Teleport(position, rotation);
}

void PuppetBehaviour::OnMuscleCollision(int muscle, const engine::Collision& collision) {
  if (!m_Ragdoll || m_Ragdoll->mode() != RagdollMode::Active || !collision.gameObject) return;
  // The mask keeps the shift within 32 bits: layer 33 would count as layer 1.
  const engine::LayerMask layer(1u << (collision.gameObject->layer() & 31));
  if ((groundLayers & layer) || !(collisionLayers & layer)) return;
  MuscleCollision contact;
  contact.ragdoll = m_Ragdoll;
  contact.muscle = muscle;
  contact.collision = &collision;
  contact.partner = collision.gameObject->GetComponentInParent<Ragdoll>();
  if (contact.partner == m_Ragdoll) return;  // its own muscles touching
  if (onMuscleCollision && !onMuscleCollision(contact)) return;
  if (m_State == PuppetState::Unpinned) return;
  if (glm::length(collision.impulse) >= knockOutImpulse) SetState(PuppetState::Unpinned);
}

void PuppetBehaviour::OnMuscleHit(int muscle, float unPin, const glm::vec3& force, const glm::vec3& position) {
  if (!m_Ragdoll || m_Ragdoll->mode() != RagdollMode::Active) return;
  if (muscle < 0 || muscle >= static_cast<int>(m_Ragdoll->muscles().size())) return;
  // Unpinned before the force, as the next step would otherwise run DriveToBones, which overwrites
  // the velocity.
  if (unPin >= 1.0f) SetState(PuppetState::Unpinned);
  m_Ragdoll->muscles()[static_cast<size_t>(muscle)].body->AddForceAtPosition(force, position);
}

void PuppetBehaviour::FixedUpdate() {
  if (!m_Ragdoll || m_Ragdoll->mode() != RagdollMode::Active) return;
  const float step = engine::Time::fixedDeltaTime();
  switch (m_State) {
    case PuppetState::Puppet: m_Ragdoll->DriveToBones(step, 1.0f); break;
    case PuppetState::Unpinned:
      m_Ragdoll->Settle(step);
      // One fast step starts the count again. With steps of 0.02 s and a delay of 0.5 s, about 25
      // still steps in a row are needed.
      m_fStillTime = m_Ragdoll->MaxMuscleSpeed() < stillSpeed ? m_fStillTime + step : 0.0f;
      if (canGetUp && m_fStillTime >= getUpDelay) BeginGetUp();
      break;
    case PuppetState::GetUp:
      m_fGetUpTime += step;
      // After 0.25 s of a 1 s get-up the weight is 0.25. A duration of 0 goes straight to 1 and
      // avoids the division.
      m_Ragdoll->DriveToBones(step, getUpDuration > 0.0f ? std::min(m_fGetUpTime / getUpDuration, 1.0f) : 1.0f);
      if (m_fGetUpTime >= getUpDuration) {
        SetState(PuppetState::Puppet);
        if (onRegainBalance) onRegainBalance();
      }
      break;
  }
}

void PuppetBehaviour::BeginGetUp() {
  const bool prone = IsProne();
  m_Ragdoll->SnapshotMuscles();
  // The character stands up where the body lies.
  if (engine::Transform* character = m_Ragdoll->character(); character && !m_Ragdoll->muscles().empty()) {
    // Only x and z are taken: a pelvis at (3, 0.2, 5) and a character at height 1 give (3, 1, 5).
    const glm::vec3 pelvis = m_Ragdoll->muscles().front().body->position();
    const glm::vec3 at = character->position();
    character->SetPosition({pelvis.x, at.y, pelvis.z});
  }
  SetState(PuppetState::GetUp);
  if (prone) {
    if (onGetUpProne) onGetUpProne();
  } else if (onGetUpSupine) {
    onGetUpSupine();
  }
}

}  // namespace platform
