/*
 * Follows player input from its source to the runner's state: touches pass through the touch input
 * to the controller, tilt comes from the acceleration reading, and the on-screen buttons hold or
 * tap moves. Some tests push raw input and step frames, others call the controller directly to
 * leave out the touch threshold. Many need play to be started first, since most moves are refused
 * before it.
 */
#include "support/TouchRunFixture.h"

#include "engine/Mathf.h"
#include "engine/animation/Animator.h"
#include "platform/device/DeviceWindow.h"

#include <cmath>

namespace runner_test {
namespace {

using State = cPawn::eState;
using engine::TouchPhase;

class Controls : public TouchRunFixture {
protected:
  // A finger put down and lifted `pixels` to the right within one frame.
  void SwipeRight(float pixels) {
    // All three events are queued before the single frame runs, with rising time stamps inside it,
    // so the whole swipe of 7 ms must be recognised in one update.
    const double now = engine::Time::unscaledTimeAsDouble();
    input->PushTouch(0, TouchPhase::Began, {300, 300}, now + 0.001);
    input->PushTouch(0, TouchPhase::Moved, {300 + pixels * 0.5f, 300}, now + 0.004);
    input->PushTouch(0, TouchPhase::Ended, {300 + pixels, 300}, now + 0.008);
    Frames(1);
  }

