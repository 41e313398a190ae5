/*
 * Plays out what the career map does after a newly won level: the line from the beaten node fills,
 * a marker on it may pay a reward or open a popup, and then the next node opens. Each test makes
 * the record one win ahead of what the map last saw, shows the map and steps time through the
 * sequence. While it runs, m_bAnimationInterupted stays true and the menu's state buttons are
 * refused. The popup is recognised by the RATE_ME_SCREEN page being active.
 */
#include "ui/careermap/CareerMapFixture.h"

#include "gameflow/cGameManager.h"
#include "engine/ui/Button.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/careermap/cLevelSelectLineNode.h"
#include "ui/careermap/cLevelSelectScreen.h"
#include "ui/popup/cGenericPopupScreen.h"

namespace {

// Zero levels give an empty list, which is how the first-win tests start from nothing beaten.
std::vector<int> Stars(int levels, int each) { return std::vector<int>(static_cast<size_t>(levels), each); }

class CareerMapProgress : public CareerMapFixture {
protected:
  // The map last seen with `before` levels beaten, then one more won with three stars.
  void WonOneMore(int before) {
    // The order matters: SeenAsItIs copies the record between the two wins, so the map lags by
    // exactly one. WonOneMore(14) leaves the map remembering unlocked index 14 while the record
    // says 15.
    Beaten(Stars(before, 3));
    SeenAsItIs();
    Beaten(Stars(before + 1, 3));
  }
  // Performs the real action, so a true result also means the game has left its former state;
  // tests that still need the map call it last.
  bool StateButtonWorks(S to) {
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, to, "test");
    return Main::GameManager->m_State == to;
  }
  void CloseThePopup() {
    Main::m_GenericPopupScreen->OnResponseButtonPressed(true);
    game.Frames(30);
  }
};

TEST_F(CareerMapProgress, AFirstWinFillsTheLineToLevelTwoAndRevealsIt) {
  WonOneMore(0);
  ShowMap();
  EXPECT_TRUE(map().m_bAnimationInterupted);
  EXPECT_TRUE(Locked(node(1))) << "the new frontier waits for its line";
  // ShowMap has already run some frames with the page in, so the fill may have begun but must not
  // be far along.
  EXPECT_LT(node(0).LineProgress(), 0.5f);
  EXPECT_FALSE(StateButtonWorks(S::TITLE_SCREEN)) << "the menu's state buttons wait for the fill";
  Seconds(1.5f);
  const float midway = node(0).LineProgress();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(node(0).LineProgress(), 1.0f);
  EXPECT_TRUE(Open(node(1)));
  EXPECT_TRUE(Pulsing(node(1)));
  EXPECT_FALSE(map().m_bAnimationInterupted);
  EXPECT_TRUE(StateButtonWorks(S::TITLE_SCREEN));
}

TEST_F(CareerMapProgress, ALineRevealOfNoTimeFillsAtOnceWithoutDividingByZero) {
  WonOneMore(0);
  // Must be set before ShowMap, because showing the map starts the fill.
  map().m_fLineRevealDuration = 0.0f;
  ShowMap();
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(node(0).LineProgress(), 1.0f);
  Seconds(1.0f);
  EXPECT_TRUE(Open(node(1)));
  EXPECT_FALSE(map().m_bAnimationInterupted);
}

TEST_F(CareerMapProgress, ASkillMarkerShowsItsPopupAndTheNextNodeWaitsForItToClose) {
  // Nodes count from 0, so level 25 is node 24; its line carries the marker and leads to node 25.
  WonOneMore(24);  // level 25 unlocks Surge mode
  ShowMap();
  Seconds(2.6f);
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN)) << "the popup comes a second after the fill";
  EXPECT_TRUE(node(24).m_LineNode->m_UnlockedHolder->activeSelf()) << "the marker revealed half way";
  Seconds(1.2f);
  ASSERT_TRUE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
  Seconds(2.0f);
  EXPECT_TRUE(Locked(node(25))) << "still waiting for the popup";
  EXPECT_TRUE(map().m_bAnimationInterupted);
  // The sequence resumes only from here; time alone did not move it on.
  CloseThePopup();
  Seconds(1.0f);
  EXPECT_TRUE(Open(node(25)));
  EXPECT_FALSE(map().m_bAnimationInterupted);
  EXPECT_TRUE(Main::m_LevelSelectScreen->m_TraitsButton->activeSelf());
  EXPECT_TRUE(Main::m_LevelSelectScreen->m_TraitButtonAnimator->GetBool(cLevelNode::ANIM_CALL_TO_ACTION_BOOL));
}

