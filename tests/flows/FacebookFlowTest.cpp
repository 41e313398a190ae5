// The whole game with the social network: the graph service runs as its own program on
// 127.0.0.1 (started here, stopped by its pid), the game trusts its test CA and takes it
// as its Graph root. The player logs in from the settings page by touches; the next
// launch over the same data folder finds the login kept and gives the login rewards.
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/render/Text.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/render/Texture2D.h"
#include "platform/facebook/FB.h"
#include "progression/cZelStoreManager.h"
#include "social/cSocialPlayerManager.h"
#include "social/facebook/cFBSharing.h"
#include "social/facebook/cFacebookManager.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"
#include "social/widgets/cInviteFriendsList.h"
#include "support/GameHarness.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace {

// Ann plays with Bo and may invite three friends who do not play; Dee refuses to share
// her friends.
constexpr const char* kAccounts = R"({"accounts": [
  {"token": "tok-ann", "id": "1001", "first_name": "Ann", "last_name": "Lee", "picture": "png",
   "permissions": {"public_profile": "granted", "user_friends": "granted"},
   "friends": [{"id": "2002", "first_name": "Bo", "last_name": "Ray", "installed": true, "picture": "jpeg"},
               {"id": "3003", "first_name": "Cy", "last_name": "Dee", "picture": "png"}],
   "invitable_friends": [{"id": "inv-di", "name": "Di Eve", "picture": "png"},
                         {"id": "inv-ed", "name": "Ed Fox", "picture": "jpeg"},
                         {"id": "inv-flo", "name": "Flo Gee", "picture": "small"}]},
  {"token": "tok-dee", "id": "4004", "first_name": "Dee", "last_name": "Moe", "picture": "png",
   "permissions": {"public_profile": "granted", "user_friends": "declined"},
   "friends": [{"id": "2002", "first_name": "Bo", "last_name": "Ray", "installed": true, "picture": "jpeg"}]}]})";

// Title -> SETTINGS -> the social network's button -> the login dialogue answered.
std::string LoginScript(const std::string& answer) {
  return "{\"frame\": 60, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 640, \"y\": 180}\n"
         "{\"frame\": 62, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 640, \"y\": 180}\n"
         "{\"frame\": 110, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 1175, \"y\": 480}\n"
         "{\"frame\": 112, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 1175, \"y\": 480}\n"
         "{\"frame\": 150, \"kind\": \"facebook\", " + answer + "}\n";
}

class FacebookFlow : public ::testing::Test {
protected:
  void SetUp() override {
    std::ofstream(dir + "/accounts.json") << kAccounts;
    const std::string portFile = dir + "/graph.port";
    const std::vector<std::string> args = {GRAPH_SERVICE_PATH, "--fixture", dir + "/accounts.json", "--cert",
                                           pki.certFile,       "--key",     pki.keyFile,            "--port-file",
                                           portFile,           "--log",     dir + "/graph.log"};
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid, GRAPH_SERVICE_PATH, nullptr, nullptr, argv.data(), environ), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(portFile) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream(portFile) >> port;
    ASSERT_GT(port, 0) << "the graph service did not start";
  }
  void TearDown() override {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    platform::FB::Reset();
  }

  std::unique_ptr<GameHarness> Launch(const std::string& script, std::vector<engine::SnapshotRequest> snapshots = {}) {
    platform::FB::Reset();
    auto game = std::make_unique<GameHarness>(script, dir + "/player", std::nullopt, [&, this](GameOptions& options) {
      options.snapshots = snapshots;
      options.network = true;
      options.contentRoots = {"127.0.0.1:" + std::to_string(RefusingPort())};
      options.caFile = pki.caFile;
      options.graphRoot = "https://127.0.0.1:" + std::to_string(port);
    });
    EXPECT_TRUE(game->started);
    return game;
  }
  static bool Waiting() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the network runs in real time
    return false;
  }
  // The social network's and the script's trace lines, for a failure's message.
  static std::string Dump(const GameHarness& game) {
    std::string out;
    for (const char* kind : {"input", "facebook"})
      for (const auto& line : game.Lines(kind)) out += line.dump() + "\n";
    return out;
  }
  static int Balance(const std::string& item) {
    return Main::ZelStoreManager ? Main::ZelStoreManager->GetItemBalance(item) : -1;
  }

  std::string dir = TestTempDir();
  TestPki pki{dir};
  pid_t pid = 0;
  int port = 0;
};

