#pragma once
// The score display in the end zone: its clip plays when the runner scores, and again
// in the replay.
#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/replay/iReplayObject.h"

#include <string>

namespace engine {
class Animation;
}

class cEndZoneScore : public engine::Component, public iReplayObject {
public:
  engine::Handle<engine::Animation> m_CollectionAnim;
  bool m_bCollected = false;
  std::string m_CollectionAnimState;
  float m_CollectedTime = -1.0f;

  void OnReplayStart() override;
  void OnReplayStop() override {}
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  void Start() override;
  void OnDisable() override;
  void Collected(bool bNoEffect);
};
