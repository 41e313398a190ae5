// The two bindings against the real native libraries, opened by name as the game opens
// them: what crosses the C boundary (texts, the argument array, null pointers), the
// advert library's drain requests and callbacks through the frame loop, and what a
// missing library or entry point does.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/veltoplugins/VeltoHost.h"
#include "platform/veltoplugins/ZelAppAdsApi.h"
#include "services/AdFrameworkInterface.h"
#include "services/AnalyticsInterface.h"
#include "services/NativeLibrary.h"
#include "support/AnalyticsRecord.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

using ::testing::ElementsAre;
using Json = nlohmann::json;

// The scene object the advert library's callbacks are sent to: what arrived, in order.
class CallbackReceiver : public engine::Component {
public:
  // Stores each call as "method(argument)", so one list comparison checks names, arguments and
  // order together.
  bool OnMessage(const std::string& method, const std::string& argument) override {
    received.push_back(method + "(" + argument + ")");
    return true;
  }
  std::vector<std::string> received;
};

// The advert library's lines on stderr: its JSON after "zelappads-veltoplugin: ".
std::vector<Json> AdsLines(const std::string& captured, const std::string& call = "") {
  std::vector<Json> out;
  std::istringstream in(captured);
  const std::string prefix = "zelappads-veltoplugin: ";
  for (std::string line; std::getline(in, line);) {
    // Other output on stderr is passed over. Parsing is told not to throw, so a line that isn't
    // valid JSON gives a value that is no object and is skipped below. An empty call name accepts
    // each parsed line.
    if (line.rfind(prefix, 0) != 0) continue;
    Json j = Json::parse(line.substr(prefix.size()), nullptr, false);
    if (j.is_object() && (call.empty() || j.value("call", "") == call)) out.push_back(j);
  }
  return out;
}

// Keeps the engine, both bindings and the captured log for one test. The bindings are made by the
// helpers and not in SetUp, because several tests need to capture output or control the order
// while a binding wakes.
class NativeLibraries : public ::testing::Test {
protected:
  void SetUp() override {
    dataDir = TestTempDir();
    // The analytics record is read back from this directory, so the path is set before a binding
    // can open its library.
    engine::Application::SetPersistentDataPath(dataDir);
  }

  // The advert binding on its object with the callbacks sent to "Receiver".
  AdFrameworkInterface* Adverts(bool named = true) {
    // The scope holds back waking until the function returns, so the callback names below are in
    // place when the binding passes them to the library. With named false they stay unset, which
    // is the case the first test needs.
    engine::Engine::BuildScope build;
    receiver = engine::GameObject::Create("Receiver")->AddComponent<CallbackReceiver>();
    auto* ads = engine::GameObject::Create("AdFrameworkInterface")->AddComponent<AdFrameworkInterface>();
    if (named) {
      ads->m_RewardCallbackObject = "Receiver";
      ads->m_RewardQueuedFunction = "Queued";
      ads->m_RewardGivenFunction = "Given";
      ads->m_AdvertHasAudioFunction = "Audio";
    }
    return ads;
  }
  // Opens no scope of its own: the binding wakes at once, unless the caller holds a scope, as the
  // early-event test does.
  AnalyticsInterface* Analytics() {
    return engine::GameObject::Create("AnalyticsInterface")->AddComponent<AnalyticsInterface>();
  }
  void Frame() { engine.Frame(1.0f / 60.0f); }

  engine::Engine engine;
  std::string dataDir;
  CallbackReceiver* receiver = nullptr;
  LogCapture logs;
};

