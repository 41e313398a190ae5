/*
 * Keeps a ring of key times and drives the registered objects through recording and playback. The
 * order is StartRecording, ticks from LateUpdate, StopRecording to shift the times to zero, then
 * StartReplay and steps from Update. The manager stores only times and slot numbers; each object
 * indexes its own records with the same slots, so both sides must use the same ring size.
 */
#include "presentation/replay/cReplayManager.h"

#include "core/Main.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/replay/iReplayObject.h"

#include <algorithm>

void cReplayManager::Awake() {
  Main::Register(Main::ReplayManager, this, "ReplayManager");
  m_ReplayFrameTimes.assign(static_cast<size_t>(GetMaxReplayFrames()), 0.0f);
}

void cReplayManager::Register(iReplayObject* object, bool bAddToStart) {
  // Null and repeated registrations are ignored, so no object gets a hook twice per key.
  if (!object || std::find(m_ReplayObjects.begin(), m_ReplayObjects.end(), object) != m_ReplayObjects.end()) return;
  // The list order is the call order: objects at the front have their pose set before those behind
  // them read it, as the ball does with its bone.
  if (bAddToStart)
    m_ReplayObjects.insert(m_ReplayObjects.begin(), object);
  else
    m_ReplayObjects.push_back(object);
}

void cReplayManager::Unregister(iReplayObject* object) { std::erase(m_ReplayObjects, object); }

template <class F>
void cReplayManager::ForEachObject(F&& call) {
  const std::vector<iReplayObject*> objects = m_ReplayObjects;
  // The second lookup skips an object that an earlier call in this same pass removed. One added
  // during the pass waits for the next.
  for (iReplayObject* object : objects)
    if (std::find(m_ReplayObjects.begin(), m_ReplayObjects.end(), object) != m_ReplayObjects.end()) call(*object);
}

int cReplayManager::Wrap(int slot) const {
  const int n = GetMaxReplayFrames();
  // In C++ the remainder keeps the sign of a negative slot, hence the added n. With 101 slots, -1
  // gives 100 and 101 gives 0.
  return ((slot % n) + n) % n;
}

void cReplayManager::StartRecording() {
  // Follows a change of rate or duration since the ring was last sized.
  if (m_ReplayFrameTimes.size() != static_cast<size_t>(GetMaxReplayFrames()))
    m_ReplayFrameTimes.assign(static_cast<size_t>(GetMaxReplayFrames()), 0.0f);
  m_ReplayState = eReplayState::Recording;
  m_MaxReplayKey = 0;
  m_MinReplayKey = 0;
  m_ReplayStartTime = 0.0f;
  m_ReplayTimer = 0.0f;
  m_ReplayTimerTickCheck = 1.0f / static_cast<float>(m_ReplayFPS);
  m_ReplayData.nKey0 = 0;
  // Key 0 is stamped with the new clock, not whatever the last run's replay left there.
  m_ReplayData.fReplayTime = 0.0f;
  // The opening pose is taken at once as key 0, so a recording has a key before its first tick.
  m_NumReplayKeys = 1;
  m_ReplayFrameTimes[0] = 0.0f;
  ForEachObject([this](iReplayObject& o) { o.OnReplayRecordFrame(m_ReplayData); });
}

void cReplayManager::RecordTick(float deltaTime) {
  m_ReplayTimer += deltaTime;
  if (m_ReplayTimer < m_ReplayTimerTickCheck) return;
  // One key a frame at most: after a long frame the ticks catch up frame by frame.
  m_ReplayTimerTickCheck += 1.0f / static_cast<float>(m_ReplayFPS);
  m_MaxReplayKey = Wrap(m_MaxReplayKey + 1);
  // When the newest key lands on the oldest, the oldest moves on. After slot 100 the newest wraps
  // to 0, so the oldest becomes 1.
  if (m_MaxReplayKey == m_MinReplayKey) m_MinReplayKey = Wrap(m_MinReplayKey + 1);
  m_ReplayData.nKey0 = m_MaxReplayKey;
  m_ReplayData.fReplayTime = m_ReplayTimer;
  if (m_NumReplayKeys < GetMaxReplayFrames()) ++m_NumReplayKeys;
  m_ReplayFrameTimes[static_cast<size_t>(m_MaxReplayKey)] = m_ReplayTimer;
  ForEachObject([this](iReplayObject& o) { o.OnReplayRecordFrame(m_ReplayData); });
}

