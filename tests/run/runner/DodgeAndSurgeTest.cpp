/*
 * Checks how the runner's dodges are judged, what ragdoll contacts do, and how Surge mode runs. A
 * move queues the defenders within reach, and the queue is judged half a second later against the
 * states at that time; scores, run counters and the list of dodged defenders show the outcome. The
 * contact tests call the collision rules directly with hand-made contacts, so no physics has to
 * bring the bodies together. Much of the timing depends on windows of 0.5 s for the judgement and
 * 0.3 s for the debounce, and the waits are chosen to fall on either side of them.
 */
#include "support/RunnerFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "run/runner/cKelvarSurgeMode.h"
#include "run/field/cSurgeModePickup.h"
#include "engine/render/Shader.h"

namespace runner_test {
namespace {

using State = cPawn::eState;
using Enemy = cEnemyAI::eState;
using Attack = cEnemyAttackData::AttackType;
using Score = cGameModeManager::eScoreType;

class Dodge : public RunnerFixture {
protected:
  // Positions follow the runner's own axes at the time of the call, so they must be taken before
  // it moves on. A negative distance to Side means the left.
  glm::vec3 Ahead(float metres) const { return runner->transform().position() + runner->transform().forward() * metres; }
  glm::vec3 Side(float metres) const { return runner->transform().position() + runner->transform().right() * metres; }
  int ScoreOf(Score type) const { return run->m_ScoreCountTracker.GetScore(type); }
  // The count tells how often a score was given, while ScoreOf gives the points: one clean jump
  // has a count of 1 and a score of 600.
  int CountOf(Score type) const { return run->m_ScoreCountTracker.GetScoreCount(type); }
};

TEST_F(Dodge, JumpOverALowTacklerThreeMetresAheadScoresSixHundredAndAvoidsATackle) {
  StartPlay();
  runner->m_fJumpDelay = 0.0f;
  Defender(Ahead(3.0f), Attack::TackleLow, Enemy::TACKLING_LOW);
  runner->Jump();
  ASSERT_EQ(runner->GetState(), State::JUMPING);
  // 0.48 s is just before the judgement, and the further 0.04 s brings the total to 0.52 s, just
  // after it.
  RunFor(0.48f);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 0) << "judged 0.5 s after the jump, not before";
  RunFor(0.04f);
  EXPECT_EQ(ScoreOf(Score::JUMP), 600);
  EXPECT_EQ(RunData().m_nTotalJumpDodgeTackleCount, 1);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 1);
}

TEST_F(Dodge, TacklerBackToIdleByTheJudgementIsAWrongMove) {
  StartPlay();
  runner->m_fJumpDelay = 0.0f;
  cEnemyAI* tackler = Defender(Ahead(3.0f), Attack::TackleLow, Enemy::TACKLING_LOW);
  runner->Jump();
  RunFor(0.3f);
  // The state changes 0.3 s after the jump, while the entry is still waiting. It is judged by the
  // state at 0.5 s, so a jump that was right when it was made ends as a wrong move, yet still
  // counts as an avoided tackle.
  tackler->SetState(Enemy::IDLE);
  RunFor(0.3f);
  EXPECT_EQ(CountOf(Score::JUMP), 0);
  EXPECT_EQ(CountOf(Score::OBSTACLE_SUCCESS), 1) << "the wrong-move points";
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 1);
}

// Reach: a trucker is queued within 30, a tackler within 7, whatever the move.
TEST_F(Dodge, SpinQueuesEachDefenderByItsReach) {
  StartPlay();
  // The trucker at 25 is inside its reach of 30, the low tackler at 8 is just outside 7, and the
  // high tackler 6.5 to the left is inside. That leaves two entries, and it shows that reach is
  // not limited to the front.
  Defender(Ahead(25.0f), Attack::Truck, Enemy::TRUCKING);
  Defender(Ahead(8.0f), Attack::TackleLow, Enemy::TACKLING_LOW);
  Defender(Side(-6.5f), Attack::TackleHigh, Enemy::TACKLING_HIGH);
  runner->Spin(eDirection::LEFT);
  EXPECT_EQ(runner->m_EvasionQueue.size(), 2u);
  RunFor(0.7f);
  EXPECT_EQ(RunData().m_nTotalSpinDodgeTackleCount, 1);
  EXPECT_EQ(CountOf(Score::OBSTACLE_SUCCESS), 1) << "a high tackler is never dodged correctly";
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 2);
}

