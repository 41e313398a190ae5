// A new player's first steps by touches where things are drawn, as
// docs/examples/signup-kit-run.jsonl plays them: levels 1 and 2 from the title, each
// level-up paying a Surge point; level 2's result dialogue, whose end opens the sign-up page
// (the name typed on its keyboard, shirt number 7 by the arrows, another team); the skills
// page's kit strip, where a point buys the next team's kit, put on by leaving the strip on
// it; and level 1 again in the bought kit.
#include "support/GameHarness.h"
#include "support/RunKitChecks.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "run/flow/cGameModeManager.h"
#include "ui/cUIManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/signup/cCharacterSelectScreen.h"
#include "ui/signup/cUniformSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using Run = cGameModeManager::InGameState;

bool PageIn(P page) {
  const cPage* p = Main::UIManager ? Main::UIManager->TryGetPage(page) : nullptr;
  return p && p->IsPageActive() && !p->IsInTransition();
}

// What the walk left on the pages it passed, looked at as it went.
struct Seen {
  int pointsAtSignUp = -1; // Surge points when the sign-up page came
  std::string typedName;
  int signedTeam = -1;   // the sign-up page's team when SIGN was pressed
  int pointsBefore = -1; // Surge points when the kit strip's BUY was pressed
  int stripTeam = -1;    // the kit strip's team then
  bool stripLocked = false;
  int price = -1;
  cGenericPopupScreen::eState popup = cGenericPopupScreen::eState::Generic;
  int pointsAfter = -1;  // once the purchase was confirmed
  int wornOnTheStrip = -1; // the record's team while the bought kit is still on the strip
};

class SignUpKitRunFlow : public ::testing::Test {
protected:
  // A failed step is kept and reported by every test (a failure in the suite's set-up
  // would read as skipped tests).
  static void SetUpTestSuite() { failure = Walk(); }
  void SetUp() override { ASSERT_TRUE(failure.empty()) << failure; }

