/*
 * Follows the run's counters from the events that raise them to the sponsor challenges that take
 * them over. With challenges drawn, an event such as a gate smash adds the counters to the
 * challenge progress (y) and clears them; without challenges they keep growing until a new run
 * starts. Points from AddScore alone wait for the next such event. Further tests cover the run
 * statistics, the time flag's bonus and the progress bar shown when a challenge is completed.
 */
#include "support/RunTestFixture.h"
#include "engine/physics/BoxCollider.h"
#include "run/field/cTimeFlag.h"

namespace {

using run_test::RunFixture;
using Kind = cSponsorsManager::eChallengeTypes;
using Score = cGameModeManager::eScoreType;

class RunCounters : public RunFixture {};

TEST_F(RunCounters, EventHandsOverEverythingScoredSinceTheLastHandOver) {
  DrawChallenges(Kind::TOTAL_POINT_SCORE, 10000);
  run->AddScore(Score::ZONE, 100);
  run->AddScore(Score::ZONE, 200);
  flow->m_RunData.AddGateSmash();

  const auto handOvers = Lines("run_counters");
  ASSERT_EQ(handOvers.size(), 1u);
  // The two zone scores make 300 and the gate smash brings 150 points of its own. There is one
  // hand-over, so the AddScore calls made none.
  EXPECT_EQ(handOvers[0]["counters"]["m_nTotalScore"], 450);
  EXPECT_EQ(handOvers[0]["counters"]["m_nTotalGateSmashCount"], 1);
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 450);
  EXPECT_EQ(flow->m_RunData.CountersToJson(), cRunData().CountersToJson());  // all read 0 afterwards
}

TEST_F(RunCounters, WithoutChallengesTheCountersKeepGrowing) {
  flow->m_RunData.AddGateSmash();
  flow->m_RunData.AddGateSmash();
  EXPECT_EQ(flow->m_RunData.m_nTotalGateSmashCount, 2);
  // Two gate smashes at 150 points each. Both events still write a hand-over line, but the second
  // is marked as not cleared.
  EXPECT_EQ(flow->m_RunData.m_nTotalScore, 300);
  ASSERT_EQ(Lines("run_counters").size(), 2u);
  EXPECT_FALSE(Lines("run_counters")[1]["cleared"]);
}

TEST_F(RunCounters, NewRunStartsFromZeroWithoutChallenges) {
  flow->m_RunData.AddGateSmash();
  flow->m_RunData.AddTouchdown();
  // Builds up some dash distance, so that the reset of the distance check below has something to
  // clear.
  for (int step = 0; step < 10; ++step) flow->m_RunData.AddDashDistance();
  flow->m_RunData.StartNewRun();
  EXPECT_EQ(flow->m_RunData.CountersToJson(), cRunData().CountersToJson());
  EXPECT_EQ(flow->m_RunData.m_CheckRushDistanceFreq, 0.0f);
}

TEST_F(RunCounters, NewRunHandsOverWhatTheLastRunScoredAfterItsLastEvent) {
  DrawChallenges(Kind::TOTAL_POINT_SCORE, 10000);
  flow->m_RunData.AddTouchdown();
  run->AddScore(Score::TIME_BONUS, 300);  // scored after the touchdown's hand-over
  flow->m_RunData.StartNewRun();
  // The touchdown leaves the point total at 0, so all 300 are the time bonus. They arrive because
  // StartNewRun hands over before it clears; the other order would lose them.
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 300);
  EXPECT_EQ(flow->m_RunData.CountersToJson(), cRunData().CountersToJson());
}

TEST_F(RunCounters, WrongMovePlaysItsSoundsAndScoresWithoutCounting) {
  DrawChallenges(Kind::AVOID_TACKLES, 10);
  flow->m_RunData.IncorrectlyDodgedTackle();
  const auto sounds = SoundNames();
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0], "INCORRECTDODGE_STING");
  // The voice is one of two variants, so either is accepted.
  EXPECT_TRUE(sounds[1] == "INCORRECTDODGE_V1" || sounds[1] == "INCORRECTDODGE_V2") << sounds[1];
  EXPECT_EQ(sounds[2], "SCORE_100");  // the red score popup
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::OBSTACLE_SUCCESS), 150);
  // A wrong move brings points but is no hand-over event, so its 150 stay in the counter.
  EXPECT_TRUE(Lines("run_counters").empty());
  EXPECT_EQ(flow->m_RunData.m_nTotalScore, 150);  // waits for the next hand-over
}

