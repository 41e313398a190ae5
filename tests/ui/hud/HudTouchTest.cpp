// The HUD's move buttons pressed by touches where the input-script document says they
// are drawn, in a whole game: taps make moves, holds last while the finger is down, and a
// hidden button takes no touch.
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/StandaloneInputModule.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "run/flow/cGameModeManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace hud_test {
namespace {

using Run = cGameModeManager::InGameState;

class HudTouchTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Level 3 teaches nothing: the run goes straight to its countdown.
    game = std::make_unique<GameHarness>(R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": 3})");
    ASSERT_TRUE(game->started);
    // The jump and truck skills held, sprint and spin not yet earned.
    ASSERT_TRUE(game->ReachState(cGameManager::eState::TITLE_SCREEN, 29));  // before the script plays the level
    ASSERT_NE(Main::SaveDataPlayer(), nullptr);
    Main::SaveDataPlayer()->SetJumpTier(0);
    Main::SaveDataPlayer()->SetTruckTier(0);
    ASSERT_TRUE(game->RunUntil([] { return Main::GameModeManager && Main::GameModeManager->GetGameState() == Run::Gameplay; }, 2000));
    ASSERT_TRUE(game->RunUntil([] { return Runner() && Runner()->GetState() == cPawn::eState::RUNNING; }, 120));
  }
  static cPawn* Runner() { return cPlayerManager::CurrentRunner(); }
  static std::string ButtonAt(glm::vec2 at) {
    const engine::Button* button = engine::StandaloneInputModule::ButtonAt(engine::StandaloneInputModule::ToScreenTarget(at));
    return button ? button->name() : "none";
  }
  void Touch(engine::TouchPhase phase, glm::vec2 at) {
    engine::Input::Instance()->PushTouch(1, phase, at, engine::Time::unscaledTimeAsDouble() + 0.001);
    game->Frames(1);
  }
  std::unique_ptr<GameHarness> game;
};

TEST_F(HudTouchTest, AHeldButtonLastsWhileTheFingerIsDownAndATapMakesItsMove) {
  const glm::vec2 truck(303, 213), jump(977, 87);
  ASSERT_EQ(ButtonAt(truck), "TruckButton");
  ASSERT_EQ(ButtonAt(jump), "JumpButton");
  Touch(engine::TouchPhase::Began, truck);
  game->Frames(10);
  EXPECT_TRUE(Runner()->IsTrucking());
  Touch(engine::TouchPhase::Ended, truck);
  game->Frames(2);
  EXPECT_FALSE(Runner()->IsTrucking());
  // A new runner cannot jump for its first 1.2 s.
  ASSERT_TRUE(game->RunUntil([] { return Runner()->m_fJumpDelay <= 0.0f; }, 120));
  Touch(engine::TouchPhase::Began, jump);
  EXPECT_EQ(Runner()->GetState(), cPawn::eState::RUNNING) << "a tap acts when the finger lifts";
  Touch(engine::TouchPhase::Ended, jump);
  EXPECT_TRUE(game->RunUntil([] { return Runner()->GetState() == cPawn::eState::JUMPING; }, 3));
}

// A held move's button is drawn pressed while it is held, and as before once let go.
TEST_F(HudTouchTest, AHeldButtonLooksPressedUntilTheFingerLifts) {
  const glm::vec2 truck(303, 213);
  auto* button = engine::StandaloneInputModule::ButtonAt(engine::StandaloneInputModule::ToScreenTarget(truck));
  ASSERT_NE(button, nullptr);
  auto* image = button->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  const engine::Color normal = image->color();
  Touch(engine::TouchPhase::Began, truck);
  game->Frames(2);
  EXPECT_LT(image->color().r + image->color().g + image->color().b, 0.8f * (normal.r + normal.g + normal.b))
      << "darker while held";
  EXPECT_FLOAT_EQ(image->color().a, normal.a);
  EXPECT_LT(button->transform().localScale().x, 1.0f);
  Touch(engine::TouchPhase::Ended, truck);
  game->Frames(2);
  EXPECT_EQ(image->color(), normal);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
}

TEST_F(HudTouchTest, AButtonThePlayerHasNotEarnedIsNotThereToTouch) {
  const glm::vec2 sprint(303, 87), spin(117, 213);
  EXPECT_EQ(ButtonAt(sprint), "none");
  EXPECT_EQ(ButtonAt(spin), "none");
  Touch(engine::TouchPhase::Began, spin);
  Touch(engine::TouchPhase::Ended, spin);
  game->Frames(2);
  EXPECT_EQ(Runner()->GetState(), cPawn::eState::RUNNING);
}

}  // namespace
}  // namespace hud_test
