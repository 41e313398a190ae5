/*
 * Drives the game state machine inside a started game and checks state changes, adverts, coin
 * grants, the rate reward, the daily login and challenge collection. The fixture waits for a
 * settled title screen, after which a case puts the manager, player record or store into the
 * condition it needs and asks for a state or an update. Outcomes are read from the manager's own
 * fields, the active pages, the coin balance, and the log lines and trace that the harness
 * gathers. Time scale and clock are process-wide, so a case that changes them puts them back
 * before it ends.
 */
#include "services/cRateMeManager.h"
#include "support/GameHarness.h"

#include "core/save/DateTimeTicks.h"
#include "core/app/cDeepLinkManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "platform/virtualgoods/StoreInventory.h"
#include "progression/ZelStore.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "progression/cTweakablesManager.h"
#include "progression/cZelStoreManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/cRemoteDataManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

// The native advert library's answers, set by each case.
struct FakeAdverts : AdFrameworkInterface {
  // With these zeros there are no skips, no interstitials left and no block, so a case sets just
  // the answers it depends on.
  int skipCount = 0, remaining = 0, blockTime = 0;
  // The location name is ignored here and below: whatever place asks gets the same number.
  int GetInterstitialSkipCount(const std::string&) const override { return skipCount; }
  int GetInterstitialsRemaining(const std::string&) const override { return remaining; }
  int GetInterstitialBlockTime() const override { return blockTime; }
};

class GameManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so a game that did not
    // start shows up here and not as a null manager later.
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
    // Reaching the title state is not enough, because its page may still be coming in, and the
    // manager drops deep links during that time.
    ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
    gm = Main::GameManager.get();
  }
  // Counts whole lines that are exactly equal, with their level prefix such as "info: "; a line
  // that merely contains the text does not count.
  int Count(const std::string& line) const {
    const auto lines = game.LogLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // Index of the first trace line matching kind and the given fields, or -1.
  int TraceIndex(const std::string& kind, const nlohmann::json& fields) const {
    // The scan runs from the oldest line and stops at the first match. Fields the caller leaves
    // out are ignored: asking for {"to": "SHOWING_ADS"} matches a change to that state from any
    // other.
    for (size_t i = 0; i < game.trace.size(); ++i) {
      const auto& l = game.trace[i];
      if (l.value("kind", "") != kind) continue;
      bool all = true;
      // The contains test must come before the lookup, since the const operator[] of the JSON
      // library may not be used with an absent key.
      for (auto it = fields.begin(); it != fields.end(); ++it) all = all && l.contains(it.key()) && l[it.key()] == *it;
      if (all) return static_cast<int>(i);
    }
    return -1;
  }

  // GoogleTest builds a new fixture object for each test, so each case has its own harness. The
  // manager pointer below is borrowed from Main and is filled in by SetUp.
  GameHarness game;
  cGameManager* gm = nullptr;
};

// The trace positions prove the order: the old page starts to leave, the state changes, then the
// new page starts to come in.
TEST_F(GameManagerTest, StartStateRunsTheExitBlockThenTheEntryBlock) {
  gm->StartState(S::SETTINGS);
  const int hideTitle = TraceIndex("page", {{"page", "TITLE_SCREEN"}, {"event", "transition_out_started"}});
  const int change = TraceIndex("game_state", {{"from", "TITLE_SCREEN"}, {"to", "SETTINGS"}});
  const int showSettings = TraceIndex("page", {{"page", "SETTINGS_SCREEN"}, {"event", "transition_in_started"}});
  // An absent line gives -1, which would pass the comparison below. Once this index is known to be
  // 0 or more, the two strict comparisons also prove that the other lines exist.
  ASSERT_GE(hideTitle, 0);
  EXPECT_LT(hideTitle, change);
  EXPECT_LT(change, showSettings);
  // An exact comparison works because no frame has run since StartState set the time back to zero.
  EXPECT_EQ(gm->m_fTimeInState, 0.0f);
}

