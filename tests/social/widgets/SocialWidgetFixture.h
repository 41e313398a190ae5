/*
 * Gives a widget test a signed-out scripted agent in cNativeSocial and a player registry built
 * before the test body runs. A test sets the agent's flags, adds players through the registry,
 * builds a row, then steps frames and reads the labels or the agent's counters. cNativeSocial and
 * the clock are shared by the whole process, so TearDown puts both back for the next test.
 */
#pragma once
// A registry in Main with one "Main" leaderboard of two history slots, the rows'
// labels, and a game-service agent whose answers the test sets.
#include "core/Main.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "social/NoNativeSocialAgent.h"
#include "social/cNativeSocial.h"
#include "social/cSocialPlayerManager.h"
#include "social/widgets/cAvatarDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

class ScriptedAgent : public NoNativeSocialAgent {
public:
  std::string SocialName() const override { return "Scripted"; }
  bool IsLoggedIn() const override { return m_bSignedIn; }
  bool IsBusy() const override { return m_bBusy; }
  // Ignores the flag and the scope; only the exact name "Main" with m_bKnowsMain set gives a
  // board. The pointer is to the agent's own member, so it stays valid only as long as the
  // fixture.
  cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string& name, bool, eLeaderboardPlayerScope) override {
    return m_bKnowsMain && name == "Main" ? &m_Main : nullptr;
  }
  void ClearGlobalLoadedLeaderboards() override { ++m_nGlobalClears; }
  // Counts the request and copies the board's refresh stamp as it is at the moment of asking, so a
  // later change to the board doesn't alter m_AskedStamp. No scores are filled in here; a test
  // that needs them must supply them itself.
  void GetLeaderboardScores(cNativeSocialLeaderboard& leaderboard) override {
    ++m_nScoreRequests;
    m_AskedStamp = leaderboard.m_LastRefreshedTimestamp;
  }

  // The starting state is signed out, idle and without a board; a test turns on just what it
  // needs.
  bool m_bSignedIn = false, m_bBusy = false, m_bKnowsMain = false;
  cNativeSocialLeaderboard m_Main{"service_main", "Main", eLeaderboardPlayerScope::COLLECTION_GLOBAL,
                                  cNativeSocialLeaderboard::eLeaderboardTimeScope::SCORE_ALL_TIME};
  int m_nScoreRequests = 0, m_nGlobalClears = 0;
  cNativeSocialLeaderboard::time_point m_AskedStamp{};
};

class SocialWidgetFixture : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    cNativeSocial::ResetForTests();
    cNativeSocial::setAgent(agent);
    // Stays open until SetUp returns, so the registry has its board and its picture before the
    // build closes.
    engine::Engine::BuildScope build;
    registry = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
    // The name has to match the "Main" that AddFacebookFriend scores under and that the agent
    // answers to.
    registry->m_LeaderboardModes = {cLeaderboardModes("Main", false, 2)};
    registry->m_DefaultPlayerTexture = defaultPicture;
  }
  void TearDown() override {
    // Runs while the agent member still exists; it is destroyed with the fixture, after TearDown.
    cNativeSocial::ResetForTests();
    engine::Clock::UseReal();
  }

  using Dict = std::map<std::string, std::string>;
  // Adds a player who isn't the local one and looks it up again by id; the result is null if the
  // registry doesn't hold it. A highscore of 0 or less sets no score at all, which gives a friend
  // who has yet to play.
  SocialPlayerPtr AddFacebookFriend(const std::string& id, const std::string& first, const std::string& last,
                                    int highscore) {
    registry->AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", id}, {"first_name", first}, {"last_name", last}, {"installed", "true"}},
                              false);
    SocialPlayerPtr player = registry->GetSocialPlayerWithID(id, SOCIAL_FACEBOOK);
    if (player && highscore > 0) player->SetScoreFromExternalSource(highscore, "Main", 0, -1, -1, true, false);
    return player;
  }
  // The closing true marks this player as the local one, where AddFacebookFriend passes false. The
  // id is fixed, so friends in the same test need ids other than "fb-me".
  void LogMeInToFacebook(const std::string& first = "Sam", const std::string& last = "Lee") {
    registry->AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", "fb-me"}, {"first_name", first}, {"last_name", last}}, true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

  // A row with every label and both backgrounds.
  static cAvatarDisplay* MakeRow(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Row", parent);
    auto* row = object->AddComponent<cAvatarDisplay>();
    // Parents the new object to the row, so the labels move and go with it.
    auto child = [object](const char* name) { return engine::GameObject::Create(name, &object->transform()); };
    row->m_PlayerName = child("Name")->AddComponent<engine::Text>();
    row->m_Score = child("Score")->AddComponent<engine::Text>();
    row->m_Rank = child("Rank")->AddComponent<engine::Text>();
    row->m_Avatar = child("Avatar")->AddComponent<engine::Image>();
    row->m_MeBackgroundVarient = child("Me");
    row->m_FriendBackgroundVarient = child("Friend");
    return row;
  }

  engine::Engine engine;
  ScriptedAgent agent;
  std::shared_ptr<engine::Texture2D> defaultPicture = std::make_shared<engine::Texture2D>(4, 4);
  // Not owned: the component belongs to its game object, so the pointer is good only while that
  // object lives.
  cSocialPlayerManager* registry = nullptr;
};