TEST_F(NativeLibraries, WithNoEditorValuesInitGetsTheEmptyInitialiserAndSixEmptyTextsNeverNull) {
  // Capturing has to start before the binding is created, because the library is initialised while
  // the binding wakes.
  testing::internal::CaptureStderr();
  Adverts(false);
  const std::string err = testing::internal::GetCapturedStderr();
  const auto init = AdsLines(err, "_AdFramework_init");
  ASSERT_EQ(init.size(), 1u) << err;
  EXPECT_EQ(init[0]["args"][0], "AdFrameworkInterface") << "the binding's own object";
  EXPECT_EQ(init[0]["args"][1], "{}");
  EXPECT_TRUE(init[0]["args"][2].is_string() && !init[0]["args"][2].get<std::string>().empty()) << "the install id";
  const auto callbacks = AdsLines(err, "_AdFramework_setRewardCallbacks");
  ASSERT_EQ(callbacks.size(), 1u);
  // Unset names must cross as empty texts. A null pointer would show up here as a JSON null and
  // fail the comparison.
  EXPECT_EQ(callbacks[0]["args"], Json::array({"", "", "", "", "", ""}));
  EXPECT_NE(err.find("our stand-in"), std::string::npos) << "the library says what it is";

  // The analytics library's three service ids, likewise.
  Analytics();
  // Read returns the whole record with the initialising call in it, while Events leaves that call
  // out.
  const auto record = AnalyticsRecord::Read(dataDir);
  ASSERT_EQ(record.size(), 1u);
  EXPECT_EQ(record[0]["args"], Json::array({"", "", ""}));
}

TEST_F(NativeLibraries, TwoDrainRequestsBeforeAFrameGiveOneDrainAndALaterRequestTheNextFrame) {
  Adverts();
  // Lets the binding go through its first frame before capturing, so that start-up output isn't
  // counted as an answer to the requests.
  Frame();
  testing::internal::CaptureStderr();
  // As the library asks, from wherever it runs.
  VeltoSendMessage("AdFrameworkInterface", "DrainMessageQueue", "");
  // A request just marks that a drain is wanted, so two before the same frame lead to one drain.
  // The mark is cleared by draining, which is why the idle frame gives 0 and a later request gives
  // 1 again.
  VeltoSendMessage("AdFrameworkInterface", "DrainMessageQueue", "");
  Frame();  // delivered, then drained in the update
  const size_t afterFirst = AdsLines(testing::internal::GetCapturedStderr(), "_AdFramework_drainMessageQueue").size();
  testing::internal::CaptureStderr();
  Frame();
  const size_t afterIdle = AdsLines(testing::internal::GetCapturedStderr(), "_AdFramework_drainMessageQueue").size();
  testing::internal::CaptureStderr();
  VeltoSendMessage("AdFrameworkInterface", "DrainMessageQueue", "");
  Frame();
  const size_t afterLater = AdsLines(testing::internal::GetCapturedStderr(), "_AdFramework_drainMessageQueue").size();
  EXPECT_EQ(afterFirst, 1u);
  EXPECT_EQ(afterIdle, 0u);
  EXPECT_EQ(afterLater, 1u);
}

TEST_F(NativeLibraries, ARewardedVideoEndsWithItsCallbacksInOrderThroughTheDrainOnTheMainThread) {
  AdFrameworkInterface* ads = Adverts();
  // The short duration of 0.05 seconds lets the library's own timer end the video quickly. The
  // reward's currency and amount come back in both the queued and the given callback.
  ads->SetNewData(R"({"locations": {"DisableAds": {"fill": true, "duration": 0.05, "audio": true,
                                    "reward": {"currency": "DisableAds", "amount": 15}}}})");
  EXPECT_TRUE(ads->CanShowRewardedVideo("DisableAds"));
  ASSERT_TRUE(ads->ShowRewardedVideo("DisableAds", "ignored"));
  EXPECT_TRUE(ads->IsActive());
  EXPECT_FALSE(ads->ShowRewardedVideo("DisableAds", "")) << "one advert at a time";
  // The library's timer ends the video on its own thread and asks for a drain.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The frames have to keep running, since the drain that delivers the callbacks happens in the
  // update. After ten seconds the loop gives up, and the comparison below then shows which
  // callbacks did arrive.
  while (receiver->received.size() < 4 && std::chrono::steady_clock::now() < until) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The audio callbacks enclose the reward: 1 when the video starts, 0 when it is over. The second
  // argument of the show call, "ignored", appears in none of them.
  EXPECT_THAT(receiver->received, ElementsAre("Audio(1)", R"(Queued({"DisableAds":15}))",
                                              R"(Given({"DisableAds":15,"extra":"DisableAds"}))", "Audio(0)"));
  EXPECT_FALSE(ads->IsActive());
}

