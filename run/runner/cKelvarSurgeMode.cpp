#include "run/runner/cKelvarSurgeMode.h"

#include "core/Main.h"
#include "engine/render/Shader.h"
#include "run/runner/cPawn.h"

void cKelvarSurgeMode::Start() {
  m_FadeOnTimer = cTimer(m_fFadeOnTime);
  m_FadeOffTimer = cTimer(m_fFadeOffTime);
  SetGlow(0.0f);
  cReplayManager* replay = Main::ReplayManager.get();
  m_ReplayData.assign(static_cast<size_t>(replay ? replay->GetMaxReplayFrames() : 0), 0.0f);
  if (replay) replay->Register(this, false);
}

void cKelvarSurgeMode::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cKelvarSurgeMode::SetGlow(float alpha) {
  m_CurrentAlpha = alpha;
  engine::Shader::SetGlobalFloat(kGlowName, alpha);
}

void cKelvarSurgeMode::Update() {
  const cPawn* player = m_Player.get();
  if (!player) return;
  switch (m_State) {
    case SurgeModeState::Off:
      if (player->IsInSurgeMode()) m_State = SurgeModeState::FadeOn;
      break;
    case SurgeModeState::FadeOn:
      SetGlow(m_FadeOnTimer.GetPercentage());
      if (m_FadeOnTimer.Update()) m_State = SurgeModeState::On;
      break;
    case SurgeModeState::On:
      if (!player->IsInSurgeMode()) m_State = SurgeModeState::FadeOff;
      break;
    case SurgeModeState::FadeOff:
      SetGlow(1.0f - m_FadeOffTimer.GetPercentage());
      if (m_FadeOffTimer.Update()) m_State = SurgeModeState::Off;
      break;
    case SurgeModeState::Replay: break;
  }
}

void cKelvarSurgeMode::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  if (!m_Player || data.nKey0 < 0 || static_cast<size_t>(data.nKey0) >= m_ReplayData.size()) return;
  m_ReplayData[static_cast<size_t>(data.nKey0)] = m_CurrentAlpha;
}

void cKelvarSurgeMode::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (!m_Player || data.nKey0 < 0 || data.nKey1 < 0 || static_cast<size_t>(data.nKey0) >= m_ReplayData.size() ||
      static_cast<size_t>(data.nKey1) >= m_ReplayData.size())
    return;
  const float g0 = m_ReplayData[static_cast<size_t>(data.nKey0)];
  const float g1 = m_ReplayData[static_cast<size_t>(data.nKey1)];
  engine::Shader::SetGlobalFloat(kGlowName, g0 + data.fInterpolationTime * (g1 - g0));
}
