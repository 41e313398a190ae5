// Adverts as a player meets them, with the local content network (Debian's nginx, as in
// ContentNetworkFlow) serving the tunables and the advert configuration the advert
// library simulates: docs/examples/adverts-offer.jsonl watches the ad-free video on the
// remove-ads offer, docs/examples/adverts-interstitial.jsonl sees an interstitial once
// its run has been played. The library ends its adverts on its own clock, so the scripts
// are played at no more than one frame per millisecond. Skipped where nginx is missing.
#include "core/save/cSaveDataComponent_Stats.h"
#include "progression/cTweakablesManager.h"
#include "run/input/cInputManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/AdFrameworkManager.h"
#include "services/cRemoteDataManager.h"
#include "support/AnalyticsRecord.h"
#include "support/GameHarness.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

namespace {

using ::testing::ElementsAre;
using S = cGameManager::eState;
using P = cPage::ePage;

// Returns what std::system gives, where 0 means success, and throws the command's output away.
int Shell(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

// The tests count on these numbers: 3 remaining for Settings become 2 after one interstitial, and
// the reward of 30 becomes a block of 1800 seconds.
constexpr const char* kServedAdverts = R"({"locations": {
  "Settings": {"fill": true, "duration": 1, "audio": true, "remaining": 3},
  "AdsPopup": {"fill": true, "duration": 1, "reward": {"currency": "DisableAds", "amount": 30}}}})";

// A test calls Serve first, since Play hands the game the `root` that Serve fills in, and then
// steps the game with Frames until the page or state it waits for has come.
class AdvertsFlow : public ::testing::Test {
protected:
  // Runs while `game` still exists, as members are destroyed only after it. The script's result is
  // ignored.
  void TearDown() override { Shell(Script() + " stop " + dir); }
  std::string Script() const { return std::string(GAME_SCRIPTS_DIR) + "/content_network.sh"; }

  // Publishes the shipped tunables with `runs` before the first interstitial, and the
  // advert configuration above, and serves them.
  void Serve(int runs) {
    if (Shell("command -v nginx") != 0) GTEST_SKIP() << "nginx is not installed (scripts/packages.txt)";
    std::ifstream shipped(std::string(GAME_CONTENT_DIR) + "/progression/tweakables.xml");
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    // The pattern includes the shipped value 8. Should that value change, nothing is replaced and
    // the shipped number is served, which the tests notice when they compare
    // m_nNumberOfRunsBeforeFirstInterstitial.
    text = std::regex_replace(text, std::regex("<numberOfRunsBeforeFirstInterstitial>8<"),
                              "<numberOfRunsBeforeFirstInterstitial>" + std::to_string(runs) + "<");
    // These streams are temporaries, closed at the end of their statements, so both files are
    // complete before the publish tool reads them.
    std::ofstream(dir + "/tweakables.xml") << text;
    std::ofstream(dir + "/ads_config.json") << kServedAdverts;
    root = "127.0.0.1:" + std::to_string(port);
    // The tree is published for the same `root` that Play gives the game, with the two files just
    // written set in place of the content's own. It has to be there before the server starts.
    ASSERT_EQ(Shell(std::string(GAME_PUBLISH_TOOL) + " tree " + GAME_CONTENT_DIR + " " + dir + "/tree --root " + root +
                    " --set tweakables=" + dir + "/tweakables.xml --set ads_config=" + dir + "/ads_config.json"),
              0);
    ASSERT_EQ(Shell(Script() + " start " + dir + " " + std::to_string(port)), 0);
  }
  // The player's data goes in a folder of its own under `dir`, apart from the published tree.
  void Play(const std::string& example) {
    game = std::make_unique<GameHarness>(GameHarness::Example(example), dir + "/player", std::nullopt, [&](GameOptions& o) {
      o.network = true;
      o.contentRoots = {root};
      o.caFile = dir + "/pki/ca.pem";
    });
    ASSERT_TRUE(game->started);
  }
  // One frame per millisecond at most; false when `done` did not come within `frames`.
  bool Frames(int frames, const std::function<bool()>& done = {}) {
    // `done` is asked before each frame and once more after the last, so a condition met by the
    // final frame still counts. Without `done` all the frames are played and the result is true.
    for (int i = 0; i < frames; ++i) {
      if (done && done()) return true;
      game->Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !done || done();
  }
  // Looks at the advert bit alone, so input blocked for another reason does not count.
  static bool BlockerUp() { return (Main::InputManager->GetInputBlockers() & cInputManager::AdFramework) != 0; }
  // The first frame a game_state line enters `state` at or after `fromFrame`; -1 when none.
  int FrameEntering(S state, int fromFrame = 0) const {
    for (const auto& l : game->Lines("game_state"))
      if (l["to"] == cGameManager::StateName(state) && l.value("frame", 0) >= fromFrame) return l["frame"];
    return -1;
  }

  std::string dir = TestTempDir();
  int port = RefusingPort();
  std::string root;
  std::unique_ptr<GameHarness> game;
};

TEST_F(AdvertsFlow, TheWatchButtonOnTheOfferGivesHalfAnHourWithoutInterstitialsAndGoesOn) {
  // With 0 runs required, the offer can come on leaving the settings without a level having been
  // played.
  Serve(0);
  Play("adverts-offer.jsonl");
  // The served number can be checked only once the first poll has settled. The pointer is tested
  // first because the manager may not exist in the earliest frames.
  ASSERT_TRUE(Frames(600, [] { return Main::RemoteDataManager && Main::RemoteDataManager->HasSettledFirstPoll(); }));
  EXPECT_EQ(Main::TweakablesManager->m_nNumberOfRunsBeforeFirstInterstitial, 0) << "the served tunables";
  ASSERT_TRUE(Frames(800, [] { return GameHarness::PageIn(P::DISABLE_ADS_SCREEN); })) << "leaving the settings offers";
  EXPECT_EQ(Main::GameManager->m_State, S::SHOWING_ADS);
  ASSERT_TRUE(Frames(200, [] { return Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN); }));
  EXPECT_TRUE(BlockerUp()) << "the video covers the screen";
  EXPECT_FALSE(GameHarness::PageIn(P::DISABLE_ADS_SCREEN)) << "the offer goes while the video plays";
  // The sleeps alone make 5000 frames last at least five seconds, which leaves room for an advert
  // that ends on the library's clock and not on the game's frames.
  ASSERT_TRUE(Frames(5000, [] { return Main::GameManager->m_State == S::TITLE_SCREEN; }));
  ASSERT_TRUE(Frames(120, [] { return !Main::UIManager->IsTransitioning(); }));