TEST_F(Dodge, JukeOverBeforeTheJudgementScoresNothingButTheDefenderIsSpent) {
  StartPlay();
  cEnemyAI* trucker = Defender(Ahead(12.0f), Attack::Truck, Enemy::TRUCKING);
  runner->Juke(eDirection::RIGHT);
  RunFor(0.3f);
  // Ends the juke at 0.3 s, so at 0.5 s there is no move left to judge the entry by. It then earns
  // neither the juke score nor the wrong-move points, but the defender is still marked as dodged.
  runner->SetState(State::RUNNING);  // the juke animation handed back early
  RunFor(0.4f);
  EXPECT_EQ(CountOf(Score::JUKE), 0);
  EXPECT_EQ(CountOf(Score::OBSTACLE_SUCCESS), 0);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 1);
  EXPECT_TRUE(runner->CheckEnemyAlreadyDodged(trucker));
  RunFor(0.5f);
  // The trucker is on the dodged list by now, so a new move must leave it out of the queue.
  runner->Spin(eDirection::LEFT);
  EXPECT_TRUE(runner->m_EvasionQueue.empty()) << "never judged twice";
}

TEST_F(Dodge, JukePastATruckerScoresAJukeDodge) {
  StartPlay();
  Defender(Ahead(20.0f), Attack::Truck, Enemy::TRUCKING);
  runner->Juke(eDirection::LEFT);
  RunFor(0.7f);
  EXPECT_EQ(ScoreOf(Score::JUKE), 600);
  EXPECT_EQ(RunData().m_nTotalJukeDodgeTackleCount, 1);
}

TEST_F(Dodge, TwoMovesBeforeTheFirstJudgementQueueTheDefenderTwice) {
  StartPlay();
  runner->m_fJumpDelay = 0.0f;
  Defender(Ahead(5.0f), Attack::Truck, Enemy::TRUCKING);
  runner->Spin(eDirection::RIGHT);
  // Ends the spin at once but leaves its queue entry waiting, so the juke adds a second entry for
  // the same defender. The dodged list cannot prevent this, as it is filled only at the judgement.
  runner->SetState(State::RUNNING);
  runner->Juke(eDirection::LEFT);
  EXPECT_EQ(runner->m_EvasionQueue.size(), 2u);
  RunFor(0.7f);
  // Neither entry remembers the move that queued it. Both look at the runner's current state, so
  // the entry made by the spin counts as a juke too.
  EXPECT_EQ(RunData().m_nTotalJukeDodgeTackleCount, 2) << "both judged against the juke in progress";
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 2);
}

TEST_F(Dodge, EntriesDueWhileFallingAreNotJudged) {
  StartPlay();
  Defender(Ahead(10.0f), Attack::Truck, Enemy::TRUCKING);
  runner->Spin(eDirection::RIGHT);
  runner->OnLoseBalance();
  // Long enough to pass the 0.5 s at which the entry would have been judged.
  RunFor(0.8f);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 0);
}

TEST_F(Dodge, EntriesDueAfterTheTouchdownAreNotJudged) {
  StartPlay();
  Defender(Ahead(10.0f), Attack::Truck, Enemy::TRUCKING);
  runner->Spin(eDirection::RIGHT);
  // The touchdown comes while the entry is waiting. Going back to running must then lead to WON
  // and not reopen play, or the entry would be judged and change the counters of a finished run.
  runner->OnEnterVictoryZone();
  RunFor(0.3f);
  runner->SetState(State::RUNNING);  // the spin hands back inside the end zone
  ASSERT_EQ(runner->GetState(), State::WON);
  RunFor(0.5f);
  EXPECT_EQ(RunData().m_nTotalAvoidTackleCount, 0);
  EXPECT_EQ(RunData().m_nTotalSpinDodgeTackleCount, 0);
}

