/*
 * Turns touch and tilt input into calls on the possessed pawn. Start registers this object with
 * the input manager, which then delivers taps and swipes; a swipe that passes the checks goes to
 * HandleGesture, which picks a move by its angle. Steering takes a separate path, with Update
 * passing the device tilt through TiltToTurn each frame. Both paths do nothing without a pawn or
 * while player input is disabled.
 */
#include "run/runner/cPlayerController.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "run/input/cInputManager.h"
#include "run/runner/cPawn.h"

#include <cmath>

void cPlayerController::ProcessTapDown(glm::vec2 position) {
  m_TouchDownPosition = m_TouchUpPosition = position;
  m_fTurnTouchHoldTimer = m_fTurnTouchHoldDelay;
}

void cPlayerController::ProcessTapUp(glm::vec2, glm::vec2 end) {
  if (!m_PossessedPawn || !m_bPlayerInputEnabled) return;
  m_TouchUpPosition = end;
  m_bTouchReleased = true;
}

void cPlayerController::ProcessSwipe(glm::vec2 start, glm::vec2 end) {
  // A swipe acts once, on the sample where the finger lifts.
  if (m_bTiltEnabled || (m_InputManager && m_InputManager->IsPressed())) return;
  if (glm::length(end - start) >= m_fGestureSwipeMinDistance) HandleGesture(end - start);
}

void cPlayerController::Start() {
  m_InputManager = Main::InputManager;
  if (cInputManager* input = m_InputManager.get()) input->RegisterInputReceiver(this, true);
  // The saved setting records that tilt was disabled, hence the negation. Without a save record
  // the member keeps its value.
  if (auto* record = Main::SaveDataPlayer())
    m_bTiltEnabled = !record->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_TILT);
}

// The touch input keeps a plain pointer to its receiver.
void cPlayerController::OnDestroy() {
  if (cInputManager* input = m_InputManager.get()) input->RegisterInputReceiver(this, false);
}

void cPlayerController::HandleGesture(glm::vec2 v) {
  cPawn* pawn = m_PossessedPawn.get();
  if (!pawn || !m_bPlayerInputEnabled || glm::length(v) <= 0.0f) return;
  // Clockwise from screen-up, 0 to 360.
  float a = glm::degrees(std::acos(std::clamp(v.y / glm::length(v), -1.0f, 1.0f)));
  // acos only yields 0 to 180, so leftward swipes are mirrored into the other half. A swipe of
  // (-100, 0) gives 90, then 270, which is a spin to the left.
  if (v.x < 0.0f) a = 360.0f - a;
  // Sideways spins, diagonally down jukes, up jumps and down ducks. The upward diagonals, such as
  // 45 degrees, match no branch and do nothing.
  if (a > 67.5f && a <= 112.5f)
    pawn->Spin(eDirection::RIGHT);
  else if (a > 247.5f && a <= 292.5f)
    pawn->Spin(eDirection::LEFT);
  else if (a > 112.5f && a <= 157.5f)
    pawn->Juke(eDirection::RIGHT);
  else if (a > 202.5f && a <= 247.5f)
    pawn->Juke(eDirection::LEFT);
  else if (a < 22.5f || a > 337.5f)
    pawn->Jump();
  else if (a > 157.5f && a <= 202.5f) {
    // Ducking starts only from RUNNING, so a downward swipe cannot cut another move short.
    if (pawn->GetState() == cPawn::eState::RUNNING) pawn->SetState(cPawn::eState::DUCKING);
  }
}

void cPlayerController::SetPlayerInputEnabled(bool enabled) {
  m_bPlayerInputEnabled = enabled;
  engine::Input::SetGyroEnabled(enabled);
  if (enabled) m_GyroscopeCalibration = engine::Input::acceleration();
}

// Dividing by 1 - m lets steering grow from zero at the edge of the dead zone instead of jumping.
// With m = 0.02 and a gain of 1, a tilt of -0.51 gives 0.49 / 0.98 = 0.5, returned as -0.5. m must
// stay below 1.
float cPlayerController::TiltToTurn(float tilt) const {
  const float m = m_fMinimumDeviceTiltPercent;
  // Centred dead zone: a level device gives no steering at all.
  const float beyond = std::max(0.0f, std::fabs(tilt) - m);
  return std::copysign(beyond / (1.0f - m), tilt) * m_fTiltMultiplier;
}

void cPlayerController::Update() {
  cPawn* pawn = m_PossessedPawn.get();
  if (!pawn || !m_bPlayerInputEnabled) return;
  m_fTurnTouchHoldTimer -= engine::Time::deltaTime();
  if (m_bTiltEnabled) pawn->TurnWithGyro(TiltToTurn(engine::Input::acceleration().x));
}
