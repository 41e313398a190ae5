/*
 * Turns touch samples, tilt and back presses, queued under a lock, into one steady state per
 * frame. OnInput empties the queue, updates a record for each finger, then builds two views: the
 * samples in order, and one touch per finger. The static getters read that state from the
 * installed instance, or give fixed defaults when there is none.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

namespace engine {
namespace {
Input* g_Instance = nullptr;
const std::vector<Touch> kNoTouches;
}  // namespace

Input::Input() { g_Instance = this; }
// A newer Input may have taken over the pointer, so it is cleared only if it still names this one.
Input::~Input() {
  if (g_Instance == this) g_Instance = nullptr;
}

Input* Input::Instance() { return Engine::TryCurrent() ? g_Instance : nullptr; }

int Input::touchCount() { return Instance() ? static_cast<int>(Instance()->m_FrameTouches.size()) : 0; }

Touch Input::GetTouch(int index) {
  Input* in = Instance();
  if (!in || index < 0 || index >= static_cast<int>(in->m_FrameTouches.size())) return {};
  return in->m_FrameTouches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::subFrameTouches() { return Instance() ? Instance()->m_SubFrame : kNoTouches; }
glm::vec3 Input::acceleration() { return Instance() ? Instance()->m_Acceleration : glm::vec3(0, 0, -1); }
bool Input::backKeyDown() { return Instance() && Instance()->m_bBackDown; }
glm::ivec2 Input::screenSize() { return Instance() ? Instance()->m_ScreenSize : glm::ivec2(1280, 720); }
float Input::screenDpi() { return Instance() ? Instance()->m_fDpi : 212.0f; }
bool Input::multiTouchEnabled() { return Instance() && Instance()->m_bMultiTouch; }
bool Input::gyroEnabled() { return Instance() && Instance()->m_bGyroEnabled; }
void Input::SetGyroEnabled(bool enabled) {
  if (Input* input = Instance()) input->m_bGyroEnabled = enabled;
}

void Input::PushTouch(int fingerId, TouchPhase phase, glm::vec2 positionPixels, double time) {
  std::lock_guard guard(m_Lock);
  Touch t;
  t.fingerId = fingerId;
  t.phase = phase;
  t.position = positionPixels;
  t.time = time;
  m_Pending.push_back(t);
}

void Input::SetAcceleration(const glm::vec3& acceleration) {
  std::lock_guard guard(m_Lock);
  m_PendingAcceleration = acceleration;
}

void Input::PressBack() {
  std::lock_guard guard(m_Lock);
  ++m_PendingBack;
}

void Input::SetScreen(glm::ivec2 size, float dpi) {
  m_ScreenSize = size;
  m_fDpi = dpi;
}

void Input::SetMultiTouchEnabled(bool enabled) { m_bMultiTouch = enabled; }

void Input::OnInput() {
  std::vector<Touch> pending;
  int back = 0;
  {
    // Swapping the queue out keeps the lock short: a feeding thread waits for a swap, not for the
    // whole update. Tilt is a level, so it is copied and kept, while back presses are a count that
    // starts again from zero.
    std::lock_guard guard(m_Lock);
    pending.swap(m_Pending);
    back = m_PendingBack;
    m_PendingBack = 0;
    m_Acceleration = m_PendingAcceleration;
  }
  // Several presses between two frames show as one.
  m_bBackDown = back > 0;

  // Fingers whose end was shown last frame are gone.
  std::erase_if(m_Fingers, [](const auto& item) { return item.second.shownEnded; });
  for (auto& [id, finger] : m_Fingers) {
    finger.frameStart = finger.last.position;
    finger.beganThisFrame = finger.endedThisFrame = finger.movedThisFrame = false;
  }

  m_SubFrame.clear();
  for (Touch t : pending) {
    auto it = m_Fingers.find(t.fingerId);
    // A finger whose end is already recorded, even if not yet shown, counts as lifted, so its next
    // sample starts a new press.
    const bool down = it != m_Fingers.end() && !it->second.endedThisFrame && !it->second.endNextFrame;
    if (t.phase == TouchPhase::Began || !down) {
      // A sample for a finger that is not down starts a new press.
      t.phase = TouchPhase::Began;
      Finger& f = m_Fingers[t.fingerId];
      f = Finger{};
      f.last = t;
      f.frameStart = t.position;
      f.beganThisFrame = true;
    } else {
      Finger& f = it->second;
      // Here the movement is since the previous sample; the per-finger view below measures from
      // the frame's start. A finger at x 10 with samples at 14 and 20 gives deltas of 4 and 6
      // here, and 10 there.
      t.deltaPosition = t.position - f.last.position;
      t.deltaTime = static_cast<float>(t.time - f.last.time);
      f.last = t;
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) f.endedThisFrame = true;
      else if (t.phase == TouchPhase::Moved) f.movedThisFrame = true;
    }
    m_SubFrame.push_back(t);
  }

  m_FrameTouches.clear();
  for (auto& [id, f] : m_Fingers) {
    Touch shown = f.last;
    shown.deltaPosition = f.last.position - f.frameStart;
    // A tap that begins and ends inside one frame is spread over two, so a reader of phases sees
    // both. The first frame shows Began and sets endNextFrame, the second shows Ended, and the
    // third drops the finger.
    if (f.endNextFrame) {
      shown.phase = TouchPhase::Ended;
      f.endNextFrame = false;
      f.shownEnded = true;
    } else if (f.beganThisFrame) {
      shown.phase = TouchPhase::Began;
      shown.deltaPosition = glm::vec2(0.0f);
      f.endNextFrame = f.endedThisFrame;
    } else if (f.endedThisFrame) {
      // The phase stays that of the last sample, so Canceled is still told apart from Ended.
      f.shownEnded = true;
    } else {
      shown.phase = f.movedThisFrame ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    m_FrameTouches.push_back(shown);
  }
}

}  // namespace engine
