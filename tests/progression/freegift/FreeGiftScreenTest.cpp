#include "support/AnalyticsRecord.h"
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "progression/freegift/cFreeGiftScreen.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;
using G = cFreeGiftScreen::eState;

// The gift's page opened from a booted title, its box tapped open and the prize shown.
class FreeGiftPage : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
    game.Frames(30);
    grants = cZelStoreManager::OnGiveCurrencyForFree.Add([this](const std::string& item, int amount, const std::string& why) {
      given.push_back(item + " " + std::to_string(amount) + " " + why);
    });
  }
  void TearDown() override { cZelStoreManager::OnGiveCurrencyForFree.Remove(grants); }

  cFreeGiftScreen* OpenAndShowPrize() {
    Main::GameManager->StartState(S::FREE_GIFT_ENTER, false);
    game.Frames(40);  // in, and past the half second before a tap counts
    auto* screen = Main::UIManager->TryGetPage(cPage::ePage::FREE_GIFT_SCREEN)->GetComponentInChildren<cFreeGiftScreen>(true);
    EXPECT_EQ(screen->m_State, G::WAIT_TO_OPEN_GIFT);
    engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Began, {640, 370}, engine::Time::unscaledTimeAsDouble());
    game.Frames(2);
    engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Ended, {640, 370}, engine::Time::unscaledTimeAsDouble());
    EXPECT_TRUE(game.RunUntil([screen] { return screen->m_State == G::WAIT_FOR_PLAYER_TO_EXIT_SCREEN; }, 300));
    return screen;
  }

  GameHarness game;
  std::vector<std::string> given;
  int grants = 0;
};

TEST_F(FreeGiftPage, TheBoxOpensOnATapAndTheCoinPrizeOffersTheDouble) {
  cFreeGiftScreen* screen = OpenAndShowPrize();
  EXPECT_EQ(screen->m_StoreItemIDToGive, "currency_coins");
  EXPECT_FALSE(screen->m_Box->activeSelf()) << "the box has opened";
  EXPECT_TRUE(screen->m_Prize->activeSelf());
  EXPECT_EQ(screen->m_RewardText->text(), "YOU GOT " + std::to_string(screen->m_NumItemsToGive) + " COINS!");
  EXPECT_TRUE(screen->m_DoubleButton->activeSelf());
  EXPECT_TRUE(screen->m_NextButtonRight->activeSelf());
  EXPECT_FALSE(screen->m_NextButtonCentre->activeSelf());
  std::vector<std::string> states;
  for (const auto& l : game.Lines("free_gift"))
    if (!l.contains("item")) states.push_back(l["state"]);
  EXPECT_EQ(states, (std::vector<std::string>{"PREPARE", "WAIT_TO_OPEN_GIFT", "OPEN_GIFT", "GET_PRIZE", "DISPLAY_PRIZE",
                                              "PRIZE_ANIMIATE", "PRIZE_DISPLAYED", "WAIT_FOR_PLAYER_TO_EXIT_SCREEN"}));
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1);
}

TEST_F(FreeGiftPage, ADoubledCoinPrizeIsCreditedAgainAndRecordedOnce) {
  cFreeGiftScreen* screen = OpenAndShowPrize();
  const int prize = screen->m_NumItemsToGive;
  const int before = Main::ZelStoreManager->GetItemBalance("currency_coins");
  screen->AdvertSeen(false);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), before) << "no reward, no change";
  screen->AdvertSeen(true);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), before + prize);
  EXPECT_TRUE(screen->HasDoubleReward());
  EXPECT_FALSE(screen->m_DoubleButton->activeSelf());
  EXPECT_EQ(screen->m_RewardText->text(), "PRIZE DOUBLED!");
  ASSERT_TRUE(game.RunUntil([screen] { return screen->m_State == G::WAIT_FOR_PLAYER_TO_EXIT_SCREEN; }, 120));
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1) << "the prize came up twice, the gift is one";
  ASSERT_FALSE(given.empty());
  EXPECT_EQ(given.back(), "currency_coins " + std::to_string(prize) + " Free gift prize (doubled)");
  // Leaving reports the gift with the video watched.
  cButton::PerformAction(cButton::eButton::FREE_GIFT_LEAVE, S::NONE, "test");
  game.Frames(2);
  std::vector<std::string> reports;
  for (const auto& e : AnalyticsRecord::Events(game.dataDir()))
    if (e["event"] == "Locker Screen") reports.push_back(AnalyticsRecord::Pairs(e).back());
  ASSERT_FALSE(reports.empty());
  for (const std::string& watched : reports) EXPECT_EQ(watched, "Watched Video=YES");
}

TEST_F(FreeGiftPage, AKeyPrizeIsNeverDoubledAndAtTheCapIsNoGift) {
  Main::SaveDataPlayer()->m_FreeGiftsRecieved = 1;  // the second gift: keys
  cFreeGiftScreen* screen = OpenAndShowPrize();
  EXPECT_TRUE(screen->m_bRewardIsTapes);
  EXPECT_EQ(screen->m_NumItemsToGive, 3);
  EXPECT_TRUE(screen->m_NextButtonCentre->activeSelf());
  EXPECT_FALSE(screen->m_DoubleButton->activeSelf());
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_lcoker_keys"), 3);
  screen->AdvertSeen(true);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_lcoker_keys"), 3);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 2);

  // With the row full the page offers none (the unlit icons) and nothing is recorded.
  Main::SaveDataPlayer()->m_FreeGiftsRecieved = 1;
  Main::FreeGiftManager->SetTimeRemainingToZero();
  Main::GameManager->StartState(S::TITLE_SCREEN, false);
  game.Frames(30);
  screen = OpenAndShowPrize();
  EXPECT_EQ(screen->m_NumItemsToGive, 0);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1);
  EXPECT_TRUE(Main::FreeGiftManager->IsFreeGiftReady());
}

}  // namespace
