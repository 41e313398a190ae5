// The intro camera hands the run over: through the authored intro controller on the
// run's own fixture, and in a stadium of the whole game, played through and skipped.
#include "support/CameraFixture.h"

#include "support/GameHarness.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "presentation/camera/TimelineManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "ui/cUIManager.h"

#include <fstream>
#include <sstream>

namespace camera_test {
namespace {

using State = cGameModeManager::InGameState;

class IntroCamera : public CameraFixture {
protected:
  // Frames until the run leaves the intro, noting the intro controller's states in order.
  std::vector<std::string> PlayIntro(float seconds) {
    std::vector<std::string> states;
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && run->GetGameState() == State::Intro; ++i) {
      engine.Frame(kFrame);
      for (const char* name : {"Idle", "IntroFlight", "PlayerIntro", "IntroEnd"})
        if (Animator().IsInState(name) && (states.empty() || states.back() != name)) states.push_back(name);
    }
    return states;
  }
  bool UntilIntro() {
    for (int frame = 0; frame < 60 && run->GetGameState() != State::Intro; ++frame) engine.Frame(kFrame);
    return run->GetGameState() == State::Intro;
  }
};

TEST_F(IntroCamera, FlightThenPlayerIntroThenTheCountdown) {
  run->StartRoutine(run->SetupGame());
  ASSERT_TRUE(UntilIntro());
  const float start = engine::Time::time();
  const auto states = PlayIntro(8.0f);
  EXPECT_EQ(run->GetGameState(), State::Countdown);
  EXPECT_NEAR(engine::Time::time() - start, 3.0f + 1.5f, 0.1f);
  EXPECT_EQ(states, (std::vector<std::string>{"IntroFlight", "PlayerIntro", "IntroEnd"}));
  EXPECT_FALSE(Animator().enabled()) << "the intro's end stops the camera animator";
  // The player intro ends where the chase camera stands behind the spawn.
  const glm::vec3 spawn = level->m_vSpawnPosition;
  const glm::vec3 at = camera->transform().position();
  EXPECT_NEAR(at.x, spawn.x, 1e-3f);
  EXPECT_NEAR(at.y, 2.0f, 1e-3f);
  EXPECT_NEAR(at.z, spawn.z - 5.0f, 1e-3f);
}

TEST_F(IntroCamera, RetryGoesStraightToThePlayerIntro) {
  run->RetryLevel();
  ASSERT_TRUE(UntilIntro());
  const auto states = PlayIntro(4.0f);
  EXPECT_EQ(run->GetGameState(), State::Countdown);
  EXPECT_EQ(states, (std::vector<std::string>{"PlayerIntro", "IntroEnd"}));
}

TEST_F(IntroCamera, LevelWithTutorialDataHandsOverToTheTutorial) {
  level->m_bHasFTUEData = true;
  run->StartRoutine(run->SetupGame());
  ASSERT_TRUE(UntilIntro());
  PlayIntro(8.0f);
  bool tutorial = false;
  for (const auto& line : Lines("run_state")) tutorial = tutorial || (line["state"] == "FTUE" && line["previous"] == "Intro");
  EXPECT_TRUE(tutorial);
}

// The whole game in its stadium, the first career level started from the title.
std::string LevelOneScript(const std::string& extra = "") {
  std::ifstream file(std::string(GAME_CONTENT_DIR) + "/../docs/examples/level1.jsonl");
  std::stringstream text;
  text << file.rdbuf() << extra;
  return text.str();
}

int PageShown(const GameHarness& game, const std::string& page) {
  int n = 0;
  for (const auto& line : game.Lines("page"))
    if (line["page"] == page && line["event"] == "transition_in_started") ++n;
  return n;
}

bool InRunState(State state) { return Main::GameModeManager && Main::GameModeManager->GetGameState() == state; }

TEST(StadiumIntro, PlaysThroughToTheCountdownSeenFromBehindTheRunnerWithTheGameCamera) {
  GameHarness game(LevelOneScript());
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.RunUntil([] { return InRunState(State::Intro); }));
  const float start = engine::Time::time();
  // The intro's end starts the level's tutorial; the script taps through it.
  ASSERT_TRUE(game.RunUntil([] { return InRunState(State::FTUE); }, 600));
  EXPECT_NEAR(engine::Time::time() - start, 4.5f, 0.2f);
  ASSERT_TRUE(game.RunUntil([] { return InRunState(State::Countdown); }, 600));