TEST_F(Dodge, ADefenderDestroyedWhileQueuedIsJudgedByItsLastState) {
  StartPlay();
  cEnemyAI* trucker = Defender(Ahead(10.0f), Attack::Truck, Enemy::TRUCKING);
  runner->Spin(eDirection::RIGHT);
  RunFor(0.2f);
  // The defender is taken off the list before it is destroyed, so that later moves do not find it
  // there. The entry already queued stays, and it must be judged without the live object: the last
  // state was TRUCKING, which a spin dodges.
  run->RemoveAIFromToDodgeList(trucker);
  engine::Destroy(&trucker->gameObject());
  RunFor(0.5f);
  EXPECT_EQ(RunData().m_nTotalSpinDodgeTackleCount, 1);
}

TEST_F(Dodge, DuckQueuesNothing) {
  StartPlay();
  Defender(Ahead(3.0f), Attack::TackleLow, Enemy::TACKLING_LOW);
  runner->Duck();
  EXPECT_EQ(runner->GetState(), State::RUNNING);
  EXPECT_TRUE(runner->m_EvasionQueue.empty());
}

// ---- contacts inside the ragdoll's hook ----

class Contacts : public Dodge {
protected:
  // A defender with a ragdoll of its own (no muscles needed for the rules).
  std::pair<cEnemyAI*, platform::Ragdoll*> RagdollDefender(Enemy state) {
    cEnemyAI* ai = Defender(Ahead(1.0f), Attack::TackleHigh, state);
    auto* ragdoll = engine::GameObject::Create("Ragdoll")->AddComponent<platform::Ragdoll>();
    // The link is made both ways: the ragdoll leads to its owner, and the defender to its ragdoll.
    ragdoll->SetOwner(ai);
    ai->m_Ragdoll = ragdoll;
    return {ai, ragdoll};
  }
  // Builds one contact as seen from the ragdoll `own` and returns the verdict of the rules: true
  // lets the contact go on to the impulse test, false ends it there. The collision is a local, so
  // it is valid only during the call. A null partner with a tag stands for an obstacle.
  bool Touch(platform::Ragdoll* own, platform::Ragdoll* partner, const std::string& tag = "Untagged") {
    engine::GameObject* other = engine::GameObject::Create("other");
    other->SetTag(tag);
    engine::Collision collision;
    collision.gameObject = other;
    platform::MuscleCollision contact;
    contact.ragdoll = own;
    contact.muscle = 0;
    contact.collision = &collision;
    contact.partner = partner;
    return cCharacterBase::ApplyCollisionRules(contact);
  }
  // A muscle against a character's own body collider rather than its ragdoll.
  bool TouchBody(platform::Ragdoll* own, engine::GameObject& body) {
    engine::Collision collision;
    collision.gameObject = &body;
    // The partner is left unset, so the rules have to find the character through the object that
    // was hit.
    platform::MuscleCollision contact;
    contact.ragdoll = own;
    contact.muscle = 0;
    contact.collision = &collision;
    return cCharacterBase::ApplyCollisionRules(contact);
  }
};

TEST_F(Contacts, ADefendersBodyIsJudgedAsThatDefender) {
  StartPlay();
  cEnemyAI* chaser = Defender(Ahead(1.0f), Attack::Truck, Enemy::CHASING);
  // The flag is set directly, which skips the conditions of Truck and leaves only the contact rule
  // to be tested.
  runner->m_bTrucking = true;
  EXPECT_FALSE(TouchBody(runner->m_Ragdoll.get(), chaser->gameObject())) << "trucked through, not knocked down";
  EXPECT_EQ(CountOf(Score::TRUCK), 1);
  runner->m_bTrucking = false;
  // The same kind of contact with trucking off and a tackling defender has to go the other way, as
  // a knock-down with the defender as its source.
  cEnemyAI* tackler = Defender(Ahead(1.0f), Attack::Truck, Enemy::TACKLING_HIGH);
  EXPECT_TRUE(TouchBody(runner->m_Ragdoll.get(), tackler->gameObject()));
  EXPECT_EQ(runner->m_eKnockedDownSource, cPawn::eKnockedDownAudioSource::Defender);
}