void cReplayManager::StopRecording() {
  m_ReplayState = eReplayState::Idle;
  if (m_ReplayFrameTimes.empty()) return;
  // Key times from 0 at the oldest key.
  const float oldest = m_ReplayFrameTimes[static_cast<size_t>(m_MinReplayKey)];
  // The oldest slot is left for last. With an oldest time of 3 and a newest of 13, the newest
  // becomes 10, and m_ReplayStartTime keeps the 3 so playback can report recording time again.
  for (size_t i = 0; i < m_ReplayFrameTimes.size(); ++i)
    if (static_cast<int>(i) != m_MinReplayKey) m_ReplayFrameTimes[i] -= oldest;
  m_ReplayStartTime = oldest;
  m_ReplayFrameTimes[static_cast<size_t>(m_MinReplayKey)] = 0.0f;
}

bool cReplayManager::StartReplay() {
  if (m_NumReplayKeys <= 0) return false;
  // Replaying is accepted because PlaybackStep restarts the replay here at the end of each pass,
  // so OnReplayStart runs once per pass.
  if (m_ReplayState != eReplayState::Idle && m_ReplayState != eReplayState::Replaying) return false;
  m_ReplayState = eReplayState::Replaying;
  m_ReplayTimer = 0.0f;
  m_ReplayData.fInterpolationTime = 0.0f;
  m_ReplayData.nKey0 = 0;
  m_ReplayData.nKey1 = m_NumReplayKeys > 1 ? 1 : 0;
  ForEachObject([](iReplayObject& o) { o.OnReplayStart(); });
  return true;
}

void cReplayManager::StopReplay() {
  if (m_ReplayState == eReplayState::Replaying) {
    // These hooks still see the state as Replaying; it turns Idle afterwards.
    ForEachObject([](iReplayObject& o) { o.OnReplayStop(); });
    if (cCameraManager* camera = Main::CameraManager.get())
      if (engine::Camera* gameCamera = camera->m_Camera.get()) gameCamera->SetEnabled(true);
  }
  m_ReplayState = eReplayState::Idle;
}

void cReplayManager::PlaybackStep(float deltaTime) {
  const float newest = m_ReplayFrameTimes[static_cast<size_t>(m_MaxReplayKey)];
  // The clamp makes the timer land exactly on the newest time, which the equality test below
  // relies on.
  m_ReplayTimer = std::clamp(m_ReplayTimer + deltaTime * m_ReplaySpeed, 0.0f, newest);
  if (m_ReplayTimer == newest) {
    // The end of a pass: the camera starts over and so does the replay.
    if (cCameraManager* camera = Main::CameraManager.get()) camera->ResetReplayCamera();
    StartReplay();
    return;
  }
  sReplayData& d = m_ReplayData;
  const auto time = [this](int slot) { return m_ReplayFrameTimes[static_cast<size_t>(slot)]; };
  if (m_NumReplayKeys > 2) {
    // After a wrap slot 0 is not the oldest key: the walk back finds the oldest, at time 0.
    while (m_ReplayTimer < time(d.nKey0)) {
      d.nKey0 = Wrap(d.nKey0 - 1);
      d.nKey1 = Wrap(d.nKey0 + 1);
    }
    // Stops at the newest key at the latest, because the timer is below its time here.
    while (time(d.nKey1) < m_ReplayTimer) {
      d.nKey0 = Wrap(d.nKey0 + 1);
      d.nKey1 = Wrap(d.nKey0 + 1);
    }
  }
  const float t0 = time(d.nKey0), t1 = time(d.nKey1);
  // Keys with equal times give 0 instead of a division by zero. Between keys at 0.3 and 0.4, a
  // timer of 0.325 gives 0.25.
  d.fInterpolationTime = t0 < t1 ? (m_ReplayTimer - t0) / (t1 - t0) : 0.0f;
  d.fReplayTime = m_ReplayStartTime + m_ReplayTimer;
  ForEachObject([this](iReplayObject& o) { o.OnReplayUpdate(m_ReplayData); });
}

void cReplayManager::Update() {
  if (m_ReplayState == eReplayState::Replaying) PlaybackStep(engine::Time::deltaTime());
}

void cReplayManager::LateUpdate() {
  if (m_ReplayState == eReplayState::Recording) RecordTick(engine::Time::deltaTime());
}

// Moves only the timer; the next playback step walks the slots to it, in either direction.
void cReplayManager::SetReplayTime(float time) {
  m_ReplayTimer = std::clamp(time, 0.0f, m_ReplayFrameTimes.empty() ? 0.0f : m_ReplayFrameTimes[static_cast<size_t>(m_MaxReplayKey)]);
}

// Empties the object list as well, so objects must register again, and StartReplay refuses until a
// new recording has taken a key.
void cReplayManager::Reset() {
  m_ReplayObjects.clear();
  m_ReplayTimer = 0.0f;
  m_ReplayTimerTickCheck = 0.0f;
  m_NumReplayKeys = 0;
  m_MinReplayKey = 0;
  m_MaxReplayKey = 0;
  if (!m_ReplayFrameTimes.empty()) m_ReplayFrameTimes[0] = 0.0f;
}
