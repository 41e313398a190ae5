#pragma once
// Keeps an object with the camera (at its height or on the floor below it) or with
// the runner (his ground position at the object's own height).
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class cObjectFollower : public engine::Component {
public:
  enum class FollowTarget : int { CameraRoot = 0, CameraFloor = 1, Player = 2 };

  void Start() override;
  void Update() override;

  FollowTarget m_FollowTarget = FollowTarget::CameraRoot;
  engine::Handle<engine::GameObject> m_FollowObject;  // the object followed
};