TEST_F(GameManagerTest, ATimedTransitionLastsItsTimeInUnscaledTimeAndLogsTheUnhandledExit) {
  // With scaled time stopped, the transition can finish only if it counts unscaled time.
  engine::Time::SetTimeScale(0.0f);
  const float start = engine::Time::unscaledTime();
  gm->TransitionToState(S::LEVEL_SELECT);
  EXPECT_EQ(gm->m_State, S::TRANSITION);
  EXPECT_TRUE(gm->IsTransitioning());
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::TRANSITION_SCREEN));
  // 200 is a limit in frames that ends the wait if the state never arrives; the real duration is
  // checked below in seconds.
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 200));
  const float elapsed = engine::Time::unscaledTime() - start;
  // The hold is one second; the extra tenth leaves room for the few frames that pass before the
  // change is seen.
  EXPECT_GE(elapsed, 1.0f);
  EXPECT_LT(elapsed, 1.1f);
  EXPECT_EQ(gm->m_TransitionFromState, S::TITLE_SCREEN);
  // The timed transition ends through StartState, which has no exit block for TRANSITION, so this
  // one warning belongs to the normal path.
  EXPECT_EQ(Count("warning: [GameManager - StartState] Unhandled previous state 'TRANSITION'! (TRANSITION -> LEVEL_SELECT)"), 1);
  engine::Time::SetTimeScale(1.0f);
}

// Two conditions must hold before the follow-on state starts: the transition time is over and the
// asset unload is done. The unload is planted by hand so that the first can be met without the
// second.
TEST_F(GameManagerTest, ATransitionWaitsForARunningAssetUnload) {
  gm->TransitionToState(S::LEVEL_SELECT);
  gm->m_Cleanup = cGameManager::eCleanup::UNLOAD_RESOURCES;
  gm->m_AsyncUnloadResources = std::make_shared<engine::AsyncOperation>();  // never finishes by itself
  game.Frames(150);
  EXPECT_EQ(gm->m_State, S::TRANSITION);
  EXPECT_FALSE(gm->IsTransitioning()) << "the time is over; only the unload holds it";
  // Swapping in a real unload lets the operation finish. The manager then marks the cleanup as
  // done and moves on within five frames.
  gm->m_AsyncUnloadResources = engine::Resources::UnloadUnusedAssets();
  ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 5));
  EXPECT_EQ(gm->m_Cleanup, cGameManager::eCleanup::DONE);
}

TEST_F(GameManagerTest, PauseCountsARunForTheSessionAndLeavingItRestoresTime) {
  gm->StartState(S::PLAYING);
  gm->StartState(S::PAUSED);
  // Entering the pause is what adds the run to the session count; the count is read before play
  // resumes.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cGameManager::kRunsPerSessionKey), 1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  gm->StartState(S::PLAYING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // An index of -1 means no such line: resuming from the pause must not send the skip page away as
  // though it had been showing.
  EXPECT_EQ(TraceIndex("page", {{"page", "TAP_TO_SKIP_SCREEN"}, {"event", "transition_out_started"}}), -1);
}

TEST_F(GameManagerTest, DeepLinksActOnlyOnTheSettledTitle) {
  gm->StartState(S::SETTINGS);
  cDeepLinkManager::OnDeepLinkReceived("FreeGift");
  EXPECT_EQ(gm->m_State, S::SETTINGS);
  gm->StartState(S::TITLE_SCREEN);
  // Guards the case itself: if the page had already settled, the next link would be accepted and
  // the drop would not be tested.
  ASSERT_TRUE(Main::UIManager->IsTransitioning());
  cDeepLinkManager::OnDeepLinkReceived("FreeGift");
  EXPECT_EQ(gm->m_State, S::TITLE_SCREEN) << "dropped while the title comes in";
  ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
  // A link with an unknown name is only logged. The game stays on the title, which is why the
  // FreeGift link further down can still act.
  cDeepLinkManager::OnDeepLinkReceived("Other");
  EXPECT_EQ(Count("info: Deep Link: Other"), 1);
  EXPECT_FALSE(gm->HandleDeepLink(""));
  cDeepLinkManager::OnDeepLinkReceived("FreeGift");
  EXPECT_EQ(gm->m_State, S::FREE_GIFT_ENTER);
}

