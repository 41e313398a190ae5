#include "support/SaveTestFixture.h"

#include "social/NoNativeSocialAgent.h"

TEST(NoNativeSocialAgent, AnswersNotSignedIn) {
  NoNativeSocialAgent agent;
  EXPECT_EQ(agent.SocialName(), "(null)");
  EXPECT_FALSE(agent.IsLoggedIn());
  agent.SubmitAchievements({{"id", 50.0}}, true);  // nothing happens
}

TEST(cNativeSocial, OneRealAgentForTheProcess) {
  auto& recording = savetest::RecordingAgent::Get();
  EXPECT_TRUE(cNativeSocial::AgentSet());
  EXPECT_EQ(&cNativeSocial::Agent(), &recording);
  cNativeSocial::setAgent(recording);  // the same agent again changes nothing
  NoNativeSocialAgent other;
  try {
    cNativeSocial::setAgent(other);
    FAIL() << "a second agent registered";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "More than 1 attempt to register an agent for native social network operations");
  }
  EXPECT_EQ(&cNativeSocial::Agent(), &recording);
}
