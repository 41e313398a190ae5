// The rewarded-video flow over the real advert library, in the whole game: what each
// kind of video pays, what a video without a reward does, a second press, a library with
// no video, and a video whose reward message never comes.
#include "progression/cZelStoreManager.h"
#include "services/AdvertsFixture.h"
#include "services/cVideoAdsManager.h"
#include "ui/cButton.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using S = cGameManager::eState;
using P = cPage::ePage;
using T = cVideoAdsManager::eAdType;

// Adds to the advert fixture a way to play one video to its end. The manager's m_ViewAttempted
// serves as the marker: it is set while a video's outcome is open and cleared once that outcome
// has been handled.
class VideoFlow : public AdvertsFixture {
protected:
  cVideoAdsManager& Videos() { return *Main::VideoAdsManager; }
  // Starts the video as the caller asks and plays until its outcome has been handled.
  bool Watch(T type, S onSuccess, P page) {
    Videos().AttemptToWatchVideo(type, onSuccess, page);
    // When no video could start, the flag is already clear and the wait below would succeed at
    // once, so this case has to be told apart first.
    if (!Videos().m_ViewAttempted) return false;
    return RunUntilReal([this] { return !Videos().m_ViewAttempted; });
  }
  // Gives the page's events in log order for the whole test, so an earlier visit to the same page
  // would be in the list too.
  std::vector<std::string> PageEvents(P page) const {
    std::vector<std::string> out;
    for (const auto& l : game.Lines("page"))
      if (l["page"] == cPage::PageName(page)) out.push_back(l["event"]);
    return out;
  }
  int Coins() const { return Main::ZelStoreManager->GetItemBalance("currency_coins"); }
};

// Location and currency are separate names: DISABLE_ADS plays at AdsPopup but is paid in
// DisableAds, while DOUBLE_REWARD uses FreeGift for both.
TEST_F(VideoFlow, EveryKindHasItsLocationAndCurrency) {
  const std::pair<T, const char*> kinds[] = {{T::NONE, ""},          {T::DISABLE_ADS, "AdsPopup"}, {T::FREE_COINS, "FreeCoins"},
                                             {T::CONTINUE_GAME, "Continue"}, {T::LOCKERS, "Lockers"}, {T::DOUBLE_REWARD, "FreeGift"}};
  for (const auto& [type, location] : kinds) EXPECT_EQ(Videos().GetLocation(type), location);
  EXPECT_EQ(Videos().GetCurrency(T::DISABLE_ADS), "DisableAds");
  EXPECT_EQ(Videos().GetCurrency(T::DOUBLE_REWARD), "FreeGift");
  EXPECT_FALSE(Videos().enabled()) << "idle until a video starts";
}

TEST_F(VideoFlow, TheAdFreeVideoOfThirtyBlocksInterstitialsForHalfAnHourAndGoesOn) {
  Library(R"("AdsPopup": {"fill": true, "duration": 0.2, "audio": true, "reward": {"currency": "DisableAds", "amount": 30}})");
  // ADS_FOLLOW_ON_STATE stands for whatever state is stored here, so it must be set before the
  // video's outcome is handled.
  Main::GameManager->m_AdsFollowOnState = S::SETTINGS;
  ASSERT_TRUE(Watch(T::DISABLE_ADS, S::ADS_FOLLOW_ON_STATE, P::NOT_SET));
  const int block = Main::AdFrameworkInterface->GetInterstitialBlockTime();
  // The reward of 30 counts as minutes, which makes 1800 seconds. The block is already running
  // down when it is read, so up to two seconds may be gone.
  EXPECT_GE(block, 1798);
  EXPECT_LE(block, 1800);
  EXPECT_EQ(Main::GameManager->m_State, S::SETTINGS) << "through the follow-on state";
  EXPECT_THAT(Reports(), ElementsAre("LogAdvertRemovalScreen Video", "LogVideoWatched AdsPopup"));
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN));
}

