/*
 * Checks what happens when the runner or a defender touches the zones of the field: pickups,
 * danger areas, field bounds, the touchdown zone and challenge areas. The tests call
 * OnTriggerEnter and OnTriggerExit themselves, then read the score, sounds, states and counters.
 * Many set the game state first, because the same touch has different results in countdown and in
 * play. Two further tests cover the replay of a pickup and the position of an obstacle holder.
 */
#include "support/DefenderFixture.h"

#include "engine/animation/Animation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/camera/cCameraManager.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/field/cCollisionEnterExitCheck.h"
#include "run/field/cDangerZone.h"
#include "run/field/cEditableObstacle.h"
#include "run/field/cGroupConnector.h"
#include "run/level/cLevelTemplates.h"
#include "run/field/cObstacleHolder.h"
#include "run/field/cPlayingFieldBounds.h"
#include "run/field/cPointsMultiplierZone.h"
#include "run/field/cPointsZone.h"
#include "run/field/cVictoryZone.h"
#include "engine/render/Text.h"
#include "ui/hud/cScoreGameplayPopup.h"

namespace defender_test {
namespace {

using InGame = cGameModeManager::InGameState;
using Sound = cAudioManager::eSound;
using Score = cGameModeManager::eScoreType;

class ZoneTest : public DefenderFixture {
protected:
  // Adds the services that the zones report to. The popup gets its red label before OnAwake is
  // called by hand, and the tests read the multiplier text from that label.
  void AddServices() override {
    auto* services = engine::GameObject::Create("Services");
    camera = services->AddComponent<cCameraManager>();
    sponsors = services->AddComponent<cSponsorsManager>();
    popup = engine::GameObject::Create("ScorePopup")->AddComponent<cScoreGameplayPopup>();
    popup->m_RedScoreText = engine::GameObject::Create("RedLabel", &popup->transform())->AddComponent<engine::Text>();
    popup->OnAwake();
  }

  // A pickup as the level templates make it: trigger, collection clip, identity.
  template <class Zone>
  Zone* Pickup(const glm::vec3& at, engine::GameObject* holder = nullptr) {
    // The scope lasts until the function returns, so it spans the creation of the object and all
    // its components. The zone itself is added last, when its collider, animation and identity are
    // in place.
    engine::Engine::BuildScope build;
    engine::GameObject* object = engine::GameObject::Create("Pickup", holder ? &holder->transform() : nullptr);
    object->transform().SetPosition(at);
    object->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    object->AddComponent<engine::Animation>()->AddClip("Collect", 0.5f);
    object->AddComponent<cEditableObstacle>();
    return object->AddComponent<Zone>();
  }

  engine::Collider& RunnerCollider() { return *runner->GetComponent<engine::Collider>(); }
  // Adds a capsule just when the defender has none, so repeated calls for one defender return the
  // same collider.
  engine::Collider& DefenderCollider(cEnemyAI* ai) {
    auto* capsule = ai->GetComponent<engine::CapsuleCollider>();
    if (!capsule) capsule = ai->gameObject().AddComponent<engine::CapsuleCollider>();
    return *capsule;
  }