TEST_F(Contacts, TruckingIntoADefenderKnocksItOutOnceAndAFreshOneInsideTheDebounceToo) {
  StartPlay();
  auto [first, firstRagdoll] = RagdollDefender(Enemy::CHASING);
  auto [second, secondRagdoll] = RagdollDefender(Enemy::CHASING);
  runner->m_bTrucking = true;
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), firstRagdoll));
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), firstRagdoll)) << "another muscle of the same defender";
  EXPECT_EQ(CountOf(Score::TRUCK), 1);
  // 0.1 s is inside the debounce of 0.3 s. A different defender must count all the same, so it is
  // the knocked-out defender, and not the timer, that stops the repeat above.
  RunFor(0.1f);
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), secondRagdoll));
  EXPECT_EQ(CountOf(Score::TRUCK), 2) << "a second defender inside the 0.3 s debounce still counts";
  EXPECT_EQ(RunData().m_nTotalKnockedOutDefenderCount, 2);
  EXPECT_TRUE(runner->CheckEnemyAlreadyDodged(first));
  EXPECT_TRUE(runner->CheckEnemyAlreadyDodged(second));
}

TEST_F(Contacts, TruckingIntoATruckerIsLeftToTheImpulseTestAndScoresNothing) {
  StartPlay();
  auto [trucker, ragdoll] = RagdollDefender(Enemy::TRUCKING);
  runner->m_bTrucking = true;
  EXPECT_TRUE(Touch(runner->m_Ragdoll.get(), ragdoll));
  EXPECT_EQ(CountOf(Score::TRUCK), 0);
  // The reason is built from the attack type the defender was created with, TackleHigh, and not
  // from its present state, TRUCKING.
  EXPECT_EQ(run->m_DeathReason, "Defender - TackleHigh") << "the first contact keeps the defender's reason";
  EXPECT_EQ(runner->m_eKnockedDownSource, cPawn::eKnockedDownAudioSource::Defender);
  EXPECT_TRUE(Touch(runner->m_Ragdoll.get(), ragdoll));
  EXPECT_EQ(run->m_DeathReason, "Defender - TackleHigh") << "and so does every further limb";
  // Here the roles are swapped: the defender's ragdoll is the one reporting, with the runner's as
  // its partner.
  EXPECT_TRUE(Touch(ragdoll, runner->m_Ragdoll.get())) << "its own side too, against a trucking runner";
  runner->m_bTrucking = false;
  EXPECT_FALSE(Touch(ragdoll, runner->m_Ragdoll.get())) << "else the trucker's side only fires its hit";
  // Four contacts went through the rules, but the full tackle sound was played only once.
  EXPECT_EQ(SoundCount(cAudioManager::eSound::TRUCKTACKE_FULL), 1);
}

TEST_F(Contacts, SurgeModeBashesAtMostOncePerDebounceAndNeverKnocksTheRunnerDown) {
  StartPlay();
  runner->StartSurgeMode();
  auto [defender, ragdoll] = RagdollDefender(Enemy::TACKLING_HIGH);
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), ragdoll));
  // Refused by the debounce as a score, yet still false: surge protects the runner from the
  // defender even when the bash does not count.
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), ragdoll));
  EXPECT_EQ(CountOf(Score::TRUCK_IN_SURGEMODE), 1);
  // 0.32 s is just past the debounce, so the same defender can be bashed again. Without surge a
  // trucked defender counts once.
  RunFor(0.32f);
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), ragdoll));
  EXPECT_EQ(CountOf(Score::TRUCK_IN_SURGEMODE), 2);
  EXPECT_TRUE(Touch(runner->m_Ragdoll.get(), nullptr, "LowBar")) << "a bar still can";
  EXPECT_EQ(runner->m_eKnockedDownSource, cPawn::eKnockedDownAudioSource::LowBar);
}

TEST_F(Contacts, NothingHappensBeforePlay) {
  run->SetState(cGameModeManager::InGameState::Countdown);
  auto [defender, ragdoll] = RagdollDefender(Enemy::TACKLING_LOW);
  // The contact has both a tackling defender and an obstacle tag, so either could bring the runner
  // down if play were on.
  EXPECT_FALSE(Touch(runner->m_Ragdoll.get(), ragdoll, "Jumpable"));
  EXPECT_FALSE(runner->HasKnockedDownReason());
}