TEST_F(VideoFlow, CoinsArePaidWithTheirReasonAndOtherKindsOnlyGoOn) {
  Library(R"("FreeCoins": {"fill": true, "reward": {"currency": "FreeCoins", "amount": 50}},
             "Lockers": {"fill": true, "reward": {"currency": "Lockers", "amount": 5}})");
  std::vector<std::string> grants;
  const int handler = cZelStoreManager::OnGiveCurrencyForFree.Add(
      [&](const std::string& currency, int amount, const std::string& why) {
        // Keeps currency, amount and reason together, so a single comparison at the end also shows
        // that the second video granted nothing.
        grants.push_back(currency + " " + std::to_string(amount) + " " + why);
      });
  const int before = Coins();
  ASSERT_TRUE(Watch(T::FREE_COINS, S::NONE, P::NOT_SET));
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN) << "NONE stays";
  // The library offers 5 for this video, yet the balance must stay at the 50 coins from the first.
  // The manager's part here is to report the video as watched and move on to the given state.
  ASSERT_TRUE(Watch(T::LOCKERS, S::SETTINGS, P::NOT_SET));
  cZelStoreManager::OnGiveCurrencyForFree.Remove(handler);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_THAT(grants, ElementsAre("currency_coins 50 Video Reward"));
  EXPECT_EQ(Main::GameManager->m_State, S::SETTINGS);
  EXPECT_THAT(Reports(), ElementsAre("LogVideoWatched FreeCoins", "LogVideoWatched Lockers"));
}

TEST_F(VideoFlow, AVideoWithoutARewardBringsTheAskingPageBackAndAnEarlierRewardIsNotPaidForIt) {
  // The first video pays; the second ends in an error. The table still holds the first
  // 30 minutes, which must not be taken for the second video's.
  Library(R"("AdsPopup": {"fill": true, "reward": {"currency": "DisableAds", "amount": 30}})");
  ASSERT_TRUE(Watch(T::DISABLE_ADS, S::NONE, P::NOT_SET));
  // Clears the half hour the first video earned; otherwise the later check for 0 could not tell
  // whether the second video had paid again.
  Main::AdFrameworkInterface->SetInterstitialBlockTime(0);
  Library(R"("AdsPopup": {"fill": true, "duration": 0.2, "error": 7})");
  Main::GameManager->StartState(S::SHOWING_ADS);
  ASSERT_TRUE(game.RunUntil([] { return GameHarness::PageIn(P::DISABLE_ADS_SCREEN); }));
  // The last argument names the page that asked. It is taken down for the video and has to return
  // if no reward is earned.
  Videos().AttemptToWatchVideo(T::DISABLE_ADS, S::ADS_FOLLOW_ON_STATE, P::DISABLE_ADS_SCREEN);
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN));
  EXPECT_THAT(PageEvents(P::DISABLE_ADS_SCREEN), ElementsAre("transition_in_started", "transition_in_ended",
                                                              "transition_out_started"))
      << "the asking page goes while the video plays";
  ASSERT_TRUE(RunUntilReal([this] { return !Videos().m_ViewAttempted; }));
  // The outcome is handled before the pages have finished moving, so the page checks wait for the
  // transitions to end.
  ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
  // The old 30 is still in the table, which gives the block time of 0 below its meaning: the
  // manager had a stale reward at hand and did not pay it.
  EXPECT_EQ(Main::AdFrameworkManager->GetLastReward("DisableAds"), 30);
  EXPECT_EQ(Main::AdFrameworkInterface->GetInterstitialBlockTime(), 0);
  // The follow-on state is entered only after a reward, so the game is still in the state that
  // shows the offer.
  EXPECT_EQ(Main::GameManager->m_State, S::SHOWING_ADS);
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::DISABLE_ADS_SCREEN));
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN));
  // The removal-screen report appears once for two videos, so it goes with the one that paid and
  // not with the start of a video.
  EXPECT_THAT(Reports(), ElementsAre("LogAdvertRemovalScreen Video", "LogVideoWatched AdsPopup", "LogVideoNotComplete AdsPopup"));
}

