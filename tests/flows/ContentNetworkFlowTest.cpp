// The whole game against a real content network: Debian's nginx on 127.0.0.1 serving a
// tree laid out by tools/publish, over HTTPS with a CA made by openssl at set-up
// (scripts/content_network.sh). Skipped where nginx is not installed.
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "progression/cTweakablesManager.h"
#include "progression/cZelStoreManager.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "services/cRemoteDataManager.h"
#include "support/GameHarness.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"
#include "ui/careermap/cLevelScrollMap.h"
#include "ui/careermap/cLevelSelectSidePanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Returns the raw status of std::system, so callers compare it only with 0. The redirection hides
// what the command prints; a failure shows as a non-zero status alone.
int Shell(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

// SetUp publishes the tree but starts no server: a test that wants the network up calls the
// script's start itself, and one that doesn't is the offline case. GoogleTest builds a new fixture
// for each test, so the members below are set afresh every time.
class ContentNetworkFlow : public ::testing::Test {
protected:
  void SetUp() override {
    if (Shell("command -v nginx") != 0) GTEST_SKIP() << "nginx is not installed (scripts/packages.txt)";
    // The published tunables give a new player 12 coins; the shipped copy gives 5.
    std::ifstream shipped(std::string(GAME_CONTENT_DIR) + "/progression/tweakables.xml");
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    // If the pattern isn't found the text passes through unchanged, and the tests that tell 12
    // from 5 would then be comparing against the shipped value.
    text = std::regex_replace(text, std::regex("<initialCoins>5</initialCoins>"), "<initialCoins>12</initialCoins>");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // publish tool reads it.
    std::ofstream(dir + "/tweakables.xml") << text;
    root = "127.0.0.1:" + std::to_string(port);
    ASSERT_EQ(Shell(std::string(GAME_PUBLISH_TOOL) + " tree " + GAME_CONTENT_DIR + " " + dir + "/tree --root " + root +
                  " --set tweakables=" + dir + "/tweakables.xml"),
              0);
  }
  // Runs after a skipped or failed SetUp too, and after tests that never started the server or
  // already stopped it, so the result of stop is ignored.
  void TearDown() override { Shell(Script() + " stop " + dir); }

  std::string Script() const { return std::string(GAME_SCRIPTS_DIR) + "/content_network.sh"; }
  // A new player's game on this network, until its first poll has ended.
  std::unique_ptr<GameHarness> Play() {
    // The empty script means no scripted touches. The player folder is the same for every call
    // within a test, so a second Play continues with the first one's saved data.
    auto game = std::make_unique<GameHarness>("", dir + "/player", std::nullopt, [&](GameOptions& options) {
      options.network = true;
      options.contentRoots = {root};
      options.caFile = dir + "/pki/ca.pem";
    });
    EXPECT_TRUE(game->started);
    // Waits for both the settled poll and the granted coins; the managers are tested for null
    // before use. A timeout is recorded as a failure, but the game is still returned.
    EXPECT_TRUE(game->RunUntil([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the network runs in real time
      return Main::RemoteDataManager && Main::RemoteDataManager->HasSettledFirstPoll() && Main::ZelStoreManager &&
             Main::SaveDataPlayer()->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS);
    }, 5000));
    game->Frames(10);
    return game;
  }
  // The coins in the player's balance file, written by the store's own thread.
  int CoinsInBalanceFile() const {
    std::ifstream in(dir + "/player/virtualgoods.json");
    // With exceptions turned off, an absent or malformed file parses to a discarded value, which
    // is no object and gives -1. That keeps "no file" apart from a balance of 0.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() ? json["balances"].value("currency_coins", 0) : -1;
  }
  std::vector<std::string> Requested(const GameHarness& game) const {
    std::vector<std::string> paths;
    for (const auto& line : game.trace.OfKind("http")) {
      const std::string url = line["url"];
      // Drops the query, so "a/crc.json?v=1" becomes "a/crc.json"; without a question mark find
      // gives npos and the whole URL stays. Trace order is kept, which the checks on the first
      // requests rely on.
      paths.push_back(url.substr(0, url.find('?')));
    }
    return paths;
  }

  std::string dir = TestTempDir();
  int port = RefusingPort();
  std::string root;
};

TEST_F(ContentNetworkFlow, ANewPlayerGetsTheCoinsThePublishedTunablesSetAndConfigComesFirst) {
  ASSERT_EQ(Shell(Script() + " start " + dir + " " + std::to_string(port)), 0);
  {
    // The inner block destroys the game before the balance file is read below.
    auto game = Play();
    EXPECT_EQ(Main::TweakablesManager->m_nInitialCoins, 12);
    EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 12);
    const std::string base = "https://" + root + "/touchdownrunner/google/";
    const auto asked = Requested(*game);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], base + "crc.json");
    EXPECT_EQ(asked[1], base + "config.json") << "config is fetched first";
    EXPECT_NE(std::find(asked.begin(), asked.end(), base + "tweakables.xml"), asked.end());
    for (const auto& line : game->trace.OfKind("http")) EXPECT_FALSE(line.contains("error")) << line.dump();
    EXPECT_EQ(engine::PlayerPrefs::GetString("main_cdns"), "[\"" + root + "\"]");
    EXPECT_EQ(std::find(asked.begin(), asked.end(), base + "levels.json"), asked.end())
        << "the game ships the levels' list the network has";
    for (const auto& path : asked) EXPECT_EQ(path.find("/levels/files/"), std::string::npos) << "shipped already: " << path;
  }
  EXPECT_EQ(CoinsInBalanceFile(), 12);
}

