#pragma once
// The social-network client against the graph service in the test's own process: an
// engine with the network module trusting a test CA, a fresh data folder and stored
// settings, the social player registry with a default picture, and the client on its
// object with its login rewards and stories. Two accounts: Ann (token "tok-ann") with
// two friends (Bo installed, Cy not) and three invitable friends, and Dee ("tok-dee").
#include "app/StandardModules.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "platform/facebook/FB.h"
#include "social/cSocialPlayerManager.h"
#include "social/facebook/cFBLoginRewards.h"
#include "social/facebook/cFBSharing.h"
#include "social/facebook/cFacebookManager.h"
#include "support/LogCapture.h"
#include "support/FramesUntil.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"
#include "support/TraceCapture.h"
#include "tools/graph_service/GraphService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <thread>
#include <vector>

inline nlohmann::json GraphAccounts() {
  return nlohmann::json::parse(R"({
    "accounts": [
      {"token": "tok-ann", "id": "1001", "first_name": "Ann", "last_name": "Lee", "picture": "png",
       "permissions": {"public_profile": "granted", "user_friends": "granted", "publish_actions": "declined"},
       "friends": [
         {"id": "2002", "first_name": "Bo", "last_name": "Ray", "installed": true, "picture": "jpeg"},
         {"id": "3003", "first_name": "Cy", "last_name": "Dee", "picture": "png"}],
       "invitable_friends": [
         {"id": "inv-a", "name": "Di Eve", "picture": "png"},
         {"id": "inv-b", "name": "Ed Fox", "picture": "small"},
         {"id": "inv-c", "name": "Flo Gee", "picture": "broken"}]},
      {"token": "tok-dee", "id": "4004", "first_name": "Dee", "last_name": "Moe", "picture": "png",
       "permissions": {"public_profile": "granted", "user_friends": "granted"}}
    ]})");
}

class FacebookFixture : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  using Answer = platform::FB::Answer;

  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir + "/data");
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::net::HttpSettings http;
    http.caFile = pki.caFile;
    http.connectTimeoutMs = 2000;
    http.totalTimeoutMs = 2000;
    AddStandardModules(engine, {.input = false, .net = http, .physics = false, .navigation = false,
                                .device = false, .audio = std::nullopt});
    Restart();
  }
  void TearDown() override {
    platform::FB::Reset();
    platform::FB::Configure({});
  }
  // A fresh device: no objects, stored settings, kept login or service state.
  void Restart() {
    if (object) engine::Destroy(object);
    if (registry) engine::Destroy(&registry->gameObject());
    if (object || registry) Frame();
    object = nullptr;
    client = nullptr;
    registry = nullptr;
    platform::FB::Reset();
    std::filesystem::remove(dir + "/data/" + platform::FB::kSessionFile);
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
    service.reset();
    service = std::make_unique<GraphService>(pki.certFile, pki.keyFile, GraphAccounts());
    ASSERT_TRUE(service->Start());
    platform::FB::Configure({"app-123", service->root()});
    engine::Engine::BuildScope scope;
    registry = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
    registry->m_DefaultPlayerTexture = defaultPicture;
  }

  // The client on its object (with rewards and stories when asked); it starts on the next frame.
  cFacebookManager& MakeClient(const std::function<void(engine::GameObject&)>& place = {}) {
    engine::Engine::BuildScope scope;
    object = engine::GameObject::Create("FacebookManager");
    if (place) place(*object);
    client = object->AddComponent<cFacebookManager>();
    return *client;
  }

  void Frame() { engine.Frame(kFrame); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames, each after a short real wait for the network, until `done` (false after 10 s).
  bool FramesUntil(const std::function<bool()>& done) {
    return ::FramesUntil([this] { Frame(); }, done);
  }
  bool UntilGraphRests() {
    return FramesUntil([this] { return platform::FB::PendingRequests() == 0 && !PicturesPending(); });
  }
  bool PicturesPending() const {
    return client && (client->m_InvitableFriendsAvatarStatus != cFacebookManager::AVATAR_IDLE ||
                      client->m_InvitableFriendStatus == cFacebookManager::REQUESTED ||
                      client->m_InvitableFriendStatus == cFacebookManager::DOWNLOADING || client->PicturesInFlight() > 0);
  }
  static Answer Granted(const std::string& user, const std::string& token, std::vector<std::string> declined = {}) {
    Answer answer;
    answer.userId = user;
    answer.token = token;
    answer.declined = std::move(declined);
    return answer;
  }
  static Answer Outcome(Answer::Outcome outcome, const std::string& error = "") {
    Answer answer;
    answer.outcome = outcome;
    answer.error = error;
    return answer;
  }
  // Starts the client, logs in as the account and waits for its profile, friends and pictures.
  void LogIn(const std::string& user = "1001", const std::string& token = "tok-ann") {
    if (!client) MakeClient();
    Frame();
    client->CallFBLogin();
    Frame();
    ASSERT_TRUE(platform::FB::AnswerDialogue(Granted(user, token)));
    ASSERT_TRUE(UntilGraphRests());
  }
  // Paths the service was asked for, in order ("METHOD path?query").
  std::vector<std::string> Requests() const { return service->Requests(); }

  std::string dir = TestTempDir();
  TestPki pki{dir};
  TraceCapture trace;
  LogCapture logs;
  engine::Engine engine;
  std::unique_ptr<GraphService> service;
  std::shared_ptr<engine::Texture2D> defaultPicture = std::make_shared<engine::Texture2D>(4, 4);
  cSocialPlayerManager* registry = nullptr;
  engine::GameObject* object = nullptr;
  cFacebookManager* client = nullptr;
};