TEST_F(Contacts, HapticHitDuringTheReplayStartsNoDebounce) {
  replay->m_ReplayState = cReplayManager::eReplayState::Replaying;
  // During the replay the hit must leave the timer at zero; the same call afterwards sets it to
  // the full 0.3 s.
  runner->OnHitCollision(HapticTap::iOSFeedbackType::ImpactHeavy);
  EXPECT_FLOAT_EQ(runner->m_fHitTimer, 0.0f);
  replay->m_ReplayState = cReplayManager::eReplayState::Idle;
  runner->OnHitCollision(HapticTap::iOSFeedbackType::ImpactHeavy);
  EXPECT_FLOAT_EQ(runner->m_fHitTimer, 0.3f);
}

TEST_F(Contacts, TruckHitsDebounceTheirTriggerAndWallSmashes) {
  runner->OnTruckingCollision(true, true, true);
  RunFor(0.2f);
  runner->OnTruckingCollision(true, true, true);
  EXPECT_EQ(RunData().m_nTotalGateSmashCount, 1);
  // This is 0.36 s after the first hit but only 0.16 s after the second. The third counts, so a
  // refused hit must not start the debounce again.
  RunFor(0.16f);
  runner->OnTruckingCollision(true, true, true);
  EXPECT_EQ(RunData().m_nTotalGateSmashCount, 2);
}

// ---- Surge mode ----

TEST_F(Dodge, SurgeLastsBasePlusTierAndPickupsLengthenIt) {
  // The tier picks the entry of the same index, and its 3 s are added to a base of 5 s, giving 8
  // s. Both values are set before the runner is spawned again, so that the new one starts with
  // them.
  traits->m_SurgeModeUpgrades[2].m_fDuration = 3.0f;
  traits->m_nSurgeModeTier = 2;
  Spawn();
  StartPlay();
  runner->StartSurgeMode();
  EXPECT_FLOAT_EQ(runner->m_fSurgeModeTimer.GetDuration(), 8.0f);
  auto makePickup = [&] {
    auto* object = engine::GameObject::Create("SurgePickup");
    return object->AddComponent<cSurgeModePickup>();
  };
  cSurgeModePickup* a = makePickup();
  cSurgeModePickup* b = makePickup();
  // Pickups can be collected only while they are shown, and they need a frame during Surge mode to
  // appear.
  Frames(1);
  auto* capsule = runner->GetComponent<engine::CapsuleCollider>();
  a->OnTriggerEnter(*capsule);
  b->OnTriggerEnter(*capsule);
  EXPECT_FALSE(a->gameObject().activeSelf());
  // Two pickups lengthen 8 s to 12 s, so each adds 2 s.
  EXPECT_FLOAT_EQ(runner->m_fSurgeModeTimer.GetDuration(), 12.0f);
  RunFor(6.0f);
  // The percentage is the share already used, not the share left: it is 0 at the start and 0.5
  // after 6 of 12 seconds.
  EXPECT_NEAR(runner->GetSurgeModePercentage(), 6.0f / 12.0f, 0.02f);
  EXPECT_TRUE(runner->IsInSurgeMode());
  RunFor(6.1f);
  EXPECT_FALSE(runner->IsInSurgeMode());
}

TEST_F(Dodge, SurgeRefusesDodgesAndHeldMovesButJumpsAndEndsSprinting) {
  StartPlay();
  runner->m_fJumpDelay = 0.0f;
  runner->StartSurgeMode();
  // The sprint that comes with the surge shows only after an update.
  Frames(1);
  EXPECT_TRUE(runner->IsSprinting());
  runner->Juke(eDirection::LEFT);
  runner->Spin(eDirection::RIGHT);
  runner->Truck(true);
  runner->Showboat(true);
  EXPECT_EQ(runner->GetState(), State::RUNNING);
  EXPECT_FALSE(runner->IsTrucking());
  EXPECT_FALSE(runner->m_bShowboating);
  runner->Jump();
  EXPECT_EQ(runner->GetState(), State::JUMPING);
  // Just past the base of 5 s. The sprint must end with the mode, since no button is holding it.
  RunFor(5.1f);
  EXPECT_FALSE(runner->IsInSurgeMode());
  EXPECT_FALSE(runner->IsSprinting());
}