TEST_F(NativeLibraries, TheLibrarysAnswersComeBackUnchangedAndANullTextAsNone) {
  AdFrameworkInterface* ads = Adverts();
  // Each number differs in meaning but some share a value, so the order of the checks matters: the
  // remaining count is read as 1 before any interstitial is shown.
  ads->SetNewData(R"({"locations": {"Results": {"fill": true, "skip": 2, "remaining": 1, "failures": 1,
                                    "reward": {"currency": "currency_coins", "amount": 50}}}})");
  EXPECT_EQ(ads->GetInterstitialSkipCount("Results"), 2);
  EXPECT_EQ(ads->GetInterstitialsRemaining("Results"), 1);
  EXPECT_EQ(ads->GetRewardValueForLocation("Results"), 50);
  EXPECT_EQ(ads->GetRewardCurrencyForLocation("Results"), "currency_coins");
  EXPECT_EQ(ads->GetRewardCurrencyForLocation("Nowhere"), std::nullopt);
  EXPECT_EQ(ads->GetRewardFallbackForLocation("Results"), std::nullopt);
  // The configured failure uses up the first attempt but no interstitial. The second attempt
  // succeeds and takes the remaining count from 1 to 0.
  EXPECT_FALSE(ads->ShowInterstitial("Results")) << "its one failure";
  EXPECT_TRUE(ads->ShowInterstitial("Results"));
  EXPECT_EQ(ads->GetInterstitialsRemaining("Results"), 0);
  EXPECT_EQ(ads->GetInterstitialBlockTime(), 0);
  ads->SetInterstitialBlockTime(120);
  // The block time runs down on the real clock, so the check leaves ten seconds of room below 120
  // instead of asking for an exact value.
  EXPECT_GT(ads->GetInterstitialBlockTime(), 110);
}

TEST_F(NativeLibraries, ATextOutsideTheBasicPlaneReachesTheLibrariesAsItsFourUtf8Bytes) {
  // Outside the basic plane a character needs two UTF-16 units. Converting each unit by itself
  // would give six bytes, so the size check of 4 catches a conversion that doesn't join them
  // first.
  const std::string ball = "\xF0\x9F\x8F\x88";  // U+1F3C8
  AdFrameworkInterface* ads = Adverts();
  ads->SetNewData(R"({"locations": {")" + ball + R"(": {"fill": true, "reward": {"currency": "c", "amount": 1}}}})");
  EXPECT_EQ(ads->GetRewardCurrencyForLocation(ball), "c") << "the library matched the key byte for byte";

  AnalyticsInterface* analytics = Analytics();
  analytics->LogEvent("Kick " + ball, {"Ball", ball});
  const auto events = AnalyticsRecord::Events(dataDir);
  ASSERT_EQ(events.size(), 1u);
  const std::string sent = events[0]["args"][1];
  EXPECT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent, ball);
  EXPECT_EQ(events[0]["event"], "Kick " + ball);
}

TEST_F(NativeLibraries, TheArgumentArrayHoldsEveryTextInPlaceThenOneNullPointer) {
  AnalyticsInterface* analytics = Analytics();
  analytics->LogEvent("Three", {"a", "1", "b", "2", "c", "3"});
  analytics->LogEvent("None", {});
  // An unset value travels as a null pointer in the middle of the array. The library therefore has
  // to go by the count of 4; stopping at the first null would lose "Stars Earned" and its value.
  analytics->LogEvent("Unset", {"Fail Reason", std::nullopt, "Stars Earned", "0"});
  analytics->LogEventFlurry("Valued", {"Type", "Video Reward"});
  analytics->LogEventCountly("Valued", 1, 50.0, {"Type", "Video Reward"});
  const auto events = AnalyticsRecord::Events(dataDir);
  ASSERT_EQ(events.size(), 5u);
  // The count covers the texts and not the closing null, so three pairs give 6 although seven
  // pointers are passed.
  EXPECT_EQ(events[0]["nArgs"], 6);
  EXPECT_EQ(events[0]["args"].size(), 6u);
  EXPECT_TRUE(events[0]["terminated"]) << "the seventh pointer is null";
  EXPECT_EQ(events[1]["nArgs"], 0);
  EXPECT_TRUE(events[1]["terminated"]) << "a single null pointer";
  EXPECT_EQ(events[2]["nArgs"], 4) << "the unset value still counts";
  EXPECT_EQ(events[2]["args"], Json::array({"Fail Reason", nullptr, "Stars Earned", "0"}));
  EXPECT_TRUE(events[2]["terminated"]);
  EXPECT_EQ(events[3]["call"], "_Analytics_logEventFlurry");
  EXPECT_EQ(events[4]["call"], "_Analytics_logEventCountly");
  EXPECT_EQ(events[4]["count"], 1);
  EXPECT_EQ(events[4]["sum"], 50.0);
}