  static std::string Walk() {
    game = new GameHarness(GameHarness::Example("signup-kit-run.jsonl"), "", 1);
    if (!game->started) return "the game did not start";
    GameHarness& g = *game;
    dataDir = g.dataDir();
    if (!g.ReachState(S::CHARACTER_SELECT, 6800)) return "the sign-up page never came";
    seen.pointsAtSignUp = Main::SaveDataPlayer()->GetSurgePoints();
    cCharacterSelectScreen* signUp = Main::m_CharacterSelectScreen.get();
    if (!signUp) return "no sign-up page";
    if (!g.RunUntil([] { return engine::Time::frameCount() >= 6858; }, 400)) return "the sign-up taps never came";
    seen.typedName = signUp->m_Name;
    seen.signedTeam = signUp->m_nTeamIconIndex;
    if (!g.ReachState(S::LEVEL_SELECT, 200)) return "SIGN did not lead to the career map";
    if (!g.ReachState(S::TRAITS, 400)) return "the skills page never came";
    if (!g.RunUntil([] { return PageIn(P::RATE_ME_SCREEN); }, 300)) return "BUY opened no popup";
    const cUniformSelector* kits = Main::m_TraitUniformSelector.get();
    if (!kits) return "no kit strip";
    seen.stripTeam = kits->m_nSelectedTeamIndex;
    seen.stripLocked = kits->m_LockedHolder->activeSelf();
    seen.price = kits->m_nTeamPrice;
    seen.popup = Main::m_GenericPopupScreen->m_State;
    seen.pointsBefore = Main::SaveDataPlayer()->GetSurgePoints();
    const int bought = seen.stripTeam;
    if (!g.RunUntil([bought] { return Main::SaveDataPlayer()->GetTeamUnlocked(bought); }, 200))
      return "Yes did not buy the kit";
    seen.pointsAfter = Main::SaveDataPlayer()->GetSurgePoints();
    seen.wornOnTheStrip = Main::SaveDataPlayer()->GetPlayerTeam();
    if (!g.ReachState(S::LEVEL_SELECT, 200)) return "the skills page never went back to the map";
    if (!g.ReachState(S::PLAYING, 400)) return "level 1 never started";
    // The countdown, where the runner is seen from behind.
    if (!g.RunUntil([] { return Main::GameModeManager->GetGameState() == Run::Countdown; }, 900))
      return "level 1 never reached its countdown";
    g.Frames(30);
    return "";
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  static GameHarness* game;
  static Seen seen;
  static std::string failure;
  static std::string dataDir;
};
GameHarness* SignUpKitRunFlow::game = nullptr;
Seen SignUpKitRunFlow::seen;
std::string SignUpKitRunFlow::failure;
std::string SignUpKitRunFlow::dataDir;

TEST_F(SignUpKitRunFlow, OnlyTouchesTiltAndTypingDriveTheWalk) {
  int touches = 0;
  for (const auto& l : game->Lines("input")) {
    EXPECT_TRUE(l["entry"] == "touch" || l["entry"] == "text" || l["entry"] == "tilt") << l.dump();
    if (l["entry"] == "touch") {
      EXPECT_EQ(l["delivered"], true) << l.dump();
      ++touches;
    }
  }
  EXPECT_GT(touches, 100);
  EXPECT_EQ(seen.typedName, "Joe Montana");
}

TEST_F(SignUpKitRunFlow, LevelTwoIsWonRunningStraightAndItsResultDialogueOpensTheSignUp) {
  std::vector<int> wins;
  for (const auto& l : game->Lines("runner_state"))
    if (l["state"] == "WON") wins.push_back(l["frame"].get<int>());
  ASSERT_EQ(wins.size(), 2u) << "levels 1 and 2";
  for (const auto& l : game->Lines("input")) {
    if (l["entry"] != "tilt") continue;
    EXPECT_LT(l["frame"].get<int>(), wins[0]) << "level 2 is not steered: " << l.dump();
  }
  std::string signUpFrom;
  for (const auto& l : game->Lines("game_state"))
    if (l["to"] == "CHARACTER_SELECT") signUpFrom = l["from"];
  EXPECT_EQ(signUpFrom, "LEADERBOARD") << "the end of level 2's result dialogue, over the league table";
  EXPECT_EQ(seen.pointsAtSignUp, 2) << "one Surge point from each level-up";
}

TEST_F(SignUpKitRunFlow, SigningKeepsTheNameNumberSevenAndTheChosenTeamWhichIsNotTheFirst) {
  ASSERT_GT(seen.signedTeam, 0) << "another team than the first";
  const auto* record = Main::SaveDataPlayer();
  EXPECT_TRUE(record->GetIsPlayerCreated());
  EXPECT_EQ(record->GetPlayerName(), "Joe Montana");
  EXPECT_EQ(record->GetPlayerNumber(), 7);
  EXPECT_TRUE(record->GetTeamUnlocked(seen.signedTeam)) << "signing gives the team's kit";
  bool freeKit = false;
  for (const auto& l : game->Lines("analytics"))
    freeKit |= l["call"] == "LogFreeKit" && l["kit"] == cCharacterPreview::Team(seen.signedTeam)->m_DisplayName;
  EXPECT_TRUE(freeKit);
}

TEST_F(SignUpKitRunFlow, ASurgePointBuysTheNextKitWhichIsWornOnceTheStripIsLeft) {
  ASSERT_NE(seen.stripTeam, seen.signedTeam);
  EXPECT_TRUE(seen.stripLocked);
  EXPECT_EQ(seen.price, cCharacterPreview::Team(seen.stripTeam)->m_TeamPrice);
  EXPECT_EQ(seen.popup, cGenericPopupScreen::eState::KitPurchase);
  EXPECT_EQ(seen.pointsBefore, 2) << "the level-ups of levels 1 and 2";
  EXPECT_EQ(seen.price, 1);
  EXPECT_EQ(seen.pointsAfter, 1);
  EXPECT_EQ(seen.wornOnTheStrip, seen.signedTeam) << "bought, not yet worn";
  const auto* record = Main::SaveDataPlayer();
  EXPECT_EQ(record->GetPlayerTeam(), seen.stripTeam) << "leaving the strip on the bought kit puts it on";
  bool logged = false;
  for (const auto& l : game->Lines("analytics"))
    logged |= l["call"] == "LogKitPurchase" && l["kit"] == cCharacterPreview::Team(seen.stripTeam)->m_DisplayName &&
              l["cost"] == seen.price;
  EXPECT_TRUE(logged);
}

TEST_F(SignUpKitRunFlow, InLevelOneTheRunnerWearsTheBoughtKitAndNumberSevenAndTheDefendersTheirAttackKits) {
  ASSERT_EQ(Main::GameModeManager->GetGameState(), Run::Countdown);
  run_kit::ExpectRunnerWears(seen.stripTeam, 7);
  run_kit::ExpectDefendersWearTheirAttackKit(seen.stripTeam);
}

// Last: it ends this game to launch the next one over the same data folder.
TEST_F(SignUpKitRunFlow, TheNextLaunchBringsBackTheNameNumberAndBothKits) {
  delete game;
  game = nullptr;
  GameHarness again("", dataDir);
  ASSERT_TRUE(again.started);
  ASSERT_TRUE(again.RunUntil([] { return Main::GameManager && Main::GameManager->m_State != S::LOADING; }));
  const auto* record = Main::SaveDataPlayer();
  EXPECT_EQ(record->GetPlayerName(), "Joe Montana");
  EXPECT_EQ(record->GetPlayerNumber(), 7);
  EXPECT_EQ(record->GetPlayerTeam(), seen.stripTeam);
  EXPECT_TRUE(record->GetTeamUnlocked(seen.signedTeam));
  EXPECT_TRUE(record->GetTeamUnlocked(seen.stripTeam));
  EXPECT_EQ(record->GetSurgePoints(), 1);
}

}  // namespace
