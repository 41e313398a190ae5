#pragma once
// On each muscle: hands its contacts and hits to the ragdoll's behaviour.
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace platform {

class Ragdoll;

class MuscleCollisionBroadcaster : public engine::Component {
public:
  MuscleCollisionBroadcaster(Ragdoll& ragdoll, int muscle) : m_Ragdoll(&ragdoll), m_iMuscle(muscle) {}

  Ragdoll* ragdoll() const { return m_Ragdoll; }
  int muscleIndex() const { return m_iMuscle; }
  void Hit(float unPin, const glm::vec3& force, const glm::vec3& position);

  void OnCollisionEnter(const engine::Collision& collision) override;

private:
  Ragdoll* m_Ragdoll;
  int m_iMuscle;
};

}  // namespace platform
