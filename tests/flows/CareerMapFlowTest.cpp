#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "run/level/cLevelManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelScrollMap.h"
#include "ui/careermap/cLevelSelectSidePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

// Where things are drawn on the 1280 x 720 screen (content/ui/page_art.json and
// content/ui/career_map.json): the title's CAREER button, the first two nodes on the
// strip's middle line, the level panel's PLAY button.
constexpr int kCareerX = 640, kCareerY = 302;
constexpr int kNodeY = 374;
constexpr int kNode1X = 80, kNode2X = 240;
constexpr int kPlayX = 1056, kPlayY = 193;

std::string Tap(int frame, int x, int y) {
  const std::string at = ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}\n";
  return "{\"frame\": " + std::to_string(frame) + ", \"kind\": \"touch\", \"phase\": \"began\"" + at +
         "{\"frame\": " + std::to_string(frame + 2) + ", \"kind\": \"touch\", \"phase\": \"ended\"" + at;
}

// The title's CAREER at frame 60: a new player's first one brings the welcome dialogue, whose
// two bubbles are tapped through; its end opens the career map at frame 158.
std::string CareerThroughTheWelcome() { return Tap(60, kCareerX, kCareerY) + Tap(140, 640, 500) + Tap(156, 640, 500); }

std::vector<std::string> StateChanges(const GameHarness& game) {
  std::vector<std::string> changes;
  for (const auto& l : game.Lines("game_state")) changes.push_back(l["from"].get<std::string>() + ">" + l["to"].get<std::string>());
  return changes;
}

size_t IndexOf(const GameHarness& game, const std::function<bool(const nlohmann::json&)>& match) {
  for (size_t i = 0; i < game.trace.size(); ++i)
    if (match(game.trace[i])) return i;
  return game.trace.size();
}

TEST(CareerMapFlow, TheTitlesCareerThenLevelOnesNodeThenPlayLoadsLevelOne) {
  GameHarness game(CareerThroughTheWelcome() + Tap(216, kNode1X, kNodeY) + Tap(256, kPlayX, kPlayY));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 300));
  ASSERT_TRUE(game.RunUntil([] { return Main::m_LevelSelectSidePanel->GetCurrentNodeIndex() >= 0; }, 100));
  EXPECT_EQ(Main::m_LevelSelectSidePanel->GetCurrentNodeIndex(), 0) << "level 1's node opened the panel";
  ASSERT_TRUE(game.ReachState(S::LEVEL_STARTING, 300));
  EXPECT_EQ(Main::LevelManager->m_iCurrentLevelIndex, 0);

  const std::vector<std::string> expected = {"LOADING>TITLE_SCREEN", "TITLE_SCREEN>LEVEL_SELECT",
                                             "LEVEL_SELECT>LEVEL_LOADING", "LEVEL_LOADING>LEVEL_STARTING"};
  EXPECT_EQ(StateChanges(game), expected);
  const size_t mapIn = IndexOf(game, [](const auto& l) {
    return l.value("kind", "") == "page" && l["page"] == "LEVEL_SELECT_SCREEN" && l["event"] == "transition_in_ended";
  });
  const size_t play = IndexOf(game, [](const auto& l) {
    return l.value("kind", "") == "log" && l["text"] == "Level select panel play button pressd: 1 (index 0)";
  });
  const size_t loading = IndexOf(game, [](const auto& l) { return l.value("kind", "") == "game_state" && l["to"] == "LEVEL_LOADING"; });
  ASSERT_LT(play, game.trace.size()) << "the panel's Play named level 1";
  EXPECT_LT(mapIn, play);
  EXPECT_LT(play, loading);
  // The taps were delivered as touches, none by a button name.
  for (const auto& l : game.Lines("input")) EXPECT_EQ(l["entry"], "touch");
}

TEST(CareerMapFlow, AfterWinningLevelOneTheMapFillsTheLineAndOpensLevelTwo) {
  // Level 2's node is tapped at frame 700, well after the map's second showing.
  GameHarness game(CareerThroughTheWelcome() + Tap(700, kNode2X, kNodeY));
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 300));
  game.Frames(60);
  cLevelScrollMap& map = *Main::m_LevelScrollMap;
  ASSERT_TRUE(map.m_Nodes[1]->m_LockedHolder->activeSelf());
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::TITLE_SCREEN, "test");
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN, 10));

  // The record as a won first run leaves it: three stars, a high score, level 2 unlocked.
  auto* player = Main::SaveDataPlayer();
  player->SetLevelStars(0, 3);
  player->TrySetHighscoreForLevel(0, 1500);
  player->SetLevelUnlockedIndex(1);
  // The results page puts the new stars on the node as it hands them out.
  map.UpdateLevelStars(0, 3);
  game.Frames(30);
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_SELECT, "test");
  ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(P::LEVEL_SELECT_SCREEN); }, 60));
  game.Frames(5);
  EXPECT_TRUE(map.m_bAnimationInterupted) << "the new progress is animated";
  EXPECT_TRUE(map.m_Nodes[1]->m_LockedHolder->activeSelf());
  game.Frames(4 * 60);
  EXPECT_FLOAT_EQ(map.m_Nodes[0]->LineProgress(), 1.0f) << "the line to level 2 is filled";
  EXPECT_EQ(map.m_Nodes[0]->m_LineState, cLevelNode::eLineState::Full);
  EXPECT_TRUE(map.m_Nodes[1]->m_UnlockedHolder->activeSelf());
  EXPECT_FALSE(map.m_Nodes[1]->m_LockedHolder->activeSelf()) << "level 2 is open";
  EXPECT_FALSE(map.m_bAnimationInterupted);
  for (auto* star : map.m_Nodes[0]->m_StarsFull) EXPECT_TRUE(star->activeSelf());

  // Level 2's node is live: the tap opens its panel.
  ASSERT_LT(engine::Time::frameCount(), 700);
  ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() > 710; }, 400));
  EXPECT_EQ(Main::m_LevelSelectSidePanel->GetCurrentNodeIndex(), 1);
}

TEST(CareerMapFlow, ADragAcrossTheStripScrollsItAndPressesNoNode) {
  std::string script = CareerThroughTheWelcome();
  // Down on level 7's node, then 600 pixels to the left over ten frames.
  script += "{\"frame\": 296, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 1040, \"y\": 374}\n";
  for (int i = 1; i <= 10; ++i)
    script += "{\"frame\": " + std::to_string(296 + i) + ", \"kind\": \"touch\", \"phase\": \"moved\", \"x\": " +
              std::to_string(1040 - 60 * i) + ", \"y\": 374}\n";
  script += "{\"frame\": 307, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 440, \"y\": 374}\n";
  GameHarness game(script);
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 300));
  ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() >= 295; }, 200));
  engine::ScrollRect& scroller = *Main::m_LevelScrollMap->m_Scroller;
  EXPECT_EQ(scroller.horizontalNormalizedPosition(), 0.0f);
  game.Frames(40);
  // 600 pixels of a strip that can move 12840 - 1280 units.
  EXPECT_GT(scroller.horizontalNormalizedPosition(), 500.0f / 11560.0f);
  EXPECT_EQ(Main::m_LevelSelectSidePanel->GetCurrentNodeIndex(), -1) << "the drag took the finger from the node";
}

}  // namespace
