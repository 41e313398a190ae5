// A new player's first steps by touches where things are drawn, as
// docs/examples/signup-kit-run.jsonl plays them: the sign-up page (the name typed on its
// keyboard, shirt number 7 by the arrows, another team), the skills page's kit strip, where a
// locked kit is priced beyond a new player's Surge points, and level 1 in the player's own kit.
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
  std::string typedName;
  int signedTeam = -1;  // the sign-up page's team when SIGN was pressed
  int stripTeam = -1;   // the kit strip after its right arrow
  bool stripLocked = false;
  int price = -1;
  cGenericPopupScreen::eState popup = cGenericPopupScreen::eState::Generic;
  int surgePoints = -1;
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
    if (!g.ReachState(S::CHARACTER_SELECT, 200)) return "the sign-up page never came";
    cCharacterSelectScreen* signUp = Main::m_CharacterSelectScreen.get();
    if (!signUp) return "no sign-up page";
    if (!g.RunUntil([] { return engine::Time::frameCount() >= 238; }, 400)) return "the sign-up taps never came";
    seen.typedName = signUp->m_Name;
    seen.signedTeam = signUp->m_nTeamIconIndex;
    if (!g.ReachState(S::LEVEL_SELECT, 200)) return "SIGN did not lead to the career map";
    if (!g.ReachState(S::TRAITS, 200)) return "the skills page never came";
    if (!g.RunUntil([] { return PageIn(P::RATE_ME_SCREEN); }, 300)) return "BUY opened no popup";
    const cUniformSelector* kits = Main::m_TraitUniformSelector.get();
    if (!kits) return "no kit strip";
    seen.stripTeam = kits->m_nSelectedTeamIndex;
    seen.stripLocked = kits->m_LockedHolder->activeSelf();
    seen.price = kits->m_nTeamPrice;
    seen.popup = Main::m_GenericPopupScreen->m_State;
    seen.surgePoints = Main::SaveDataPlayer()->GetSurgePoints();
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

TEST_F(SignUpKitRunFlow, OnlyTouchesTypingAndStateRequestsDriveTheWalk) {
  int touches = 0;
  for (const auto& l : game->Lines("input")) {
    EXPECT_TRUE(l["entry"] == "touch" || l["entry"] == "text" || l.value("button", "") == "SET_GAME_STATE") << l.dump();
    if (l["entry"] == "touch") {
      EXPECT_EQ(l["delivered"], true) << l.dump();
      ++touches;
    }
  }
  EXPECT_GT(touches, 60);
  EXPECT_EQ(seen.typedName, "Joe Montana");
}

TEST_F(SignUpKitRunFlow, SigningKeepsTheNameNumberSevenAndTheChosenTeamWhichIsNotTheFirst) {
  ASSERT_GT(seen.signedTeam, 0) << "another team than the first";
  const auto* record = Main::SaveDataPlayer();
  EXPECT_TRUE(record->GetIsPlayerCreated());
  EXPECT_EQ(record->GetPlayerName(), "Joe Montana");
  EXPECT_EQ(record->GetPlayerNumber(), 7);
  EXPECT_EQ(record->GetPlayerTeam(), seen.signedTeam) << "the worn kit";
  EXPECT_TRUE(record->GetTeamUnlocked(seen.signedTeam)) << "signing gives the team's kit";
}

TEST_F(SignUpKitRunFlow, ANewPlayerCannotAffordTheNextKitAndKeepsWearingHisOwn) {
  EXPECT_EQ(seen.stripTeam, (seen.signedTeam + 1) % cCharacterPreview::TeamCount());
  EXPECT_TRUE(seen.stripLocked);
  EXPECT_EQ(seen.price, cCharacterPreview::Team(seen.stripTeam)->m_TeamPrice);
  EXPECT_GT(seen.price, 0);
  EXPECT_EQ(seen.surgePoints, 0);
  EXPECT_EQ(seen.popup, cGenericPopupScreen::eState::InsufficientSurgePoints);
  const auto* record = Main::SaveDataPlayer();
  EXPECT_FALSE(record->GetTeamUnlocked(seen.stripTeam));
  EXPECT_EQ(record->GetPlayerTeam(), seen.signedTeam) << "leaving the strip on a locked kit does not put it on";
  EXPECT_EQ(record->GetSurgePoints(), 0);
}

TEST_F(SignUpKitRunFlow, InLevelOneTheRunnerWearsTheTeamAndNumberSevenAndTheDefendersTheOpponent) {
  ASSERT_EQ(Main::GameModeManager->GetGameState(), Run::Countdown);
  run_kit::ExpectRunnerWears(seen.signedTeam, 7);
  run_kit::ExpectDefendersWearTheOpponent(seen.signedTeam);
}

// Last: it ends this game to launch the next one over the same data folder.
TEST_F(SignUpKitRunFlow, TheNextLaunchBringsBackTheNameNumberAndKit) {
  delete game;
  game = nullptr;
  GameHarness again("", dataDir);
  ASSERT_TRUE(again.started);
  ASSERT_TRUE(again.RunUntil([] { return Main::GameManager && Main::GameManager->m_State != S::LOADING; }));
  const auto* record = Main::SaveDataPlayer();
  EXPECT_EQ(record->GetPlayerName(), "Joe Montana");
  EXPECT_EQ(record->GetPlayerNumber(), 7);
  EXPECT_EQ(record->GetPlayerTeam(), seen.signedTeam);
  EXPECT_FALSE(record->GetTeamUnlocked(seen.stripTeam));
}

}  // namespace
