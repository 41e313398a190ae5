// The analytics reporter over the real analytics library: what each report sends (the
// record the library keeps), its time-played buckets, throttles and first-time flags,
// and the store and sign-in events it listens to.
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "progression/cZelStoreManager.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "services/cAnalyticsManager.h"
#include "social/cNativeSocial.h"
#include "social/cNativeSocialManager.h"
#include "ui/results/cResultScreen.h"
#include "support/AnalyticsRecord.h"
#include "support/TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using ::testing::ElementsAre;
using Prefs = engine::PlayerPrefs;

// Gives each test a running engine, a reporter bound to the real analytics library and empty
// settings. Expectations are read back from the record the library writes under dataDir, so a test
// covers the whole path from the report call to what crossed into the library.
class AnalyticsReporter : public ::testing::Test {
protected:
  void SetUp() override {
    dataDir = TestTempDir();
    // The data path has to be set before the reload, so that the settings come from this test's
    // own directory. DeleteAll then removes stored play time, thresholds and first-time keys,
    // which would otherwise change what the reports carry.
    engine::Application::SetPersistentDataPath(dataDir);
    Prefs::Reload();
    Prefs::DeleteAll();
    // While the build scope is open the new components don't wake, so m_Interface is already set
    // when the reporter wakes at the end of SetUp.
    engine::Engine::BuildScope build;
    auto* binding = engine::GameObject::Create("AnalyticsInterface")->AddComponent<AnalyticsInterface>();
    manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<cAnalyticsManager>();
    manager->m_Interface = binding;
  }
  // Runs n frames of the given length. Tests that count play time pass 1.0f, so 20 frames make
  // exactly 20 seconds.
  void Frames(int n, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine.Frame(seconds);
  }
  // The events sent since the last call, each as "name: key=value, ..." (a valued one
  // as its Countly half, "name (sum): ..."), checking that a valued event went to
  // Flurry first with the same pairs and never to the general entry point.
  std::vector<std::string> Sent() {
    // The whole record is read again on each call, and m_Seen marks where the previous call
    // stopped. A test can therefore check its reports in stages without seeing the earlier ones
    // again.
    const auto events = AnalyticsRecord::Events(dataDir);
    std::vector<std::string> out;
    for (size_t i = m_Seen; i < events.size(); ++i) {
      const auto& e = events[i];
      // A valued event makes two records. The Flurry one is checked against its neighbour and
      // skipped, so the pair gives one line, built from the Countly record. The bound on i + 1
      // comes first because a Flurry record at the very end has no neighbour to read.
      if (e["call"] == "_Analytics_logEventFlurry") {
        EXPECT_TRUE(i + 1 < events.size() && events[i + 1]["call"] == "_Analytics_logEventCountly" &&
                    events[i + 1]["args"] == e["args"] && events[i + 1]["count"] == 1)
            << e.dump();
        continue;
      }
      std::string line = e["event"].get<std::string>();
      // The sum is stored as a double, so it is rounded to a whole number for the text: 50.0
      // becomes " (50)". A general event has no sum and gets no brackets.
      if (e["call"] == "_Analytics_logEventCountly") line += " (" + std::to_string(std::llround(e["sum"].get<double>())) + ")";
      line += ":";
      for (const auto& pair : AnalyticsRecord::Pairs(e)) line += " " + pair;
      out.push_back(line);
    }
    m_Seen = events.size();
    return out;
  }
  // Asks the reporter for its current bucket, so expected lines hold whatever the session's play
  // time is. The bucket limits themselves are checked in AnalyticsTimePlayed.
  std::string Bucket() const { return manager->GetTimePlayedCategory(); }

  engine::Engine engine;
  std::string dataDir;
  cAnalyticsManager* manager = nullptr;

private:
  // Number of records already returned by Sent(), the Flurry halves included, since it indexes the
  // raw record and not the lines built from it.
  size_t m_Seen = 0;
};