  // Filled by AddServices and null before it. The components belong to their game objects, so
  // nothing is deleted here.
  cCameraManager* camera = nullptr;
  cSponsorsManager* sponsors = nullptr;
  cScoreGameplayPopup* popup = nullptr;
};

// Both pickups get the same touch. The multiplier goes from 1 to 2 while the points pickup stays
// uncollected and the score stays 0.
TEST_F(ZoneTest, DuringTheCountdownOnlyMultipliersAreCollected) {
  run->m_eGameState = InGame::Countdown;
  auto* points = Pickup<cPointsZone>({0, 0, 5});
  auto* multiplier = Pickup<cPointsMultiplierZone>({0, 0, 6});
  Frames(1);
  points->OnTriggerEnter(RunnerCollider());
  multiplier->OnTriggerEnter(RunnerCollider());
  EXPECT_FALSE(points->m_bCollected);
  EXPECT_TRUE(multiplier->m_bCollected);
  EXPECT_EQ(run->GetScoreMultiplier(), 2);
  EXPECT_EQ(run->GetScore(), 0);
}

TEST_F(ZoneTest, PointsPickupScoresItsValueWithTheSoundOfThatValue) {
  // The expected counts include the popup's own SCORE_100. A 500 zone gives one of each sound, a
  // 100 zone gives two SCORE_100 (its own and the popup's), and a 300 zone adds neither, which
  // leaves the popup's one.
  struct Case {
    int points;
    int sounds500;
    int sounds100;
  };
  // The red score popup answers every zone with a SCORE_100 of its own.
  for (const Case c : {Case{300, 0, 1}, Case{500, 1, 1}, Case{100, 0, 2}}) {
    run->m_eGameState = InGame::Gameplay;
    run->ResetScore();
    // The sound counts run on through all three cases, so the checks use the difference from here.
    const int before500 = SoundCount(Sound::SCORE_500), before100 = SoundCount(Sound::SCORE_100);
    auto* zone = Pickup<cPointsZone>({0, 0, 5});
    zone->m_nPoints = c.points;
    Frames(1);
    zone->OnTriggerEnter(RunnerCollider());
    zone->OnTriggerEnter(RunnerCollider());  // once only
    EXPECT_EQ(run->GetScore(), c.points);
    // Holding on the second and third pass too, this shows that ResetScore also clears the
    // tracker's zone total.
    EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::ZONE), c.points);
    EXPECT_EQ(SoundCount(Sound::SCORE_500) - before500, c.sounds500) << c.points;
    EXPECT_EQ(SoundCount(Sound::SCORE_100) - before100, c.sounds100) << c.points;
    // The old pickup goes before the next one is made at the same spot.
    engine::Destroy(&zone->gameObject());
    Frames(1);
  }
}

TEST_F(ZoneTest, OneMemberOfAGroupCollectsTheGroupAndScoresOnce) {
  run->m_eGameState = InGame::Gameplay;
  engine::GameObject* holderObject = engine::GameObject::Create("Holder");
  holderObject->AddComponent<cObstacleHolder>();
  std::vector<cPointsZone*> members;
  for (float z : {5.0f, 7.0f, 9.0f}) members.push_back(Pickup<cPointsZone>({0, 0, z}, holderObject));
  std::vector<engine::GameObject*> lines;
  for (int i = 0; i < 2; ++i) {
    lines.push_back(engine::GameObject::Create("Line", &holderObject->transform()));
    lines.back()->AddComponent<cGroupConnector>();
  }
  for (cPointsZone* member : members) {
    member->m_nPoints = 100;
    // The pickups were created under the holder. The parent-changed message is given by hand here,
    // ahead of the first frame and of any touch.
    member->GetComponent<cEditableObstacle>()->OnTransformParentChanged();
  }
  Frames(1);
  // The middle member is touched, so collection has to reach the members on both sides of it. The
  // score is 100, not 300, because the group pays once.
  members[1]->OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(run->GetScore(), 100);
  EXPECT_EQ(SoundCount(Sound::SCORE_100), 2);  // the zone's and the red popup's
  for (cPointsZone* member : members) {
    EXPECT_TRUE(member->m_bCollected);
    EXPECT_TRUE(member->GetComponent<engine::Animation>()->isPlaying());
    EXPECT_EQ(member->m_CollectionAnimState, "Collect");
  }
  for (engine::GameObject* line : lines) EXPECT_FALSE(line->activeSelf());
  // A touch on another member of a collected group adds nothing.
  members[0]->OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(run->GetScore(), 100);
}

TEST_F(ZoneTest, TwoMultipliersRaiseTheMultiplierByTwoAndThePopupReadsX2EachTime) {
  run->m_eGameState = InGame::Gameplay;
  auto* first = Pickup<cPointsMultiplierZone>({0, 0, 5});
  auto* second = Pickup<cPointsMultiplierZone>({0, 0, 9});
  Frames(1);
  first->OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(popup->m_RedScoreText->text(), "x2");
  // Emptied so that the second check cannot pass on the text left by the first pickup.
  popup->m_RedScoreText->SetText("");
  second->OnTriggerEnter(RunnerCollider());
  // The pickups add up instead of doubling: 1, then 2, then 3. The popup still reads x2 because it
  // shows the pickup and not the total.
  EXPECT_EQ(run->GetScoreMultiplier(), 3);
  EXPECT_EQ(popup->m_RedScoreText->text(), "x2");
  EXPECT_TRUE(run->HasCollectedx2Bonus);
  EXPECT_EQ(SoundCount(Sound::SCORE_X2), 2);
}

