// The end of a run through the camera's shots: none of them keeps the run waiting.
#include "support/CameraFixture.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "presentation/replay/cReplayManager.h"

namespace camera_test {
namespace {

using State = cGameModeManager::InGameState;

class RunEndCamera : public CameraFixture {
protected:
  void SetUp() override {
    CameraFixture::SetUp();
    // As in the main scene: the replay the run waits for.
    engine::GameObject::Create("ReplayManager")->AddComponent<cReplayManager>();
  }
  void Play() {
    run->SetState(State::Intro);
    run->SetState(State::Gameplay);
    trace.clear();
  }
  std::vector<std::string> States() const {
    std::vector<std::string> out;
    for (const auto& line : Lines("run_state")) out.push_back(line["state"]);
    return out;
  }
  bool AskedForResults() const {
    for (const auto& line : Lines("game_state"))
      if (line["to"] == "LEVEL_COMPLETE") return true;
    return false;
  }
};

TEST_F(RunEndCamera, TackleGoesFromTheGameplayReplayShotIntoTheReplayAndTheResults) {
  Play();
  run->TriggerPlayerDied();
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::GamesReplay);
  EXPECT_EQ(Animator().runtimeAnimatorController(), camera->m_GameplayReplayController);
  RunFor(2.7f);
  // The shot (2.5 s) ends before the run's own 3 s wait would start the replay.
  EXPECT_EQ(run->GetGameState(), State::Replay);
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::ReplayCamera);
  // The replay loops until the player touches the screen.
  RunFor(4.0f);
  EXPECT_EQ(run->GetGameState(), State::Replay);
  EXPECT_FALSE(AskedForResults());
  const double now = engine::Time::unscaledTimeAsDouble();
  input->PushTouch(0, engine::TouchPhase::Began, {300, 300}, now + 0.001);
  RunFor(0.1f);
  EXPECT_EQ(States(), (std::vector<std::string>{"Gameover", "Replay", "results"}));
  EXPECT_TRUE(AskedForResults());

  // Back in the menus the looping replay shot lets go of the camera.
  camera->TeleportToTitleScreenAnchor();
  RunFor(1.0f);
  EXPECT_EQ(camera->transform().position(), camera->m_TitleScreenAnchor->position());
}

TEST_F(RunEndCamera, LeavingTheFieldFramesTheRunnerAndGoesToTheResults) {
  Play();
  run->TriggerOutOfBounds();
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::EndZoneCamera);
  EXPECT_NE(Animator().runtimeAnimatorController(), camera->m_CelebrationController);
  RunFor(3.2f);
  EXPECT_TRUE(AskedForResults());
}

TEST_F(RunEndCamera, TouchdownCelebrationShotFollowsTheRunnerAndStopsTheAnimatorAtItsEnd) {
  Play();
  runner->transform().SetPosition({4.0f, 0.0f, 52.0f});
  run->TriggerTouchdown();
  camera->UpdateHolder(false);  // as the runner's touchdown does
  camera->SetCameraMode(cCameraManager::eCameraMode::EndZoneCamera);
  EXPECT_EQ(Animator().runtimeAnimatorController(), camera->m_CelebrationController);
  RunFor(1.0f);
  EXPECT_TRUE(Animator().IsInState("Celebration"));
  const glm::vec3 holder = camera->m_CameraHolder->transform().position();
  EXPECT_FLOAT_EQ(holder.x, 4.0f);
  EXPECT_FLOAT_EQ(holder.z, 52.0f);
  RunFor(2.2f);
  EXPECT_FALSE(Animator().enabled());
}

TEST_F(RunEndCamera, TheRunnersTouchdownGivesTheShotItsForcedCelebration) {
  camera->m_bForceAnimation = true;
  camera->m_nTriggerCelebrationAnim = 2;
  Play();
  runner->SetState(cPawn::eState::WON);
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::EndZoneCamera);
  EXPECT_EQ(Animator().runtimeAnimatorController(), camera->m_CelebrationController);
  EXPECT_EQ(Animator().GetInteger("CelebrationAnimationIndex"), 2);
}

}  // namespace
}  // namespace camera_test
