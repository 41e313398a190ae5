// The advert manager: the rewards it reads out of the library's messages, the has-audio
// relay, the configuration it pushes, and the interstitial gate over the real library.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"
#include "services/AdvertsFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace {

using ::testing::ElementsAre;

// ---------------------------------------------------------------- reward messages

class RewardMessages : public ::testing::Test {
protected:
  // The manager stands alone on its object, without the rest of the game, so these tests feed it
  // messages directly and read its tables and log.
  void SetUp() override {
    engine::Engine::BuildScope build;
    adverts = engine::GameObject::Create("AdFrameworkManager")->AddComponent<AdFrameworkManager>();
  }
  engine::Engine engine;
  LogCapture logs;
  AdFrameworkManager* adverts = nullptr;
};

// A case pairs one message with everything it should leave behind. The table is compared whole, so
// an unexpected extra currency fails as well as a missing one.
struct RewardCase {
  const char* message;
  std::map<std::string, int> recorded;  // the whole table after it
  const char* logged;                   // the reward line, or the warning
};

// Amounts are cut towards zero, so 2.9 records 2 and -1.5 records -1, while the log line keeps the
// full amount. With two currencies in one message, just the last is recorded: FreeCoins 5 followed
// by DisableAds 20 leaves DisableAds alone. A number given as text is accepted, but text that is
// no number fails the whole message.
TEST_F(RewardMessages, EachMessageRecordsItsLastCurrencyTruncatedAndAnErrorRecordsNothing) {
  const RewardCase cases[] = {
      {R"({"DisableAds": 15})", {{"DisableAds", 15}}, "AdFramework - reward - currency = DisableAds amount = 15 - error = 0"},
      {R"({"FreeCoins": 5, "DisableAds": 20, "extra": "AdsPopup"})", {{"DisableAds", 20}},
       "AdFramework - reward - currency = DisableAds amount = 20 - error = 0"},
      {R"({"DisableAds": 2.9})", {{"DisableAds", 2}}, "AdFramework - reward - currency = DisableAds amount = 2.9 - error = 0"},
      {R"({"DisableAds": -1.5})", {{"DisableAds", -1}}, "AdFramework - reward - currency = DisableAds amount = -1.5 - error = 0"},
      {R"({"DisableAds": "7"})", {{"DisableAds", 7}}, "AdFramework - reward - currency = DisableAds amount = 7 - error = 0"},
      {R"({"error": 4, "extra": "AdsPopup"})", {}, "AdFramework - reward - currency =  amount = 0 - error = 4"},
      // An amount that comes with an error is not paid either.
      {R"({"DisableAds": 30, "error": 5})", {}, "AdFramework - reward - currency = DisableAds amount = 30 - error = 5"},
      {R"({"DisableAds": "lots"})", {}, "AdFramework - failed to parse reward message."},
      {R"([15])", {}, "AdFramework - failed to parse reward message."},
      {"not json", {}, "AdFramework - failed to parse reward message."},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.message);
    // Rewards stay in the table between messages, so both it and the log are emptied for each
    // case; otherwise an earlier case could satisfy a later one.
    adverts->m_Rewards.clear();
    logs.clear();
    adverts->RewardGivenCallBack(c.message);
    EXPECT_EQ(adverts->m_Rewards, c.recorded);
    const auto lines = logs.Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end()) << ::testing::PrintToString(lines);
  }
}

// Two views are kept apart here. GetLastReward remembers a currency's latest amount across
// messages, so DisableAds is still 15 after a FreeCoins message, while GetRewardOfLastMessage
// answers for the newest message and gives 0 for anything else.
TEST_F(RewardMessages, ARewardStandsUntilItsCurrencyIsReportedAgainAndAnUnknownOneIsZero) {
  adverts->RewardGivenCallBack(R"({"DisableAds": 15})");
  adverts->RewardGivenCallBack(R"({"FreeCoins": 50})");
  EXPECT_EQ(adverts->GetLastReward("DisableAds"), 15);
  EXPECT_EQ(adverts->GetLastReward("Lockers"), 0);
  // What the latest message paid is that message's alone.
  EXPECT_EQ(adverts->GetRewardOfLastMessage("FreeCoins"), 50);
  EXPECT_EQ(adverts->GetRewardOfLastMessage("DisableAds"), 0);
  // An error message pays nothing and so clears the last message's view, but it is still counted
  // as a message.
  adverts->RewardGivenCallBack(R"({"error": 3})");
  EXPECT_EQ(adverts->GetRewardOfLastMessage("FreeCoins"), 0);
  EXPECT_EQ(adverts->GetRewardMessageCount(), 3);
  adverts->RewardGivenCallBack(R"({"DisableAds": 1})");
  EXPECT_EQ(adverts->GetLastReward("DisableAds"), 1);
}

