#include "support/TouchRunFixture.h"

#include "platform/device/DeviceWindow.h"
#include "run/input/SubFrameInput.h"
#include "run/input/cInputManager.h"
#include "run/level/cLevelListTRVK.h"
#include "ui/hud/cGameplayControlButtonsListener.h"

namespace runner_test {
namespace {

using State = cPawn::eState;
using Score = cGameModeManager::eScoreType;
using engine::TouchPhase;

// Level 10 of the career built by the level builder on the test field, played by
// touches (swipes on, tilt steering off) and the HUD's hold buttons.
class ShippedLevelRun : public TouchRunFixture {
protected:
  void SetUp() override {
    TouchRunFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(BuildCareerLevel(9));
    // Defenders enter the run's list when they start (the defenders' own start-up).
    for (cEnemyAI* defender : levels->GetContainerObject()->GetComponentsInChildren<cEnemyAI>(true))
      run->RegisterEnemy(defender);
    Spawn();
    controller->SetTiltEnabled(false);
  }
  void RunTo(float z) {
    for (int i = 0; i < 3000 && runner->transform().position().z < z && !runner->IsCurrentlyInAnyFailState(); ++i)
      Frames(1);
  }
};

TEST_F(ShippedLevelRun, RunnerRunsJukesSpinsJumpsAndTrucksDownTheFieldAndScores) {
  EXPECT_NEAR(runner->transform().position().z, -50.0f, 0.2f) << "the level's spawn on the goal line";
  ASSERT_EQ(run->GetEnemyList().size(), 2u);
  StartPlay();

  RunTo(-45.0f);
  Swipe({80, -80});  // juke right, with the first trucker 18 m off
  EXPECT_EQ(runner->GetState(), State::JUKING);
  RunTo(-30.0f);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 1);

  buttons->ShowboatStart();
  RunFor(2.2f);
  buttons->ShowboatEnd();
  EXPECT_EQ(run->m_ScoreCountTracker.GetScoreCount(Score::SHOWBOAT), 2);

  RunTo(0.0f);
  runner->m_fJumpDelay = std::min(runner->m_fJumpDelay, 0.0f);
  Swipe({0, 120});  // jump
  EXPECT_EQ(runner->GetState(), State::JUMPING);
  RunFor(1.5f);
  ASSERT_EQ(runner->GetState(), State::RUNNING);

  buttons->TruckStart();
  RunFor(1.0f);
  EXPECT_TRUE(runner->IsTrucking());
  buttons->TruckEnd();

  RunTo(23.0f);
  Swipe({-120, 0});  // spin left, the second trucker 29 m off
  EXPECT_EQ(runner->GetState(), State::SPINNING);
  RunTo(33.0f);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 2);

  EXPECT_FALSE(runner->IsCurrentlyInAnyFailState());
  EXPECT_GT(runner->transform().position().z, 33.0f);
  // Neither placed defender was attacking yet, so both moves were wrong ones (150 each),
  // plus two showboat intervals.
  EXPECT_EQ(run->GetScore(), 2 * 150 + 2 * 10);
}

}  // namespace
}  // namespace runner_test