// ---------------------------------------------------------------- the advert decision

class AdvertDecisionTest : public GameManagerTest {
protected:
  void SetUp() override {
    GameManagerTest::SetUp();
    // Creating the component is all the setup needed; the manager is never handed the object, yet
    // its answers steer the decisions below.
    adverts = engine::GameObject::Create("FakeAdverts")->AddComponent<FakeAdverts>();
    // A threshold of 0 takes the run count out of the decision, so the cases can test the other
    // conditions one by one.
    Main::TweakablesManager->m_nNumberOfRunsBeforeFirstInterstitial = 0;
    // The cases use the title as the follow-on state, so they have to start elsewhere for the
    // arrival to mean anything.
    gm->StartState(S::SETTINGS);
  }
  FakeAdverts* adverts = nullptr;
};

// An interstitial is available here, so the unmet threshold of 8 runs is the only thing that can
// hold the advert back.
TEST_F(AdvertDecisionTest, TooFewRunsGoStraightToTheFollowOnState) {
  Main::TweakablesManager->m_nNumberOfRunsBeforeFirstInterstitial = 8;
  adverts->remaining = 1;
  gm->StartStateAfterAds("Settings", S::TITLE_SCREEN);
  EXPECT_EQ(gm->m_State, S::TITLE_SCREEN);
  EXPECT_FALSE(gm->HasShownAds());
  // The final state alone would not show a short visit to the advert state; the trace proves it
  // was never entered.
  EXPECT_EQ(TraceIndex("game_state", {{"to", "SHOWING_ADS"}}), -1);
}

// Same set-up as the offer case below except for the block time, so the block alone decides the
// result.
TEST_F(AdvertDecisionTest, ABlockedAdvertLibraryGoesStraightToTheFollowOnState) {
  adverts->remaining = 1;
  adverts->blockTime = 5;
  gm->StartStateAfterAds("Settings", S::TITLE_SCREEN);
  EXPECT_EQ(gm->m_State, S::TITLE_SCREEN);
}

// Walks the whole offer path: settings, offer page, the No Thanks button, the interstitial state,
// then the title. The skip count stays 0, which is what selects the offer page over a direct
// interstitial.
TEST_F(AdvertDecisionTest, TheOfferPageComesFirstWhenInterstitialsRemain) {
  adverts->remaining = 1;
  gm->StartStateAfterAds("Settings", S::TITLE_SCREEN);
  EXPECT_EQ(gm->m_State, S::SHOWING_ADS);
  EXPECT_TRUE(gm->HasShownAds());
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::DISABLE_ADS_SCREEN));
  ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
  auto* noThanks = Main::UIManager->TryGetPage(P::DISABLE_ADS_SCREEN)->TryGetButton(static_cast<int>(cButton::eButton::ADS_NO_THANKS));
  ASSERT_NE(noThanks, nullptr);
  noThanks->ButtonPressed();
  EXPECT_EQ(gm->m_State, S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON);
  // The follow-on state waits until the offer page has gone.
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN, 60));
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::DISABLE_ADS_SCREEN));
  // A count above zero tells a stamped time from one still at the clock's epoch.
  EXPECT_GT(gm->m_BlockAdsPopupShownTime.time_since_epoch().count(), 0) << "closing the offer stamps the time";
}

// Differs from the offer case only in the skip count of 2, which leads past the offer page and
// straight to the interstitial.
TEST_F(AdvertDecisionTest, ASkipCountAsksForTheInterstitialDirectly) {
  adverts->remaining = 1;
  adverts->skipCount = 2;
  gm->StartStateAfterAds("Settings", S::TITLE_SCREEN);
  EXPECT_EQ(gm->m_State, S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON);
  EXPECT_EQ(Count("info: AdFramework - Show Interstitial started"), 1);
  EXPECT_EQ(Count("info: Skip location for Settings = 2"), 1);
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN, 60));
}

