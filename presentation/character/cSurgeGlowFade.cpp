/*
 * Runs the surge glow as a small state machine and keeps a per-key record of it for replays. Live
 * frames go through the step, which writes the shader global through one setter that also
 * remembers the value; recording stores that remembered value. Playback writes the global
 * directly. The timers and the record have to be created before stepping and recording have
 * anything to work with.
 */
#include "presentation/character/cSurgeGlowFade.h"

#include "engine/render/Shader.h"

// The durations are copied into the timers here, so a later change to either fade time needs
// another call.
void cSurgeGlowFade::CreateFadeTimers() {
  m_FadeOnTimer = cTimer(m_fFadeOnTime);
  m_FadeOffTimer = cTimer(m_fFadeOffTime);
}

void cSurgeGlowFade::CreateGlowRecord(int keys) {
  // Refills every slot with zero, dropping any earlier record. A zero or negative count leaves it
  // empty, and recording and playback then do nothing.
  m_ReplayData.assign(static_cast<size_t>(keys > 0 ? keys : 0), 0.0f);
}

void cSurgeGlowFade::SetGlow(float alpha) {
  m_CurrentAlpha = alpha;
  engine::Shader::SetGlobalFloat(kGlowName, alpha);
}

// The fade clocks repeat: each completion re-arms them, so the next fade starts from a
// full timer less the overshoot.
void cSurgeGlowFade::StepGlowFade(bool surging) {
  switch (m_State) {
    case SurgeModeState::Off:
      // Only the state changes on this frame; the first glow value of the fade is written on the
      // next step.
      if (surging) m_State = SurgeModeState::FadeOn;
      break;
    case SurgeModeState::FadeOn:
      SetGlow(m_FadeOnTimer.GetPercentage());
      if (m_FadeOnTimer.Update()) m_State = SurgeModeState::On;
      break;
    case SurgeModeState::On:
      if (!surging) m_State = SurgeModeState::FadeOff;
      break;
    case SurgeModeState::FadeOff:
      SetGlow(1.0f - m_FadeOffTimer.GetPercentage());
      if (m_FadeOffTimer.Update()) m_State = SurgeModeState::Off;
      break;
    // In this state a step neither writes the glow nor leaves the state, so it cannot overwrite a
    // played value.
    case SurgeModeState::Replay: break;
  }
}

void cSurgeGlowFade::RecordGlow(const cReplayManager::sReplayData& data) {
  if (HasKey(data.nKey0)) m_ReplayData[static_cast<size_t>(data.nKey0)] = m_CurrentAlpha;
}

// Bypasses the setter, so the remembered live value survives playback. With 0.2 and 0.6 recorded
// and a time of 0.25, the glow is 0.2 + 0.25 * 0.4 = 0.3. If either key is out of range the global
// keeps its last value.
void cSurgeGlowFade::PlayGlow(const cReplayManager::sReplayData& data) const {
  if (!HasKey(data.nKey0) || !HasKey(data.nKey1)) return;
  const float a0 = m_ReplayData[static_cast<size_t>(data.nKey0)];
  const float a1 = m_ReplayData[static_cast<size_t>(data.nKey1)];
  engine::Shader::SetGlobalFloat(kGlowName, a0 + data.fInterpolationTime * (a1 - a0));
}
