#pragma once
// The Surge glow of the featured runner's model: the glow fade follows m_Player's Surge
// mode, and its record is in the replay from start-up until the component is disabled.
#include "engine/Component.h"
#include "presentation/character/cSurgeGlowFade.h"
#include "presentation/replay/iReplayObject.h"

class cPawn;

class cKelvarSurgeMode : public engine::Component, public iReplayObject, public cSurgeGlowFade {
public:
  void Start() override;
  void OnDisable() override;
  void Update() override;

  // iReplayObject
  void OnReplayStart() override { m_State = SurgeModeState::Replay; }
  void OnReplayStop() override { m_State = SurgeModeState::Off; }
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  engine::Handle<cPawn> m_Player;
};
