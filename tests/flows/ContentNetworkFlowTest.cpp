// The whole game against a real content network: Debian's nginx on 127.0.0.1 serving a
// tree laid out by tools/publish, over HTTPS with a CA made by openssl at set-up
// (scripts/content_network.sh). Skipped where nginx is not installed.
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/PlayerPrefs.h"
#include "progression/cTweakablesManager.h"
#include "progression/cZelStoreManager.h"
#include "services/cRemoteDataManager.h"
#include "support/GameHarness.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

class ContentNetworkFlow : public ::testing::Test {
protected:
  void SetUp() override {
    if (Shell("command -v nginx") != 0) GTEST_SKIP() << "nginx is not installed (scripts/packages.txt)";
    // The published tunables give a new player 12 coins; the shipped copy gives 5.
    std::ifstream shipped(std::string(GAME_CONTENT_DIR) + "/progression/tweakables.xml");
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    text = std::regex_replace(text, std::regex("<initialCoins>5</initialCoins>"), "<initialCoins>12</initialCoins>");
    std::ofstream(dir + "/tweakables.xml") << text;
    root = "127.0.0.1:" + std::to_string(port);
    ASSERT_EQ(Shell(std::string(GAME_PUBLISH_TOOL) + " tree " + GAME_CONTENT_DIR + " " + dir + "/tree --root " + root +
                  " --set tweakables=" + dir + "/tweakables.xml"),
              0);
  }
  void TearDown() override { Shell(Script() + " stop " + dir); }

  std::string Script() const { return std::string(GAME_SCRIPTS_DIR) + "/content_network.sh"; }
  // A new player's game on this network, until its first poll has ended.
  std::unique_ptr<GameHarness> Play() {
    auto game = std::make_unique<GameHarness>("", dir + "/player", std::nullopt, [&](GameOptions& options) {
      options.network = true;
      options.contentRoots = {root};
      options.caFile = dir + "/pki/ca.pem";
    });
    EXPECT_TRUE(game->started);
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
    const auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() ? json["balances"].value("currency_coins", 0) : -1;
  }
  std::vector<std::string> Requested(const GameHarness& game) const {
    std::vector<std::string> paths;
    for (const auto& line : game.trace.OfKind("http")) {
      const std::string url = line["url"];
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
  }
  EXPECT_EQ(CoinsInBalanceFile(), 12);
}

TEST_F(ContentNetworkFlow, WithTheServerStoppedTheGamePlaysOnWithTheShippedValues) {
  {
    auto game = Play();
    EXPECT_EQ(Main::TweakablesManager->m_nInitialCoins, 5);
    EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5);
    EXPECT_EQ(Main::RemoteDataManager->m_State, cRemoteDataManager::STATE_NONE);
    const auto lines = game->trace.OfKind("http");
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_TRUE(line.contains("error")) << line.dump();
    EXPECT_NE(Main::GameManager->m_State, cGameManager::eState::LOADING);
  }
  EXPECT_EQ(CoinsInBalanceFile(), 5);
}

}  // namespace