TEST_F(AdvertDecisionTest, AnOfferClosedRecentlyIsNotShownAgain) {
  adverts->remaining = 1;
  Main::UIManager->ShowPage(P::DISABLE_ADS_SCREEN);
  Main::UIManager->HidePage(P::DISABLE_ADS_SCREEN);
  // Closing the offer stamps the current time, so the page must be gone before the stamp is
  // overwritten below; otherwise the late stamp would replace the chosen one.
  game.Frames(30);
  // The limit is 300 s. A stamp 100 s old is inside it, so the offer is passed over; the 301 s
  // used further down is just outside, so the offer returns.
  gm->m_BlockAdsPopupShownTime = engine::Clock::Now() - std::chrono::seconds(100);
  gm->StartStateAfterAds("Settings", S::TITLE_SCREEN);
  EXPECT_EQ(gm->m_State, S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON);
  gm->StartState(S::SETTINGS);
  gm->m_BlockAdsPopupShownTime = engine::Clock::Now() - std::chrono::seconds(301);
  gm->StartStateAfterAds("Settings", S::TITLE_SCREEN);
  EXPECT_EQ(gm->m_State, S::SHOWING_ADS) << "300 s after closing, the offer is due again";
}

// ---------------------------------------------------------------- the initial coins

TEST_F(GameManagerTest, ANewPlayerGetsTheInitialCoinsOnceAndOnlyFromAStoreThatCanGive) {
  auto* player = Main::SaveDataPlayer();
  const auto received = cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS;
  // Given once the content service's first poll has ended (offline here: within frames).
  ASSERT_TRUE(game.RunUntil([] { return Main::RemoteDataManager->HasSettledFirstPoll(); }, 10));
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5) << "given at boot";
  EXPECT_TRUE(player->GetPlayerSetting(received));
  gm->UpdateTweakables();  // a later refresh of the tunables gives nothing more
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5);

  // A store that cannot give leaves the flag off; the next update sets it, and the
  // balances file, which keeps the grant with the coins, gives nothing twice.
  player->SetPlayerSetting(received, false);
  // With the store shut down the grant cannot be made, which must leave the flag off so that a
  // later update tries again.
  platform::virtualgoods::StoreInventory::Shutdown();
  gm->UpdateTweakables();
  EXPECT_FALSE(player->GetPlayerSetting(received));
  platform::virtualgoods::StoreInventory::Initialize(ZelStore::Get());
  gm->UpdateTweakables();
  EXPECT_TRUE(player->GetPlayerSetting(received));
  // Still 5 and not 10: the flag was cleared by hand, but the grant recorded beside the balances
  // stops a second payment.
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5);
}

TEST_F(GameManagerTest, TheInitialCoinsAreOnDiskWithTheirGrantBeforeThePlayersFlagIsSet) {
  // A new install: no balances file, the flag off.
  namespace vg = platform::virtualgoods;
  const auto file = std::filesystem::path(game.dataDir()) / vg::StoreInventory::kFileName;
  // The store is shut down before its file is removed and started again after, so that it reads an
  // empty state and does not keep the old coins and grant in memory.
  vg::StoreInventory::Shutdown();
  std::filesystem::remove(file);
  vg::StoreInventory::Initialize(ZelStore::Get());
  auto* player = Main::SaveDataPlayer();
  player->SetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS, false);
  gm->UpdateTweakables();
  ASSERT_TRUE(player->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS));
  // Whatever the record's writer does next, the coins it stands for are on disk already.
  std::ifstream in(file);
  // With exceptions turned off, a missing or broken file gives a discarded value, which fails the
  // is_object check with a clear message and does not throw.
  const auto written = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(written.is_object()) << "the balances file is written when the flag is set";
  EXPECT_EQ(written["balances"]["currency_coins"], 5);
  // Balance and grant sit in the same file, so a reader finds the coins together with the record
  // that they were given.
  EXPECT_EQ(written["grants"], nlohmann::json::array({"initial_coins"}));
}

