#pragma once
// Touch input: the first finger's samples since the last frame become taps and
// swipes for the one registered receiver, and input blockers switch game touches
// and the interface's event handling off while adverts, page transitions and the
// like are on screen. Lives on the interface's event-system object.
#include "engine/Component.h"
#include "run/input/ConciseTouch.h"

#include <glm/vec2.hpp>

class IReceiveInput;

namespace engine {
class EventSystem;
class StandaloneInputModule;
}  // namespace engine

class cInputManager : public engine::Component {
public:
  enum InputBlocker : int {
    None = 0,
    AdFramework = 1,
    Tutorial = 2,
    Purchasing = 4,
    GameTouchInput = 256,
    TouchInputNextFrame = 512,
    GameEventSystem = 65536,
  };
  // Blockers that stop game touches, and those that switch the interface's events off.
  static constexpr int msc_TouchInputMask = 0xFFFF;
  static constexpr int msc_EventSystemMask = 0xFF00FF;
  // The density swipe lengths are authored for.
  static constexpr float kReferenceDpi = 212.0f;

  void Awake() override;
  void OnEnable() override { ResetInput(); }
  void Update() override;

  void RegisterInputReceiver(IReceiveInput* receiver, bool bReceive);
  void SetInputBlockerActive(InputBlocker blocker, bool active);
  bool IsInputBlocked() const { return m_InputBlockers != 0; }
  int GetInputBlockers() const { return m_InputBlockers; }
  void SetEventSystemEnabled(bool enabled);
  void ResetInput();

  bool IsPressed() const { return m_bPressed; }
  bool HasSwiped() const { return m_bSwiped; }
  const glm::vec2& GetEndPosition() const { return m_EndPosition; }
  // The engine's first touch, read directly: began (or ended) this frame.
  bool IsPressed(glm::vec2& position, bool bTouchBegan) const;
  bool IsPositionOverUIObject(const glm::vec2& position) const;

  bool m_bPressed = false;
  bool m_bSwiped = false;
  float m_fSwipeMinimumLength = 0.0f;  // pixels
  glm::vec2 m_EndPosition{0.0f};
  glm::vec2 m_StartPosition{0.0f};
  engine::Handle<engine::EventSystem> m_EventSystem;
  engine::Handle<engine::StandaloneInputModule> m_InputModule;
  IReceiveInput* m_InputReceiver = nullptr;
  int m_InputBlockers = None;

private:
  void ProcessTouches();
  void ProcessSample(const ConciseTouch& touch);
  void RefreshEventSystem();
};