struct BucketCase {
  int64_t seconds;
  const char* name;
};

// Lower limits are inclusive: 14 is still "< 15 seconds" and 15 starts the next bucket. The two
// int64_t extremes check that a negative total lands in the first bucket and a huge one in the
// last. Three days are 3 * 86400 = 259200 seconds, so 259199 is the last second of "2-3 days".
TEST(AnalyticsTimePlayed, ATotalOnABoundaryBelongsToTheBucketAbove) {
  const BucketCase cases[] = {{std::numeric_limits<int64_t>::min(), "< 15 seconds"},
                              {0, "< 15 seconds"},
                              {14, "< 15 seconds"},
                              {15, "15-30 seconds"},
                              {59, "30-60 seconds"},
                              {60, "1-2 mins"},
                              {3599, "45-60 mins"},
                              {3600, "1-2 hours"},
                              {86399, "20-24 hours"},
                              {86400, "1-2 days"},
                              {259199, "2-3 days"},
                              {259200, "3+ days"},  // three days
                              {std::numeric_limits<int64_t>::max(), "3+ days"}};
  for (const auto& c : cases) EXPECT_EQ(cAnalyticsManager::TimePlayedCategory(c.seconds), c.name) << c.seconds;
}

// Upper limits are inclusive here, as the texts say: 99 stays in "0 - 99" and 100 moves on. A
// negative score falls into the first range, and from 50000 up the range has no end.
TEST(AnalyticsScoreRange, EachScoreFallsInTheFirstRangeThatHoldsIt) {
  const std::pair<int, const char*> cases[] = {{-5, "0 - 99"},           {99, "0 - 99"},         {100, "100 - 499"},
                                               {999, "500 - 999"},       {1000, "1000 - 2999"},  {5999, "3000 - 5999"},
                                               {9999, "6000 - 9999"},    {19999, "10000 - 19999"}, {20000, "20000 - 34999"},
                                               {49999, "35000 - 49999"}, {50000, "50000+"}};
  for (const auto& [score, text] : cases) EXPECT_EQ(cAnalyticsManager::GetScoreRange(score), text) << score;
  EXPECT_EQ(cAnalyticsManager::GetOnlineStatusString(ZelApp::ONLINE_STATUS_NONE), "Offline");
  EXPECT_EQ(cAnalyticsManager::GetOnlineStatusString(ZelApp::ONLINE_STATUS_3G), "3G");
}

// The total is the stored text read as a number plus this session's seconds: 100 + 20 = 120. Text
// that isn't a number counts as 0, which leaves the session's 20.
TEST_F(AnalyticsReporter, PlayTimeAddsEarlierLaunchesToThisSessionAndAnUnreadableTotalCountsAsZero) {
  Prefs::SetString("PLAY_TIME", "100");
  Frames(20, 1.0f);
  EXPECT_EQ(manager->GetTotalPlayTime(), 120);
  Prefs::SetString("PLAY_TIME", "lots");
  EXPECT_EQ(manager->GetTotalPlayTime(), 20);
  // Banking writes the computed total back, 0 + 20, so the unreadable text is gone from the
  // settings afterwards.
  manager->IncreasePlayTime();
  EXPECT_EQ(Prefs::GetString("PLAY_TIME"), "20") << "overwritten with a number";
}

TEST_F(AnalyticsReporter, PauseBanksThePlayTimeToTheSavedSettingsAndTheBackgroundDoesNotCount) {
  Prefs::SetString("PLAY_TIME", "10");
  Frames(20, 1.0f);
  // Pausing banks 10 + 20 = 30 and has to write it to storage, because the reload that follows
  // drops whatever was held in memory alone.
  engine.SetApplicationPaused(true);
  Prefs::Reload();  // what a launch killed in the background finds
  EXPECT_EQ(Prefs::GetString("PLAY_TIME"), "30");
  Frames(100, 1.0f);  // in the background
  engine.SetApplicationPaused(false);
  // Seconds already banked must leave the session count. The total is 30 + 5 = 35; counting the
  // first 20 again would give 55, and counting the background frames would add 100.
  Frames(5, 1.0f);
  EXPECT_EQ(manager->GetTotalPlayTime(), 35);
  // Destroying the reporter banks a last time during the next frame. That frame lasts half a
  // second, so it can't add a whole second to the 35 being checked.
  engine::Destroy(&manager->gameObject());
  Frames(1, 0.5f);
  EXPECT_EQ(Prefs::GetString("PLAY_TIME"), "35") << "banked once more, nothing counted twice";
}