TEST_F(FacebookFlow, ALoginFromTheSettingsFillsTheRegistryAndTheNextLaunchGivesTheRewards) {
  {
    auto game = Launch(LoginScript(R"("answer": "granted", "user": "1001", "token": "tok-ann")"));
    ASSERT_TRUE(game->RunUntil([] {
      const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
      if (Waiting() || !registry || registry->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK) < 2) return false;
      SocialTexture me, bo;
      const auto friendPlayer = registry->GetSocialPlayerWithID("2002", SOCIAL_FACEBOOK);
      return registry->GetMe()->GetAvatar(SOCIAL_FACEBOOK, me) && me && me->width() == 32 && friendPlayer &&
             friendPlayer->GetAvatar(SOCIAL_FACEBOOK, bo) && bo && bo->width() == 24;
    }, 3000)) << Dump(*game);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FB_Logged_In_Before"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("FB_Last_Known_User_ID"), "1001");
    EXPECT_EQ(Main::SocialPlayerManager->GetSocialPlayerWithID("3003", SOCIAL_FACEBOOK), nullptr);
    bool answered = false;
    for (const auto& line : game->Lines("input"))
      answered |= line.value("entry", "") == "facebook" && line.value("answered", false) &&
                  line.value("dialogue", "") == "LogInWithReadPermissions";
    EXPECT_TRUE(answered);
    // Nothing was given on this launch: the rewards wait for a start with the login kept.
    EXPECT_EQ(Balance("character_speedster"), 0);
  }
  // The next launch over the same data folder.
  auto game = Launch("");
  ASSERT_TRUE(game->RunUntil([] { return Main::FacebookManager && Main::FacebookManager->m_IsInitialised; }, 600));
  ASSERT_TRUE(platform::FB::IsLoggedIn());
  ASSERT_TRUE(game->RunUntil([] { return Main::ZelStoreManager && Main::ZelStoreManager->GetItemBalance("currency_coins") >= 0; }, 60));
  const int coins = Balance("currency_coins");
  int initFrame = 0;
  for (const auto& line : game->Lines("facebook"))
    if (line.value("call", "") == "Init") initFrame = line.value("frame", 0);
  ASSERT_GT(initFrame, 0);
  ASSERT_TRUE(game->RunUntil([&] { return engine::Time::frameCount() >= initFrame + 293; }, 400));  // 4.9 s
  EXPECT_EQ(Balance("currency_coins"), coins);
  EXPECT_EQ(Balance("character_speedster"), 0);
  game->Frames(10);  // past 5 s
  EXPECT_EQ(Balance("currency_coins"), coins + 250);
  EXPECT_EQ(Balance("character_speedster"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FBLoginRewardCounter"), 1);
}

TEST_F(FacebookFlow, ADeclinedFriendsPermissionAddsNoFriendAndACancelledShareIsTracedSo) {
  // The share's answer comes well after the login settles, however slow the machine: an
  // answer with no dialogue open is dropped.
  constexpr int kShareAnswerFrame = 1500;
  auto game = Launch(LoginScript(R"("answer": "granted", "user": "4004", "token": "tok-dee", "declined": ["user_friends"])") +
                     "{\"frame\": " + std::to_string(kShareAnswerFrame) +
                     ", \"kind\": \"facebook\", \"answer\": \"cancelled\"}\n");
  ASSERT_TRUE(game->RunUntil([] {
    const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
    return !Waiting() && registry && registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK) &&
           platform::FB::PendingRequests() == 0;
  }, kShareAnswerFrame - 100)) << Dump(*game);
  game->Frames(20);
  ASSERT_LT(engine::Time::frameCount(), kShareAnswerFrame);
  EXPECT_EQ(Main::SocialPlayerManager->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK), 1);
  EXPECT_TRUE(Main::FacebookManager->m_GivenPermissions == std::vector<std::string>{"public_profile"});
  // A story shared from the client; the script cancels its dialogue.
  int succeeded = 0;
  const int hook = cFacebookManager::OnShareStorySuccess.Add([&] { ++succeeded; });
  Main::FacebookManager->m_SharingStories->m_Stories = {cFBSharing::cFBStory{}};
  Main::FacebookManager->m_SharingStories->m_Stories[0].m_ID = "Best";
  EXPECT_TRUE(Main::FacebookManager->ShareStory("Best", "", "", "", ""));
  ASSERT_TRUE(game->RunUntil([] { return engine::Time::frameCount() > kShareAnswerFrame + 1; }, kShareAnswerFrame));
  cFacebookManager::OnShareStorySuccess.Remove(hook);
  EXPECT_EQ(succeeded, 0);
  bool tracedCancelled = false;
  for (const auto& line : game->Lines("facebook"))
    tracedCancelled |= line.value("call", "") == "FeedShare" && line.value("answer", "") == "cancelled";
  EXPECT_TRUE(tracedCancelled);
}

