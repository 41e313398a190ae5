// Sponsor challenges through the whole game: the challenge page draws a set, a run
// progresses it, the challenge-complete popup pays it by its button, and the record
// keeps it collected across a relaunch.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "progression/cExperienceManager.h"
#include "progression/sponsors/cSponsorChallengeScreen.h"
#include "progression/sponsors/cSponsorCompleteScreen.h"
#include "progression/sponsors/cSponsorLogoImage.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/level/cLevelManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using K = cSponsorsManager::eChallengeTypes;
using Achievements = Zelmont::SaveData::cSaveDataComponent_Achievements;
using eAchievements = Achievements::cAchievements::eAchievements;

// Both helpers look the object up again on every call, so after the relaunch they reach the second
// game's manager and record. Neither checks for null: call them only once the game has its
// managers and save data.
cSponsorsManager& Sponsors() { return *Main::SponsorManager; }
cSaveDataComponent_Player::cSaveDataPlayer& Record() { return *Main::SaveDataPlayer(); }

// The list entry of a kind and difficulty that the draw may offer.
int EntryOf(K kind, cSponsorsManager::eDifficulty difficulty) {
  // Tutorial challenges are passed over. The first match wins, and -1 means there is none, so the
  // caller must check the result before using it as an index.
  const auto& list = Sponsors().m_SponsorChallenges;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].m_ChallengeType == kind && list[i].m_Difficulty == difficulty && !list[i].m_TutorialChallenge)
      return static_cast<int>(i);
  return -1;
}

// The challenge page opens (drawing the first set) and is left again.
void OpenTheChallengePage(GameHarness& game) {
  // A failed assertion here only returns from this helper and the test carries on, so the callers
  // check HasChallenges themselves right after.
  Main::GameManager->StartState(S::SPONSORS);
  game.Frames(60);
  ASSERT_TRUE(Main::UIManager->IsPageActive(P::SPONSORS_SCREEN));
}

// The popup's collect button, clicked as a touch on it would.
bool ClickCollect(GameHarness& game) {
  // False covers three cases: no page, no collect button on it, or a click the button did not
  // take. The two frames run after the click in either case, so callers see the state once it has
  // settled.
  auto* page = Main::UIManager->TryGetPage(P::OBJECTIVE_COMPLETE_SCREEN);
  if (!page) return false;
  for (auto* button : page->gameObject().GetComponentsInChildren<cButton>(true))
    if (button->m_Button == cButton::eButton::COLLECT_SPONSOR_REWARD) {
      const bool clicked = button->gameObject().GetComponent<engine::Button>()->Click();
      game.Frames(2);
      return clicked;
    }
  return false;
}

// Counts the logged changes into a state over the whole launch, so 0 means it was never entered,
// not even briefly.
int EnteredCount(const GameHarness& game, const std::string& state) {
  const auto lines = game.Lines("game_state");
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l["to"] == state; }));
}