// The setting holds the next level worth sending. After level 10 it is 20, so 11 and 12 send
// nothing.
TEST_F(AnalyticsReporter, LevelProgressionIsSentForEachLevelToTenThenEveryTenthThenEveryFiftieth) {
  for (int level = 1; level <= 12; ++level) manager->LogLevelProgression(level);
  std::vector<std::string> expected;
  for (int level = 1; level <= 10; ++level) expected.push_back("Progression: Player Level=" + std::to_string(level));
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(Prefs::GetInt("prefs_next_log_levelprog"), 20);
  manager->LogLevelProgression(19);
  // Level 137 is past the stored 20, so it is sent once, under its own number, and the thresholds
  // it jumped over are not made up for. The next one becomes 150, the following multiple of fifty;
  // 149 is then silent, and 150 is sent and moves it to 200.
  manager->LogLevelProgression(137);
  EXPECT_EQ(Prefs::GetInt("prefs_next_log_levelprog"), 150) << "a jump past thresholds sends one";
  manager->LogLevelProgression(149);
  manager->LogLevelProgression(150);
  EXPECT_EQ(Prefs::GetInt("prefs_next_log_levelprog"), 200);
  EXPECT_THAT(Sent(), ElementsAre("Progression: Player Level=137", "Progression: Player Level=150"));
}

// Just the last reported level is remembered, so the calls 7, 7, 9, 7 send three events: the
// repeat is dropped, but 7 counts as new again after 9. Levels are passed and stored as zero-based
// indexes and sent one higher, so 7 appears as "Blockers: 8". A gate with 0 stars needed is still
// reported.
TEST_F(AnalyticsReporter, AStarGateIsReportedOnceInARowPerLevel) {
  manager->LogReachedBlockerLevel(7, 3);
  manager->LogReachedBlockerLevel(7, 3);
  manager->LogReachedBlockerLevel(9, 0);
  manager->LogReachedBlockerLevel(7, 1);
  EXPECT_THAT(Sent(), ElementsAre("Blockers: 8 - Stars Needed=3", "Blockers: 10 - Stars Needed=0", "Blockers: 8 - Stars Needed=1"));
  EXPECT_EQ(Prefs::GetInt("prefs_first_time_blocker"), 7);
}

TEST_F(AnalyticsReporter, TheHouseMessageReportCarriesFirstTimeUntilItsKeyIsStored) {
  manager->LogZMMessage();
  manager->LogZMMessage();
  // The first-time mark depends on whether the key exists, so deleting it makes the third press
  // carry "First Time" again.
  Prefs::DeleteKey("prefs_first_time_zmmessage");
  manager->LogZMMessage();
  const std::string b = Bucket();
  EXPECT_THAT(Sent(), ElementsAre("ZM Message Press: Time=" + b + " First Time=" + b, "ZM Message Press: Time=" + b,
                                  "ZM Message Press: Time=" + b + " First Time=" + b));
  // The gift report has a first-time mark of its own, untouched by the message presses above. It
  // is sent as a valued event with a sum of zero, hence the "(0)" in its line.
  manager->LogFreeGift();
  manager->LogFreeGift();
  EXPECT_THAT(Sent(), ElementsAre("Locker Screen (0): Time=" + b + " First Time=" + b + " Watched Video=NO",
                                  "Locker Screen (0): Time=" + b + " Watched Video=NO"));
}