// docs/examples/facebook-invite.jsonl: logged in from the settings, the title's invite
// list shows Ann's friends who do not play, with their pictures; a touch unticks Ed, and
// INVITE invites the other two, who then leave the list.
TEST_F(FacebookFlow, TheTitlesInviteListInvitesTheTickedFriendsByTouches) {
  constexpr int kUntickFrame = 900, kEndFrame = 1100;
  const std::string picture = dir + "/invite_list.png";
  auto game = Launch(GameHarness::Example("facebook-invite.jsonl"), {{kUntickFrame - 10, picture}});
  const auto list = [] {
    engine::GameObject* board = engine::GameObject::Find("InviteBoard");
    return board ? board->GetComponent<cInviteFriendsList>() : nullptr;
  };
  const auto shown = [&list] {
    std::vector<cInviteFriendsAvatarDisaply*> rows;
    for (auto* row : list()->Rows())
      if (row->gameObject().activeInHierarchy()) rows.push_back(row);
    return rows;
  };
  ASSERT_TRUE(game->RunUntil([] { return !Waiting() && engine::Time::frameCount() >= kUntickFrame - 5; }, kUntickFrame));
  ASSERT_EQ(Main::GameManager->m_State, cGameManager::eState::TITLE_SCREEN);
  ASSERT_NE(list(), nullptr);
  ASSERT_EQ(list()->Showing(), cInviteFriendsList::eShowing::FRIENDS) << Dump(*game);
  std::vector<std::string> names;
  std::vector<int> widths;
  for (auto* row : shown()) {
    names.push_back(row->m_PlayerName->text());
    widths.push_back(row->IsTextureValid() ? row->m_Texture->width() : 0);
    EXPECT_TRUE(row->IsTicked());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Di Eve", "Ed Fox", "Flo Gee"}));
  // Di's PNG, Ed's JPEG, and the registry's default picture for Flo's 8 x 8 one.
  EXPECT_EQ(widths, (std::vector<int>{32, 24, Main::SocialPlayerManager->GetDefaultTexture()->width()}));

  ASSERT_TRUE(game->RunUntil([] { return !Waiting() && engine::Time::frameCount() >= kEndFrame; }, kEndFrame));
  nlohmann::json opened, answered;
  for (const auto& line : game->Lines("facebook"))
    if (line.value("call", "") == "AppRequest") (line.value("event", "") == "open" ? opened : answered) = line;
  EXPECT_EQ(opened.value("to_count", 0), 2) << Dump(*game);
  EXPECT_EQ(opened.value("max_recipients", 0), 1000);
  EXPECT_EQ(answered.value("answer", ""), "success");
  const auto rows = shown();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetPlayerInviteToken(), "inv-ed");
  EXPECT_FALSE(rows[0]->IsTicked());
  EXPECT_EQ(Main::FacebookManager->GetNumberOfInvitableFriends(), 1);
  // The touches on the list were the list's, not the title's tap to play.
  EXPECT_FALSE(game->Logged("info: [cTapToPlay] (Update) No level played yet: the tap is ignored"));

  // The picture: the list on the title's right, its rows in the row colour with a tick each.
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  ASSERT_TRUE(engine::PngFile::Read(picture, width, height, pixels));
  const auto at = [&](float x, float y) {
    return pixels[static_cast<size_t>(static_cast<int>(y * static_cast<float>(height) / 720.0f) * width +
                                      static_cast<int>(x * static_cast<float>(width) / 1280.0f))];
  };
  for (const float y : {370.0f, 322.0f, 274.0f}) {
    const engine::Color32 mark = at(900.0f, y), row = at(1240.0f, y);
    EXPECT_GT(mark.g, mark.r + 60) << "the tick's mark at y " << y;
    EXPECT_LT(row.r, 0x40) << "the row at y " << y;
  }
}

}  // namespace