  cCameraManager* camera = Main::CameraManager.get();
  const cPawn* runner = Main::PlayerManager->m_CharacterPawn.get();
  ASSERT_NE(runner, nullptr);
  const glm::vec3 behind = runner->transform().position() + glm::vec3(0.0f, 2.0f, -5.0f);
  // From the tutorial's last shot the camera comes back behind the runner.
  EXPECT_TRUE(game.RunUntil([&] { return glm::distance(camera->transform().position(), behind) < 0.2f; }, 60));
  // The field is drawn with the game camera alone; the stadium's own camera is off
  // (the interface's camera sees only the UI layer).
  std::vector<engine::Camera*> cameras;
  for (engine::Camera* c : engine::Camera::allCameras())
    if (c->name() != "UICamera") cameras.push_back(c);
  ASSERT_EQ(cameras.size(), 1u);
  EXPECT_EQ(cameras[0], camera->m_Camera.get());
  EXPECT_EQ(PageShown(game, "TAP_TO_SKIP_SCREEN"), 1);

  // Play, then a won run: celebration, the fade to the results view with the cheerleaders.
  ASSERT_TRUE(game.RunUntil([] { return InRunState(State::Gameplay); }, 600));
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::InGameCamera);
  ASSERT_TRUE(game.RunUntil([] { return InRunState(State::Gameover); }, 3000));
  ASSERT_TRUE(Main::GameModeManager->GetWon()) << "the first level is won by running straight";
  ASSERT_TRUE(game.ReachState(cGameManager::eState::LEVEL_COMPLETE, 1200));
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::ResultsCamera);
  EXPECT_FALSE(camera->m_Animator->enabled());
  EXPECT_LT(glm::distance(camera->transform().position(), camera->m_CheerleaderAnchor->position()), 1e-3f);
  ASSERT_TRUE(Main::GameModeManager->m_Cheerleaders);
  EXPECT_TRUE(Main::GameModeManager->m_Cheerleaders->activeSelf());
  EXPECT_EQ(PageShown(game, "FADE_TO_BLACK_SCREEN"), 1);
}

TEST(StadiumIntro, ATouchCutsThroughBlackToThePlayerIntroAndTheCountdown) {
  // The intro starts at frame 150; a touch 70 frames into the flight.
  GameHarness game(LevelOneScript(R"({"frame": 220, "kind": "touch", "finger": 0, "phase": "began", "x": 640, "y": 360}
{"frame": 223, "kind": "touch", "finger": 0, "phase": "ended", "x": 640, "y": 360}
)"));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.RunUntil([] { return Main::GameManager && Main::GameManager->m_bTappedToSkip; }, 400));
  EXPECT_TRUE(InRunState(State::Intro));
  const float touched = engine::Time::time();
  ASSERT_TRUE(game.RunUntil([] { return InRunState(State::FTUE); }, 600));
  // Through the fade page's 0.25 s in, then the 1.5 s player intro.
  EXPECT_LT(engine::Time::time() - touched, 2.0f);
  EXPECT_EQ(PageShown(game, "FADE_TO_BLACK_SCREEN"), 1);
  EXPECT_EQ(PageShown(game, "TAP_TO_SKIP_SCREEN"), 1);
  EXPECT_FALSE(Main::UIManager->IsPageActive(cPage::ePage::TAP_TO_SKIP_SCREEN));
  bool logo = false, stopped = false;
  for (const auto& line : game.Lines("sound")) logo = logo || line["name"] == "UI_LOGO_TRANSITION";
  for (const auto& line : game.Lines("timeline")) stopped = stopped || (line["event"] == "stop" && line["time"] < 3.0);
  EXPECT_TRUE(logo);
  EXPECT_TRUE(stopped) << "the intro timeline is cut short";

  // The replay camera shows the tap-to-skip page only when it is not already up.
  Main::UIManager->ShowPage(cPage::ePage::TAP_TO_SKIP_SCREEN);
  Main::CameraManager->SetCameraMode(cCameraManager::eCameraMode::ReplayCamera);
  EXPECT_EQ(PageShown(game, "TAP_TO_SKIP_SCREEN"), 2);
  Main::UIManager->HidePage(cPage::ePage::TAP_TO_SKIP_SCREEN);
  game.Frames(30);
  Main::CameraManager->SetCameraMode(cCameraManager::eCameraMode::ReplayCamera);
  EXPECT_EQ(PageShown(game, "TAP_TO_SKIP_SCREEN"), 3);
}

}  // namespace
}  // namespace camera_test