TEST_F(RunCounters, FoldCapsAtTheQuantityAndCompletesOnce) {
  DrawChallenges(Kind::AVOID_TACKLES, 10);
  sponsors->m_CurrentSponsorChallenges()[0].y = 7;
  sponsors->m_bDisplayAtNextRequest = false;
  // Set directly, since an event would hand the value over before the call that is being tested.
  flow->m_RunData.m_nTotalAvoidTackleCount = 5;
  sponsors->GetRunChallengeData(false);
  // 7 + 5 would be 12, but progress stops at the challenge's quantity of 10.
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 10);
  EXPECT_TRUE(sponsors->m_bDisplayAtNextRequest);

  sponsors->m_bDisplayAtNextRequest = false;
  flow->m_RunData.OnAvoidedTackle();
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 10);
  // The flag was lowered again above. Another tackle avoided after completion neither raises the
  // progress nor announces it a second time.
  EXPECT_FALSE(sponsors->m_bDisplayAtNextRequest);
}

TEST_F(RunCounters, DashHandOverCountsEachUnitOnceAndKeepsTheFraction) {
  DrawChallenges(Kind::RUSH_YARDS, 1000);
  // 100 units of steps build up before the periodic hand-over
  for (int step = 0; step < 700 && Lines("run_counters").empty(); ++step) flow->m_RunData.AddDashDistance();
  ASSERT_EQ(Lines("run_counters").size(), 1u);
  EXPECT_TRUE(Lines("run_counters")[0]["cleared"]);
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 100);
  // The whole units are handed over; the fraction (100.2 less 100) waits.
  const float left = flow->m_RunData.m_nTotalRushedDistance;
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(left, 1.0f);
  EXPECT_EQ(flow->m_RunData.m_CheckRushDistanceFreq, 0.0f);

  // The next event hands over what came since, not the 100 again.
  flow->m_RunData.OnAvoidedTackle();
  // The kept fraction is less than one unit, so it adds nothing to the progress yet.
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 100);
  // A second stretch of sprinting adds its own 100, with the kept fraction in it.
  Lines("run_counters");
  for (int step = 0; step < 700 && sponsors->m_CurrentSponsorChallenges()[0].y < 200; ++step)
    flow->m_RunData.AddDashDistance();
  // Units counted twice would overshoot 200 or reach it too early, and the kept part is what an
  // earlier rounding would have lost.
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 200);
}

TEST_F(RunCounters, RunCompleteCommitsTheStatisticsOncePerRun) {
  const auto* stats = Main::SaveDataStats();
  ASSERT_NE(stats, nullptr);
  const int before = stats->GetNumberOfCompletedRuns();
  flow->m_RunData.StartNewRun();
  flow->m_RunData.RunComplete();
  flow->m_RunData.RunComplete();
  // The second RunComplete of the same run changes nothing. StartNewRun arms it again, which the
  // last check shows.
  EXPECT_EQ(stats->GetNumberOfCompletedRuns(), before + 1);
  flow->m_RunData.StartNewRun();
  flow->m_RunData.RunComplete();
  EXPECT_EQ(stats->GetNumberOfCompletedRuns(), before + 2);
}

TEST_F(RunCounters, NewRunRemembersTheHighScore) {
  Main::SaveDataPlayer()->TrySetHighScore(4200);
  // Raised beforehand, so that finding it false below shows the new run has reset it.
  flow->m_RunData.m_bHighscore = true;
  flow->m_RunData.StartNewRun();
  EXPECT_EQ(flow->m_RunData.m_nLastHighscore, 4200);
  EXPECT_FALSE(flow->m_RunData.m_bHighscore);
}

class TimeFlag : public RunFixture {
protected:
  // Makes a flag with a trigger box and the given bonus in seconds. Touches are passed in by the
  // test itself.
  cTimeFlag* MakeFlag(float seconds) {
    auto* object = engine::GameObject::Create("TimeFlag");
    object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* flag = object->AddComponent<cTimeFlag>();
    flag->SetTimeBonus(seconds);
    return flag;
  }
};

