#pragma once
// The player's hands on the runner: takes taps and swipes from the touch input and
// the device tilt, and turns them into moves and steering of the possessed runner.
#include "engine/Component.h"
#include "run/input/IReceiveInput.h"

#include <glm/glm.hpp>

class cInputManager;
class cPawn;

class cPlayerController : public engine::Component, public IReceiveInput {
public:
  // IReceiveInput
  float GetMinimumSwipeLength() override { return m_fGestureSwipeMinDistance; }
  void ProcessTapDown(glm::vec2 position) override;
  void ProcessTapUp(glm::vec2 start, glm::vec2 end) override;
  void ProcessSwipe(glm::vec2 start, glm::vec2 end) override;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // The move of a swipe along v (screen pixels, y up).
  void HandleGesture(glm::vec2 v);
  void SetPlayerInputEnabled(bool enabled);
  void SetTiltEnabled(bool enabled) { m_bTiltEnabled = enabled; }
  bool PerformActionOnKeyDown() { return false; }
  // The steering input of a sideways tilt: the dead zone rescaled away, times the gain.
  float TiltToTurn(float tilt) const;

  bool m_bPlayerInputEnabled = false;
  engine::Handle<cPawn> m_PossessedPawn;
  float m_fGestureSwipeMinDistance = 50.0f;
  float m_fTurnTouchHoldDelay = 0.2f;
  float m_fTurnTouchHoldTimer = 0.0f;
  float m_fTurnTouchZoneRadius = 50.0f;
  float m_fMinimumDeviceTiltPercent = 0.02f;
  float m_fTiltMultiplier = 1.0f;
  glm::vec3 m_GyroscopeCalibration{0.0f};
  bool m_bTiltEnabled = true;
  engine::Handle<cInputManager> m_InputManager;
  glm::vec2 m_TouchDownPosition{0.0f};
  glm::vec2 m_TouchUpPosition{0.0f};
  bool m_bTouchReleased = false;
};