TEST_F(ZoneTest, DangerAreaSendsTheRunnerOffTheFieldAndADefenderIntoRecovery) {
  StartPlay();
  auto* area = engine::GameObject::Create("Danger")->AddComponent<cDangerZone>();
  cEnemyAI* ai = MakeDefender({10, 0, 30}, Attack::TackleLow);
  Frames(1);
  // The same area treats the two bodies differently: a defender goes into recovery, while the
  // runner is put out of bounds with a warning sound.
  area->OnTriggerEnter(DefenderCollider(ai));
  EXPECT_EQ(ai->GetState(), Enemy::RECOVER_FROM_RUNNING);
  area->OnTriggerEnter(RunnerCollider());
  EXPECT_GE(SoundCount(Sound::REDZONE), 1);
  EXPECT_EQ(runner->GetState(), cPawn::eState::OUT_OF_BOUNDS);
  // Already out: no second warning from the area.
  const int sounds = SoundCount(Sound::REDZONE);
  area->OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(SoundCount(Sound::REDZONE), sounds);
}

TEST_F(ZoneTest, LeavingTheFieldInTheAirOnlyMarksTheRunner) {
  StartPlay();
  auto* bounds = engine::GameObject::Create("Bounds")->AddComponent<cPlayingFieldBounds>();
  runner->SetState(cPawn::eState::JUMPING);
  bounds->OnTriggerExit(RunnerCollider());
  // In the air just the flag is set and the jump goes on. The next test leaves the field on foot
  // and gets the state change at once.
  EXPECT_TRUE(runner->m_bOutOfBounds);
  EXPECT_EQ(runner->GetState(), cPawn::eState::JUMPING);
}

TEST_F(ZoneTest, LeavingTheFieldRunningIsOutOfBounds) {
  StartPlay();
  auto* bounds = engine::GameObject::Create("Bounds")->AddComponent<cPlayingFieldBounds>();
  bounds->OnTriggerExit(RunnerCollider());
  EXPECT_EQ(runner->GetState(), cPawn::eState::OUT_OF_BOUNDS);
}

TEST_F(ZoneTest, TouchdownZoneEnteredWhileNotRunningHasNoVoiceButStillCallsTheRunner) {
  auto* zone = engine::GameObject::Create("Touchdown")->AddComponent<cVictoryZone>();
  Frames(1);
  // Cleared after the frame, so the check at the end shows that entering the zone is what sets it.
  camera->SetEndZone(nullptr);
  // StartPlay is not called in this test, so the runner is not running yet. This guards that
  // assumption, on which the missing voice depends.
  ASSERT_NE(runner->GetState(), cPawn::eState::RUNNING);
  zone->OnTriggerEnter(RunnerCollider());
  EXPECT_EQ(SoundCount(Sound::TOUCHDOWN), 0);
  EXPECT_EQ(camera->m_EndZone, &zone->transform());
}

TEST_F(ZoneTest, ChallengeAreaCountsOncePerEnableAndNotForATackledRunner) {
  StartPlay();
  auto* check = engine::GameObject::Create("ChallengeArea")->AddComponent<cCollisionEnterExitCheck>();
  check->m_ObjectChallengeType = cSponsorsManager::eChallengeTypes::BEAT_FALLING_DUMMIES;
  // Reads the tracker afresh at every call, so the same expression serves before and after a
  // touch.
  const auto passes = [&] { return run->m_ScoreCountTracker.GetScoreCount(Score::OBSTACLE_SUCCESS); };
  check->OnTriggerEnter(RunnerCollider());
  check->OnTriggerExit(RunnerCollider());
  EXPECT_EQ(passes(), 1);
  check->OnTriggerEnter(RunnerCollider());
  check->OnTriggerExit(RunnerCollider());
  EXPECT_EQ(passes(), 1);

  // Re-armed, then tackled inside: lying down by the time it slides out.
  check->SetEnabled(false);
  // Without re-arming, the last check would hold merely because the first pass had used up the
  // area's one count.
  check->SetEnabled(true);
  check->OnTriggerEnter(RunnerCollider());
  runner->SetState(cPawn::eState::DEAD);
  check->OnTriggerExit(RunnerCollider());
  // The runner was on his feet when he entered, so an unchanged count shows that his state is
  // judged on the way out.
  EXPECT_EQ(passes(), 1);
}