// ---------------------------------------------------------------- the rate reward

TEST_F(GameManagerTest, TheRateRewardIsPaidOnceForTheAnswerThatGaveTheRating) {
  // Payments are measured against this starting balance, because the player may already hold the
  // coins given at boot.
  const int coinsBefore = Main::ZelStoreManager->GetItemBalance("currency_coins");
  auto paid = [&] { return Main::ZelStoreManager->GetItemBalance("currency_coins") - coinsBefore; };
  // The reward is decided when the page closes, so the helper lets the page come in for 20 frames,
  // hides it, and gives the closing another 20.
  auto closeRatePage = [&] {
    Main::UIManager->ShowPage(P::RATE_ME_SCREEN);
    game.Frames(20);
    Main::UIManager->HidePage(P::RATE_ME_SCREEN);
    game.Frames(20);
  };
  gm->m_RateMeStatusWhenAsked = -1;  // the rate popup was queued, not yet answered
  closeRatePage();                   // another popup on the same page closed first
  // No answer has been recorded since the question was asked, so this closing pays nothing. It
  // also leaves the question open, or the rating below could not be paid.
  EXPECT_EQ(paid(), 0);
  Main::RateMeManager->UpdateStatus(cRateMeManager::eRateMeStatus::RATED);  // the player rated
  closeRatePage();
  EXPECT_EQ(paid(), 10) << "the tunable reward";
  closeRatePage();  // later popups on the page pay nothing
  EXPECT_EQ(paid(), 10);
}

TEST_F(GameManagerTest, DecliningTheRatePopupPaysNothing) {
  const int coinsBefore = Main::ZelStoreManager->GetItemBalance("currency_coins");
  gm->m_RateMeStatusWhenAsked = -1;
  Main::RateMeManager->UpdateStatus(cRateMeManager::eRateMeStatus::DENIED);
  Main::UIManager->ShowPage(P::RATE_ME_SCREEN);
  game.Frames(20);
  Main::UIManager->HidePage(P::RATE_ME_SCREEN);
  game.Frames(20);
  // A refusal settles the question as well: the stored status is emptied though nothing was paid.
  EXPECT_FALSE(gm->m_RateMeStatusWhenAsked.has_value());
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), coinsBefore);
}

}  // namespace

