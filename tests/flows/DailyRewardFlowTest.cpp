/*
 * Plays two launches over one data folder and checks the daily reward from its page to the title.
 * The first launch only leaves its save behind; the second is driven by a scripted button press
 * while the test steps frames and reads the live page. After the press, the test compares the
 * experience with the saved player record, then uses the harness's logged lines to check sound,
 * vibration and timing.
 */
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/render/Text.h"
#include "progression/cExperienceManager.h"
#include "progression/daily/cDailyRewardHolder.h"
#include "progression/daily/cDailyRewardScreen.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;

// Gives the time of the first matching line, or -1 when none matches, so a caller has to rule out
// the negative value or let its own check fail on it.
double TimeOf(const GameHarness& game, const std::string& kind, const std::function<bool(const nlohmann::json&)>& match) {
  for (const auto& l : game.Lines(kind))
    if (match(l)) return l["t"].get<double>();
  return -1.0;
}

TEST(DailyRewardFlow, ASecondLaunchClaimsTheDaysRewardByItsButtonAndGoesOnToTheTitle) {
  std::string dataDir;
  {
    GameHarness first;
    ASSERT_TRUE(first.ReachState(S::TITLE_SCREEN));
    // Copied out because the harness is gone at the end of this block, before the second launch
    // starts.
    dataDir = first.dataDir();
  }
  // The page is in about a quarter of a second after the daily state starts.
  GameHarness second(R"({"frame": 60, "kind": "button", "button": "DAILY_REWARD_CLAIM"})", dataDir);
  ASSERT_TRUE(second.ReachState(S::DAILY_REWARDS));
  EXPECT_TRUE(second.Logged("info: Daily login: day 1!"));
  // Long enough for the page to come in, yet these checks need the scripted press still ahead:
  // once it lands, holder 0 is no longer UNLOCKED.
  second.Frames(30);
  ASSERT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::DAILY_REWARD_SCREEN));
  auto* page = Main::UIManager->TryGetPage(cPage::ePage::DAILY_REWARD_SCREEN);
  auto* screen = page->GetComponentInChildren<cDailyRewardScreen>(true);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->m_RewardHolders.size(), 7u);
  EXPECT_EQ(screen->m_RewardHolders[0]->GetState(), cDailyRewardHolder::eState::UNLOCKED);
  EXPECT_EQ(screen->m_RewardHolders[6]->GetState(), cDailyRewardHolder::eState::LOCKED);
  EXPECT_EQ(screen->m_RewardHolders[0]->m_DayCounterText->text(), "DAY 1");

  // Day 1 gives fans: the experience lands in the record, which is saved.
  const auto reward = *screen->m_RewardHolders[0]->GetReward();
  ASSERT_EQ(reward.m_RewardType, cDailyReward::eReward::FANS);
  // Both values are taken before the claim, because a gain may show as a higher level with fewer
  // points left in it.
  const int levelBefore = Main::m_ExperienceManager->m_nCurrentLevel;
  const int expBefore = Main::m_ExperienceManager->m_nCurrentExp;
  ASSERT_TRUE(second.ReachState(S::TITLE_SCREEN, 200));
  const auto inputs = second.Lines("input");
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0]["pressed"], true);
  EXPECT_EQ(inputs[0]["object"], "CollectButton");
  EXPECT_EQ(screen->m_RewardHolders[0]->GetState(), cDailyRewardHolder::eState::CLAIMED);
  const auto* exp = Main::m_ExperienceManager.get();
  EXPECT_TRUE(exp->m_nCurrentLevel > levelBefore || exp->m_nCurrentExp > expBefore) << "the fans were added";
  EXPECT_EQ(Main::SaveDataPlayer()->GetExperienceLevel(), exp->m_nCurrentLevel);
  EXPECT_EQ(Main::SaveDataPlayer()->GetExperiencePoints(), exp->m_nCurrentExp);

  // The claim's own handler gives the click; no menu action runs beside it.
  const int claimFrame = inputs[0]["frame"].get<int>();
  // Counts matches from the claim's frame onwards, that frame included: with a claim at frame 60,
  // a sound at 60 counts and one at 59 does not.
  auto since = [&](const std::string& kind, const std::function<bool(const nlohmann::json&)>& match) {
    int n = 0;
    for (const auto& l : second.Lines(kind)) n += l["frame"].get<int>() >= claimFrame && match(l) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(since("sound", [](const auto& l) { return l["name"] == "BUTTON_PRESS"; }), 1) << "one click sound";
  EXPECT_EQ(since("vibrate", [](const auto&) { return true; }), 0) << "a claim does not vibrate";

  const double claimed = TimeOf(second, "input", [](const auto&) { return true; });
  const double title = TimeOf(second, "game_state", [](const auto& l) { return l["from"] == "DAILY_REWARDS"; });
  ASSERT_GT(claimed, 0.0);
  EXPECT_EQ(second.Lines("game_state").back()["to"], "TITLE_SCREEN");
  // Passes for a gap of 0.95 to 1.05 seconds; a missing state change gives -1 for the title and
  // fails here.
  EXPECT_NEAR(title - claimed, 1.0, 0.05) << "the title follows the claim after a second";
  second.Frames(30);
  EXPECT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::TITLE_SCREEN));
  EXPECT_FALSE(Main::UIManager->IsPageActive(cPage::ePage::DAILY_REWARD_SCREEN));
}

}  // namespace