// The queued text and the audio flag are set first so that both outcomes can be seen. The
// unreadable message must leave them alone, and the readable one must clear them.
TEST_F(RewardMessages, AParsedMessageClearsTheQueuedTextAndAudioFlagAndAFailedOneKeepsThem) {
  EXPECT_TRUE(adverts->OnMessage("RewardQueuedCallBack", R"({"DisableAds":15})"));
  adverts->m_AdHasAudio = true;
  adverts->RewardGivenCallBack(R"({"DisableAds": "x"})");
  EXPECT_EQ(adverts->GetQueuedString(), std::optional<std::string>(R"({"DisableAds":15})"));
  EXPECT_TRUE(adverts->DoesAdvertHaveAudio());
  int raised = 0;
  // The event is static and outlives the test, while the handler captures a local by reference, so
  // it has to be removed before the test ends.
  const int handler = AdFrameworkManager::AdvertsHaveAudio.Add([&](bool) { ++raised; });
  EXPECT_TRUE(adverts->OnMessage("RewardGivenCallBack", R"({"DisableAds": 15, "extra": "AdsPopup"})"));
  AdFrameworkManager::AdvertsHaveAudio.Remove(handler);
  EXPECT_EQ(adverts->GetQueuedString(), std::nullopt);
  EXPECT_FALSE(adverts->DoesAdvertHaveAudio());
  EXPECT_EQ(raised, 0) << "the reward does not speak for the audio";
}

TEST_F(RewardMessages, OnlyTheTextOneMeansTheAdvertHasSound) {
  std::vector<bool> heard;
  const int handler = AdFrameworkManager::AdvertsHaveAudio.Add([&](bool on) { heard.push_back(on); });
  // The text is compared exactly: even "1 " with a trailing space counts as no sound. Each message
  // raises the event, including those that say false, so five messages give five entries.
  for (const char* message : {"1", "0", "true", "", "1 "}) adverts->OnMessage("AdvertHasAudioCallBack", message);
  AdFrameworkManager::AdvertsHaveAudio.Remove(handler);
  EXPECT_THAT(heard, ElementsAre(true, false, false, false, false));
  EXPECT_FALSE(adverts->DoesAdvertHaveAudio());
}

// On a bare manager no data set name has been given, and linking must then be a silent no-op
// rather than a logged failure.
TEST_F(RewardMessages, WithoutASetNameNothingIsLinkedOrLogged) {
  adverts->LinkRemoteData();
  EXPECT_EQ(adverts->m_RemoteData, nullptr);
  EXPECT_TRUE(logs.Texts().empty());
}

// ---------------------------------------------------------------- the configuration

// The library's setNewData lines on stderr while `act` runs.
size_t PushesDuring(const std::function<void()>& act) {
  testing::internal::CaptureStderr();
  act();
  std::istringstream err(testing::internal::GetCapturedStderr());
  size_t pushes = 0;
  for (std::string line; std::getline(err, line);)
    if (line.find("\"_AdFramework_setNewData\"") != std::string::npos) ++pushes;
  return pushes;
}

using AdvertConfiguration = AdvertsFixture;

// The set is linked during start-up, so the registration line is already in the log when the test
// begins. After that the manager must react to its own set's event and ignore others.
TEST_F(AdvertConfiguration, TheGamesSetIsLinkedAtStartAndPushedAgainOnEveryProcessedEventOfItsOwn) {
  AdFrameworkManager* adverts = Main::AdFrameworkManager.get();
  ASSERT_NE(adverts->m_RemoteData, nullptr);
  EXPECT_EQ(adverts->m_RemoteData->GetName(), "ads_config");
  EXPECT_EQ(Count("info: Registering for remote data callback"), 1);
  // The shipped copy reached the library: the settings exit has interstitials.
  EXPECT_GT(Main::AdFrameworkInterface->GetInterstitialsRemaining("Settings"), 0);
  const cRemoteData& set = *adverts->m_RemoteData;
  // The same set is reported under another event name, which must cause no push.
  EXPECT_EQ(PushesDuring([&] { cRemoteDataManager::NotifyRemoteDataProcessed(set, "tweakables"); }), 0u);
  // A failed download is reported too; the library gets the text it has.
  EXPECT_EQ(PushesDuring([&] { adverts->m_RemoteData->RemoteDataFailed(); }), 1u);
  // One line across both notifications shows that the foreign event was not merely left unpushed
  // but never reached the callback.
  EXPECT_EQ(Count("info: Received callback as remote data has been processed - update the adFramework!"), 1);
}

// ---------------------------------------------------------------- the interstitial gate

