#pragma once
// The football in the replay. Held, it is recorded against the hand that held it and
// replayed on that hand's bone as the characters are posed; loose, it blends between
// its own keys.
#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/replay/cReplayTypeBall.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

namespace engine {
class Transform;
}

class cReplayBall : public engine::Component, public iReplayObject {
public:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnReplayStart() override {}
  void OnReplayStop() override {}
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  std::vector<cReplayTypeBall> m_ReplayData;
  // The bone the held ball was last recorded on.
  engine::Handle<engine::GameObject> m_BallBone;

private:
  engine::Transform* m_Transform = nullptr;
};
