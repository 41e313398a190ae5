#pragma once
// The Surge glow: fades the global "_SurgeMode_Alpha" in when the runner's Surge mode
// starts and out when it ends, and records it for the replay.
#include "core/cTimer.h"
#include "engine/Component.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

class cPawn;

class cKelvarSurgeMode : public engine::Component, public iReplayObject {
public:
  enum class SurgeModeState : int { Off = 0, FadeOn = 1, On = 2, FadeOff = 3, Replay = 4 };
  static constexpr const char* kGlowName = "_SurgeMode_Alpha";

  void Start() override;
  void OnDisable() override;
  void Update() override;

  // iReplayObject
  void OnReplayStart() override { m_State = SurgeModeState::Replay; }
  void OnReplayStop() override { m_State = SurgeModeState::Off; }
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  engine::Handle<cPawn> m_Player;
  float m_fFadeOnTime = 1.0f;
  float m_fFadeOffTime = 1.0f;
  cTimer m_FadeOnTimer;
  cTimer m_FadeOffTimer;
  SurgeModeState m_State = SurgeModeState::Off;
  std::vector<float> m_ReplayData;
  float m_CurrentAlpha = 0.0f;

private:
  void SetGlow(float alpha);
};
