// The results page: what a won run is worth (total, stars, high score, unlock), that it
// is worth it once per run, and the game-over page's total for a lost run.
#include "ui/results/ResultsGame.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "ui/topbar/cTopBarScreen.h"

#include <ostream>
#include <string>

namespace {

// Adds nothing to ResultsGame and only gives the plain tests a common name; the parameterised
// suites below derive from ResultsGame directly, each with its own parameter type.
class ResultScreenTest : public ResultsGame {};

// On a won run the multiplier applies to the zone points alone: 1000 x 2 + 300 + 200 = 2500.
// Multiplying the whole run score, as the game-over page does, would give 3000.
TEST_F(ResultScreenTest, AWonRunTotalsTheZonePointsTimesTheMultiplierWithTheOthers) {
  NewRun(0, true);
  Scored(Score::ZONE, 1000);
  Scored(Score::JUKE, 300);
  Scored(Score::TOUCHDOWN, 200);
  Run().m_nScoreMultiplier = 2;
  Show(P::RESULTS_SCREEN);
  // The total is final as soon as the page is computed; only the label lags behind, so it is read
  // after 150 more frames, by which time the 2.5 s tally is over.
  EXPECT_EQ(Results().m_Tally.m_nScore, 2500);
  game.Frames(150);
  EXPECT_EQ(Results().m_Tally.m_ScoreDisplayText->text(), "2500");
  EXPECT_EQ(Results().m_ZoneScoreText->text(), "2000");
  EXPECT_EQ(Results().m_JukeScoreText->text(), "300");
  EXPECT_EQ(Results().m_TotalScoreText->text(), "2500");
}

// Here every point is multiplied: (1000 + 500) x 2 = 3000. The rule of the results page would give
// 2000 + 500 = 2500, so the showboat points tell the two apart.
TEST_F(ResultScreenTest, ALostRunTalliesTheWholeRunScoreTimesTheMultiplierOnTheGameOverPage) {
  NewRun(0, false);
  Scored(Score::ZONE, 1000);
  Scored(Score::SHOWBOAT, 500);
  Run().m_nScoreMultiplier = 2;
  Show(P::GAME_OVER_SCREEN);
  game.Frames(150);
  EXPECT_EQ(Main::m_GameOverScreen->m_Tally.m_ScoreDisplayText->text(), "3000");
}

TEST_F(ResultScreenTest, TheTallyCountsUpOverItsTimeAndThenTheExperienceDisplaysAreTold) {
  NewRun(0, true);
  Scored(Score::ZONE, 400);
  // Called directly, because the fixture's Show would run 30 frames and use up a fifth of the
  // tally before the label's starting 0 could be read.
  cUIManager::Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Results().m_Tally.m_ScoreDisplayText->text(), "0");
  game.Frames(75);  // half of the 2.5 s: half the total, the ease's middle
  // The ease is steepest here, about 4 points a frame for a total of 400, so the tolerance of 2
  // leaves no room for a tally that runs a frame early or late.
  EXPECT_NEAR(std::stoi(Results().m_Tally.m_ScoreDisplayText->text()), 200, 2);
  EXPECT_TRUE(game.Lines("results").back()["event"] == "computed") << "the tally ends only when its time is up";
  // Brings the count to 151 frames, one more than the 150 that make up 2.5 s.
  game.Frames(76);
  const auto last = game.Lines("results").back();
  EXPECT_EQ(last["event"], "tally_ended");
  EXPECT_EQ(last["score"], 400);
}

// With nothing to count the tally never starts, so the page has to settle a zero score without
// waiting for a tally to end. Experience is compared as a sum over all levels reached, which a
// level-up could not disguise.
TEST_F(ResultScreenTest, ANothingScoreShowsZeroAtOnceAndGrantsNoExperience) {
  const int experience = TotalExperience();
  NewRun(0, true);
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Results().m_Tally.m_ScoreDisplayText->text(), "0");
  EXPECT_FALSE(Results().m_Tally.IsTallying());
  EXPECT_EQ(TotalExperience(), experience);
}

// One row of the threshold table: a zone score at multiplier 1, and the stars it must earn.
struct StarCase {
  int score;
  int stars;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StarCase; without it a failing case would be printed as raw bytes.
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.score << " scores " << c.stars; }

// WithParamInterface is used instead of TestWithParam because ResultsGame already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class StarThresholds : public ResultsGame, public ::testing::WithParamInterface<StarCase> {};

// The same star count must reach four places: the page's number, its lit sprites, the level's
// record and the player's total. The total is compared with its earlier value, and grows by the
// full count only because level 0 starts without stars.
TEST_P(StarThresholds, AWonRunEarnsTheStarsOfTheThresholdsItReached) {
  Level(0).m_nFirstStarScore = 100;
  Level(0).m_nSecondStarScore = 250;
  Level(0).m_nThirdStarScore = 1000;
  const int total = Record().GetStarsCollected();
  NewRun(0, true);
  Scored(Score::ZONE, GetParam().score);
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Results().m_nStarsWon, GetParam().stars);
  EXPECT_EQ(GoldStarsShown(), GetParam().stars);
  EXPECT_EQ(Record().GetLevelStars(0), GetParam().stars);
  EXPECT_EQ(Record().GetStarsCollected(), total + GetParam().stars);
}