namespace {

// Ticks of a local wall-clock date at noon.
int64_t TicksOf(std::chrono::year_month_day date) {
  // The date is taken as plain wall-clock time with no zone applied. Noon keeps it well away from
  // midnight, where a small shift would change the day.
  return DateTimeTicks::FromWallClock(std::chrono::sys_days(date) + std::chrono::hours(12));
}

TEST_F(GameManagerTest, StartUpArmsTheTruckTutorialForAPlayerAtItsStageWhoHasNotSeenIt) {
  struct Case {
    int unlockedIndex;
    bool shown;
    bool armed;
  };
  auto* player = Main::SaveDataPlayer();
  ASSERT_NE(player, nullptr);
  // 28 is just below the stage, 29 is the first index that arms the tutorial, and 45 shows that
  // later indexes do so too. The last case repeats 45 with the tutorial already seen.
  for (const Case c : {Case{28, false, false}, Case{29, false, true}, Case{45, false, true}, Case{45, true, false}}) {
    player->m_nLevelUnlockedIndex = c.unlockedIndex;
    player->SetHasShownTruckTraitUpgrade(c.shown);
    // Cleared on each pass, or the true left by one case would be taken for the result of the
    // next.
    gm->m_bTraitUpgradeFTUEActive = false;
    gm->Start();
    EXPECT_EQ(gm->m_bTraitUpgradeFTUEActive, c.armed) << c.unlockedIndex << " shown " << c.shown;
  }
}

// The days are compared by their number in the year: 10 January 2023 and 10 January 2024 are both
// day 10, so no new day is seen, while 9 and 10 January 2024 differ. The last row has day 1 on
// both sides but still counts as new, because a stored value of 0 means there was no earlier
// login.
TEST_F(GameManagerTest, TheDailyLoginComparesTheDayOfTheYearOnly) {
  using namespace std::chrono;
  struct Case {
    year_month_day last, now;
    bool newDay;
  } cases[] = {
      {2023y / January / 10, 2024y / January / 10, false},
      {2024y / January / 9, 2024y / January / 10, true},
      {2024y / March / 1, 2024y / March / 1, false},
      {year(1) / January / 1, 2024y / January / 1, true},  // never stored
  };
  auto* player = Main::SaveDataPlayer();
  ASSERT_NE(player, nullptr);
  gm->m_nBootCount = 2;
  for (const Case& c : cases) {
    // Noon local time on that date, whatever the machine's zone.
    const auto wall = sys_days(c.now) + hours(12);
    // The offset is local time minus UTC. In a zone two hours ahead, noon taken as UTC reads 14:00
    // locally, so the offset is 2 h and the clock is fixed at 10:00 UTC, which reads as noon
    // there.
    const auto offset = DateTimeTicks::WallClock(system_clock::time_point(wall)) - wall;
    engine::Clock::SetFixed(system_clock::time_point(wall - offset));
    // Year 1 in the table marks a player with no stored login and becomes 0 ticks.
    player->SetLastDailyLoginDate(c.last.year() == year(1) ? 0 : TicksOf(c.last));
    // Read before the title starts, since that call is what raises the count on a new day.
    const int count = player->GetDailyCount();
    gm->StartState(S::TITLE_SCREEN);
    EXPECT_EQ(gm->m_State == S::DAILY_REWARDS, c.newDay) << static_cast<int>(c.last.year());
    EXPECT_EQ(player->GetDailyCount(), count + (c.newDay ? 1 : 0));
  }
  // The fixed clock would otherwise stay in force for the tests that follow.
  engine::Clock::UseReal();
}

}  // namespace

namespace {

// A drawn set whose easy challenge is complete and not yet collected.
void CompleteTheEasyChallenge() {
  // All three challenges need 5. The first entry stands at 5 of 5 and is complete, the other two
  // at 0 of 5. The collected flags are cleared as well, because the caller's loop sets the first
  // one on each pass.
  auto* sponsors = Main::SponsorManager.get();
  sponsors->m_SponsorChallenges.assign(3, cSponsorsManager::sSponsorChallenge{});
  for (auto& c : sponsors->m_SponsorChallenges) c.m_Quantity = 5;
  sponsors->m_CurrentSponsorChallenges() = {Point3(0, 5, 0), Point3(1, 0, 0), Point3(2, 0, 0)};
  sponsors->m_vHasCollectedChallenge() = {false, false, false};
}

// A waiting reward takes the place of the requested state, which is remembered and started once
// the reward has been collected.
TEST_F(GameManagerTest, WaitingChallengeRewardsDivertTheCareerMapAndTheTitleThenResume) {
  struct Case {
    S requested;
  } cases[] = {{S::LEVEL_SELECT}, {S::TITLE_SCREEN}};
  for (const Case& c : cases) {
    gm->StartState(S::SETTINGS);
    CompleteTheEasyChallenge();
    gm->StartState(c.requested);
    EXPECT_EQ(gm->m_State, S::SPONSOR_COLLECTION);
    EXPECT_EQ(gm->m_CollectionInteruptedState, c.requested);
    EXPECT_TRUE(Main::UIManager->IsPageActive(P::OBJECTIVE_COMPLETE_SCREEN));
    // Must come before the resume: with the reward still uncollected, starting the requested state
    // would be diverted to the collection again.
    Main::SponsorManager->m_vHasCollectedChallenge()[0] = true;  // what the collect button does
    gm->StartStateInteruptedByCollection();
    EXPECT_EQ(gm->m_State, c.requested);
    // Back to NONE, so no old request is left to be resumed later.
    EXPECT_EQ(gm->m_CollectionInteruptedState, S::NONE);
  }
}

}  // namespace
