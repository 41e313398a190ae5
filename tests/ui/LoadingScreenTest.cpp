// The boot loading screen: blank for its first frames, then its label and the bar
// whose fill grows with the load of "Main".
#include "support/GameHarness.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "ui/cLoadingScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadingScreen, BarRightOffsetShowsASliverAndIsFullAtAboutNinetyOnePercent) {
  struct Case {
    float progress, offset;
  };
  for (const Case c : {Case{0.0f, -945.0f}, Case{0.05f, -945.0f}, Case{0.5f, -450.0f}, Case{0.9f, -10.0f},
                       Case{1.0f, 100.0f}})
    EXPECT_NEAR(cLoadingScreen::ProgressBarRightOffset(c.progress), c.offset, 1e-3f) << c.progress;
}

TEST(LoadingScreen, ShowsNothingForThreeFramesThenItsLabelAndABarThatFillsWithTheLoad) {
  GameHarness game;
  ASSERT_TRUE(game.started);
  cLoadingScreen* screen = nullptr;
  ASSERT_TRUE(game.RunUntil([&screen] {
    engine::GameObject* object = engine::GameObject::Find("LoadingScreen");
    screen = object ? object->GetComponent<cLoadingScreen>() : nullptr;
    return screen != nullptr;
  }, 10));
  engine::Transform& root = screen->transform();
  engine::Transform* label = root.Find("Message");
  engine::Transform* bar = root.Find("ProgressBar");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text(), "LOADING");
  ASSERT_TRUE(screen->m_ProgressBarFillImage);
  const auto* fill = screen->m_ProgressBarFillImage->GetComponent<engine::RectTransform>();
  const engine::UIRect barRect = bar->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
  ASSERT_FLOAT_EQ(barRect.size.x, 1000.0f);

  // The boot scene, and the screen with it, goes when "Main" has loaded.
  const engine::Handle<cLoadingScreen> alive(screen);
  bool sawEmpty = false, sawFilling = false;
  for (int frame = 0; frame < 60 && alive; ++frame) {
    // Updates run so far: 3 - the blanking counter; the fourth switches the children on.
    EXPECT_EQ(label->gameObject().activeSelf(), screen->m_BlankingCounter < 0);
    EXPECT_EQ(bar->gameObject().activeSelf(), screen->m_BlankingCounter < 0);
    const engine::UIRect f = fill->canvasRect();
    EXPECT_FLOAT_EQ(f.min.x, barRect.min.x) << "the fill grows from the bar's left edge";
    if (screen->GetState() == cLoadingScreen::eState::INIT) {
      EXPECT_FLOAT_EQ(f.size.x, 0.0f);
      sawEmpty = true;
    } else {
      EXPECT_GE(f.size.x, 55.0f - 1e-3f) << "at least a sliver once loading";
      sawFilling = true;
    }
    game.Frames(1);
  }
  EXPECT_TRUE(sawEmpty);
  EXPECT_TRUE(sawFilling);
}

}  // namespace