  // Puts the runner back into a state from which a move can start. The jump delay is cleared as
  // well, or a jump could be refused for a reason that has nothing to do with the case.
  void ReadyToMove() {
    runner->SetStateNoActions(State::RUNNING);
    runner->m_fJumpDelay = 0.0f;
  }
};

TEST_F(Controls, SwipeAnglesClockwiseFromUpPickTheMove) {
  StartPlay();
  struct Case {
    float degrees;
    State state;
    eDirection side;
  };
  // The upward sector ends between 22.4 and 22.6 degrees, and 337.6 is its mirror image at 360 -
  // 22.4. RUNNING means that the swipe starts no move, as on the upper diagonals and straight
  // down. The side counts only for spins and jukes; in the other rows it is a filler.
  const Case cases[] = {
      {0.0f, State::JUMPING, eDirection::RIGHT},   {22.4f, State::JUMPING, eDirection::RIGHT},
      {22.6f, State::RUNNING, eDirection::RIGHT},  {45.0f, State::RUNNING, eDirection::RIGHT},
      {90.0f, State::SPINNING, eDirection::RIGHT}, {112.4f, State::SPINNING, eDirection::RIGHT},
      {135.0f, State::JUKING, eDirection::RIGHT},  {180.0f, State::RUNNING, eDirection::RIGHT},
      {225.0f, State::JUKING, eDirection::LEFT},   {270.0f, State::SPINNING, eDirection::LEFT},
      {315.0f, State::RUNNING, eDirection::RIGHT}, {337.6f, State::JUMPING, eDirection::RIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    ReadyToMove();
    // Set to the right before each swipe, so a left-hand case passes only if the gesture itself
    // changed the side.
    runner->m_DodgeDirection = eDirection::RIGHT;
    const float r = glm::radians(c.degrees);
    // Sine goes to x and cosine to y, which makes 0 degrees (0, 120) up and 90 degrees (120, 0)
    // right. A length of 120 is well over the controller's 50 px.
    controller->HandleGesture(glm::vec2(std::sin(r), std::cos(r)) * 120.0f);
    EXPECT_EQ(runner->GetState(), c.state);
    if (c.state == State::SPINNING || c.state == State::JUKING) {
      EXPECT_EQ(runner->m_DodgeDirection, c.side);
    }
  }
}

TEST_F(Controls, SwipeDownDucksWhichOnlyDropsTheHeldMoves) {
  StartPlay();
  // The sprint is held first, so that there is something for the duck to drop.
  runner->Sprint(true);
  controller->HandleGesture({0, -120});
  EXPECT_EQ(runner->GetState(), State::RUNNING);
  EXPECT_FALSE(runner->IsSprinting());
}

// The touch input scales its threshold by density; the controller adds its own 50 px.
TEST_F(Controls, SwipeLengthAtTheReferenceAndADoubleDensityScreen) {
  struct Case {
    float dpi, pixels;
    bool tilt;
    bool spins;
  };
  // 212 dpi is the reference, where 50 px is just enough. At 424 dpi the factor is 424 / 212 = 2,
  // so 50 px falls short and 100 px is needed. The last two rows are long enough on either screen
  // but have tilt steering on, which stops the swipe from spinning the runner.
  const Case cases[] = {{212, 50, false, true},  {212, 49, false, false}, {424, 50, false, false},
                        {424, 100, false, true}, {212, 120, true, false}, {424, 120, true, false}};
  StartPlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.pixels << " px, tilt " << c.tilt);
    platform::DeviceWindow::SetHeadlessDpi(c.dpi);
    touch->RegisterInputReceiver(controller, true);
    controller->SetTiltEnabled(c.tilt);
    ReadyToMove();
    SwipeRight(c.pixels);
    EXPECT_EQ(runner->GetState() == State::SPINNING, c.spins);
  }
}

TEST_F(Controls, ControllerRegistersWithTheTouchInputAndReadsTheTiltSetting) {
  EXPECT_EQ(touch->m_InputReceiver, controller);
  EXPECT_FLOAT_EQ(touch->m_fSwipeMinimumLength, 50.0f);
  EXPECT_TRUE(controller->m_bTiltEnabled) << "tilt steering is on by default";
}

TEST_F(Controls, TheGyroscopeRunsOnlyWhileTheControlsAreOn) {
  EXPECT_FALSE(engine::Input::gyroEnabled()) << "a new runner starts with the controls off";
  // The reading is in place a frame before the controls go on, because switching them on stores it
  // as the calibration.
  input->SetAcceleration({0.3f, 0.1f, -0.9f});
  Frames(1);
  controller->SetPlayerInputEnabled(true);
  EXPECT_TRUE(engine::Input::gyroEnabled());
  EXPECT_EQ(controller->m_GyroscopeCalibration, glm::vec3(0.3f, 0.1f, -0.9f)) << "calibrated on the tilt at that moment";
  controller->SetPlayerInputEnabled(false);
  EXPECT_FALSE(engine::Input::gyroEnabled());
}

TEST_F(Controls, TiltMappingHasACentredDeadZone) {
  struct Case {
    float tilt, turn;
  };
  // The values fit a dead zone of 0.02 with the rest stretched back to the full range: (0.51 -
  // 0.02) / (1 - 0.02) = 0.5, and a full tilt still gives 1. The turn therefore starts from zero
  // at the edge of the zone, without a jump.
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.015f, 0.0f}, Case{-0.019f, 0.0f}, Case{0.51f, 0.5f},
                       Case{-0.51f, -0.5f}, Case{1.0f, 1.0f}, Case{-1.0f, -1.0f}}) {
    SCOPED_TRACE(c.tilt);
    EXPECT_NEAR(controller->TiltToTurn(c.tilt), c.turn, 1e-5f);
  }
  // The multiplier acts on the mapped turn: 0.5 * 2 = 1. Applied to the tilt before the dead zone
  // it would give a different result.
  controller->m_fTiltMultiplier = 2.0f;
  EXPECT_NEAR(controller->TiltToTurn(0.51f), 1.0f, 1e-5f);
}

