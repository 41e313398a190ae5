/*
 * Adds points to a run and checks each place that counts them: the raw score, the tracker by type,
 * the popup, the change event and the results score. Points come in through AddScore or, for a
 * dodge, through the flow's run data. The raw score takes them all, while the results score leaves
 * out untracked points.
 */
#include "support/RunTestFixture.h"

namespace {

using run_test::RunFixture;
using Score = cGameModeManager::eScoreType;

class Scoring : public RunFixture {};

TEST_F(Scoring, TwoJukeDodgesScoreTwelveHundredAsJukes) {
  flow->m_RunData.AddJukeDodgeTackle();
  flow->m_RunData.AddJukeDodgeTackle();
  EXPECT_EQ(run->GetScore(), 1200);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::JUKE), 1200);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScoreCount(Score::JUKE), 2);
  const auto scores = Lines("score");
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0]["type"], "JUKE");
  EXPECT_EQ(scores[0]["points"], 600);
}

TEST_F(Scoring, UntrackedTypeCountsInTheScoreOnly) {
  run->AddScore(Score::NOT_SET, 50);
  EXPECT_EQ(run->GetScore(), 50);
  EXPECT_EQ(popup->m_nRedScore + popup->m_nGoldScore, 0);
  // Goes through every type to show that the 50 points didn't land in another type's slot.
  for (int type = 0; type < static_cast<int>(Score::COUNT); ++type) {
    EXPECT_EQ(run->m_ScoreCountTracker.GetScore(static_cast<Score>(type)), 0) << type;
    EXPECT_EQ(run->m_ScoreCountTracker.GetScoreCount(static_cast<Score>(type)), 0) << type;
  }
}

TEST_F(Scoring, EveryScoreResetAndMultiplierRaiseScoreChange) {
  int raised = 0;
  int scoreSeen = -1;
  run->OnScoreChange.Add([&] { ++raised; scoreSeen = run->GetScore(); });
  run->AddScore(Score::ZONE, 100);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(scoreSeen, 100) << "raised after the points are added";
  run->AddScore(Score::NOT_SET, 5);
  EXPECT_EQ(raised, 2) << "an untracked score still changes the box";
  run->IncreaseScoreMultiplier();
  EXPECT_EQ(raised, 3);
  // 100 zone points times a multiplier of 2 make 200; the 5 untracked points are missing.
  EXPECT_EQ(run->GetResultsScore(), 200) << "the untracked points are in the raw score only";
  run->ResetScore();
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(run->GetScore(), 0);
  EXPECT_EQ(run->GetScoreMultiplier(), 1);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::ZONE), 0);
}

TEST_F(Scoring, MissingPopupIsLoggedOnEveryScoreAndStillCounted) {
  engine::Destroy(&popup->gameObject());
  // A destroyed object goes at the end of the frame, so the popup is still there until this one
  // has passed.
  engine.Frame(kFrame);
  run->AddScore(Score::ZONE, 100);
  run->AddScore(Score::ZONE, 100);
  EXPECT_EQ(run->GetScore(), 200);
  int errors = 0;
  for (const auto& [level, text] : logs)
    if (level == engine::LogLevel::Error && text == "There's no 'ScoreGameplayPopup' script on any screen!") ++errors;
  EXPECT_EQ(errors, 2);
}

}  // namespace

namespace {

// The results page multiplies only the zone points; the trace's run_result agrees.
TEST_F(Scoring, ResultsScoreMultipliesOnlyTheZonePoints) {
  run->AddScore(Score::ZONE, 300);
  run->AddScore(Score::TRUCK, 600);
  run->AddScore(Score::TIME_BONUS, 100);
  run->IncreaseScoreMultiplier();
  run->IncreaseScoreMultiplier();
  ASSERT_EQ(run->GetScoreMultiplier(), 3);
  // The multiplier starts at 1, so two increases make 3. The result is 900 + 600 + 100 = 1600,
  // where multiplying everything would give 3000.
  EXPECT_EQ(run->GetResultsScore(), 300 * 3 + 600 + 100);
  EXPECT_EQ(run->ResultToJson()["score"], 300 * 3 + 600 + 100);
}

}  // namespace
