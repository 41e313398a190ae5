// The game-service button's label follows the agent's sign-in at its next poll, every
// half second of game time, and at once when forced.
#include "SocialWidgetFixture.h"

#include "social/widgets/cNativeSocialLoginStatusDisplay.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

namespace {

// Each test makes its own button and drives the agent's sign-in flag, then counts frames to see
// when the label follows.
class LoginLabel : public SocialWidgetFixture {
protected:
  cNativeSocialLoginStatusDisplay* Make(bool withLabel) {
    engine::GameObject* object = engine::GameObject::Create("GooglePlayButton");
    auto* display = object->AddComponent<cNativeSocialLoginStatusDisplay>();
    // The label is attached after the component is added but before any frame runs, which is early
    // enough: the first poll comes with the first frame.
    if (withLabel) display->m_PlainLoginTextComponent = object->AddComponent<engine::Text>();
    return display;
  }
};

TEST_F(LoginLabel, ReadsOpenWithinHalfASecondOfTheSignInAndLogInAfterTheSignOut) {
  agent.m_bSignedIn = true;
  cNativeSocialLoginStatusDisplay* label = Make(true);
  Frames(1);
  EXPECT_EQ(label->m_PlainLoginTextComponent->text(), "Open") << "its start polls at once";
  agent.m_bSignedIn = false;
  // 28 frames are about 0.47 s, just under the poll interval; the next 3 take it to about 0.52 s.
  Frames(28);
  EXPECT_EQ(label->m_PlainLoginTextComponent->text(), "Open") << "not polled yet";
  Frames(3);
  EXPECT_EQ(label->m_PlainLoginTextComponent->text(), "Log In");
  agent.m_bSignedIn = true;
  label->ForceImmediateRefresh();
  EXPECT_EQ(label->m_PlainLoginTextComponent->text(), "Open") << "a forced refresh reads the agent in the same frame";
}

TEST_F(LoginLabel, StandsStillWhileTheGameTimeDoes) {
  cNativeSocialLoginStatusDisplay* label = Make(true);
  Frames(1);
  agent.m_bSignedIn = true;
  engine::Time::SetTimeScale(0.0f);
  // About a second of frames, enough for two polls if the timer did not follow the scaled game
  // time.
  Frames(60);
  EXPECT_EQ(label->m_PlainLoginTextComponent->text(), "Log In");
  // The scale is static state, so it has to be put back for the polling to go on.
  engine::Time::SetTimeScale(1.0f);
  Frames(31);
  EXPECT_EQ(label->m_PlainLoginTextComponent->text(), "Open");
}

TEST_F(LoginLabel, WithoutALabelItSaysSoAndDoesNothing) {
  LogCapture log;
  Make(false);
  // Long enough to pass a poll interval, so a later poll without a label is covered as well as the
  // start.
  Frames(40);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No Text connected to GameCenter Login Component"));
}

}  // namespace