TEST_F(TimeFlag, GivesItsBonusOnceAndOnlyToTheRunner) {
  level->m_fTimeLimit = 30.0f;
  run->m_fCountdownTimer = 12.0f;
  cTimeFlag* flag = MakeFlag(5.0f);
  auto* runnerBody = runner->gameObject().AddComponent<engine::BoxCollider>();
  auto* defenderBody = engine::GameObject::Create("Defender")->AddComponent<engine::BoxCollider>();

  // The other body comes first: it gets no bonus and does not use the flag up, as the runner's
  // touch afterwards still pays.
  flag->OnTriggerEnter(*defenderBody);
  EXPECT_FLOAT_EQ(run->m_fCountdownTimer, 12.0f);
  flag->OnTriggerEnter(*runnerBody);
  flag->OnTriggerEnter(*runnerBody);
  // Two touches by the runner give a single bonus, 12 + 5 = 17. The limit of 30 stays above this
  // and the later 22.
  EXPECT_FLOAT_EQ(run->m_fCountdownTimer, 17.0f);

  // enabled again, it is armed again
  flag->SetEnabled(false);
  flag->SetEnabled(true);
  flag->OnTriggerEnter(*runnerBody);
  EXPECT_FLOAT_EQ(run->m_fCountdownTimer, 22.0f);
}

}  // namespace

namespace {

using run_test::RunFixture;
using Kind = cSponsorsManager::eChallengeTypes;

class ChallengeFold : public RunFixture {};

TEST_F(ChallengeFold, CompletionInPlayStoresTheSetAndShowsTheBarHalfASecondLater) {
  DrawChallenges(Kind::AVOID_TACKLES, 1);
  // The state decides whether the bar is shown: the same kind of completion outside Gameplay, in
  // the next test, leaves it hidden.
  run->m_eGameState = cGameModeManager::InGameState::Gameplay;
  flow->m_RunData.OnAvoidedTackle();
  EXPECT_EQ(Main::SaveDataPlayer()->GetSponsorChallenges()[0].y, 1);
  EXPECT_TRUE(sponsors->m_bProgressBarIn);
  EXPECT_FLOAT_EQ(sponsors->m_fTimeUntilSponsorProgressHides, cSponsorsManager::kCompletedBarDelay);
  // Just past the half-second delay, so the bar has switched from coming in to going out. The 4 s
  // that follow let it finish.
  RunFor(0.6f);
  EXPECT_FALSE(sponsors->m_bProgressBarIn);
  EXPECT_TRUE(sponsors->m_bProgressBarOut);
  RunFor(4.0f);
  EXPECT_FALSE(sponsors->m_bProgressBarOut);
}

TEST_F(ChallengeFold, CompletionOutsidePlayShowsNoBarAndWaitsForTheNextSave) {
  DrawChallenges(Kind::EARN_STARS, 3);
  // Reaches the quantity of 3 in one event.
  flow->m_RunData.AddStarCount(3);
  EXPECT_EQ(sponsors->m_CurrentSponsorChallenges()[0].y, 3);
  EXPECT_EQ(Main::SaveDataPlayer()->GetSponsorChallenges()[0].y, 3);  // in the record, saved with it later
  EXPECT_FALSE(sponsors->m_bProgressBarIn);
}

TEST_F(ChallengeFold, ClosestChallengeIsTheFirstOfTheMostAdvanced) {
  DrawChallenges(Kind::AVOID_TACKLES, 10);  // slots: 10 tackles, 5 touchdowns, 50 tackles
  sponsors->m_CurrentSponsorChallenges()[0].y = 5;   // 50 %
  sponsors->m_CurrentSponsorChallenges()[1].y = 3;   // 60 %
  sponsors->m_CurrentSponsorChallenges()[2].y = 30;  // 60 %
  // The result is the slot's index and not its progress. Slots 1 and 2 tie at 60 %, and the
  // earlier one wins.
  EXPECT_EQ(sponsors->GetChallengeClosestToComplete(), 1);
  sponsors->m_CurrentSponsorChallenges()[1].y = 5;  // complete: out of the race
  // With 5 of 5 slot 1 no longer takes part, so slot 2 at 60 % beats slot 0 at 50 %.
  EXPECT_EQ(sponsors->GetChallengeClosestToComplete(), 2);
}

}  // namespace