// Level 1 as the network has it after the change, and what the map's panel shows for it.
struct LevelOne {
  // Keeps -1 only if nothing was read; an empty nextStar means the label was missing or not
  // visible.
  int firstStar = -1;
  int otherLevelsChanged = 0;
  std::string nextStar;
};

// Moves the game on to the career map and opens level 1's panel, so call it after any check that
// depends on the earlier state.
LevelOne LookAtLevelOne(GameHarness& game) {
  LevelOne seen;
  const auto& levels = Main::LevelManager->m_LevelList->m_Levels;
  seen.firstStar = levels[0]->m_nFirstStarScore;
  // The lookup returns null for every name, giving a baseline list to compare with the game's own.
  const auto shipped = cLevelListTRVK::Load([](const std::string&) { return nullptr; });
  // Starts at 1 because level 1 is the one expected to differ. Each level whose first-star score
  // differs adds 1; a null entry on either side adds 0.
  for (size_t i = 1; i < levels.size(); ++i)
    seen.otherLevelsChanged += levels[i] && shipped->m_Levels[i] &&
                               levels[i]->m_nFirstStarScore != shipped->m_Levels[i]->m_nFirstStarScore;
  // A new player's map, and a tap on level 1's node.
  Main::GameManager->StartState(cGameManager::eState::LEVEL_SELECT);
  // The result isn't checked: if the page never comes in, the tap misses and nextStar stays empty.
  game.RunUntil([] { return GameHarness::PageIn(cPage::ePage::LEVEL_SELECT_SCREEN); }, 300);
  game.Frames(60);
  auto* input = engine::Input::Instance();
  // With no script, the tap is pushed straight into the input. The frames between Began and Ended
  // let the game see the press and the release separately.
  input->PushTouch(0, engine::TouchPhase::Began, {80, 374}, engine::Time::unscaledTimeAsDouble());
  game.Frames(2);
  input->PushTouch(0, engine::TouchPhase::Ended, {80, 374}, engine::Time::unscaledTimeAsDouble());
  game.Frames(40);
  // Text on an inactive object, or under an inactive parent, is not what the player sees, so it is
  // not reported.
  const engine::Text* next = Main::m_LevelScrollMap->m_LevelSidePanel->m_NextStarText;
  if (next && next->gameObject().activeInHierarchy()) seen.nextStar = next->text();
  return seen;
}

TEST_F(ContentNetworkFlow, APublishedLevelFileChangesThatLevelOnTheMapAndHoldsAtTheNextLaunchOffline) {
  std::ofstream(dir + "/level1.json")
      << R"({"m_nFirstStarScore":150,"m_nSecondStarScore":300,"m_nThirdStarScore":500,"m_fTimeLimit":-1.0})";
  // Publishes over the tree SetUp made, this time replacing a level file and passing no tunables.
  // It must finish before the server starts.
  ASSERT_EQ(Shell(std::string(GAME_PUBLISH_TOOL) + " tree " + GAME_CONTENT_DIR + " " + dir + "/tree --root " + root +
                  " --asset levels/Level_001.json=" + dir + "/level1.json"),
            0);
  ASSERT_EQ(Shell(Script() + " start " + dir + " " + std::to_string(port)), 0);
  {
    auto game = Play();
    // Play returns when the first poll settles, but the level file may arrive later. The shipped
    // score is 0, so any other value shows that the download has been applied.
    EXPECT_TRUE(game->RunUntil([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return Main::LevelManager->m_LevelList->m_Levels[0]->m_nFirstStarScore != 0;
    }, 3000));
    std::vector<std::string> files;
    for (const auto& path : Requested(*game))
      if (path.find("/levels/files/") != std::string::npos) files.push_back(path.substr(path.rfind('/') + 1));
    EXPECT_EQ(files, std::vector<std::string>{"Level_001.json"}) << "only the changed level is fetched";
    const LevelOne seen = LookAtLevelOne(*game);
    EXPECT_EQ(seen.firstStar, 150);
    EXPECT_EQ(seen.otherLevelsChanged, 0);
    EXPECT_EQ(seen.nextStar, "Next Star: 150") << "the shipped level 1 has no first-star score to show";
  }
  // The first game is already gone here. The next launch finds no server, so the 150 can only come
  // from the player folder.
  Shell(Script() + " stop " + dir);
  {
    auto game = Play();
    const LevelOne seen = LookAtLevelOne(*game);
    EXPECT_EQ(seen.firstStar, 150) << "kept in the data folder's manifest";
    EXPECT_EQ(seen.nextStar, "Next Star: 150");
  }
}

// The tree with 12 coins is published but never served, so a balance of 5 shows the shipped
// tunables were used. Play's wait also proves that the poll settles and the coins are granted
// without a network.
TEST_F(ContentNetworkFlow, WithTheServerStoppedTheGamePlaysOnWithTheShippedValues) {
  {
    auto game = Play();
    EXPECT_EQ(Main::TweakablesManager->m_nInitialCoins, 5);
    EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5);
    EXPECT_EQ(Main::RemoteDataManager->m_State, cRemoteDataManager::STATE_NONE);
    const auto lines = game->trace.OfKind("http");
    // Without this check, an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_TRUE(line.contains("error")) << line.dump();
    EXPECT_NE(Main::GameManager->m_State, cGameManager::eState::LOADING);
    EXPECT_EQ(LookAtLevelOne(*game).nextStar, "") << "the shipped level 1";
  }
  EXPECT_EQ(CoinsInBalanceFile(), 5);
}

}  // namespace
