/*
 * Holds the slide's settings, the body it moves and the positions recorded for the replay.
 */
#pragma once
// A dummy sliding from side to side at a set speed, with a phase offset.
#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/replay/cReplayTypeMovingDummy.h"
#include "presentation/replay/iReplayObject.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Rigidbody;
}

class cMovingDummy : public engine::Component, public iReplayObject {
public:
  engine::Handle<engine::GameObject> dummyt;  // the dummy's root
  engine::Handle<engine::Rigidbody> m_rbDummy;
  // Lower and upper end of the slide, as offsets along X. The upper must be greater for the dummy
  // to move; these 5 units take 1 second each way at speed 5.
  glm::vec2 m_Distance{-2.5f, 2.5f};
  float m_fMovementSpeed = 5.0f;
  float m_fMovementOffset = 0.0f;  // seconds
  // The latest offset from this object, not a world position.
  glm::vec3 m_newPos{0.0f};
  // One entry per replay key, indexed by the key itself.
  std::vector<cReplayTypeMovingDummy> m_ReplayData;
  bool m_ReplayActive = false;

  void SetMovementSpeed(float speed) { m_fMovementSpeed = speed; }

  void Start() override;
  void OnDisable() override;
  void Update() override;

  void OnReplayStart() override;
  void OnReplayStop() override;
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;
};