// Adds what the results report reads besides the reporter itself: the player's save, the current
// level, the run's death reason and the result screen.
class AnalyticsResults : public AnalyticsReporter {
protected:
  void SetUp() override {
    // The base SetUp comes first because it empties the settings and points storage at this test's
    // directory before the save component is created.
    AnalyticsReporter::SetUp();
    engine::Engine::BuildScope build;
    engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
    auto* main = engine::GameObject::Create("Main");
    levels = main->AddComponent<cLevelManager>();
    run = main->AddComponent<cGameModeManager>();
    results = main->AddComponent<cResultScreen>();
    // The result screen is put into its registry slot by hand; the fixture does this for no other
    // component.
    Main::Register(Main::m_ResultScreen, results, "m_ResultScreen");
  }
  cLevelManager* levels = nullptr;
  cGameModeManager* run = nullptr;
  cResultScreen* results = nullptr;
};

TEST_F(AnalyticsResults, AFirstPassSendsItsResultsPairsInCatalogueOrder) {
  auto* player = Main::SaveDataPlayer();
  ASSERT_NE(player, nullptr);
  // The attempts are split over two levels to tell the two counts apart: level index 4 has 3
  // attempts, and both levels together have 3 + 7 = 10.
  for (int i = 0; i < 3; ++i) player->IncreaseAttemptCount(4);
  for (int i = 0; i < 7; ++i) player->IncreaseAttemptCount(1);
  levels->m_iCurrentLevelIndex = 4;
  results->m_nStarsWon = 2;
  results->m_bAlreadyPassed = false;
  manager->LogResultsScreen(true);
  // A level passed before sends the short form, without attempts, total or time taken.
  results->m_bAlreadyPassed = true;
  manager->LogResultsScreen(true);
  EXPECT_THAT(Sent(), ElementsAre("Results - 5: Stars Earned=2 Already Passed=No Attempts=3 Total Attempts=10 Time Taken=" + Bucket(),
                                  "Results - 5: Stars Earned=2 Already Passed=Yes"));
}

// For a lost run "Already Passed" comes from the save and not from the result screen. The screen's
// flag is left true on purpose, and the first report still says No.
TEST_F(AnalyticsResults, ALostRunSendsItsReasonUnsetOrNotAndWhetherTheSaveHasTheLevelPassed) {
  auto* player = Main::SaveDataPlayer();
  levels->m_iCurrentLevelIndex = 1;
  results->m_bAlreadyPassed = true;  // left over from a won level shown earlier
  run->m_DeathReason = "Out of Bounds";
  manager->LogResultsScreen(false);
  // Level index 1 lies below the unlocked index 3, so the save counts it as passed and the second
  // report says Yes.
  player->SetLevelUnlockedIndex(3);
  // An empty reason is reported as "null", and its pair keeps its place at the front.
  run->m_DeathReason.clear();
  manager->LogResultsScreen(false);
  EXPECT_THAT(Sent(), ElementsAre("Results - 2: Fail Reason=Out of Bounds Stars Earned=0 Already Passed=No",
                                  "Results - 2: Fail Reason=null Stars Earned=0 Already Passed=Yes"));
}

// Checks one call of each kind for pair order and for the keys that are built from values, such as
// "DisableAds=Offline", where the location is itself a key. Day index 0 is sent as day 1. The
// purchases and the received points are valued events, so their amounts appear in brackets and not
// among the pairs.
TEST_F(AnalyticsReporter, CatalogueEventsCarryTheirPairsInOrder) {
  manager->LogDailyPlay(0);
  manager->LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Video);
  manager->LogFTUE(cFtueDialogue::eType::Welcome);
  manager->LogVideoWatched("DisableAds");
  manager->LogFreeKit("Bears");
  manager->LogTraitPurchase(eTrait::TRUCK, 5);
  manager->LogKitPurchase("Hawks", 1);
  manager->LogReceivedSurgePoints(2, "Level Up");
  const std::string b = Bucket();
  EXPECT_THAT(Sent(), ElementsAre("Daily Play: Day=1 Day 1=" + b, "Ads Popup: Choice=Video Video - Time=" + b,
                                  "FTUE: Stage=Welcome Welcome - Level=0", "Video Watched: Location=DisableAds DisableAds=Offline",
                                  "Free IG Item: Type=Kit Kit=Bears Reason=Character Creation",
                                  "Virtual Purchase - Surge Points (5): Type=Trait Trait=TRUCK Time=" + b,
                                  "Virtual Purchase - Surge Points (1): Type=Kit Kit=Hawks Time=" + b,
                                  "Received IGC - Surge Points (2): Type=Level Up"));
}

