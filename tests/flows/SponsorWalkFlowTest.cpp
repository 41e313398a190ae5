// A new player's sponsor challenges by touches where things are drawn, as
// docs/examples/sponsor-walk.jsonl plays them: the career map's SPONSORS, a new player's first,
// gives him the tutorial set and opens the challenge page; level 1 won (the juke avoids a
// tackle, the touchdown scores one) completes two of its challenges, and a retry from the
// results wins again; the way back to the map stops at the challenge-complete popup, whose
// COLLECT pays each once; a third run is paused and forfeited back to the map; and the back
// key presses the results' CONTINUE, leaves the challenge page for the map and the map for
// the title.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "progression/cExperienceManager.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using K = cSponsorsManager::eChallengeTypes;

// What the walk left behind it, looked at as it went.
struct Seen {
  bool setBeforeThePage = true;  // a set existed before the challenge page first opened
  bool setOnThePage = false;
  std::vector<bool> tutorialSlots;  // each slot of the set on the page names a tutorial entry
  K easyKind = K::NONE;
  int easyQuantity = -1;
  int easyReward = -1;
  int hardQuantity = -1;
  int hardReward = -1;  // Surge points
  int progressAtThePopup = -1;
  int experienceAtThePopup = -1;  // the experience record's total when the popup came
  int experienceAfter = -1;
  int surgePointsAtThePopup = -1;
  int surgePointsAfter = -1;
};

// The experience as one number: the levels passed and the points into the current one.
int TotalExperience() {
  const cExperienceManager* xp = Main::m_ExperienceManager.get();
  int total = xp->m_nCurrentExp;
  for (int level = 1; level < xp->m_nCurrentLevel; ++level) total += xp->GetRequiredExperienceForLevel(level);
  return total;
}

class SponsorWalkFlow : public ::testing::Test {
protected:
  static void SetUpTestSuite() { failure = Walk(); }
  void SetUp() override { ASSERT_TRUE(failure.empty()) << failure; }

  static std::string Walk() {
    game = new GameHarness(GameHarness::Example("sponsor-walk.jsonl"), "", 1);
    if (!game->started) return "the game did not start";
    GameHarness& g = *game;
    if (!g.ReachState(S::LEVEL_SELECT, 400)) return "the career map never came";
    seen.setBeforeThePage = Main::SponsorManager->HasChallenges();
    if (!g.ReachState(S::SPONSORS, 200)) return "SPONSORS opened no challenge page";
    g.Frames(2);
    seen.setOnThePage = Main::SponsorManager->HasChallenges();
    for (int slot = 0; slot < 3; ++slot)
      if (const auto* challenge = Main::SponsorManager->ChallengeAt(slot))
        seen.tutorialSlots.push_back(challenge->m_TutorialChallenge);
    if (const auto* easy = Main::SponsorManager->ChallengeAt(0)) {
      seen.easyKind = easy->m_ChallengeType;
      seen.easyQuantity = easy->m_Quantity;
      seen.easyReward = easy->m_RewardAmount;
    }
    if (const auto* hard = Main::SponsorManager->ChallengeAt(2)) {
      seen.hardQuantity = hard->m_Quantity;
      seen.hardReward = hard->m_RewardAmount;
    }
    if (!g.ReachState(S::SPONSOR_COLLECTION, 5600)) return "the challenge-complete popup never came";
    seen.progressAtThePopup = Main::SaveDataPlayer()->GetSponsorChallenges()[0].y;
    seen.experienceAtThePopup = TotalExperience();
    seen.surgePointsAtThePopup = Main::SaveDataPlayer()->GetSurgePoints();
    if (!g.ReachState(S::LEVEL_SELECT, 200)) return "the two COLLECTs did not go on to the map";
    seen.experienceAfter = TotalExperience();
    seen.surgePointsAfter = Main::SaveDataPlayer()->GetSurgePoints();
    if (!g.ReachState(S::PAUSED, 1500)) return "the third run was never paused";
    if (!g.ReachState(S::LEVEL_SELECT, 200)) return "FORFEIT did not lead back to the map";
    if (!g.ReachState(S::TITLE_SCREEN, 400)) return "the back key never reached the title";
    g.Frames(60);
    return "";
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }

  static std::vector<std::string> StatesEntered() {
    std::vector<std::string> states;
    for (const auto& l : game->Lines("game_state")) states.push_back(l["to"]);
    return states;
  }
  static int Count(const std::vector<std::string>& states, const std::string& state) {
    return static_cast<int>(std::count(states.begin(), states.end(), state));
  }
  // The frame of the first game-flow change into `to` from `from` after `after`, or -1.
  static int FrameOf(const std::string& from, const std::string& to, int after = 0) {
    for (const auto& l : game->Lines("game_state"))
      if (l["from"] == from && l["to"] == to && l["frame"].get<int>() > after) return l["frame"];
    return -1;
  }

  static GameHarness* game;
  static Seen seen;
  static std::string failure;
};
GameHarness* SponsorWalkFlow::game = nullptr;
Seen SponsorWalkFlow::seen;
std::string SponsorWalkFlow::failure;