TEST_F(Dodge, SurgeRestartWhileOnLogsRestartsFullAndScoresAgain) {
  StartPlay();
  runner->StartSurgeMode();
  RunFor(2.0f);
  runner->StartSurgeMode();
  EXPECT_EQ(LogCount("Surgemode is already active"), 1);
  // A restart sets the clock back to zero instead of adding to the time left, and it counts as a
  // second activation.
  EXPECT_NEAR(runner->GetSurgeModePercentage(), 0.0f, 1e-6f);
  EXPECT_EQ(RunData().m_nTotalActivatedSurgemodeCount, 2);
}

TEST_F(Dodge, PickupsShowOnlyInSurgeModeDuringPlayAndCannotBeCollectedHidden) {
  StartPlay();
  auto* pickup = engine::GameObject::Create("SurgePickup")->AddComponent<cSurgeModePickup>();
  Frames(1);
  EXPECT_FALSE(pickup->m_bMeshEnabled);
  // The trigger is called while the pickup is hidden, and it must stay active for a later surge.
  pickup->OnTriggerEnter(*runner->GetComponent<engine::CapsuleCollider>());
  EXPECT_TRUE(pickup->gameObject().activeSelf());
  runner->StartSurgeMode();
  Frames(1);
  EXPECT_TRUE(pickup->m_bMeshEnabled);
}

TEST_F(Dodge, GlowFadesInOverASecondAndOutAfterTheMode) {
  StartPlay();
  auto* glow = engine::GameObject::Create("Glow")->AddComponent<cKelvarSurgeMode>();
  glow->m_Player = runner;
  Frames(1);
  runner->StartSurgeMode();
  // The fade takes one second, so half a second gives an alpha near 0.5. The tolerance allows for
  // the length of a frame.
  RunFor(0.5f);
  EXPECT_NEAR(glow->m_CurrentAlpha, 0.5f, 0.06f);
  RunFor(0.6f);
  EXPECT_EQ(glow->m_State, cKelvarSurgeMode::SurgeModeState::On);
  // Adds up to 5.1 s since the start, just after the 5 s surge has run out. Half a second later,
  // at 5.6 s, the glow is in the middle of fading, and at 6.2 s it is off.
  RunFor(4.0f);
  RunFor(0.5f);
  EXPECT_EQ(glow->m_State, cKelvarSurgeMode::SurgeModeState::FadeOff);
  RunFor(0.6f);
  EXPECT_EQ(glow->m_State, cKelvarSurgeMode::SurgeModeState::Off);
  EXPECT_LT(glow->m_CurrentAlpha, 0.06f);
}

// The fade clocks re-arm themselves on completion, so a second Surge fades in from
// unlit again rather than jumping to full.
TEST_F(Dodge, TheNextSurgeFadesTheGlowInFromUnlitAgain) {
  StartPlay();
  auto* glow = engine::GameObject::Create("Glow")->AddComponent<cKelvarSurgeMode>();
  glow->m_Player = runner;
  Frames(1);
  runner->StartSurgeMode();
  // Covers the 5 s of surge and the 1 s fade with a second to spare, so both fade clocks have
  // finished once before they are used again.
  RunFor(7.0f);
  ASSERT_EQ(glow->m_State, cKelvarSurgeMode::SurgeModeState::Off);
  runner->StartSurgeMode();
  RunFor(0.5f);
  EXPECT_EQ(glow->m_State, cKelvarSurgeMode::SurgeModeState::FadeOn);
  EXPECT_NEAR(glow->m_CurrentAlpha, 0.5f, 0.06f);
  // The shader must receive the same alpha the component holds, since the global value is what
  // rendering reads.
  EXPECT_NEAR(engine::Shader::GetGlobalFloat(cKelvarSurgeMode::kGlowName), glow->m_CurrentAlpha, 1e-6f);
}

}  // namespace
}  // namespace runner_test