TEST_F(AnalyticsReporter, TheStoreAndSignInEventsAreReportedWhileTheReporterLives) {
  Frames(1);  // its start attaches the handlers
  // One free currency gift makes two events, a "Free IGC" and a "Recieved IGC" one, both with the
  // amount as their sum.
  cZelStoreManager::OnGiveCurrencyForFree("currency_coins", 50, "Video Reward");
  cZelStoreManager::OnGiveItemForFree("door_open_01", "Rate Me Reward", true);  // silent
  cZelStoreManager::OnGiveItemForFree("door_open_01", "Rate Me Reward", false);
  platform::virtualgoods::VirtualItem bought;
  bought.ItemId = "door_open_02";
  // For an upgrade the report groups by the good being upgraded: Type is door_open, and the
  // upgrade's own id door_open_02 becomes the value under that key.
  bought.Kind = platform::virtualgoods::eItemKind::UpgradeGood;
  bought.GoodItemId = "door_open";
  bought.Price.Type = platform::virtualgoods::sPrice::eType::VirtualItem;
  bought.Price.CurrencyItemId = "currency_coins";
  bought.Price.Amount = 200;
  int after = 0;
  // Counts how often the reporter passes a purchase on. Two purchases are raised below, but the
  // market one is neither reported nor passed on, so the count ends at 1.
  const int handler = cAnalyticsManager::OnAfterItemPurchasedEvent.Add([&](const auto&) { ++after; });
  platform::virtualgoods::StoreEvents::OnItemPurchased(bought, "payload");
  platform::virtualgoods::VirtualItem market = bought;
  market.Price.Type = platform::virtualgoods::sPrice::eType::Market;
  platform::virtualgoods::StoreEvents::OnItemPurchased(market, "");  // not paid in a catalogue currency
  cNativeSocialManager::OnFirstEverAuthenticatedSuccess();
  // The event is static and the handler refers to the local counter, so it has to be removed
  // before the test returns. Otherwise a later purchase would write to a variable that no longer
  // exists.
  cAnalyticsManager::OnAfterItemPurchasedEvent.Remove(handler);
  const std::string b = Bucket();
  EXPECT_THAT(Sent(), ElementsAre("Free IGC - currency_coins (50): Type=Video Reward",
                                  "Recieved IGC - currency_coins (50): Type=Video Reward",
                                  "Free IG Item: Type=door_open_01 door_open_01=door_open_01 - door_open_01 Reason=Rate Me Reward",
                                  "Virtual Purchase - currency_coins (200): Type=door_open door_open=door_open_02 Time=" + b,
                                  "Spent IGC - currency_coins (200): Type=door_open",
                                  "Social: Type=" + cNativeSocial::Agent().SocialName() + " Time=" + b));
  EXPECT_EQ(after, 1);

  // The store events are static and outlive the reporter. Its handlers must be detached when it is
  // destroyed, or the next gift would call into a dead component.
  engine::Destroy(&manager->gameObject());
  Frames(1);
  cZelStoreManager::OnGiveCurrencyForFree("currency_coins", 5, "Free Gift Reward");
  EXPECT_TRUE(Sent().empty()) << "its handlers went with it";
}

}  // namespace