// The placed obstacles carry their own challenge areas: passing one on foot counts its
// challenge in the run's counters.
TEST_F(ZoneTest, PlacedObstaclesCreditTheirOwnChallenge) {
  // Pairs a template name with a pointer to the run counter it should raise, so one loop body can
  // check four different counters.
  struct Case {
    const char* prefab;
    int32_t cRunData::*counter;
  };
  const Case cases[] = {
      {"TruckBar", &cRunData::m_nTotalTruckedUnderBarCount},
      {"JumpHurdle", &cRunData::m_nTotalObstaclesJumpedCount},
      {"MovingDummy", &cRunData::m_nTotalMovingDummiesDodgedCount},
      {"TackleDummies", &cRunData::m_nTotalFallingDummiesDodgedCount},
  };
  StartPlay();
  // Has to come before Find, which looks the templates up by name.
  cLevelTemplates::RegisterAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    const cObjectTemplate* placed = cLevelTemplates::Find(c.prefab);
    ASSERT_NE(placed, nullptr);
    engine::GameObject* object = placed->Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr);
    Frames(1);
    auto checks = object->GetComponentsInChildren<cCollisionEnterExitCheck>();
    // Exactly one area per obstacle, so the touch below cannot miss a second one.
    ASSERT_EQ(checks.size(), 1u);
    // A copy by value. The counters carry on from one obstacle to the next, so each case checks
    // for a rise of 1 instead of a total.
    const cRunData before = RunData();
    checks[0]->OnTriggerEnter(RunnerCollider());
    checks[0]->OnTriggerExit(RunnerCollider());
    EXPECT_EQ(RunData().*c.counter - before.*c.counter, 1);
  }
}

TEST_F(ZoneTest, ReplayShowsThePickupUncollectedUntilItsMomentThenPlaysTheClip) {
  run->m_eGameState = InGame::Gameplay;
  auto* zone = Pickup<cPointsZone>({0, 0, 5});
  Frames(1);
  cReplayManager::sReplayData data;
  // Two frames are recorded before the touch and two after it, so the recording holds both states
  // of the pickup.
  for (float t : {2.0f, 2.5f}) {
    data.fReplayTime = t;
    zone->OnReplayRecordFrame(data);
  }
  zone->OnTriggerEnter(RunnerCollider());
  for (float t : {3.0f, 3.5f}) {
    data.fReplayTime = t;
    zone->OnReplayRecordFrame(data);
  }
  // The collection time is that of the first frame recorded after the touch, 3.0, and not the last
  // one before it, 2.5.
  EXPECT_FLOAT_EQ(zone->m_CollectedTime, 3.0f);
  auto* clip = zone->GetComponent<engine::Animation>()->GetState("Collect");
  zone->OnReplayStart();
  EXPECT_FLOAT_EQ(clip->time, 0.0f);
  data.fReplayTime = 2.5f;
  zone->OnReplayUpdate(data);
  EXPECT_FALSE(clip->enabled);
  data.fReplayTime = 3.25f;
  zone->OnReplayUpdate(data);
  EXPECT_TRUE(clip->enabled);
  // The clip time is the replay time less the collection time: 3.25 - 3.0 = 0.25. At 2.5 the
  // result would be negative, and the clip is disabled instead.
  EXPECT_FLOAT_EQ(clip->time, 0.25f);
  data.fReplayTime = 9.0f;
  zone->OnReplayUpdate(data);
  // 9.0 - 3.0 would be 6 s, but the time stops at the clip's length of 0.5.
  EXPECT_FLOAT_EQ(clip->time, 0.5f);
}

TEST_F(ZoneTest, AHolderStandsAtTheOrigin) {
  engine::GameObject* holderObject = engine::GameObject::Create("Holder");
  holderObject->AddComponent<cObstacleHolder>();
  holderObject->transform().SetPosition({3, 0, 7});
  Frames(1);
  // The position given above is dropped within one frame, so a holder cannot shift the obstacles
  // beneath it.
  EXPECT_EQ(holderObject->transform().position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace defender_test