// Scores sit on both sides of each threshold, which is inclusive: 99 earns none and 100 earns one.
// 5000 shows that three is the limit. The scores must stay distinct, since they form the test
// names and GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(ByScore, StarThresholds,
                         ::testing::Values(StarCase{99, 0}, StarCase{100, 1}, StarCase{249, 1}, StarCase{250, 2},
                                           StarCase{999, 2}, StarCase{1000, 3}, StarCase{5000, 3}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(ResultScreenTest, ALostRunShownOnTheResultsPageEarnsNoStar) {
  NewRun(0, false);
  Scored(Score::ZONE, 5000);
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Results().m_nStarsWon, 0);
  EXPECT_EQ(GoldStarsShown(), 0);
  EXPECT_EQ(Record().GetLevelStars(0), 0);
}

// Traced through: the first win lifts the level from 0 to 1 star and adds 1, the second from 1 to
// 3 and adds 2, and the replay for 2 stays below the best of 3 and adds nothing.
TEST_F(ResultScreenTest, OnlyStarsBeyondTheLevelsBestAddToTheTotalAndTheTopBarsCounter) {
  Level(0).m_nFirstStarScore = 100;
  Level(0).m_nSecondStarScore = 250;
  Level(0).m_nThirdStarScore = 1000;
  const int total = Record().GetStarsCollected();
  WinWith(0, 100);
  EXPECT_EQ(Record().GetStarsCollected(), total + 1);
  WinWith(0, 1000);  // from 1 to 3
  EXPECT_EQ(Record().GetStarsCollected(), total + 3);
  ASSERT_TRUE(Main::m_TopBarScreen);
  EXPECT_EQ(Main::m_TopBarScreen->m_StarPointText->text(), std::to_string(total + 3));
  EXPECT_EQ(Record().GetLevelStars(0), 3);
  // Spelled out instead of calling WinWith, which hides the page at its end; the stars are counted
  // here while it is on display.
  NewRun(0, true);  // replayed for 2: nothing more, and 2 stars on the page
  Scored(Score::ZONE, 300);
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Record().GetStarsCollected(), total + 3);
  EXPECT_EQ(Record().GetLevelStars(0), 3);
  EXPECT_EQ(GoldStarsShown(), 2);
}

// 100 points win only the first star, so the third star's effect is switched off. The page object
// is reused for the next run, which must switch it on again. The ASSERT makes sure there was
// something to undo.
TEST_F(ResultScreenTest, AStarSwitchedOffOnOneRunSparklesAgainWhenWonOnTheNext) {
  Level(0).m_nFirstStarScore = 100;
  Level(0).m_nSecondStarScore = 250;
  Level(0).m_nThirdStarScore = 1000;
  WinWith(0, 100);
  ASSERT_FALSE(Results().m_GoldStars[2].m_VFX->activeSelf());
  WinWith(0, 1000);
  for (const auto& star : Results().m_GoldStars) EXPECT_TRUE(star.m_VFX->activeSelf());
}

TEST_F(ResultScreenTest, ANewBestShowsItsBannerAndPlaysItsLineOnlyWhenBeaten) {
  WinWith(0, 300);
  NewRun(0, true);
  Scored(Score::ZONE, 200);
  // Drops the lines of the earlier showing, whose 300 points may themselves have been a new best,
  // so that only sounds of the coming one are searched.
  game.trace.clear();
  Show(P::RESULTS_SCREEN);
  EXPECT_FALSE(Results().m_NewHighscoreObject->activeSelf());
  for (const auto& sound : game.Lines("sound")) EXPECT_NE(sound["name"], "NEW_HIGH_SCORE");
  Hide(P::RESULTS_SCREEN);
  NewRun(0, true);
  Scored(Score::ZONE, 301);
  game.trace.clear();
  Show(P::RESULTS_SCREEN);
  EXPECT_TRUE(Results().m_NewHighscoreObject->activeSelf());
  EXPECT_TRUE(Run().m_bRateMeNewPersonalBest);
  bool line = false;
  for (const auto& sound : game.Lines("sound")) line |= sound["name"] == "NEW_HIGH_SCORE";
  EXPECT_TRUE(line);
}

