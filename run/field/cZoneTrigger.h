#pragma once
// Base of every trigger zone on the field: the runner and defender tests, the
// collection with its clip, and the replay of that clip from the moment it was
// collected.
#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/replay/iReplayObject.h"

#include <string>

namespace engine {
class Animation;
class Collider;
}  // namespace engine

class cZoneTrigger : public engine::Component, public iReplayObject {
public:
  engine::Handle<engine::Animation> m_CollectionAnim;
  bool m_bCollected = false;
  std::string m_CollectionAnimState;  // the clip's state, taken when collected
  float m_CollectedTime = -1.0f;      // replay seconds of the first record after collection

  void OnReplayStart() override;
  void OnReplayStop() override {}
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  void Start() override;
  void OnDisable() override;

  virtual bool IsPlayer(const engine::Collider& collider) const;
  virtual bool IsAI(const engine::Collider& collider) const;
  virtual void Collected(bool bNoEffect);
};
