#pragma once
// The ragdoll's balance: pinned (the puppet follows the animation) until a hit too
// hard knocks it down; unpinned it falls and lies; lying still it gets up (face
// down or on its back) and, after the get-up time, regains its balance.
#include "engine/Component.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>

namespace engine {
struct Collision;
}

namespace platform {

class Ragdoll;

enum class PuppetState { Puppet, Unpinned, GetUp };

// One contact of a muscle, as the game's rules see it before the knock-down test.
struct MuscleCollision {
  Ragdoll* ragdoll = nullptr;
  int muscle = -1;
  const engine::Collision* collision = nullptr;
  Ragdoll* partner = nullptr;  // the ragdoll of the other body, if it is one
};

class PuppetBehaviour : public engine::Component {
public:
  // Settings of the stand-in.
  float knockOutImpulse = 60.0f;  // contact impulse (N s) that knocks the character down
  float getUpDelay = 0.5f;  // seconds of lying still before getting up
  float stillSpeed = 0.3f;  // muscle speed (m/s) under which the body lies still
  float getUpDuration = 1.0f;  // seconds from getting up to regaining balance
  bool canGetUp = true;  // off: once down, the character stays down
  uint32_t collisionLayers = engine::LayerMask::kEverything;  // what can knock it down
  uint32_t groundLayers = 0;  // what it stands and lies on: never a knock-down

  std::function<void()> onLoseBalance;
  std::function<void()> onGetUpProne;
  std::function<void()> onGetUpSupine;
  std::function<void()> onRegainBalance;
  // Runs first for every muscle contact; returning false vetoes the knock-down test.
  std::function<bool(const MuscleCollision&)> onMuscleCollision;

  PuppetState state() const { return m_State; }
  // To unpinned from a pinned state loses balance (and says so).
  void SetState(PuppetState state);
  bool IsProne() const;
  // Back to a standing puppet at this pose.
  void Reset(const glm::vec3& position, const glm::quat& rotation);

  void OnMuscleCollision(int muscle, const engine::Collision& collision);
  // A hit from the game: the force acts on the muscle over the next step; an unpin
  // of 1 or more knocks the puppet down.
  void OnMuscleHit(int muscle, float unPin, const glm::vec3& force, const glm::vec3& position);

  void FixedUpdate() override;

private:
  friend class Ragdoll;
  void BeginGetUp();

  Ragdoll* m_Ragdoll = nullptr;
  PuppetState m_State = PuppetState::Puppet;
  float m_fStillTime = 0.0f;
  float m_fGetUpTime = 0.0f;
};

}  // namespace platform
