#pragma once
// Lets a chasing defender jump what is tagged "Jumpable" right ahead of it.
#include "engine/Component.h"
#include "engine/physics/LayerMask.h"
#include "run/defenders/cAIJumpingData.h"

#include <memory>
#include <string>

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine
class cEnemyAI;

class cAIJumping : public engine::Component {
public:
  engine::LayerMask m_JumpOverLayer{1u};  // the Default layer, where the hurdles stand
  const std::string m_JumpableTag = "Jumpable";
  std::shared_ptr<const cAIJumpingData> m_AIJumpingData;
  engine::Handle<cEnemyAI> m_AI;
  engine::Handle<engine::CapsuleCollider> m_CapsuleCollider;

  void Awake() override;
  void Update() override;
  bool OnObstacleDetected(engine::Collider& collider);
};