// An object that wakes before the binding and reports at once.
class EarlyReporter : public engine::Component {
public:
  // Set by the test after the component is added, which works because the surrounding build scope
  // delays Awake.
  AnalyticsInterface* binding = nullptr;
  void Awake() override { binding->LogEvent("Too Early", {"When", "Awake"}); }
};

TEST_F(NativeLibraries, AnEventAskedForBeforeTheBindingWokeIsDroppedWithItsLogLine) {
  {
    // Both objects are created inside one scope and wake when it closes, the reporter first
    // because it was created first. At that moment the binding exists but hasn't initialised its
    // library.
    engine::Engine::BuildScope build;
    auto* early = engine::GameObject::Create("Early")->AddComponent<EarlyReporter>();
    early->binding = Analytics();
  }
  EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Event 'Too Early' occured before Analytics Framework is initialised."));
  // The event is dropped and not kept for later: nothing is in the record even though the binding
  // has woken by now.
  EXPECT_TRUE(AnalyticsRecord::Events(dataDir).empty());
}

TEST_F(NativeLibraries, AMissingLibraryOrEntryPointIsLoggedOnceAndAnswersNothing) {
  // Two different entry points are asked for on a library that can't be opened. Each answers with
  // the zero value of its return type, and the failed load is logged once, not once per call.
  NativeLibrary missing("no-such-veltoplugin");
  using IntFn = int32_t (*)();
  using TextFn = const char* (*)(const char*);
  EXPECT_EQ(missing.Call<IntFn>("_AdFramework_isActive"), 0);
  EXPECT_EQ(missing.Call<TextFn>("_AdFramework_getRewardCurrencyForLocation", "x"), nullptr);
  EXPECT_FALSE(missing.IsLoaded());

  NativeLibrary adverts(AdFrameworkInterface::FRAMEWORK_DLL);
  EXPECT_EQ(adverts.Call<IntFn>("_AdFramework_noSuchEntry"), 0);
  // The repeated call checks that the missing entry point is remembered and logged just once. The
  // library itself still counts as loaded.
  EXPECT_EQ(adverts.Call<IntFn>("_AdFramework_noSuchEntry"), 0);
  EXPECT_TRUE(adverts.IsLoaded());

  int missingLines = 0, entryLines = 0;
  for (const auto& line : logs) {
    // Each comparison adds 1 when the text occurs in the line, so the totals are the number of
    // matching log lines.
    missingLines += line.text.find("libno-such-veltoplugin.so could not be loaded") != std::string::npos;
    entryLines += line.text.find("no entry point _AdFramework_noSuchEntry") != std::string::npos;
  }
  EXPECT_EQ(missingLines, 1);
  EXPECT_EQ(entryLines, 1);
}

TEST_F(NativeLibraries, AfterTheBindingIsDestroyedItsRegistrySlotIsEmpty) {
  AdFrameworkInterface* ads = Adverts();
  EXPECT_EQ(Main::AdFrameworkInterface.get(), ads);
  engine::Destroy(&ads->gameObject());
  // Destruction takes effect in the frame, not in the Destroy call. Afterwards the registry has to
  // answer null, or other code would go on using a pointer to the dead binding.
  Frame();
  EXPECT_EQ(Main::AdFrameworkInterface.get(), nullptr);
}

}  // namespace
