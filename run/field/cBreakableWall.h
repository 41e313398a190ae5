#pragma once
// A wall of physics boxes: a trucking (or Surge-mode) runner of a high enough truck
// tier breaks it, and its boxes fade away a little later. A Surge wall also starts
// Surge mode.
#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/replay/cReplayTypeWallBox.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

namespace engine {
class Rigidbody;
}

class cBreakableWall : public engine::Component, public iReplayObject {
public:
  enum class eState : int { Default = 0, Delay = 1, Fading = 2, Replay = 3, Done = 4 };

  bool m_bPlayerTriggered = false;
  float m_fFadeOutDelay = 3.0f;
  float m_fFadeOutDuration = 1.0f;
  float m_fFadeOutTimer = 0.0f;
  eState m_State = eState::Default;
  int m_iLevel = 0;  // truck tier needed to break it
  bool m_bSurgeModeWall = false;
  std::vector<engine::Handle<engine::Rigidbody>> m_Boxes;
  std::vector<cReplayTypeWallBox> m_ReplayData;  // [box * keys + key]
  std::vector<engine::Handle<engine::GameObject>> m_BoxTransforms;

  void Start() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetBoxesKinematic(bool kinematic);
  void SetBoxesToSleep();
  void SetBoxesCollidable(bool collidable);

  void OnReplayStart() override;
  void OnReplayStop() override;
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

private:
  int m_nKeys = 0;
};