// Counts the skip-count questions; every other answer is the library's.
struct CountingAdverts : AdFrameworkInterface {
  mutable int skipAsked = 0;
  int GetInterstitialSkipCount(const std::string& location) const override {
    ++skipAsked;
    return AdFrameworkInterface::GetInterstitialSkipCount(location);
  }
};

// Puts the counting interface into the running game, so a test can tell whether the gate consulted
// the skip count as well as what it decided.
class InterstitialGate : public AdvertsFixture {
protected:
  void SetUp() override {
    AdvertsFixture::SetUp();
    // The stand-in re-initialises the library: give its callbacks back to the manager.
    counting = engine::GameObject::Create("CountingAdverts")->AddComponent<CountingAdverts>();
    AdFrameworkInterface::AdFramework_setRewardCallbacks("AdFrameworkManager", "RewardQueuedCallBack", "RewardGivenCallBack",
                                                         "", "AdvertHasAudioCallBack", "");
  }
  int Remaining() const { return Main::AdFrameworkInterface->GetInterstitialsRemaining("Settings"); }
  CountingAdverts* counting = nullptr;
};

TEST_F(InterstitialGate, AdvertsNotDueNeverAskTheLibraryNorTheSkipCount) {
  Library(R"("Settings": {"fill": true, "skip": 2, "remaining": 1})");
  // The location has fill and an advert remaining, so the refusal must come from the required 8
  // runs. The untouched remaining count and the zero skip questions show that the gate stopped
  // before asking either.
  Main::TweakablesManager->m_nNumberOfRunsBeforeFirstInterstitial = 8;
  EXPECT_FALSE(Main::AdFrameworkManager->ShowInterstitial("Settings"));
  EXPECT_EQ(Count("info: AdFramework - Show Interstitial failed - interstitials currently blocked"), 1);
  EXPECT_EQ(counting->skipAsked, 0);
  EXPECT_EQ(Remaining(), 1);
}

// The location is given no skip count, which is what makes the offer page a condition. The short
// duration of 0.2 lets the wait below end soon.
TEST_F(InterstitialGate, AnUnseenOfferPageWithNoSkipCountRefusesUntilThePageHasBeenShown) {
  Library(R"("Settings": {"fill": true, "duration": 0.2, "remaining": 2})");
  EXPECT_FALSE(Main::AdFrameworkManager->ShowInterstitial("Settings"));
  EXPECT_EQ(Count("info: AdFramework - Show Interstitial failed - block ads popup not shown yet"), 1);
  EXPECT_EQ(Remaining(), 2) << "no show call";
  EXPECT_FALSE(AdvertBlockerUp());

  // Having been shown once is enough; the page need not be open when the advert is requested.
  Main::UIManager->ShowPage(cPage::ePage::DISABLE_ADS_SCREEN);
  Main::UIManager->HidePage(cPage::ePage::DISABLE_ADS_SCREEN);
  // The refused request may have asked for the skip count, so the counter restarts here and
  // measures the second request alone.
  counting->skipAsked = 0;
  EXPECT_TRUE(Main::AdFrameworkManager->ShowInterstitial("Settings"));
  EXPECT_EQ(counting->skipAsked, 0) << "once the page has been shown the skip count is not asked";
  EXPECT_EQ(Count("info: AdFramework - Show Interstitial started"), 1);
  // The remaining count goes from 2 to 1, so the successful request used exactly one advert.
  EXPECT_EQ(Remaining(), 1);
  EXPECT_TRUE(Main::AdFrameworkManager->IsActive());
  EXPECT_TRUE(AdvertBlockerUp());
  // The input manager lets go in the first frame the library has nothing up.
  ASSERT_TRUE(RunUntilReal([] { return !Main::AdFrameworkManager->IsActive(); }));
  game.Frames(1);
  EXPECT_FALSE(AdvertBlockerUp());
}

TEST_F(InterstitialGate, ASkipCountLetsTheLocationThroughAndARefusalLogsWhy) {
  // The skip count of 3 lets the request past the offer page check although that page was never
  // shown. The single failure then makes the library refuse the first show call, so the log has
  // the started line followed by the reasons.
  Library(R"("Settings": {"fill": true, "skip": 3, "failures": 1})");
  EXPECT_FALSE(Main::AdFrameworkManager->ShowInterstitial("Settings"));
  const auto lines = game.LogLines();
  EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
              ElementsAre("info: AdFramework - Show Interstitial started", "info: Skip location for Settings = 3",
                          "info: Interstitial block time = 0"));
  // A refused show must not leave input blocked, since no advert would end to release it.
  EXPECT_FALSE(AdvertBlockerUp());
  EXPECT_TRUE(Main::AdFrameworkManager->ShowInterstitial("Settings")) << "the library's one failure is spent";
  EXPECT_TRUE(AdvertBlockerUp());
}

}  // namespace
