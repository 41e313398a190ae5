/*
 * Plays the free gift page as a player would: opens it from the title, taps the box, waits for the
 * prize, then takes or leaves the offer to double it. OpenAndShowPrize brings the page to the
 * state in which the prize is paid and the offer can be taken. The double is tried both by calling
 * AdvertSeen directly and by pressing the button with a placement set for the advert library. The
 * fixture records each free grant of currency with its reason, which tells a doubled payment from
 * the first. The gift count in the player record decides whether the prize is coins or keys, so
 * tests set it to choose one.
 */
#include "support/AnalyticsRecord.h"
#include "support/FramesUntil.h"
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "progression/freegift/cFreeGiftScreen.h"
#include "services/AdFrameworkInterface.h"
#include "services/AdFrameworkManager.h"
#include "services/cVideoAdsManager.h"
#include "engine/ui/Button.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  // The event is static and the callback holds this fixture's address, so leaving it registered
  // would let a later grant write into a destroyed object.
  void TearDown() override { cZelStoreManager::OnGiveCurrencyForFree.Remove(grants); }

  // Returns with the prize already credited, or offered as none when the row of keys is full. The
  // gift has to be ready beforehand. The checks are EXPECTs because an ASSERT cannot be used in a
  // function that returns a value, so a failure here is reported and the caller goes on.
  cFreeGiftScreen* OpenAndShowPrize() {
    Main::GameManager->StartState(S::FREE_GIFT_ENTER, false);
    game.Frames(40);  // in, and past the half second before a tap counts
    auto* screen = Main::UIManager->TryGetPage(cPage::ePage::FREE_GIFT_SCREEN)->GetComponentInChildren<cFreeGiftScreen>(true);
    EXPECT_EQ(screen->m_State, G::WAIT_TO_OPEN_GIFT);
    // The press and the release are put in separate frames, so the page sees a finger go down and
    // later come up, as in a real tap.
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
  // While the double is on offer the way on sits at the right to leave room for it; a prize
  // without the offer shows the centre button instead.
  EXPECT_TRUE(screen->m_NextButtonRight->activeSelf());
  EXPECT_FALSE(screen->m_NextButtonCentre->activeSelf());
  std::vector<std::string> states;
  // Lines that carry an item are passed over, so what is compared is the order of the page's
  // states alone.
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
  // The double shows the prize again and comes back to the same waiting state. That second round
  // must not record another gift.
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

// The double button as a player presses it, over the real advert library, whose
// "FreeGift" placement each case sets; true once the video's outcome has come back.
bool PressDoubleAndWait(GameHarness& game, cFreeGiftScreen* screen, const std::string& placement) {
  // The placement is pasted into the text as it stands, so it has to be a complete JSON object.
  Main::AdFrameworkInterface->SetNewData(R"({"locations": {"FreeGift": )" + placement + "}}");
  if (!screen->m_DoubleButton->GetComponent<engine::Button>()->Click()) return false;
  const cVideoAdsManager* videos = Main::VideoAdsManager.get();
  // Two waits in this order: first for the video to finish, then for the page to settle. The
  // page's state alone would not do, as the page is already in it when the button is pressed.
  return FramesUntil([&game] { game.Frames(1); }, [videos] { return !videos->IsBusy(); }) &&
         game.RunUntil([screen] { return screen->m_State == G::WAIT_FOR_PLAYER_TO_EXIT_SCREEN; }, 120);
}

TEST_F(FreeGiftPage, OnlyThisVideosOwnRewardDoublesThePrize) {
  cFreeGiftScreen* screen = OpenAndShowPrize();
  int prize = screen->m_NumItemsToGive;
  int before = Main::ZelStoreManager->GetItemBalance("currency_coins");
  ASSERT_TRUE(PressDoubleAndWait(game, screen, R"({"fill": true, "duration": 0.1, "reward": {"currency": "FreeGift", "amount": 1}})"));
  EXPECT_TRUE(screen->HasDoubleReward());
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), before + prize) << "doubled once";
  // Exactly one doubled payment: the balance shows the sum, and this shows that it came as a
  // single grant.
  EXPECT_EQ(std::count(given.begin(), given.end(), "currency_coins " + std::to_string(prize) + " Free gift prize (doubled)"), 1);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1) << "recorded once";
  // Sets the stage for the cases below: a page that only asked for the last reward on record would
  // find this 1 and wrongly double their prizes.
  ASSERT_EQ(Main::AdFrameworkManager->GetLastReward("FreeGift"), 1) << "the earlier video's reward stays on record";

  // Later gifts whose videos pay nothing: the reward on record is not theirs.
  struct Case {
    const char* name;
    const char* placement;
  };
  for (const Case& c : {Case{"ended in an error", R"({"fill": true, "duration": 0.1, "error": 7})"},
                        Case{"left unfinished", R"({"fill": true, "duration": 0.1, "reward": {"currency": "FreeGift", "amount": 0}})"},
                        Case{"no video to show", R"({"fill": false})"}}) {
    cButton::PerformAction(cButton::eButton::FREE_GIFT_LEAVE, S::NONE, "test");
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN)) << c.name;
    game.Frames(30);
    // The first round counted a gift and started a wait. Both are undone here, or the next prize
    // would be keys and the gift would not be ready.
    Main::SaveDataPlayer()->m_FreeGiftsRecieved = 0;  // a coin prize again
    Main::FreeGiftManager->SetTimeRemainingToZero();
    screen = OpenAndShowPrize();
    // Cleared after the prize is shown, because the prize's own credit is recorded too; whatever
    // appears from here on could only be a second payment.
    given.clear();
    before = Main::ZelStoreManager->GetItemBalance("currency_coins");
    ASSERT_TRUE(PressDoubleAndWait(game, screen, c.placement)) << c.name;
    EXPECT_FALSE(screen->HasDoubleReward()) << c.name;
    EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), before) << c.name;
    EXPECT_TRUE(given.empty()) << c.name << ": nothing paid again";
    EXPECT_TRUE(screen->m_DoubleButton->activeSelf()) << c.name << ": the offer stays";
    EXPECT_TRUE(screen->m_DoubleButton->GetComponent<engine::Button>()->IsInteractable()) << c.name;
    EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1) << c.name;
  }
}

