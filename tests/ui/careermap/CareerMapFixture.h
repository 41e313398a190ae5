#pragma once
// The whole game at its title, with helpers that set the player record as runs leave
// it and bring the career map up.
#include "support/GameHarness.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelScrollMap.h"

#include <gtest/gtest.h>

#include <vector>

class CareerMapFixture : public ::testing::Test {
protected:
  using S = cGameManager::eState;
  using P = cPage::ePage;
  using Record = cSaveDataComponent_Player::cSaveDataPlayer;

  void SetUp() override { ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN)); }

  Record& player() { return *Main::SaveDataPlayer(); }
  cLevelScrollMap& map() { return *Main::m_LevelScrollMap; }
  cLevelNode& node(int k) { return *map().m_Nodes[static_cast<size_t>(k)]; }

  // Levels 1.. beaten with these stars, the level after them unlocked.
  void Beaten(const std::vector<int>& stars) {
    for (size_t i = 0; i < stars.size(); ++i) player().SetLevelStars(static_cast<int>(i), stars[i]);
    player().SetLevelUnlockedIndex(static_cast<int>(stars.size()));
    player().CalculateTotalCollectedStars();
  }
  // As if the map had last been shown with the record as it is now.
  void SeenAsItIs() {
    map().m_nLastLevelUnlocked = player().GetLevelUnlockedIndex();
    map().m_nCollectedStars = player().CalculateTotalCollectedStars();
  }
  // The career map asked for and fully in.
  void ShowMap() {
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_SELECT, "test");
    ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(P::LEVEL_SELECT_SCREEN); }, 120));
    game.Frames(20);
  }
  // Seconds of frames at the harness's 60 Hz.
  void Seconds(float s) { game.Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  static bool Open(const cLevelNode& n) { return n.m_UnlockedHolder->activeSelf() && !n.m_LockedHolder->activeSelf(); }
  static bool Locked(const cLevelNode& n) { return !n.m_UnlockedHolder->activeSelf() && n.m_LockedHolder->activeSelf(); }
  static bool Pulsing(const cLevelNode& n) { return n.m_ButtonAnimator->GetBool(cLevelNode::ANIM_CALL_TO_ACTION_BOOL); }
  static int FullStars(const cLevelNode& n) {
    int count = 0;
    for (auto* star : n.m_StarsFull) count += star->activeSelf() ? 1 : 0;
    return count;
  }
  static int StarObjects(const cLevelNode& n) {
    int count = FullStars(n);
    for (auto* star : n.m_StarsEmpty) count += star->activeSelf() ? 1 : 0;
    return count;
  }

  GameHarness game;
};