// NewRun, which raises m_nPlayCount, is called once, so both showings belong to the same run. The
// values to compare are read after the first showing and therefore already include what it
// granted.
TEST_F(ResultScreenTest, ShownAgainForTheSameRunItGrantsNothingMoreAndChangesNothing) {
  Level(0).m_nThirdStarScore = 500;
  NewRun(0, true);
  Scored(Score::ZONE, 600);
  Show(P::RESULTS_SCREEN);
  const int experience = TotalExperience();
  const int stars = Record().GetStarsCollected();
  const int unlocked = Record().GetLevelUnlockedIndex();
  Hide(P::RESULTS_SCREEN);
  Record().SetLevelStars(0, 1);  // were the page to compute again, it would raise these
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(TotalExperience(), experience);
  EXPECT_EQ(Record().GetStarsCollected(), stars);
  EXPECT_EQ(Record().GetLevelStars(0), 1);
  EXPECT_EQ(Record().GetLevelUnlockedIndex(), unlocked);
  int computed = 0;
  // The trace is not cleared between the showings, so one "computed" line over both means the
  // second did no computing.
  for (const auto& line : game.Lines("results")) computed += line["event"] == "computed" ? 1 : 0;
  EXPECT_EQ(computed, 1);
}

// The first showing settles the run; the pending flag is raised before the second. Show runs 30
// frames for the page to come in, and the buttons must still be off after them, until
// ActivateButtons is called.
TEST_F(ResultScreenTest, AWaitingLevelUpHoldsTheButtonsThroughThePagesComingIn) {
  NewRun(0, true);
  Show(P::RESULTS_SCREEN);
  Hide(P::RESULTS_SCREEN);
  Main::GameManager->m_LevelUpPopupPending = true;
  Show(P::RESULTS_SCREEN);
  EXPECT_FALSE(Results().m_ContinueButton->interactable);
  EXPECT_FALSE(Results().m_RetryButton->interactable);
  Results().ActivateButtons(true);
  game.Frames(1);
  EXPECT_TRUE(Results().m_ContinueButton->IsInteractable());
}

// The score is granted with the multiplier at 1: 700 for the first run, nothing for its second
// showing, then 50 for the next run, 750 in all.
TEST_F(ResultScreenTest, TheGameOverPageGrantsARunsScoreOnceHoweverOftenItIsShown) {
  NewRun(0, false);
  Scored(Score::ZONE, 700);
  const int experience = TotalExperience();
  Show(P::GAME_OVER_SCREEN);
  EXPECT_EQ(TotalExperience(), experience + 700);
  Hide(P::GAME_OVER_SCREEN);
  Show(P::GAME_OVER_SCREEN);
  EXPECT_EQ(TotalExperience(), experience + 700);
  Hide(P::GAME_OVER_SCREEN);
  NewRun(0, false);  // the next run is granted again
  Scored(Score::ZONE, 50);
  Show(P::GAME_OVER_SCREEN);
  EXPECT_EQ(TotalExperience(), experience + 750);
}

struct GateCase {
  const char* name;
  int required;      // stars the frontier level asks for
  int starsBefore;   // the player's total before the run (the run adds 2)
  bool unlocks;
  int reported;      // stars reported missing; -1: no report
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

// Parameterised over the star gate of level 4, which the test makes the highest unlocked level.
class FrontierGate : public ResultsGame, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FrontierGate, WinningTheFrontierLevelUnlocksTheNextWhenTheStarsAreThere) {
  const GateCase& c = GetParam();
  Record().SetLevelUnlockedIndex(4);
  Record().SetStarsCollected(c.starsBefore);
  Level(4).m_nStarRequiredToProgress = c.required;
  // With thresholds 0, 100 and 1000, the 150 points always earn two stars, so the player's total
  // after the run is starsBefore + 2.
  Level(4).m_nFirstStarScore = 0;
  Level(4).m_nSecondStarScore = 100;
  Level(4).m_nThirdStarScore = 1000;
  NewRun(4, true);
  Scored(Score::ZONE, 150);  // two stars
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Record().GetStarsCollected(), c.starsBefore + 2);
  EXPECT_EQ(Record().GetLevelUnlockedIndex(), c.unlocks ? 5 : 4);
  // Starts at -1 because 0 is a real report, sent when the gate is met with no star missing.
  int reported = -1;
  for (const auto& line : game.Lines("analytics"))
    if (line["call"] == "LogReachedBlockerLevel") reported = line["stars"];
  EXPECT_EQ(reported, c.reported);
  EXPECT_TRUE(Results().m_bLevelCompletedFirstTime);
}

// The run's own two stars count towards the gate: 26 + 2 leaves 2 missing of 30, while 28 + 2 just
// opens it. With 42 stars the report is 0, not a negative number, and a gate of 0 sends none.
INSTANTIATE_TEST_SUITE_P(Gates, FrontierGate,
                         ::testing::Values(GateCase{"TwoStarsShort", 30, 26, false, 2},
                                           GateCase{"JustEnough", 30, 28, true, 0},
                                           GateCase{"MoreThanEnough", 30, 40, true, 0},
                                           GateCase{"NoGate", 0, 0, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 3 would unlock index 4, which is below the 10 already reached, so the record must keep the
// higher value.
TEST_F(ResultScreenTest, ReplayingAPassedLevelNeverLowersTheUnlockedLevel) {
  Record().SetLevelUnlockedIndex(10);
  WinWith(3, 400);
  EXPECT_EQ(Record().GetLevelUnlockedIndex(), 10);
  EXPECT_TRUE(Results().m_bAlreadyPassed);
}

}  // namespace