TEST_F(Controls, TiltSteersOnlyWhenOnAndALevelDeviceDoesNotTurn) {
  StartPlay();
  input->SetAcceleration({0.0f, 0.0f, -1.0f});
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(runner->m_fTurnSpeedPercent, 0.0f);
  const float heading = runner->transform().eulerAngles().y;
  // A sideways tilt of 0.51 should settle at half the turn speed, as in the mapping test above.
  input->SetAcceleration({0.51f, 0.0f, -0.86f});
  RunFor(0.5f);
  EXPECT_NEAR(runner->m_fTurnSpeedPercent, 0.5f, 1e-4f);
  EXPECT_GT(engine::Mathf::DeltaAngle(heading, runner->transform().eulerAngles().y), 10.0f) << "turned right";
  controller->SetTiltEnabled(false);
  // The tilt is still applied here; only the setting has changed. Steering fades out over time,
  // hence the wait and the tolerance.
  RunFor(1.0f);
  EXPECT_LT(std::fabs(runner->m_fTurnSpeedPercent), 0.01f) << "off: the tilt does nothing and steering decays";
}

// The camera leans with the tilt; a device held flat, or inside the dead zone, must not
// lean it either way however long it is held.
TEST_F(Controls, AFlatDeviceLeavesTheCameraOffsetAtRest) {
  StartPlay();
  struct Case {
    float tilt;
    int lean;  // -1 left, 0 at rest, +1 right
  };
  for (const Case c : {Case{0.0f, 0}, Case{0.015f, 0}, Case{-0.019f, 0}, Case{0.3f, +1}, Case{-0.3f, -1}}) {
    // Starting from 0.4 as well as 0 shows that a flat device leaves the offset where it is, and
    // does not pull it back to the centre.
    for (const float start : {0.0f, 0.4f}) {
      SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", offset from " << start);
      runner->m_fTurnCameraOffset = start;
      input->SetAcceleration({c.tilt, 0.0f, -1.0f});
      RunFor(0.5f);
      const float moved = runner->m_fTurnCameraOffset - start;
      if (c.lean == 0) EXPECT_FLOAT_EQ(moved, 0.0f);
      else EXPECT_GT(moved * static_cast<float>(c.lean), 0.1f);
    }
  }
}

TEST_F(Controls, HoldButtonsArePushedEveryFrameAndSurvivePlayStartButNotANewRunner) {
  run->SetState(cGameModeManager::InGameState::Countdown);
  buttons->SprintStart();
  // The button is never pressed again after this, so the sprint seen once play starts must come
  // from the remembered hold.
  Frames(5);
  EXPECT_FALSE(runner->IsSprinting()) << "not running yet";
  StartPlay();
  Frames(1);
  EXPECT_TRUE(runner->IsSprinting());
  buttons->SprintEnd();
  buttons->TruckStart();
  Frames(1);
  EXPECT_TRUE(runner->IsTrucking());
  Spawn();
  EXPECT_FALSE(buttons->m_bTrucking) << "a new runner clears the holds";
}

TEST_F(Controls, TapButtonsNeedInputButTheSurgeButtonDoesNot) {
  run->SetState(cGameModeManager::InGameState::Countdown);
  buttons->SurgemodeStart();
  EXPECT_TRUE(runner->IsInSurgeMode());
  // The jump is ignored during the countdown and leaves the runner in its intro, although the
  // surge has already begun.
  buttons->Jump();
  EXPECT_EQ(runner->GetState(), State::INTRO);
  StartPlay();
  runner->m_fJumpDelay = 0.0f;
  buttons->Jump();
  EXPECT_EQ(runner->GetState(), State::JUMPING);
}

TEST_F(Controls, FeaturedAthleteLevelSpawnsItsModelWhichCelebratesWithItsOwnAnimation) {
  // The character is chosen while spawning, so the level must be changed before the runner is made
  // again.
  level->m_PlayerCharacterType = ePlayerCharacterType::Kelvar;
  Spawn();
  EXPECT_TRUE(runner->m_bIsKelvar);
  EXPECT_EQ(players->m_CharacterHolder->name(), "Kelvar model");
  StartPlay();
  runner->OnEnterVictoryZone();
  ASSERT_EQ(runner->GetState(), State::WON);
  EXPECT_FLOAT_EQ(runner->m_Animator->GetFloat(cCharacterBase::ANIM_TOUCH_DOWN_INDEX_FLOAT), 3.0f);
}

}  // namespace
}  // namespace runner_test
