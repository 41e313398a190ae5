#pragma once
// The replay recorder and player. Nothing is recorded yet, so a replay is complete
// as soon as it is asked for.
#include "engine/Component.h"

#include <vector>

class iReplayObject;

class cReplayManager : public engine::Component {
public:
  enum class eReplayState : int { Idle = 0, Recording = 1, Replaying = 2, Complete = 3 };
  // The replay clock handed to every replay object.
  struct sReplayData {
    int nKey0 = 0;
    int nKey1 = 0;
    float fReplayTime = 0.0f;
    float fInterpolationTime = 0.0f;
  };

  void Awake() override;

  // Characters go to the front of the list, everything else to the end.
  void Register(iReplayObject* object, bool atFront);
  void Unregister(iReplayObject* object);
  // Key slots every object sizes its records by.
  int GetMaxReplayFrames() const { return m_ReplayFPS * m_ReplayDuration + 1; }
  bool IsReplaying() const { return m_ReplayState == eReplayState::Replaying; }
  eReplayState GetReplayState() const { return m_ReplayState; }

  int m_ReplayFPS = 10;
  int m_ReplayDuration = 10;
  eReplayState m_ReplayState = eReplayState::Idle;
  std::vector<iReplayObject*> m_ReplayObjects;

  void StartRecording() { m_bRecording = true; }
  void StopReplay() { m_bRecording = false; }
  void StopRecording() { m_bRecording = false; }
  // Playback comes with the recorder; until then a replay is complete at once.
  void StartReplay() {}
  bool IsComplete() const { return true; }
  bool IsRecording() const { return m_bRecording; }

private:
  bool m_bRecording = false;
};
