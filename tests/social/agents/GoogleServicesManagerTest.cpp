/*
 * Runs the Google services agent against a scripted play-games module and checks both what the
 * agent asks of it and what its answers change. Requests go out at once but answers arrive on a
 * later frame, so the tests act, advance frames, and only then read the login state or the
 * recorded calls. The agent's registration, the scripted account and the event lists are shared by
 * the whole process, so the fixture resets or unhooks them around each test. The parsing and
 * number formatting tests are static and need none of this.
 */
#include "social/agents/cGoogleServicesManager.h"

#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/GooglePlayGames.h"
#include "social/cNativeSocial.h"
#include "social/cSocialPlayerManager.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

using Scope = cNativeSocialManager::eLeaderboardPlayerScope;
using Time = cNativeSocialManager::eLeaderboardTimeScope;
using Account = platform::GooglePlayGames::Account;

// "Main"'s registry and agent over the module stand-in, a fresh settings file each test.
class GoogleServices : public ::testing::Test {
protected:
  void SetUp() override {
    // Clears the agent left registered by an earlier test before this one's agent is created.
    cNativeSocial::ResetForTests();
    engine::Application::SetPersistentDataPath(TestTempDir());
    engine::PlayerPrefs::Reload();
    platform::GooglePlayGames::SetAccount(platform::GooglePlayGames::DefaultAccount());
    platform::Activity::Current()->ClearStartedActivities();
    engine::Engine::BuildScope build;
    registry = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
    // Gives the registry a picture to fall back on, which a sign-in with an unreadable picture is
    // later compared against.
    registry->m_DefaultPlayerTexture = std::make_shared<engine::Texture2D>(4, 4);
    agent = engine::GameObject::Create("GoogleServicesManager")->AddComponent<cGoogleServicesManager>();
    // Maps the service's id "svc_main" to the game's table "Main"; the leaderboard tests look it
    // up from both sides.
    agent->m_GPGSLeaderboardDefinitions = {cGoogleServicesLeaderboard("svc_main", "Main", Scope::COLLECTION_GLOBAL, Time::SCORE_ALL_TIME)};
  }
  void TearDown() override {
    cNativeSocial::ResetForTests();
    // A test may have taken the account away, so the default is restored for whatever runs next.
    platform::GooglePlayGames::SetAccount(platform::GooglePlayGames::DefaultAccount());
  }
  // The module answers on the next frame; its calls reach the trace when the device's
  // events are written out (the game's device module does it each frame).
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) {
      engine.Frame(1.0f / 30.0f);
      platform::DeviceEvents::Flush();
    }
  }
  // Names of the module calls in the order they were traced. Only flushed events are seen, so
  // Frames() has to run first.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& line : trace.OfKind("gpgs")) calls.push_back(line["call"]);
    return calls;
  }
  struct Counts {
    int success = 0, failed = 0, first = 0;
  };
  // Call this at most once per test: the handles are overwritten, and handlers from an earlier
  // call could no longer be removed.
  void Listen() {
    Counts* c = &counts;
    handlers = {cNativeSocialManager::OnAuthenticatedSuccess.Add([c] { ++c->success; }),
                cNativeSocialManager::OnAuthenticatedFailed.Add([c] { ++c->failed; }),
                cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Add([c] { ++c->first; })};
  }
  ~GoogleServices() override {
    // Tests that never called Listen() have no handles to remove. For the others the indexes must
    // follow the order in Listen(), because each handle belongs to its own event. Removal cannot
    // be left out: the events outlive the fixture, and the handlers point at its counts.
    if (handlers.size() == 3) {
      cNativeSocialManager::OnAuthenticatedSuccess.Remove(handlers[0]);
      cNativeSocialManager::OnAuthenticatedFailed.Remove(handlers[1]);
      cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Remove(handlers[2]);
    }
  }

  TraceCapture trace;
  engine::Engine engine;
  cSocialPlayerManager* registry = nullptr;
  cGoogleServicesManager* agent = nullptr;
  Counts counts;
  std::vector<int> handlers;
};

