/*
 * Start looks up the followed object once through Main's managers, and Update copies its position
 * each frame, with its heading too in the camera modes.
 */
#include "presentation/effects/cObjectFollower.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/camera/cCameraManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

#include <glm/gtc/quaternion.hpp>

void cObjectFollower::Start() {
  if (m_FollowTarget == FollowTarget::Player) {
    cPlayerManager* players = Main::PlayerManager.get();
    if (cPawn* runner = players ? players->m_CharacterPawn.get() : nullptr) m_FollowObject = &runner->gameObject();
    // Without a parent to carry it, the object keeps its own height, which Update reads back and
    // preserves.
    transform().SetParent(nullptr, false);
    return;
  }
  if (cCameraManager* camera = Main::CameraManager.get()) m_FollowObject = &camera->gameObject();
}

void cObjectFollower::Update() {
  const engine::GameObject* followed = m_FollowObject.get();
  // Start may have found nothing to follow; the object then stays where it is.
  if (!followed) return;
  const engine::Transform* target = &followed->transform();
  const glm::vec3 at = target->position();
  switch (m_FollowTarget) {
    case FollowTarget::CameraRoot:
    case FollowTarget::CameraFloor: {
      const float height = m_FollowTarget == FollowTarget::CameraFloor ? 0.0f : at.y;
      transform().SetPosition({at.x, height, at.z});
      // Only the yaw is taken, so a camera pitched 30 degrees down leaves the object level.
      transform().SetEulerAngles({0.0f, target->eulerAngles().y, 0.0f});
      break;
    }
    case FollowTarget::Player: transform().SetPosition({at.x, transform().position().y, at.z}); break;
  }
}