// The inner block ends the first game before the second starts over the same data folder. The
// folder name and the copied set are declared outside it because they must outlive that game.
TEST(SponsorFlow, AChallengeDrawnRunCompletedAndCollectedOnceStaysCollectedAfterARelaunch) {
  std::string dataDir;
  std::vector<Point3> set;
  {
    GameHarness first;
    ASSERT_TRUE(first.ReachState(S::TITLE_SCREEN));
    dataDir = first.dataDir();
    ASSERT_FALSE(Sponsors().HasChallenges()) << "a fresh player has no set";
    OpenTheChallengePage(first);
    ASSERT_TRUE(Sponsors().HasChallenges()) << "opening the page drew a set";
    EXPECT_NE(Sponsors().m_SponsorChallengeExpireTicks(), 0);
    auto* page = Main::m_SponsorChallengeScreen.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_Panels[0].m_SponsorDescription->text(), Sponsors().GetChallengeDescription(0));
    ASSERT_NE(page->m_Panels[0].m_SponsorImage->GetLogo(), std::nullopt) << "the panel shows its sponsor";

    // The draw is random: the easy slot becomes the touchdown challenge, one touchdown short.
    const int touchdowns = EntryOf(K::SCORE_TOUCHDOWNS, cSponsorsManager::eDifficulty::EASY);
    ASSERT_GE(touchdowns, 0);
    const int quantity = Sponsors().m_SponsorChallenges[static_cast<size_t>(touchdowns)].m_Quantity;
    // In a slot, x is the index into m_SponsorChallenges and y the progress. With a quantity of 5,
    // say, y starts at 4 and the single touchdown of the run brings it to 5, which completes the
    // challenge.
    Record().GetSponsorChallenges()[0] = Point3(touchdowns, quantity - 1, quantity - 1);
    // The draw may have put the same entry in the second slot; moving that one on to the next
    // index keeps the two slots different.
    if (Record().GetSponsorChallenges()[1].x == touchdowns) Record().GetSponsorChallenges()[1].x = touchdowns + 1;

    // Level 1, left to run straight, ends in a touchdown.
    Main::GameManager->StartState(S::LEVEL_SELECT);
    ASSERT_TRUE(Main::LevelManager->SetLevel(0));
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_LOADING, "test");
    // Its tutorial first.
    ASSERT_TRUE(first.RunUntil([] { return Main::UIManager->IsPageActive(cPage::ePage::NARRATIVE_SCREEN); }, 1500));
    // The run does not get going until the tutorial dialogue is tapped away, so this has to come
    // before the wait for the results.
    ASSERT_TRUE(first.TapThroughDialogue());
    ASSERT_TRUE(first.ReachState(S::LEVEL_COMPLETE, 4000)) << "the run never reached the results";
    ASSERT_EQ(first.Lines("run_result").back()["reason"], "Touchdown");
    EXPECT_EQ(Record().GetSponsorChallenges()[0].y, quantity);
    EXPECT_TRUE(Sponsors().IsChallengeComplete(0));

    // On the way to the career map the collection comes first.
    Main::GameManager->StartState(S::LEVEL_SELECT);
    // The diversion happens inside StartState: LEVEL_SELECT was asked for, but a finished,
    // uncollected challenge puts the collection in front of it.
    ASSERT_EQ(Main::GameManager->m_State, S::SPONSOR_COLLECTION);
    first.Frames(30);
    auto* popup = Main::m_SponsorCompleteScreen.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_nSponsorToCollect, 0);
    EXPECT_EQ(popup->m_ChallengeDesc->text(), "Score " + std::to_string(quantity) + " touchdowns");
    // Taken before the collection, since the reward is judged by the difference.
    const int levelBefore = Main::m_ExperienceManager->m_nCurrentLevel;
    const int expBefore = Main::m_ExperienceManager->m_nCurrentExp;
    ASSERT_TRUE(ClickCollect(first));
    EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT) << "back to where the flow was going";
    EXPECT_TRUE(Record().GetChallengeCompleted()[0]);
    EXPECT_FALSE(Record().GetChallengeWaitingToBeCollected()[0]);
    EXPECT_EQ(Record().GetSponsorsCompleted(), 1);
    const auto* experience = Main::m_ExperienceManager.get();
    // Either value may show the gain: a level-up can leave fewer points than before, as when level
    // 1 with 90 points becomes level 2 with 10, so the points alone would not do.
    EXPECT_TRUE(experience->m_nCurrentLevel > levelBefore || experience->m_nCurrentExp > expBefore) << "the fans were paid";
    EXPECT_EQ(Record().GetExperiencePoints(), experience->m_nCurrentExp) << "saved with the collection";
    EXPECT_EQ(Record().GetExperienceLevel(), experience->m_nCurrentLevel);
    // A copy of the whole set, compared after the relaunch with what was loaded from disk.
    set = Record().GetSponsorChallenges();
  }

  GameHarness second("", dataDir);
  ASSERT_TRUE(second.started);
  // The manager may not exist in the first frames, so the condition tests it before reading the
  // state.
  ASSERT_TRUE(second.RunUntil([] { return Main::GameManager && Main::GameManager->m_State != S::LOADING; }));
  second.Frames(60);
  EXPECT_EQ(Record().GetSponsorChallenges(), set);
  EXPECT_TRUE(Record().GetChallengeCompleted()[0]) << "collected, not waiting, after the relaunch";
  EXPECT_FALSE(Record().GetChallengeWaitingToBeCollected()[0]);
  EXPECT_EQ(Record().GetSponsorsCompleted(), 1);
  EXPECT_FALSE(Sponsors().CheckWaitingToBeCollected());
  // The daily login comes first on a second launch; the title then is reached undiverted.
  Main::GameManager->StartState(S::TITLE_SCREEN);
  // With nothing left to collect, neither request is diverted and the state asked for is there at
  // once. The count below also covers the frames run since this launch began.
  Main::GameManager->StartState(S::LEVEL_SELECT);
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT);
  EXPECT_EQ(EnteredCount(second, "SPONSOR_COLLECTION"), 0);
}