TEST_F(GoogleServices, SigningInMakesTheScriptedAccountMesNativeIdentityOnALaterFrame) {
  Listen();
  Frames();
  EXPECT_EQ(&cNativeSocial::Agent(), agent);
  EXPECT_EQ(Main::GoogleServicesManager.get(), agent);
  agent->DoLogInButtonAction();
  EXPECT_FALSE(agent->IsLoggedIn());  // the answer comes later
  Frames();
  // "Awake" comes from the start of the agent and "StartSignIn" from the button; nothing signs in
  // by itself.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake", "StartSignIn"}));
  ASSERT_TRUE(agent->IsLoggedIn());
  const auto& me = registry->GetMe();
  EXPECT_EQ(me->GetId(SOCIAL_NATIVE), "g07734");
  EXPECT_EQ(me->GetFullName(SOCIAL_NATIVE), "Rookie Runner");
  SocialTexture picture;
  ASSERT_TRUE(me->GetAvatar(SOCIAL_NATIVE, picture));
  EXPECT_EQ(picture->width(), 16);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GPGS_Logged_In_Before"), 1);
  EXPECT_EQ(counts.first, 1);
  EXPECT_EQ(counts.success, 1);
  // Signing in again on this device is no first time; signing out is heard from the module.
  agent->onAuthenticationSuccess("g07734,Rookie Runner,");
  EXPECT_EQ(counts.first, 1);
  EXPECT_EQ(counts.success, 2);
  EXPECT_EQ(agent->m_Players.size(), 1u);
  agent->DoLogOutButtonAction();
  // Logging out is only a request, so the agent counts as logged in until the module's answer
  // arrives.
  EXPECT_TRUE(agent->IsLoggedIn());
  Frames();
  EXPECT_FALSE(agent->IsLoggedIn());
  EXPECT_TRUE(me->IsConnectedToSocialService(SOCIAL_NATIVE));  // the identity stays
}

TEST_F(GoogleServices, NoAccountMeansTheSignInFails) {
  Listen();
  // Replaces the default account that SetUp installed; with none, the module answers the sign-in
  // with a failure.
  platform::GooglePlayGames::SetAccount(std::nullopt);
  agent->DoLogInButtonAction();
  Frames();
  EXPECT_FALSE(agent->IsLoggedIn());
  EXPECT_EQ(counts.failed, 1);
  EXPECT_FALSE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_NATIVE));
}

TEST_F(GoogleServices, BrokenSignInTextsAreLoggedAndSkipped) {
  LogCapture log;
  Listen();
  // Accepting a text takes two commas and an id that is not empty. The first three lack the
  // commas, the last one the id.
  for (const char* text : {"", "only-id", "id,name", ",name,"}) {
    agent->onAuthenticationSuccess(text);
    EXPECT_FALSE(agent->IsLoggedIn()) << text;
  }
  EXPECT_EQ(log.Count("[GPGS] (onAuthenticationSuccess) Skipped a sign-in text without id, name and picture"), 4);
  EXPECT_EQ(counts.success, 0);
  // A picture that is not Base64 costs only the picture.
  agent->onAuthenticationSuccess("g1,Sam,@@not base64@@");
  EXPECT_TRUE(agent->IsLoggedIn());
  EXPECT_EQ(registry->GetMe()->GetId(SOCIAL_NATIVE), "g1");
  EXPECT_EQ(registry->GetMe()->GetPlayerDataForID("g1")->Avatar(), registry->GetDefaultTexture());
}