  const int block = Main::AdFrameworkInterface->GetInterstitialBlockTime();
  // 30 minutes are 1800 seconds. The block counts down, so up to five seconds may have gone by the
  // time it is read.
  EXPECT_GE(block, 1795);
  EXPECT_LE(block, 1800);
  const int followOn = FrameEntering(S::ADS_FOLLOW_ON_STATE);
  EXPECT_GT(followOn, 0);
  // The search starts at the frame that entered the follow-on state and must find the title in
  // that same frame, so no frame is spent in between.
  EXPECT_EQ(FrameEntering(S::TITLE_SCREEN, followOn), followOn) << "straight on to the state the decision recorded";
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::VIDEO_LOADING_SCREEN));

  std::vector<std::string> events;
  for (const auto& e : AnalyticsRecord::Events(game->dataDir())) {
    const std::string name = e["event"];
    // rfind with position 0 matches only at the start of the name, so this keeps "Ads Popup" and
    // whatever begins with "Video".
    if (name != "Ads Popup" && name.rfind("Video", 0) != 0) continue;
    std::string line = name + ":";
    // Only the key before the '=' is kept: the test fixes which pairs are sent and in what order,
    // not their values.
    for (const auto& pair : AnalyticsRecord::Pairs(e)) line += " " + pair.substr(0, pair.find('='));
    events.push_back(line);
  }
  EXPECT_THAT(events, ElementsAre("Ads Popup: Choice Video - Time", "Video Watched: Location AdsPopup"));
}

TEST_F(AdvertsFlow, AnInterstitialComesOnceTheRunIsPlayedBlocksInputAndGivesTheTitleBack) {
  Serve(1);
  Play("adverts-interstitial.jsonl");
  // No condition here: the script plays its visit to the settings in these 450 frames.
  // FrameEntering gives -1 when the title was not entered from frame 350 on, which fails the check
  // below.
  ASSERT_TRUE(Frames(450));
  EXPECT_GT(FrameEntering(S::TITLE_SCREEN, 350), 0) << "leaving the settings before the run goes straight back";

  ASSERT_TRUE(Frames(3200, [] { return GameHarness::PageIn(P::DISABLE_ADS_SCREEN); }));
  EXPECT_EQ(Main::TweakablesManager->m_nNumberOfRunsBeforeFirstInterstitial, 1) << "the served tunables";
  EXPECT_EQ(Main::SaveDataStats()->GetNumberOfCompletedRuns(), 1);
  const int runEnded = FrameEntering(S::LEVEL_COMPLETE);
  ASSERT_GT(runEnded, 0);
  // The search covers the whole trace from frame 0, so an offer made before the run ended would be
  // found first and fail this.
  EXPECT_GT(FrameEntering(S::SHOWING_ADS), runEnded) << "the offer comes only after the run";
  ASSERT_TRUE(Frames(200, [] { return Main::AdFrameworkManager->IsActive(); })) << "NO THANKS, then the interstitial";
  EXPECT_TRUE(BlockerUp());
  EXPECT_EQ(Main::GameManager->m_State, S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON);
  EXPECT_TRUE(game->Logged("info: AdFramework - Show Interstitial started"));
  ASSERT_TRUE(Frames(5000, [] { return !Main::AdFrameworkManager->IsActive(); }));
  // The blocker is checked two frames after the advert stops being active, which leaves time for
  // its closing to be handled.
  game->Frames(2);
  EXPECT_FALSE(BlockerUp()) << "input comes back with the closing";
  // The advert's sound paused the game's and gave it back.
  std::vector<std::string> audio;
  for (const auto& l : game->Lines("native_message"))
    if (l["method"] == "AdvertHasAudioCallBack") audio.push_back(l["argument"]);
  // One "1" as the advert's sound starts and one "0" as it ends; a repeated or missing message
  // fails the match.
  EXPECT_THAT(audio, ElementsAre("1", "0"));
  ASSERT_TRUE(Frames(120, [] { return Main::GameManager->m_State == S::TITLE_SCREEN; }));
  // The configuration served 3 for this location and one has been shown.
  EXPECT_EQ(Main::AdFrameworkInterface->GetInterstitialsRemaining("Settings"), 2);
}

}  // namespace
