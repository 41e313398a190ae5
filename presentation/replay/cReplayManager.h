#pragma once
// The replay recorder and player. While a run plays it takes ten keys a second into a
// ring of key times (the last ten seconds); every replay object keeps its own record
// per key slot. Playback walks the ring at half speed, handing each object the two
// slots around the replay time and how far between them it is, and loops until the
// run leaves the replay.
#include "engine/Component.h"

#include <vector>

class iReplayObject;

class cReplayManager : public engine::Component {
public:
  enum class eReplayState : int { Idle = 0, Recording = 1, Replaying = 2, Complete = 3 };
  // The replay clock handed to every replay object.
  struct sReplayData {
    int nKey0 = 0;  // recording: the slot written; playing: the slot at or before the time
    int nKey1 = 0;  // playing: the slot after nKey0
    float fReplayTime = 0.0f;
    float fInterpolationTime = 0.0f;  // playing: 0..1 from nKey0 to nKey1
  };

  void Awake() override;
  // Playback steps in the frame's update; a key is taken after the frame.
  void Update() override;
  void LateUpdate() override;

  // Adds the object once; characters go to the front of the list, everything else to the end.
  void Register(iReplayObject* object, bool bAddToStart);
  void Unregister(iReplayObject* object);
  // Key slots every object sizes its records by: N keys a second for the duration, plus one.
  int GetMaxReplayFrames() const { return m_ReplayFPS * m_ReplayDuration + 1; }

  void StartRecording();
  void StopRecording();
  // Refused with no key, or while recording.
  bool StartReplay();
  void StopReplay();
  bool IsReplaying() const { return m_ReplayState == eReplayState::Replaying; }
  // Nothing enters Complete: a replay ends only through StopReplay.
  bool IsComplete() const { return m_ReplayState == eReplayState::Complete; }
  bool IsRecording() const { return m_ReplayState == eReplayState::Recording; }
  eReplayState GetReplayState() const { return m_ReplayState; }
  void SetReplayTime(float time);
  void Reset();

  int m_ReplayFPS = 10;
  int m_ReplayDuration = 10;
  float m_ReplaySpeed = 0.5f;
  std::vector<iReplayObject*> m_ReplayObjects;
  eReplayState m_ReplayState = eReplayState::Idle;
  float m_ReplayStartTime = 0.0f;
  float m_ReplayTimer = 0.0f;
  float m_ReplayTimerTickCheck = 0.0f;
  sReplayData m_ReplayData;
  int m_MinReplayKey = 0;
  int m_MaxReplayKey = 0;
  int m_NumReplayKeys = 0;
  std::vector<float> m_ReplayFrameTimes;

private:
  void RecordTick(float deltaTime);
  void PlaybackStep(float deltaTime);
  int Wrap(int slot) const;
  // The objects' calls walk a copy: an object may unregister from inside its hook.
  template <class F>
  void ForEachObject(F&& call);
};
