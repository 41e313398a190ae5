#pragma once
// The Surge glow fade: the global "_SurgeMode_Alpha" rises over the fade-in time once
// the watched runner surges and falls over the fade-out time after, with one recorded
// value per replay key. Its owner says whether the runner surges, registers with the
// replay and decides when the record is read or played.
#include "core/cTimer.h"
#include "presentation/replay/cReplayManager.h"

#include <vector>

class cSurgeGlowFade {
public:
  enum class SurgeModeState : int { Off = 0, FadeOn = 1, On = 2, FadeOff = 3, Replay = 4 };
  static constexpr const char* kGlowName = "_SurgeMode_Alpha";

  float m_fFadeOnTime = 1.0f;
  float m_fFadeOffTime = 1.0f;
  cTimer m_FadeOnTimer;
  cTimer m_FadeOffTimer;
  std::vector<float> m_ReplayData;
  float m_CurrentAlpha = 0.0f;
  SurgeModeState m_State = SurgeModeState::Off;

protected:
  // Fresh fade clocks from the two fade times.
  void CreateFadeTimers();
  // One glow value per replay key.
  void CreateGlowRecord(int keys);
  void SetGlow(float alpha);
  // One frame of the fade; a fade under way runs to its end whatever the runner does.
  void StepGlowFade(bool surging);
  void RecordGlow(const cReplayManager::sReplayData& data);
  // The glow blended between the values recorded at the two keys.
  void PlayGlow(const cReplayManager::sReplayData& data) const;

private:
  bool HasKey(int key) const { return key >= 0 && static_cast<size_t>(key) < m_ReplayData.size(); }
};