TEST_F(VideoFlow, ADoublePressOnTheWatchButtonStartsOneVideo) {
  Library(R"("AdsPopup": {"fill": true, "duration": 0.3, "remaining": 5, "reward": {"currency": "DisableAds", "amount": 15}})");
  Main::GameManager->m_AdsFollowOnState = S::TITLE_SCREEN;
  Main::GameManager->StartState(S::SHOWING_ADS);
  ASSERT_TRUE(game.RunUntil([] { return GameHarness::PageIn(P::DISABLE_ADS_SCREEN); }));
  // The real button on the page is pressed, so the test covers the path from the button to the
  // manager and not just the manager's own call.
  cButton* watch =
      Main::UIManager->TryGetPage(P::DISABLE_ADS_SCREEN)->TryGetButton(static_cast<int>(cButton::eButton::ADS_WATCH_AD));
  ASSERT_NE(watch, nullptr) << "the offer page has its watch button";
  watch->ButtonPressed();
  // No frame runs between the presses, so the second one arrives before the page has had a frame
  // to react.
  watch->ButtonPressed();
  // Of the 5 videos on offer one is used. A second start would have left 3.
  EXPECT_EQ(Main::AdFrameworkInterface->GetRewardedVideosRemaining("AdsPopup"), 4);
  ASSERT_TRUE(RunUntilReal([this] { return !Videos().m_ViewAttempted; }));
  EXPECT_THAT(Reports(), ElementsAre("LogAdvertRemovalScreen Video", "LogVideoWatched AdsPopup"));
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN) << "the follow-on state of the advert decision";
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::DISABLE_ADS_SCREEN));
}

TEST_F(VideoFlow, NoVideoSaysSoInAnAlertAndLeavesTheAskingPageUp) {
  Library(R"("AdsPopup": {"fill": false})");
  Main::UIManager->ShowPage(P::FREE_GIFT_SCREEN);
  cPage* gift = Main::UIManager->TryGetPage(P::FREE_GIFT_SCREEN);
  Videos().AttemptToWatchVideo(T::DOUBLE_REWARD, S::TITLE_SCREEN, P::FREE_GIFT_SCREEN);
  // The attempt is over when the call returns: no frame has run, and there is no outcome to wait
  // for.
  EXPECT_FALSE(Videos().m_ViewAttempted);
  EXPECT_FALSE(Videos().enabled());
  EXPECT_TRUE(gift->IsPageActive()) << "the asking page stays";
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN));
  // The report carries the location of the requested kind, FreeGift, and is a different one from
  // that of a video which started but was not completed.
  EXPECT_THAT(Reports(), ElementsAre("LogVideoUnavailable FreeGift"));
  game.Frames(2);  // the alert comes up on the device's side
  const auto alerts = game.Lines("alert_shown");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]["title"], "No Video");
  EXPECT_EQ(alerts[0]["message"], "There is no video to watch right now. Please try again later.");
  ASSERT_EQ(alerts[0]["buttons"].size(), 1u);
  EXPECT_EQ(alerts[0]["buttons"][0]["text"], "OK");
}

TEST_F(VideoFlow, AVideoWhoseRewardNeverComesCountsAsNotCompleteAfterItsTimeOut) {
  Library(R"("FreeCoins": {"fill": true, "reward": {"currency": "FreeCoins", "amount": 50}})");
  // The library's callbacks go nowhere: the video ends with no word of its reward.
  AdFrameworkInterface::AdFramework_setRewardCallbacks("", "", "", "", "", "");
  const int before = Coins();
  Videos().AttemptToWatchVideo(T::FREE_COINS, S::SETTINGS, P::NOT_SET);
  ASSERT_TRUE(Videos().m_ViewAttempted);
  // Stops 30 frames, half a second at 60 frames a second, before the timeout. The 60 frames
  // further down then end half a second after it, so the two checks enclose the limit without
  // depending on the exact frame.
  game.Frames(static_cast<int>(cVideoAdsManager::kOutcomeTimeout * 60) - 30);
  EXPECT_TRUE(Videos().m_ViewAttempted) << "still waiting for the reward";
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN));
  game.Frames(60);
  EXPECT_FALSE(Videos().m_ViewAttempted);
  // The library's data did promise 50 coins, but without the reward message nothing is paid and
  // the requested SETTINGS state is not entered.
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_THAT(Reports(), ElementsAre("LogVideoNotComplete FreeCoins"));
}

}  // namespace