TEST(SponsorFlow, TwoWaitingRewardsRefillThePopupThenTheInterruptedStateResumes) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  OpenTheChallengePage(game);
  ASSERT_TRUE(Sponsors().HasChallenges());
  // A reference into the record, not a copy: writing progress through it is what makes the
  // challenges complete, here and again for the third slot further down.
  auto& set = Record().GetSponsorChallenges();
  // Progress equal to the quantity is enough to complete a slot, so no run is needed. The third
  // slot stays unfinished for now, which leaves exactly two rewards waiting.
  for (int slot : {0, 1}) set[static_cast<size_t>(slot)].y = Sponsors().ChallengeAt(slot)->m_Quantity;

  Main::GameManager->StartState(S::LEVEL_SELECT);
  ASSERT_EQ(Main::GameManager->m_State, S::SPONSOR_COLLECTION);
  // The state that was asked for is kept here while the popups are up, and goes back to NONE once
  // the last waiting reward has been collected and the flow has resumed.
  EXPECT_EQ(Main::GameManager->m_CollectionInteruptedState, S::LEVEL_SELECT);
  EXPECT_EQ(Sponsors().CheckChallengeWaitingCount(), 2);
  game.Frames(30);
  auto* popup = Main::m_SponsorCompleteScreen.get();
  ASSERT_EQ(popup->m_nSponsorToCollect, 0);
  EXPECT_EQ(popup->m_ChallengeDesc->text(), Sponsors().GetChallengeDescription(0));

  ASSERT_TRUE(ClickCollect(game));
  // The state does not change while another reward waits; the same popup is filled again with the
  // next slot, the lower one having gone first.
  EXPECT_EQ(Main::GameManager->m_State, S::SPONSOR_COLLECTION) << "one more waits";
  EXPECT_EQ(popup->m_nSponsorToCollect, 1);
  EXPECT_EQ(popup->m_ChallengeDesc->text(), Sponsors().GetChallengeDescription(1));
  // The second slot's reward depends on the draw, so the expected icon follows its type: FANS for
  // XP, SP otherwise.
  const bool fans = Sponsors().ChallengeAt(1)->m_RewardType == cSponsorsManager::eRewardType::XP;
  EXPECT_EQ(popup->m_XPIcon->GetLogo()->m_Name, fans ? "FANS" : "SP");
  ASSERT_TRUE(ClickCollect(game));
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT);
  EXPECT_EQ(Main::GameManager->m_CollectionInteruptedState, S::NONE);

  // The hard one pays Surge points; the title is diverted to it this time.
  const int surgeBefore = Record().GetSurgePoints();
  set[2].y = Sponsors().ChallengeAt(2)->m_Quantity;
  Main::GameManager->StartState(S::TITLE_SCREEN);
  ASSERT_EQ(Main::GameManager->m_State, S::SPONSOR_COLLECTION);
  game.Frames(30);
  ASSERT_EQ(Sponsors().ChallengeAt(2)->m_RewardType, cSponsorsManager::eRewardType::SurgePoints);
  EXPECT_EQ(popup->m_XPIcon->GetLogo()->m_Name, "SP");
  ASSERT_TRUE(ClickCollect(game));
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_EQ(Record().GetSurgePoints(), surgeBefore + Sponsors().ChallengeAt(2)->m_RewardAmount);
  EXPECT_TRUE(Sponsors().HasCompletedAllChallenges());
  EXPECT_EQ(Record().GetSponsorsCompleted(), 3);
  // The progress is a percentage: three collections out of three give 100.
  EXPECT_FLOAT_EQ(Main::SaveDataAchievements()->m_AchievementProgressData[eAchievements::COMPLETE_3_SPONSORS], 100.f)
      << "three collections: the three-sponsor counter is full";
}

}  // namespace