TEST_F(CareerMapProgress, ASurgePointMarkerPaysItsRewardAndExplainsItTheFirstTimeOnly) {
  // Index 14 is the fifteenth level, the one WonOneMore(14) adds on top of the first fourteen.
  const int reward = Main::LevelManager->m_LevelList->m_Levels[14]->m_RewardSurgePoints;
  ASSERT_GT(reward, 0);
  WonOneMore(14);
  // Read after the win is recorded, so only what the map itself pays is measured.
  const int before = player().GetSurgePoints();
  ShowMap();
  Seconds(4.0f);
  EXPECT_EQ(player().GetSurgePoints(), before + reward);
  EXPECT_TRUE(player().GetShownSurgePointFTUEPopup());
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
  CloseThePopup();
  Seconds(1.0f);
  EXPECT_TRUE(Open(node(15)));

  // The same reward again (the map shown afresh for the same win): no popup, yet saved.
  map().m_nLastLevelUnlocked = 14;
  // With both remembered values set back, the next showing treats the win as new and pays again,
  // hence twice the reward below.
  map().m_nCollectedStars = 0;
  ASSERT_TRUE(StateButtonWorks(S::TITLE_SCREEN));
  game.Frames(30);
  // Counted after the return to the title has settled, so earlier writes do not pass for the save
  // being tested.
  const size_t saves = game.Lines("file_written").size();
  ShowMap();
  Seconds(4.0f);
  EXPECT_EQ(player().GetSurgePoints(), before + 2 * reward);
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
  game.Frames(30);
  EXPECT_GT(game.Lines("file_written").size(), saves) << "the game is saved even without a popup";
}

TEST_F(CareerMapProgress, AFillPastLevel29ArmsTheTruckSkillTutorial) {
  WonOneMore(28);
  ASSERT_FALSE(player().GetHasShownTruckTraitUpgrade());
  int raised = 0;
  // The event is static and the handler holds a reference to a local, so it has to be removed
  // before the test ends. Only calls with true are counted.
  const int handler = cLevelScrollMap::OnTraitFtueActive.Add([&raised](bool active) { raised += active ? 1 : 0; });
  ShowMap();
  Seconds(3.5f);
  cLevelScrollMap::OnTraitFtueActive.Remove(handler);
  EXPECT_TRUE(Main::GameManager->m_bTraitUpgradeFTUEActive);
  EXPECT_EQ(raised, 1);
  // The dialogue page takes the skill-upgrade dialogue when it is on the page list.
  if (Main::m_FtueDialogueScreen) {
    ASSERT_TRUE(Main::m_FtueDialogueScreen->IsShowingDialogue());
    EXPECT_EQ(Main::m_FtueDialogueScreen->m_Dialogue->m_Name, map().m_TraitUpgradeFtueDialogue);
  }
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN));
  EXPECT_TRUE(Main::m_LevelSelectScreen->m_TraitsButton->activeSelf());
  EXPECT_FALSE(Main::m_LevelSelectScreen->m_HomeButton->activeSelf()) << "the skills are the way on";

  // Shown again while the tutorial waits: the skills button pulses from the start.
  Main::UIManager->HidePage(P::NARRATIVE_SCREEN);
  // The map has to be left first, so that ShowMap brings it up afresh.
  ASSERT_TRUE(StateButtonWorks(S::TITLE_SCREEN));
  game.Frames(30);
  ShowMap();
  EXPECT_TRUE(Main::m_LevelSelectScreen->m_TraitButtonAnimator->GetBool(cLevelNode::ANIM_CALL_TO_ACTION_BOOL));
  EXPECT_FALSE(Main::m_LevelSelectScreen->m_HomeButton->activeSelf());
}

TEST_F(CareerMapProgress, AFillCutShortByLeavingTheMapBlocksNothingAndIsNotReplayed) {
  WonOneMore(0);
  ShowMap();
  ASSERT_TRUE(map().m_bAnimationInterupted);
  // Something other than a menu button takes the player away mid-fill.
  Main::GameManager->StartState(S::TITLE_SCREEN, false);
  game.Frames(30);
  ASSERT_FALSE(Main::UIManager->IsPageActive(P::LEVEL_SELECT_SCREEN));
  // This press itself leads back to the map, so no ShowMap follows. Only 30 frames pass before the
  // line is expected full, far less than an animated fill takes.
  EXPECT_TRUE(StateButtonWorks(S::LEVEL_SELECT)) << "the title's career button still works";
  game.Frames(30);
  EXPECT_FALSE(map().m_bAnimationInterupted);
  EXPECT_FLOAT_EQ(node(0).LineProgress(), 1.0f) << "rebuilt without animation";
  EXPECT_TRUE(Open(node(1)));
  EXPECT_TRUE(StateButtonWorks(S::TITLE_SCREEN));
}

}  // namespace
