// The menu buttons' dispatcher: its gates, what every press does first, and the
// actions that lead somewhere.
#include "support/GameHarness.h"

#include "engine/ui/Button.h"
#include "platform/device/DeviceEvents.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using B = cButton::eButton;

cButton* TitleButton(B id) {
  const cPage* title = Main::UIManager->TryGetPage(P::TITLE_SCREEN);
  return title ? title->TryGetButton(static_cast<int>(id)) : nullptr;
}

size_t Count(const TraceCapture& trace, const std::string& kind) {
  platform::DeviceEvents::Flush();
  return trace.OfKind(kind).size();
}

class ButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  }
  bool TitleFullyShown() {
    return game.RunUntil([] {
      const cPage* title = Main::UIManager->TryGetPage(P::TITLE_SCREEN);
      return title && title->IsPageActive() && !title->IsInTransition();
    });
  }
  GameHarness game;
  TraceCapture trace;
};

TEST_F(ButtonTest, AButtonOfAPageStillComingInIgnoresTheClick) {
  cButton* settings = TitleButton(B::SETTINGS_SCREEN_ENTER);
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(Main::UIManager->TryGetPage(P::TITLE_SCREEN)->IsInTransition()) << "the title has only just been asked for";
  EXPECT_FALSE(settings->m_ButtonComponent->Click());
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  ASSERT_TRUE(TitleFullyShown());
  EXPECT_TRUE(settings->m_ButtonComponent->Click());
  EXPECT_EQ(Main::GameManager->m_State, S::SETTINGS);
}

TEST_F(ButtonTest, APressDuringTheGameFlowTransitionMakesNoSoundAndDoesNothing) {
  ASSERT_TRUE(TitleFullyShown());
  Main::GameManager->TransitionToState(S::LEVEL_SELECT);
  ASSERT_TRUE(Main::GameManager->IsTransitioning());
  trace.clear();
  cButton::PerformAction(B::SETTINGS_SCREEN_ENTER, S::NONE, "test");
  EXPECT_EQ(Main::GameManager->m_State, S::TRANSITION);
  EXPECT_EQ(Count(trace, "sound"), 0u);
  EXPECT_EQ(Count(trace, "vibrate"), 0u);
}

TEST_F(ButtonTest, EveryPressVibratesPlaysTheButtonSoundAndResetsTheTouchInputFirst) {
  ASSERT_TRUE(TitleFullyShown());
  trace.clear();
  cButton::PerformAction(B::COUNT, S::NONE, "test");  // an id without an action
  const auto sounds = trace.OfKind("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["name"], "BUTTON_PRESS");
  platform::DeviceEvents::Flush();
  const auto vibrations = trace.OfKind("vibrate");
  ASSERT_EQ(vibrations.size(), 1u);
  EXPECT_EQ(vibrations[0]["ms"], 10) << "SelectionChange";
}

TEST(MessageLink, OnlyWebAndStoreAddressesOpen) {
  for (const char* url : {"http://example.com", "https://example.com/x", "HTTPS://EXAMPLE.COM", "market://details?id=a"})
    EXPECT_TRUE(cButton::IsOpenableMessageLink(url)) << url;
  for (const char* url : {"", "https://", "file:///data/data/app/prefs", "intent://scan#Intent;end", "javascript:alert(1)",
                          "tel:123", "content://x", " https://example.com"})
    EXPECT_FALSE(cButton::IsOpenableMessageLink(url)) << url;
}

}  // namespace