TEST_F(SponsorWalkFlow, OnlyTouchesTiltAndTheBackKeyDriveTheWalkAndEachReachesTheGame) {
  int touches = 0, backs = 0;
  for (const auto& l : game->Lines("input")) {
    ASSERT_TRUE(l["entry"] == "touch" || l["entry"] == "tilt" || l["entry"] == "back") << l.dump();
    EXPECT_EQ(l.value("delivered", true), true) << l.dump();
    touches += l["entry"] == "touch";
    backs += l["entry"] == "back";
  }
  EXPECT_GT(touches, 30);
  EXPECT_EQ(backs, 3);
}

TEST_F(SponsorWalkFlow, ANewPlayersFirstPressOfTheMapsSponsorsGivesHimTheTutorialSet) {
  EXPECT_FALSE(seen.setBeforeThePage) << "a new player has no set until he asks for it";
  EXPECT_TRUE(seen.setOnThePage);
  EXPECT_GT(FrameOf("LEVEL_SELECT", "SPONSORS"), 0);
  EXPECT_EQ(seen.tutorialSlots, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(seen.easyKind, K::AVOID_TACKLES);
  EXPECT_EQ(seen.easyQuantity, 1);
}

TEST_F(SponsorWalkFlow, TheFirstRunCompletesTheAvoidedTackleAndTheTouchdownWithTheInRunBarShowingThem) {
  int touchdowns = 0;
  for (const auto& l : game->Lines("run_result")) touchdowns += l["reason"] == "Touchdown";
  EXPECT_EQ(touchdowns, 2);
  EXPECT_EQ(seen.progressAtThePopup, seen.easyQuantity);
  EXPECT_EQ(Main::SaveDataPlayer()->GetSponsorChallenges()[2].y, seen.hardQuantity);
  EXPECT_LT(Main::SaveDataPlayer()->GetSponsorChallenges()[1].y, 100) << "no rushed yards in level 1";
  int barShown = 0;
  for (const auto& l : game->Lines("page"))
    barShown += l["page"] == "OBJECTIVE_PROGRESS_SCREEN" && l["event"] == "transition_in_ended";
  EXPECT_GE(barShown, 2) << "in each run";
  // The retry keeps the stadium: the popup waits for the way back to the map.
  EXPECT_GT(FrameOf("LEVEL_COMPLETE", "LEVEL_STARTING"), 0);
  EXPECT_GT(FrameOf("LEADERBOARD", "SPONSOR_COLLECTION"), 0);
}

TEST_F(SponsorWalkFlow, CollectPaysEachRewardOnceAndTheRecordKeepsThemCollected) {
  const auto states = StatesEntered();
  EXPECT_EQ(Count(states, "SPONSOR_COLLECTION"), 1);
  int collectSounds = 0;
  for (const auto& l : game->Lines("sound")) collectSounds += l["name"] == "UI_COLLECT_REWARD";
  EXPECT_EQ(collectSounds, 2);
  EXPECT_EQ(seen.experienceAfter - seen.experienceAtThePopup, seen.easyReward) << "the fans, once";
  EXPECT_EQ(seen.surgePointsAfter - seen.surgePointsAtThePopup, seen.hardReward) << "the Surge point, once";
  auto* record = Main::SaveDataPlayer();
  EXPECT_EQ(record->GetChallengeCompleted(), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(record->GetChallengeWaitingToBeCollected()[0]);
  EXPECT_FALSE(record->GetChallengeWaitingToBeCollected()[2]);
  EXPECT_EQ(record->GetSponsorsCompleted(), 2);
  EXPECT_FALSE(Main::SponsorManager->CheckWaitingToBeCollected()) << "nothing left to pay";
}

TEST_F(SponsorWalkFlow, APausedRunIsForfeitedBackToTheMapWithoutAResult) {
  const int paused = FrameOf("PLAYING", "PAUSED");
  ASSERT_GT(paused, 0);
  const int left = FrameOf("PAUSED", "TRANSITION", paused);
  ASSERT_GT(left, paused) << "FORFEIT, not RESUME";
  EXPECT_GT(FrameOf("TRANSITION", "LEVEL_SELECT", left), left);
  EXPECT_EQ(game->Lines("run_result").size(), 2u) << "a forfeited run has no result";
  bool stadiumUnloaded = false;
  for (const auto& l : game->Lines("scene"))
    stadiumUnloaded |= l["event"] == "unloaded" && l["frame"].get<int>() > left;
  EXPECT_TRUE(stadiumUnloaded);
}

TEST_F(SponsorWalkFlow, TheBackKeyPressesContinueOnTheResultsAndLeavesTheChallengePageAndTheMap) {
  std::vector<int> backs;
  for (const auto& l : game->Lines("input"))
    if (l["entry"] == "back") backs.push_back(l["frame"]);
  ASSERT_EQ(backs.size(), 3u);
  EXPECT_EQ(FrameOf("LEVEL_COMPLETE", "LEADERBOARD", backs[0] - 1), backs[0] + 1) << "the results' CONTINUE";
  EXPECT_EQ(FrameOf("SPONSORS", "LEVEL_SELECT", backs[1] - 1), backs[1] + 1);
  EXPECT_EQ(FrameOf("LEVEL_SELECT", "TITLE_SCREEN", backs[2] - 1), backs[2] + 1);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
}

}  // namespace
