// The level-up page: it counts the levels gained once its intro is over, gives a Surge
// point per level, closes itself and lets the results page go on.
#include "ui/results/ResultsGame.h"

#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "ui/topbar/cTopBarScreen.h"

#include <string>
#include <vector>

namespace {

// Plays the page inside a whole game and judges it by the level_up lines it logs and by what it
// leaves in the player's record.
class LevelUpScreenTest : public ResultsGame {
protected:
  // Shows the page for a rise from one experience level to another and runs it to its end.
  void RiseFromTo(int from, int to) {
    // The page takes the rise from these two fields, so they are written before it is shown.
    Experience().m_nLevelUpScreenFromLevel = from;
    Experience().m_nLevelUpScreenToLevel = to;
    cUIManager::Show(P::LEVEL_UP_SCREEN);
    // At 60 frames a second this allows 20 s for the page to close by itself.
    ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsPageActive(P::LEVEL_UP_SCREEN); }, 60 * 20));
  }
  std::vector<nlohmann::json> States() const { return game.Lines("level_up"); }
};

TEST_F(LevelUpScreenTest, ARiseOfTwoLevelsCountsEachThenGivesTwoSurgePointsThroughTheTopBar) {
  // Taken before the rise, so the checks hold whatever number of points the record starts with.
  const int points = Record().GetSurgePoints();
  RiseFromTo(4, 6);
  std::vector<std::string> seen;
  for (const auto& line : States())
    seen.push_back(line["state"].get<std::string>() + " " + std::to_string(line["level"].get<int>()));
  // From 4 to 6 the intro still shows the old level, then each level gained has its own step, 5
  // and 6. The gift is 6 - 4 = 2 points.
  EXPECT_EQ(seen, (std::vector<std::string>{"Intro 4", "LevelingUp 5", "LevelingUp 6", "Outro 6", "Done 6"}));
  EXPECT_EQ(Main::m_LevelUpScreen->m_SurgePointsText->text(), "+2 Surge Points");
  EXPECT_EQ(Record().GetSurgePoints(), points + 2);
  ASSERT_TRUE(Main::m_TopBarScreen);
  EXPECT_EQ(Main::m_TopBarScreen->m_SurgePointText->text(), std::to_string(points + 2));
  bool reported = false;
  for (const auto& line : game.Lines("analytics"))
    reported |= line["call"] == "LogReceivedSurgePoints" && line["points"] == 2 && line["reason"] == "Level Up";
  EXPECT_TRUE(reported);
  // The starting level has moved up to the level reached, which leaves no rise between the two.
  EXPECT_EQ(Experience().m_nLevelUpScreenFromLevel, 6) << "the same rise is not shown twice";
  EXPECT_FALSE(Main::GameManager->m_LevelUpPopupPending);
}

TEST_F(LevelUpScreenTest, ARiseOfOneLevelReadsOneSurgePoint) {
  RiseFromTo(1, 2);
  EXPECT_EQ(Main::m_LevelUpScreen->m_SurgePointsText->text(), "+1 Surge Point");
}

TEST_F(LevelUpScreenTest, TheIntroLastsItsTimeFromThePageHavingComeIn) {
  RiseFromTo(2, 3);
  // Stays -1 if the event is never logged, which the assertion below catches.
  int inEnded = -1;
  for (const auto& line : game.Lines("page"))
    if (line["page"] == "LEVEL_UP_SCREEN" && line["event"] == "transition_in_ended") inEnded = line["frame"];
  int levelingUp = -1;
  for (const auto& line : States())
    if (line["state"] == "LevelingUp") levelingUp = line["frame"];
  ASSERT_GT(inEnded, 0);
  // 3 x 60 = 180 frames, with one frame of leeway. A missing LevelingUp line leaves -1 and fails
  // here as well.
  EXPECT_NEAR(levelingUp - inEnded, 180, 1) << "3 s at 60 frames a second";
}

TEST_F(LevelUpScreenTest, ItsEndLetsTheWaitingResultsButtonsGo) {
  NewRun(0, true);
  // Set before the results page is shown, so that the page holds its buttons back for the level-up
  // to come.
  Main::GameManager->m_LevelUpPopupPending = true;
  Show(P::RESULTS_SCREEN);
  ASSERT_FALSE(Results().m_ContinueButton->interactable);
  RiseFromTo(3, 4);
  // One more frame after the level-up page has gone gives the results page the chance to release
  // its buttons.
  game.Frames(1);
  EXPECT_TRUE(Results().m_ContinueButton->IsInteractable());
  EXPECT_TRUE(Results().m_RetryButton->IsInteractable());
}

TEST_F(LevelUpScreenTest, TheFirstCloseOffersTheSurgePointTutorialOnce) {
  ASSERT_FALSE(Record().GetShownSurgePointFTUEPopup());
  RiseFromTo(1, 2);
  game.Frames(5);
  EXPECT_TRUE(Record().GetShownSurgePointFTUEPopup());
  // The tutorial is a generic popup, and those appear under this page.
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
  Hide(P::RATE_ME_SCREEN);
  // Read after the first offer; a second rise must leave the count unchanged.
  const int shown = Main::UIManager->GetPageShownCount(P::RATE_ME_SCREEN);
  RiseFromTo(2, 3);
  game.Frames(5);
  EXPECT_EQ(Main::UIManager->GetPageShownCount(P::RATE_ME_SCREEN), shown);
}

TEST_F(LevelUpScreenTest, AWonRunThatRaisesTheLevelBringsThePageUpAfterTheTally) {
  // Exactly the experience still lacking: with 100 required and 30 held, the run would score 70.
  const int needed = Experience().GetRequiredExperienceForLevel(Experience().m_nCurrentLevel) - Experience().m_nCurrentExp;
  NewRun(0, true);
  Scored(Score::ZONE, needed);
  Show(P::RESULTS_SCREEN);
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::LEVEL_UP_SCREEN)) << "not before the count is done";
  ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(P::LEVEL_UP_SCREEN); }, 300));
  // When the level-up page appears, the results page must already have finished counting.
  EXPECT_FALSE(Results().m_Tally.IsTallying());
}

}  // namespace
