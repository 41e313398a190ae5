/*
 * Checks the process-wide holder of the one social agent, and the refresh throttle of a
 * leaderboard. The holder hands out a placeholder until setAgent registers a real agent, and then
 * runs the actions that waited for it. Its state is static, so the NativeAgentHolder fixture
 * resets it around each test.
 */
#include "social/NoNativeSocialAgent.h"
#include "social/cNativeSocial.h"
#include "social/cNativeSocialManager.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Scope = cNativeSocialManagerTypes::eLeaderboardPlayerScope;

// Each test starts and ends with no agent registered.
class NativeAgentHolder : public ::testing::Test {
protected:
  void SetUp() override { cNativeSocial::ResetForTests(); }
  // The agents are locals of the test bodies and are gone by now, so the holder must not keep
  // pointing at them. The fixed clock is process-wide as well.
  void TearDown() override {
    cNativeSocial::ResetForTests();
    engine::Clock::UseReal();
  }
};

// Inherits the placeholder's answers and changes only the name, which tells a test who is
// answering.
class NamedAgent : public NoNativeSocialAgent {
public:
  std::string SocialName() const override { return "Named"; }
};

// A manager that forgot to be an agent.
class NotAnAgent : public cNativeSocialManager {};

TEST_F(NativeAgentHolder, ThePlaceholderAnswersUntilARealAgentRegisters) {
  EXPECT_FALSE(cNativeSocial::AgentSet());
  auto& agent = cNativeSocial::Agent();
  EXPECT_EQ(agent.SocialName(), "(null)");
  EXPECT_FALSE(agent.IsLoggedIn());
  EXPECT_FALSE(agent.IsBusy());
  EXPECT_EQ(agent.GetLeaderboardWithName("Main", false, Scope::COLLECTION_GLOBAL), nullptr);
  agent.SubmitAchievements({{"id", 50.0}}, true);  // nothing happens
}

TEST_F(NativeAgentHolder, OneRealAgentForTheProcess) {
  NamedAgent first, other;
  cNativeSocial::setAgent(first);
  cNativeSocial::setAgent(first);  // the same agent again changes nothing
  try {
    cNativeSocial::setAgent(other);
    FAIL() << "a second agent registered";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "More than 1 attempt to register an agent for native social network operations");
  }
  EXPECT_EQ(&cNativeSocial::Agent(), &first);
}

TEST_F(NativeAgentHolder, WaitingActionsRunOnceInOrderAtRegistrationAndAFailureStopsNoneOfThem) {
  LogCapture log;
  std::vector<std::string> ran;
  // The recorded a:Named shows that the agent is in place before the waiting actions run. The
  // throw of the second is logged and b still runs. Once an agent is set, c runs at once, and the
  // final count of 3 shows that a and b did not run again.
  cNativeSocial::DoAfterAgentIsSet([&] { ran.push_back("a:" + cNativeSocial::Agent().SocialName()); });
  cNativeSocial::DoAfterAgentIsSet([] { throw std::runtime_error("no page"); });
  cNativeSocial::DoAfterAgentIsSet([&] { ran.push_back("b"); });
  EXPECT_TRUE(ran.empty());
  NamedAgent agent;
  cNativeSocial::setAgent(agent);
  EXPECT_EQ(ran, (std::vector<std::string>{"a:Named", "b"}));
  EXPECT_TRUE(log.Has("[Social] (DoAfterAgentIsSet) A waiting action failed: no page"));
  cNativeSocial::DoAfterAgentIsSet([&] { ran.push_back("c"); });
  EXPECT_EQ(ran.back(), "c");
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(NativeAgentHolder, AnAgentLeavesWithItsSceneObjectAndAManagerMustBeAnAgent) {
  NamedAgent agent;
  {
    // The agent outlives this engine, so it is the end of its scene object that unregisters it.
    engine::Engine game;
    cNativeSocial::setAgent(agent, engine::GameObject::Create("Agent"));
    EXPECT_TRUE(cNativeSocial::AgentSet());
  }
  EXPECT_FALSE(cNativeSocial::AgentSet());
  engine::Engine engine;
  auto* manager = engine::GameObject::Create("Manager")->AddComponent<NotAnAgent>();
  EXPECT_THROW(manager->becomeAgent(), std::bad_cast);
}

TEST(NativeSocialLeaderboard, TheThrottleWaitsStrictlyLongerThanItsPeriod) {
  const auto t0 = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
  struct Case { int after; bool can; };
  // 120 seconds after a load is still too early, and 121 is enough.
  for (const Case c : {Case{0, false}, Case{120, false}, Case{121, true}}) {
    engine::Clock::SetFixed(t0);
    cNativeSocialLeaderboard board;
    EXPECT_TRUE(board.CanLeaderboardBeRefreshed());  // never loaded
    board.LeaderboardHasRefreshed();
    engine::Clock::SetFixed(t0 + std::chrono::seconds(c.after));
    EXPECT_EQ(board.CanLeaderboardBeRefreshed(), c.can) << c.after;
  }
  cNativeSocialLeaderboard board;
  engine::Clock::SetFixed(t0);
  board.LeaderboardHasRefreshed();
  // Even a forced refresh needs the clock to move, because the comparison stays strict. It does
  // not count as a refresh, so m_TimesRefreshed remains 1.
  board.ForceAllowRefresh();
  EXPECT_FALSE(board.CanLeaderboardBeRefreshed());  // the clock has not moved yet
  engine::Clock::SetFixed(t0 + std::chrono::seconds(1));
  EXPECT_TRUE(board.CanLeaderboardBeRefreshed());
  EXPECT_EQ(board.m_TimesRefreshed, 1);
  // This test does not use the fixture, so it puts the real clock back itself.
  engine::Clock::UseReal();
}

}  // namespace
