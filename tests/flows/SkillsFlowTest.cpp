// The skills page in the running game: opened by its state, a tier bought through the
// generic popup's Yes button, and the way back to where it was opened from.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "progression/skills/cTraitsScreen.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;
using B = cButton::eButton;
using P = cPage::ePage;

// False while there is no UI manager yet. It does not look at transitions, which is why the tests
// run some frames before asking.
bool Up(P page) { return Main::UIManager && Main::UIManager->IsPageActive(page); }

// The purchase takes two presses: the upgrade button only brings up the confirmation, and Yes
// pays. Tier, points, cost text, analytics and the save are all checked after Yes.
TEST(SkillsFlow, ATierIsBoughtThroughThePopupsYesAndTheGameIsSaved) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  auto* player = Main::SaveDataPlayer();
  // Fixed starting values make the sums exact: the first tier costs 5, so 12 points become 7, and
  // the cost text moves on from 5 to 10 for the next tier.
  player->SetTruckTier(0);
  player->SetSurgePoints(12);
  game.Frames(30);
  cButton::PerformAction(B::SET_GAME_STATE, S::TRAITS, "SkillsButton");
  game.Frames(30);
  ASSERT_TRUE(Up(P::TRAITS_SCREEN));
  cTraitsScreen* skills = Main::m_TraitsScreen.get();
  ASSERT_NE(skills, nullptr);
  ASSERT_TRUE(skills->m_Truck.m_UpgradeButton->activeInHierarchy());
  EXPECT_EQ(skills->m_Truck.m_CostText->text(), "5");

  ASSERT_TRUE(skills->m_Truck.m_UpgradeButton->GetComponent<engine::Button>()->Click());
  game.Frames(30);
  ASSERT_TRUE(Up(P::RATE_ME_SCREEN)) << "the confirmation";
  cButton::PerformAction(B::POPUP_YES, S::NONE, "YesButton");
  game.Frames(30);
  EXPECT_FALSE(Up(P::RATE_ME_SCREEN));
  EXPECT_EQ(player->GetTruckTier(), 1);
  EXPECT_EQ(player->GetSurgePoints(), 7);
  EXPECT_EQ(skills->m_Truck.m_CostText->text(), "10");
  bool reported = false;
  for (const auto& line : game.Lines("analytics"))
    reported = reported || (line["call"] == "LogTraitPurchase" && line["trait"] == "TRUCK" && line["cost"] == 5);
  EXPECT_TRUE(reported);
  bool saved = false;
  // value() with a default lets an entry without a path count as no match instead of throwing.
  for (const auto& line : game.Lines("file_written")) saved = saved || line.value("path", "").find("player") != std::string::npos;
  EXPECT_TRUE(saved) << "the tier is saved with the points";
}

// Both halves send the same BackButton request for TITLE_SCREEN; only the page the skills were
// opened from differs, and that decides where the game lands.
TEST(SkillsFlow, BackFromTheSkillsPageGoesWhereItWasOpenedFrom) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  game.Frames(30);
  cButton::PerformAction(B::SET_GAME_STATE, S::LEVEL_SELECT, "CareerButton");
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT));
  game.Frames(40);
  cButton::PerformAction(B::SET_GAME_STATE, S::TRAITS, "SkillsButton");
  ASSERT_TRUE(game.ReachState(S::TRAITS));
  game.Frames(40);
  cButton::PerformAction(B::SET_GAME_STATE, S::TITLE_SCREEN, "BackButton");
  // Read with no frame in between, so the state has to change within PerformAction itself.
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT) << "opened from the career map";

  game.Frames(40);
  // From the career map the same TITLE_SCREEN request really leads to the title, which sets up the
  // second half.
  cButton::PerformAction(B::SET_GAME_STATE, S::TITLE_SCREEN, "HomeButton");
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  game.Frames(40);
  cButton::PerformAction(B::SET_GAME_STATE, S::TRAITS, "SkillsButton");
  ASSERT_TRUE(game.ReachState(S::TRAITS));
  game.Frames(40);
  cButton::PerformAction(B::SET_GAME_STATE, S::TITLE_SCREEN, "BackButton");
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN) << "opened from the title";
}

}  // namespace
