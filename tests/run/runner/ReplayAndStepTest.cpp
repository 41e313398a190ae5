/*
 * Checks what the runner records for replays and how it plays it back, then a few rules that must
 * not depend on step size or call order. Recording stores poses for a fixed list of objects, and
 * playback blends between two recorded frames, locally for leaf bones and in world space for bones
 * with children. The playback test calls the record and update hooks directly, so no replay
 * manager timing is involved.
 */
#include "support/RunnerFixture.h"

#include "engine/animation/Animator.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"

namespace runner_test {
namespace {

using State = cPawn::eState;

TEST_F(RunnerFixture, SkeletonRecordsHolderRunnerAndEveryBoneWithTheBallBoneInWorldSpace) {
  ASSERT_EQ(runner->m_ReplayDataRecordMap.size(), 23u) << "holder, runner and 21 bones from rootbone down";
  EXPECT_EQ(runner->m_ReplayDataRecordMap[0].get(), &*players->m_CharacterHolder);
  ASSERT_TRUE(runner->m_BallBone);
  EXPECT_EQ(runner->m_BallBone->transform().childCount(), 1) << "the helper makes it record in world space";
  // Room is set aside for 101 poses per recorded object, 2323 in all.
  EXPECT_EQ(runner->m_ReplayData.size(), 23u * 101u);
  ASSERT_FALSE(replay->m_ReplayObjects.empty());
  EXPECT_EQ(replay->m_ReplayObjects.front(), static_cast<iReplayObject*>(runner));
}

TEST_F(RunnerFixture, PlaybackBlendsLeafBonesLocallyAndParentsInTheWorld) {
  engine::Transform* head = nullptr;
  engine::Transform* pelvis = nullptr;
  for (const auto& bone : runner->m_ReplayDataRecordMap) {
    if (bone && bone->name() == "Bip01 Head") head = &bone->transform();
    if (bone && bone->name() == "Bip01 Pelvis") pelvis = &bone->transform();
  }
  ASSERT_TRUE(head && pelvis);
  ASSERT_EQ(head->childCount(), 0);
  // Both starting poses are read before anything moves, since the later checks compare with them.
  const glm::vec3 head0 = head->localPosition(), pelvis0 = pelvis->position();
  runner->OnReplayRecordFrame({0, 0, 0.0f, 0.0f});
  head->SetLocalPosition(head0 + glm::vec3(0, 0, 0.4f));
  pelvis->SetPosition(pelvis0 + glm::vec3(0, 0, 1.0f));
  runner->OnReplayRecordFrame({1, 0, 0.1f, 0.0f});
  // The whole model moves away: the leaf follows its parent, the parent stays put in the world.
  players->m_CharacterHolder->transform().Translate({5, 0, 0});
  // The blend factor 1 must give the second recorded pose and, further down, 0 must give the
  // first. The pelvis x is checked as well, because the 5 m shift of the holder would show there
  // if the pelvis were played back locally.
  runner->OnReplayUpdate({0, 1, 0.1f, 1.0f});
  EXPECT_NEAR(head->localPosition().z, head0.z + 0.4f, 1e-4f);
  EXPECT_NEAR(pelvis->position().z, pelvis0.z + 1.0f, 1e-4f);
  EXPECT_NEAR(pelvis->position().x, pelvis0.x, 1e-4f);
  runner->OnReplayUpdate({0, 1, 0.0f, 0.0f});
  EXPECT_NEAR(head->localPosition().z, head0.z, 1e-4f);
  EXPECT_NEAR(pelvis->position().z, pelvis0.z, 1e-4f);
}

// The ragdoll and the animator would both write bone poses, so both have to be off or they would
// overwrite the playback.
TEST_F(RunnerFixture, ReplayStartHandsTheSkeletonToPlayback) {
  runner->OnReplayStart();
  EXPECT_FALSE(runner->m_Ragdoll->gameObject().activeSelf());
  EXPECT_FALSE(runner->m_Animator->enabled());
}

// Sprint distance follows time sprinted, not the number of physics steps.
TEST_F(RunnerFixture, SprintDistanceIsTheSameAtEveryPhysicsStep) {
  StartPlay();
  std::vector<float> distances;
  // The total is reset for each step size, so every run measures its own 2 s of sprinting.
  for (float step : {0.02f, 0.04f, 1.0f / 30.0f}) {
    engine::Time::SetFixedDeltaTime(step);
    RunData().m_nTotalRushedDistance = 0.0f;
    runner->Sprint(true);
    RunFor(2.0f);
    distances.push_back(RunData().m_nTotalRushedDistance);
  }
  // The expected distance is 7.75, which is 0.155 for each 0.02 s of the 2 s. The tolerance is
  // just over one such portion, as a run may end partway through one.
  for (float d : distances) EXPECT_NEAR(d, 0.155f * 50.0f, 0.155f * 1.01f);
}

TEST_F(RunnerFixture, OnlyTheFirstKnockDownReasonCounts) {
  runner->SetKnockedDownReason(cPawn::eKnockedDownAudioSource::Dummies);
  runner->SetKnockedDownReason(cPawn::eKnockedDownAudioSource::LowBar);
  EXPECT_EQ(runner->m_eKnockedDownSource, cPawn::eKnockedDownAudioSource::Dummies);
  EXPECT_EQ(run->m_DeathReason, "Obstacle - Dummies");
}

TEST_F(RunnerFixture, KnockedDownPuppetWhileRunningFallsWithAnError) {
  StartPlay();
  // Unpinned without its lose-balance event reaching the runner.
  auto handler = std::move(runner->m_RagdollBehaviour->onLoseBalance);
  // Moving from the member need not leave it empty, so it is cleared explicitly. The runner must
  // then notice the unpinned puppet by itself in the next frame, log the error and fall.
  runner->m_RagdollBehaviour->onLoseBalance = nullptr;
  runner->m_RagdollBehaviour->SetState(platform::PuppetState::Unpinned);
  Frames(1);
  EXPECT_EQ(LogCount("CRITICAL: puppet has been knocked down but we are not in the knocked state"), 1);
  EXPECT_EQ(runner->GetState(), State::FALLING);
}

}  // namespace
}  // namespace runner_test
