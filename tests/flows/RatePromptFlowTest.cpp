// The rate prompt as a player meets it over several launches of one data folder: never
// on the first launch, then on a return to the career map once its rules hold; Yes opens
// the store page and pays the reward once, and the prompt does not come again.
#include "support/GameHarness.h"
#include "support/Picture.h"
#include "support/TestTempDir.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/ui/Button.h"
#include "progression/cZelStoreManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "services/cRateMeManager.h"
#include "ui/cButton.h"
#include "ui/popup/cGenericPopupScreen.h"

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using Popup = cGenericPopupScreen::eState;

int Coins() { return Main::ZelStoreManager->GetItemBalance("currency_coins"); }

// Taps the dialogue on, as its tap area takes a player's tap, until it has gone.
void TapDialogueAway(GameHarness& game) {
  auto up = [] { return Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN); };
  for (int i = 0; i < 60 && up(); ++i) {
    auto* page = Main::UIManager->TryGetPage(P::NARRATIVE_SCREEN);
    engine::Transform* area = page ? page->transform().Find("Content/TapArea") : nullptr;
    if (auto* button = area ? area->gameObject().GetComponent<engine::Button>() : nullptr) button->Click();
    game.Frames(20);
  }
}

// Level 1 from the menus, left to run straight (mostly to its touchdown), and Continue
// back to the career map, each dialogue on the way tapped through.
void WinLevelOneAndContinue(GameHarness& game) {
  ASSERT_TRUE(Main::LevelManager->SetLevel(0));
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_LOADING, "test");
  for (int i = 0; i < 6 && Main::GameManager->m_State != S::LEVEL_COMPLETE; ++i) {
    game.RunUntil([] {
      return Main::GameManager->m_State == S::LEVEL_COMPLETE || Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN) ||
             Main::GameModeManager->GetGameState() == cGameModeManager::InGameState::Replay;
    }, 60 * 40);
    TapDialogueAway(game);
    // Tackled on the way: a touch ends the replay, and the game-over page comes instead.
    if (Main::GameModeManager->GetGameState() == cGameModeManager::InGameState::Replay) {
      engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Began, {640, 500}, engine::Time::unscaledTimeAsDouble());
      game.Frames(2);
      engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Ended, {640, 500}, engine::Time::unscaledTimeAsDouble());
      game.Frames(30);
    }
  }
  ASSERT_EQ(Main::GameManager->m_State, S::LEVEL_COMPLETE);
  game.Frames(60 * 4);  // the tally
  cButton::PerformAction(cButton::eButton::RESULT_CONTINUE, S::NONE, "ContinueButton");
  for (int i = 0; i < 4 && Main::GameManager->m_State != S::LEVEL_SELECT; ++i) {
    game.RunUntil([] {
      return Main::GameManager->m_State == S::LEVEL_SELECT || Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN);
    }, 600);
    TapDialogueAway(game);
  }
  std::string pages;
  for (const auto& l : game.Lines("page")) pages += l.dump() + "\n";
  ASSERT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT) << pages.substr(pages.size() > 1500 ? pages.size() - 1500 : 0);
  game.Frames(60);
}

// The popup the career map came back to, once it is in; none when nothing came.
std::optional<Popup> PopupShown(GameHarness& game) {
  game.RunUntil([] { return GameHarness::PageIn(P::RATE_ME_SCREEN); }, 90);
  if (!GameHarness::PageIn(P::RATE_ME_SCREEN)) return std::nullopt;
  return Main::m_GenericPopupScreen->m_State;
}

void Press(GameHarness& game, cButton* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
  game.RunUntil([] { return !Main::UIManager->IsPageActive(P::RATE_ME_SCREEN); }, 120);
  game.Frames(60);
}

TEST(RatePromptFlow, ComesOnceItsRulesHoldAndYesOpensTheStorePageAndPaysOnce) {
  std::string dataDir;
  {
    GameHarness first;
    ASSERT_TRUE(first.ReachState(S::TITLE_SCREEN));
    WinLevelOneAndContinue(first);
    EXPECT_EQ(PopupShown(first), std::nullopt) << "the first launch never asks";
    EXPECT_TRUE(Main::RateMeManager->IsWaitingToBeAsked());
    // A player four levels into the career comes back.
    Main::SaveDataPlayer()->SetLevelUnlockedIndex(4);
    Main::SaveDataManager->SaveGame();
    first.Frames(10);
    dataDir = first.dataDir();
  }
  {
    GameHarness second(R"({"frame": 60, "kind": "button", "button": "DAILY_REWARD_CLAIM"})", dataDir);
    ASSERT_TRUE(second.ReachState(S::TITLE_SCREEN));
    EXPECT_EQ(PopupShown(second), std::nullopt) << "never on the title";
    // Another popup may take a return first: it is answered, and the rate prompt follows
    // it or comes with the next run.
    std::optional<Popup> shown;
    for (int run = 0; run < 3 && shown != Popup::RateMe; ++run) {
      WinLevelOneAndContinue(second);
      shown = PopupShown(second);
      // Another popup first (a notice, or the notification question): answered as it offers.
      for (int n = 0; n < 3 && shown && shown != Popup::RateMe; ++n) {
        cGenericPopupScreen* popup = Main::m_GenericPopupScreen.get();
        Press(second, popup->m_OkButton->gameObject().activeSelf() ? popup->m_OkButton : popup->m_NoButton);
        shown = PopupShown(second);
      }
    }
    ASSERT_EQ(shown, Popup::RateMe);
    // As drawn: the panel with its stars, Later on the left and Yes on the right.
    const std::string file = TestTempDir() + "/rate_prompt.png";
    ASSERT_TRUE(second.Snapshot(file));
    const Picture picture = Picture::Read(file);
    ASSERT_GT(picture.width, 0);
    EXPECT_TRUE(Near(picture.At(245, 360), 0x16, 0x21, 0x3A)) << "panel";
    EXPECT_TRUE(Near(picture.At(680, 480), 0xF2, 0xA5, 0x1A)) << "Yes";
    EXPECT_TRUE(Near(picture.At(310, 480), 0x5A, 0x62, 0x70)) << "Later";
    const int coins = Coins();
    const size_t opened = second.Lines("open_url").size();
    Press(second, Main::m_GenericPopupScreen->m_YesButton);
    const auto urls = second.Lines("open_url");
    ASSERT_EQ(urls.size(), opened + 1);
    EXPECT_EQ(urls.back()["url"].get<std::string>().rfind("market://details?id=", 0), 0u) << urls.back().dump();
    EXPECT_TRUE(Main::RateMeManager->HasRatingBeenGiven());
    EXPECT_EQ(Coins(), coins + 10) << "the rate reward";

    WinLevelOneAndContinue(second);
    EXPECT_NE(PopupShown(second), Popup::RateMe) << "rated: not asked again";
    EXPECT_EQ(Coins(), coins + 10) << "paid once";
  }
  GameHarness third(R"({"frame": 60, "kind": "button", "button": "DAILY_REWARD_CLAIM"})", dataDir);
  ASSERT_TRUE(third.ReachState(S::TITLE_SCREEN));
  WinLevelOneAndContinue(third);
  EXPECT_NE(PopupShown(third), Popup::RateMe) << "nor at the next launch";
  EXPECT_TRUE(Main::RateMeManager->HasRatingBeenGiven());
}

}  // namespace