TEST_F(FreeGiftPage, AKeyPrizeIsNeverDoubledAndAtTheCapIsNoGift) {
  Main::SaveDataPlayer()->m_FreeGiftsRecieved = 1;  // the second gift: keys
  cFreeGiftScreen* screen = OpenAndShowPrize();
  EXPECT_TRUE(screen->m_bRewardIsTapes);
  EXPECT_EQ(screen->m_NumItemsToGive, 3);
  EXPECT_TRUE(screen->m_NextButtonCentre->activeSelf());
  EXPECT_FALSE(screen->m_DoubleButton->activeSelf());
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_lcoker_keys"), 3);
  // Called directly although the button is hidden, to show that the page itself refuses to double
  // keys and does not rely on the button being out of reach.
  screen->AdvertSeen(true);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_lcoker_keys"), 3);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 2);

  // With the row full the page offers none (the unlit icons) and nothing is recorded.
  Main::SaveDataPlayer()->m_FreeGiftsRecieved = 1;
  Main::FreeGiftManager->SetTimeRemainingToZero();
  Main::GameManager->StartState(S::TITLE_SCREEN, false);
  game.Frames(30);
  screen = OpenAndShowPrize();
  // The manager's draw names 1 key even at the cap, but the page shows what was really given,
  // which is none. As nothing is recorded, no new wait starts and the gift stays ready.
  EXPECT_EQ(screen->m_NumItemsToGive, 0);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1);
  EXPECT_TRUE(Main::FreeGiftManager->IsFreeGiftReady());
}

}  // namespace