TEST(GoogleServicesSignIn, ParsingKeepsCommasInTheName) {
  struct Case { const char* text; bool ok; const char* id; const char* name; const char* avatar; };
  // The id ends at the first comma and the picture starts after the last one, and whatever lies
  // between is the name. So "a,Ann, Jr.,QUJD" gives the name "Ann, Jr.". This works because Base64
  // text contains no commas. Name and picture may be empty, the id may not.
  for (const Case c : {Case{"a,Ann,QUJD", true, "a", "Ann", "QUJD"}, Case{"a,Ann,", true, "a", "Ann", ""},
                       Case{"a,Ann, Jr.,QUJD", true, "a", "Ann, Jr.", "QUJD"}, Case{"a,,", true, "a", "", ""},
                       Case{"a,Ann", false, "", "", ""}, Case{",Ann,QUJD", false, "", "", ""}, Case{"", false, "", "", ""}}) {
    const auto parsed = cGoogleServicesManager::ParseSignIn(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->id, c.id);
    EXPECT_EQ(parsed->displayName, c.name);
    EXPECT_EQ(parsed->avatar, c.avatar);
  }
}

TEST_F(GoogleServices, LeaderboardsResolveByServiceIdOrGameName) {
  agent->ShowLeaderboard("Main");
  agent->ShowLeaderboard("svc_main");
  // An empty name opens the configured leaderboard, which makes this the third page counted below.
  agent->ShowLeaderboard("");
  agent->ShowLeaderboard("main");  // names match exactly: nothing
  agent->SubmitScore("Main", 1200, 3);
  // "Weekly" has no definition here, so nothing is sent for it. If it were, the checks on
  // SubmitScore below would fail on its score of 5.
  agent->SubmitScore("Weekly", 5, 0);
  Frames();
  int pages = 0;
  for (const auto& line : trace.OfKind("gpgs")) {
    if (line["call"] == "StartLeaderboardActivity") {
      EXPECT_EQ(line["leaderboard"], "svc_main");
      ++pages;
    }
    if (line["call"] == "SubmitScore") {
      EXPECT_EQ(line["leaderboard"], "svc_main");
      EXPECT_EQ(line["score"], 1200);
      EXPECT_EQ(line["additionalData"], 3);
    }
  }
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(trace.OfKind("activity_started").size(), 3u);
  // Without definitions the empty name has nothing to fall back on, so the number of started
  // activities stays at three.
  agent->m_GPGSLeaderboardDefinitions.clear();
  agent->ShowLeaderboard("");
  Frames();
  EXPECT_EQ(trace.OfKind("activity_started").size(), 3u);
}

TEST_F(GoogleServices, AchievementsWaitForASignInAndGoInOneBatch) {
  // While signed out this starts a sign-in instead of opening the page. The request is not
  // remembered, so it has to be made again after the login.
  agent->ShowAchievements();
  Frames();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake", "StartSignIn"}));
  ASSERT_TRUE(agent->IsLoggedIn());
  agent->ShowAchievements();
  agent->SubmitAchievements({{"a", 100.0}, {"b", 12.5}, {"c", static_cast<double>(33.33f)}}, true);
  Frames();
  const auto batch = trace.OfKind("gpgs").back();
  EXPECT_EQ(batch["call"], "SubmitAchievementsBatch");
  // Ids and percents travel as two comma-separated lists in the same order, so the position alone
  // ties "b" to 12.5.
  EXPECT_EQ(batch["achievements"], "a,b,c");
  EXPECT_EQ(batch["percents"], "100,12.5,33.3300018310547");
  EXPECT_EQ(Calls()[2], "StartAchievementsActivity");
}

TEST(GoogleServicesPercent, PercentsUseTheDotAndFifteenDigits) {
  struct Case { double value; const char* text; };
  // Fifteen significant digits with trailing zeros dropped: 100.0 becomes "100" and a third
  // becomes fifteen threes. The float 33.33f shows its own rounding error once widened to double,
  // hence the long text. A decimal comma would break the batch, where commas separate the values.
  for (const Case c : {Case{100.0, "100"}, Case{12.5, "12.5"}, Case{0.0, "0"}, Case{static_cast<double>(33.33f), "33.3300018310547"},
                       Case{1.0 / 3.0, "0.333333333333333"}})
    EXPECT_EQ(cGoogleServicesManager::FormatPercent(c.value), c.text);
}

}  // namespace
