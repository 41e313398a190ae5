/*
 * Feeds text messages straight into the Game Center agent's callbacks and checks what ends up in
 * the agent's lists and in the player registry. A sign-in gives Me a native identity and queues
 * the leaderboards, a request makes the agent busy, and a score page ends that and fills in scores
 * and ranks. Broken messages have to be logged and skipped without losing the good entries beside
 * them. The Game Circle agent is covered by its parser and by a test that it turns itself off.
 */
#include "social/agents/cGameCenterManager.h"
#include "social/agents/cGameCircleManager.h"

#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "social/cNativeSocial.h"
#include "social/cSocialPlayerManager.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

namespace {

using Scope = cNativeSocialManager::eLeaderboardPlayerScope;
using Time = cNativeSocialManager::eLeaderboardTimeScope;
using Status = cNativeSocialManager::eLeaderboardStatus;
using Dict = std::map<std::string, std::string>;

class GameCenterAgent : public ::testing::Test {
protected:
  void SetUp() override {
    // The path comes before the reload, so the settings are read from this test's own directory
    // and no earlier sign-in carries over.
    engine::Application::SetPersistentDataPath(TestTempDir());
    engine::PlayerPrefs::Reload();
    engine::Engine::BuildScope build;
    registry = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
    agent = engine::GameObject::Create("GameCenterManager")->AddComponent<cGameCenterManager>();
    // Both definitions feed the same "Main" table and differ in id and player scope, so a name
    // alone matches two of them.
    agent->AddLeaderboard("lb1", "Main", Scope::COLLECTION_GLOBAL, Time::SCORE_ALL_TIME);
    agent->AddLeaderboard("lb2", "Main", Scope::COLLECTION_FRIENDS_ONLY, Time::SCORE_ALL_TIME);
  }
  // The trailing comma matters: it supplies the empty picture field, and a text of only three
  // fields is refused.
  void SignIn() { agent->onAuthenticationSuccess("p1,Ann,0,"); }

  engine::Engine engine;
  cSocialPlayerManager* registry = nullptr;
  cGameCenterManager* agent = nullptr;
};

TEST_F(GameCenterAgent, NeverRegistersAndSignsMeInFromItsText) {
  engine.Frame(1.0f / 30.0f);
  EXPECT_FALSE(cNativeSocial::AgentSet());
  EXPECT_EQ(Main::GameCenterManager.get(), agent);
  // The key exists before any sign-in, so its presence alone does not mark a returning player: the
  // first-ever event below is still raised.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_Logged_In_Before"));
  int first = 0, success = 0;
  const int a = cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Add([&] { ++first; });
  const int b = cNativeSocialManager::OnAuthenticatedSuccess.Add([&] { ++success; });
  SignIn();
  SignIn();
  // The events are static and the handlers hold references to locals of this test, so they must be
  // removed before it returns.
  cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Remove(a);
  cNativeSocialManager::OnAuthenticatedSuccess.Remove(b);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(success, 2);
  EXPECT_EQ(registry->GetMe()->GetId(SOCIAL_NATIVE), "p1");
  EXPECT_EQ(agent->m_Players, std::vector<std::string>{"p1"});
  EXPECT_EQ(agent->m_LeaderboardQueue.size(), 2u);  // both definitions may be refreshed
}

TEST_F(GameCenterAgent, PlayerTextsAreReadFieldByField) {
  EXPECT_EQ(cGameCenterManager::ParsePlayer("p1,Ann,0,img"),
            (Dict{{"id", "p1"}, {"username", "Ann"}, {"underage", "0"}, {"avatar", "img"}}));
  // This format has no underage field, and the parser fills in "FALSE" itself. Three fields are
  // therefore complete here but one short for the Game Center parser.
  EXPECT_EQ(cGameCircleManager::ParsePlayer("p1,Ann,img"),
            (Dict{{"id", "p1"}, {"username", "Ann"}, {"underage", "FALSE"}, {"avatar", "img"}}));
  for (const char* text : {"", "p1", "p1,Ann,0", ",Ann,0,img"}) EXPECT_FALSE(cGameCenterManager::ParsePlayer(text)) << text;
  for (const char* text : {"", "p1,Ann", ",Ann,img"}) EXPECT_FALSE(cGameCircleManager::ParsePlayer(text)) << text;
  LogCapture log;
  agent->onAuthenticationSuccess("p9,Bo,0,@@@");  // not Base64: logged, the message goes on
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                      "[GameCenter] (onAuthenticationSuccess) Skipped a player: social player picture is not Base64"));
}

