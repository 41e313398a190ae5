#pragma once
// A Surge pickup on the field: shown only while the runner is in Surge mode (always
// during the level tutorial); collecting it lengthens the mode.
#include "engine/Component.h"
#include "presentation/replay/cReplayTypeSurgeModePickup.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

class cSurgeModePickup : public engine::Component, public iReplayObject {
public:
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetMeshRenderersState(bool enabled);
  bool IsPlayer(const engine::Collider& collider) const;

  // iReplayObject
  void OnReplayStart() override {}
  void OnReplayStop() override {}
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  float m_fTimeExtension = 2.0f;
  std::vector<engine::Handle<engine::MeshRenderer>> m_MeshRenderers;
  bool m_bMeshEnabled = true;
  std::vector<cReplayTypeSurgeModePickup> m_ReplayData;

private:
  bool m_bRegistered = false;
};