TEST_F(GameCenterAgent, FriendsAreRememberedOnceAndAnEmptyListRaisesNothing) {
  int raised = 0;
  const int h = cGameCenterManager::OnGetFriendsSuccess.Add([&] { ++raised; });
  agent->onGetFriendsSuccess("");
  // Ids are separated by bars. The repeated "a" is stored once, and the whole list raises a single
  // event.
  agent->onGetFriendsSuccess("a|b|a");
  cGameCenterManager::OnGetFriendsSuccess.Remove(h);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(agent->m_Players, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GameCenterAgent, AGlobalScorePageFillsTheGlobalListAndMyRank) {
  SignIn();
  agent->GetGCLeaderboardScores(agent->GetGCLeaderboardWithName("lb1", false, Scope::COLLECTION_GLOBAL));
  EXPECT_TRUE(agent->IsBusy());
  // The header is four fields, the leaderboard id first and my own rank, 7, last. Each entry then
  // takes five, beginning with id, name, score and rank.
  agent->onGetScoresSuccess("lb1,x,y,7,p2,Bo,1500,3,-1");
  EXPECT_FALSE(agent->IsBusy());
  EXPECT_EQ(registry->GetMyGlobalRank(), 7);
  ASSERT_EQ(registry->GlobalPlayers().size(), 1u);
  const auto& bo = registry->GlobalPlayers()[0];
  EXPECT_EQ(bo->GetFullName(SOCIAL_NATIVE), "Bo");
  EXPECT_EQ(bo->GetScore("Main", 0), 1500);
  EXPECT_EQ(bo->GetRank("Main", 0), 3);
  EXPECT_EQ(agent->m_LeaderboardsLoaded.size(), 1u);
  EXPECT_FALSE(agent->m_LeaderboardsLoaded[0]->CanLeaderboardBeRefreshed());
}

TEST_F(GameCenterAgent, BrokenScorePagesAreLoggedAndTheGoodEntriesKept) {
  struct Case { const char* text; bool header; size_t entries; int skipped; };
  // A header with no entries is a valid page, but a missing or non-numeric rank rejects the page
  // as a whole. After the header, a leftover of fewer than five fields counts as one skipped
  // entry. A bad number such as "lots" or "1.5" costs only its own five fields, so the following
  // entry still starts at the right place.
  for (const Case c : {Case{"lb1,x,y,7", true, 0, 0}, Case{"lb1,x,y", false, 0, 0}, Case{"lb1,x,y,seven,p2,Bo,1,1,1", false, 0, 0},
                       Case{"lb1,x,y,7,p2,Bo,1500,3,-1,p3,Cy", true, 1, 1},
                       Case{"lb1,x,y,7,p2,Bo,lots,3,-1,p3,Cy,20,4,0", true, 1, 1},
                       Case{"lb1,x,y,7,p2,Bo,1.5,3,-1", true, 0, 1}}) {
    const auto page = cGameCenterManager::ParseScorePage(c.text);
    ASSERT_EQ(page.has_value(), c.header) << c.text;
    if (!page) continue;
    EXPECT_EQ(page->entries.size(), c.entries) << c.text;
    EXPECT_EQ(page->skipped, c.skipped) << c.text;
  }
  // The page below names "p1", which belongs to Me only once this sign-in has happened.
  SignIn();
  LogCapture log;
  agent->onGetScoresSuccess("lb2,x,y,7,p1,Ann,900,2,0,p3,Cy");
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "[GameCenter] (onGetScoresSuccess) Skipped 1 broken entries of \"lb2\""));
  EXPECT_EQ(registry->GetMe()->GetScore("Main", 0), 900);  // a friends page: Me is found by id
  agent->onGetScoresSuccess("nonsense");
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "[GameCenter] (onGetScoresSuccess) Skipped a score page without its header"));
}

TEST_F(GameCenterAgent, TheQueueTakesADefinitionOnceUnlessAReloadAsks) {
  agent->GetLeaderboardScoreWithName("Main");
  agent->GetLeaderboardScoreWithName("Main");
  EXPECT_EQ(agent->m_LeaderboardQueue.size(), 1u);
  // The reload flag queues "lb1" again although it is already waiting, which makes two entries.
  agent->ClearLoadedLeaderboard("lb1", true);
  EXPECT_EQ(agent->m_LeaderboardQueue.size(), 2u);
  agent->MarkLeaderboardAsLoaded("lb1", Scope::COLLECTION_GLOBAL);
  // Marking the board as loaded removes both of its entries, the repeated one included.
  EXPECT_TRUE(agent->m_LeaderboardQueue.empty());
  agent->ClearGlobalLoadedLeaderboards();
  EXPECT_TRUE(agent->m_LeaderboardsLoaded.empty());
  agent->ClearLoadedLeaderboard("nothing", true);
  agent->AddLeaderboard("lb1", "Other", Scope::COLLECTION_GLOBAL, Time::SCOPE_TODAY);
  // The id "lb1" is already defined, so the different table and time scope add nothing and the
  // count stays at the fixture's two.
  EXPECT_EQ(agent->m_GCLeaderboardDefinitions.size(), 2u);
}

TEST(GameCircleAgent, SwitchesItselfOffWhenItWakes) {
  engine::Engine engine;
  auto* object = engine::GameObject::Create("GameCircleManager");
  auto* agent = object->AddComponent<cGameCircleManager>();
  EXPECT_EQ(Main::GameCircleManager.get(), agent);
  // No frame has run: the object is already inactive when AddComponent returns, yet Main still
  // points to the agent.
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(agent->SocialName(), "GameCircle");
  EXPECT_EQ(agent->GetLeaderboardWithName("Main", false, Scope::COLLECTION_GLOBAL), nullptr);
}

}  // namespace
