// What the stadium and the runner carry beside the game, in whole runs: the quality
// switches that trim the stadium at each level, the stands' drum held by the pause page,
// and the runner's Surge-mode effect following his Surge mode.
#include "support/GameHarness.h"

#include "app/StadiumDressing.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Shader.h"
#include "engine/render/Text.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/effects/cMaterialTimeProperty.h"
#include "presentation/effects/cPlayerEffects.h"
#include "presentation/effects/cRotateLocally.h"
#include "presentation/quality/cQualityManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "ui/cUIManager.h"
#include "ui/hud/cScoreDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Q = cQualityManager::eQuality;
using Run = cGameModeManager::InGameState;
using S = cGameManager::eState;

// Level 3 teaches nothing: its run goes straight to the countdown.
const char* kLevel3 = R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": 3})";

// The pointer is tested first, so asking while there is no GameModeManager answers false instead
// of dereferencing null.
bool InRun(Run state) { return Main::GameModeManager && Main::GameModeManager->GetGameState() == state; }

// A game whose level 3 is built at `quality` (set on the title, before the stadium loads).
std::unique_ptr<GameHarness> RunAt(Q quality) {
  auto game = std::make_unique<GameHarness>(kLevel3);
  // The limit of 29 keeps the title ahead of the scripted press at frame 30. The quality set next
  // is then in force before level 3 is chosen; a longer wait could let the stadium be built at
  // another level. A null result means that a stage was not reached, and callers must test for it.
  if (!game->started || !game->ReachState(S::TITLE_SCREEN, 29)) return nullptr;
  Main::QualityManager->SetQualityLevel(quality);
  if (!game->RunUntil([] { return InRun(Run::Countdown); }, 2400)) return nullptr;
  return game;
}

// A click on the shown button of that name, as a finger lifting on it makes.
bool Press(const char* name) {
  // A missing object, an object without a Button and a click that is not taken all give false, so
  // the call can be repeated each frame until the button answers, as the pause test does with
  // RESUME.
  engine::GameObject* object = engine::GameObject::Find(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->Click();
}

engine::GameObject* Stadium() { return engine::GameObject::Find("DefaultStadium_Day"); }

// The stands are recognised by the time-driving component they carry, not by name, and are found
// even when inactive or when that component is disabled, as it is at LOW.
std::vector<engine::MeshRenderer*> Crowd(const engine::GameObject& stadium) {
  std::vector<engine::MeshRenderer*> crowd;
  for (engine::MeshRenderer* r : stadium.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->GetComponent<cMaterialTimeProperty>()) crowd.push_back(r);
  return crowd;
}

// One row of expectations: a quality level and which parts of the dressing it keeps. MEDIUM's row,
// true, true, false, true, reads as everything but the crowd's shadows.
struct Trim {
  Q level;
  bool banners, wave, shadows, blimpFlies;
};

class StadiumQuality : public ::testing::TestWithParam<Trim> {};

// Runs once for each row, with a new game each time, because the quality has to be chosen before
// the stadium is built.
TEST_P(StadiumQuality, EachLevelKeepsOrTrimsTheStadiumsDressing) {
  const Trim t = GetParam();
  auto game = RunAt(t.level);
  ASSERT_TRUE(game) << "level 3 did not reach its countdown";
  engine::GameObject* stadium = Stadium();
  ASSERT_NE(stadium, nullptr);

  int banners = 0, shown = 0;
  for (engine::MeshRenderer* r : stadium->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // With a start position of 0, rfind can match at the very beginning only, which makes this a
    // prefix test: "Banner3" gives 0 and is counted, "TopBanner" gives npos and is skipped.
    if (r->name().rfind("Banner", 0) != 0) continue;
    ++banners;
    shown += r->gameObject().activeSelf() ? 1 : 0;
  }
  // The total is checked apart from the shown ones so that LOW's zero means sixteen banners
  // hidden, not banners missing or renamed.
  EXPECT_EQ(banners, 16);
  EXPECT_EQ(shown, t.banners ? 16 : 0);

  const auto crowd = Crowd(*stadium);
  ASSERT_EQ(crowd.size(), 2u) << "the two crowd colours' merged stands";
  const engine::Shader* wave = engine::Shader::Find(StadiumDressing::kCrowdShader);
  for (engine::MeshRenderer* r : crowd) {
    // Compared with the expected flag rather than asserted true, so the check works both ways: the
    // wave shader must be in use at MEDIUM and HIGH and must be replaced at LOW.
    EXPECT_EQ(r->sharedMaterial()->shader() == wave, t.wave);
    EXPECT_EQ(r->GetComponent<cMaterialTimeProperty>()->enabled(), t.wave) << "no time to drive without the wave";
    EXPECT_EQ(r->castShadows, t.shadows);
    EXPECT_EQ(r->receiveShadows, t.shadows);
  }

  engine::GameObject* arm = engine::GameObject::Find("BlimpArm");
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->activeSelf()) << "the blimp is there at every level";
  // LOW stops the blimp by disabling the arm's rotation; the object itself stays active.
  EXPECT_EQ(arm->GetComponent<cRotateLocally>()->enabled(), t.blimpFlies);
  const float before = arm->transform().localEulerAngles().y;
  game->Frames(30);
  // Exact comparison is meant: an arm that nothing turns keeps the identical angle over the 30
  // frames, and any difference counts as flying.
  EXPECT_EQ(arm->transform().localEulerAngles().y != before, t.blimpFlies);
}

INSTANTIATE_TEST_SUITE_P(Levels, StadiumQuality,
                         ::testing::Values(Trim{Q::LOW, false, false, false, false},
                                           Trim{Q::MEDIUM, true, true, false, true},
                                           Trim{Q::HIGH, true, true, true, true}),
                         [](const auto& info) { return cQualityManager::QualityName(info.param.level); });

TEST(StandsDrum, PlaysThroughTheRunAndThePausePageHoldsItWithTheGamesSounds) {
  auto game = RunAt(Q::MEDIUM);
  ASSERT_TRUE(game);
  engine::GameObject* drum = engine::GameObject::Find("StandsDrum");
  ASSERT_NE(drum, nullptr);
  auto* source = drum->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying()) << "a scene sound plays as its scene starts";
  ASSERT_TRUE(game->RunUntil([] { return InRun(Run::Gameplay); }, 600));
  game->Frames(30);
  // Taken while the drum is playing, to show later that the pause held the position and did not
  // rewind it.
  const float at = source->time();

  ASSERT_TRUE(Press("PauseButton"));
  ASSERT_TRUE(game->ReachState(S::PAUSED, 10));
  ASSERT_TRUE(game->RunUntil([] { return Main::UIManager->IsPageActive(cPage::ePage::CONTINUE_SCREEN); }, 60));
  game->Frames(30);
  EXPECT_FALSE(source->isPlaying()) << "held with the pause page";
  EXPECT_TRUE(Main::AudioManager->m_bSoundsPaused);
  const float held = source->time();
  game->Frames(30);
  // The two readings lie 30 frames apart with the page up, so a source that was only muted and
  // still running would fail here.
  EXPECT_FLOAT_EQ(source->time(), held) << "it stays where it was";
  // Greater is allowed because the drum plays on between the first reading and the moment the
  // pause takes hold.
  EXPECT_GE(held, at);

  // RESUME answers once the pause page is fully in.
  ASSERT_TRUE(game->RunUntil([] { return Press("ResumeButton") && Main::GameManager->m_State == S::PLAYING; }, 120));
  // The state is PLAYING before the page has necessarily gone, so its leaving is awaited
  // separately before the sound is checked.
  ASSERT_TRUE(game->RunUntil([] { return !Main::UIManager->IsPageActive(cPage::ePage::CONTINUE_SCREEN); }, 120));
  game->Frames(5);
  EXPECT_TRUE(source->isPlaying()) << "and carries on after it";
  EXPECT_FALSE(Main::AudioManager->m_bSoundsPaused);
}

TEST(RunnerEffects, TheSurgeSphereAndBurstFollowTheRunnersSurgeMode) {
  auto game = RunAt(Q::MEDIUM);
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->RunUntil([] { return InRun(Run::Gameplay); }, 600));
  cPawn* runner = cPlayerManager::CurrentRunner();
  ASSERT_NE(runner, nullptr);
  engine::GameObject* effects = engine::GameObject::Find("PlayerEffects");
  ASSERT_NE(effects, nullptr) << "made with the runner model";
  EXPECT_EQ(effects->transform().parent(), nullptr) << "it left the model to follow him unturned";
  auto* surge = effects->GetComponent<cPlayerEffects>();
  ASSERT_NE(surge, nullptr);
  engine::GameObject* sphere = surge->m_sphereEffect;
  ASSERT_NE(sphere, nullptr);
  // The effect must be off beforehand, so that what is seen after StartSurgeMode can be put down
  // to that call.
  EXPECT_FALSE(sphere->activeSelf());
  EXPECT_EQ(surge->m_State, cPlayerEffects::SurgeModeState::Off);

  runner->StartSurgeMode();
  game->Frames(6);
  EXPECT_EQ(surge->m_State, cPlayerEffects::SurgeModeState::On);
  EXPECT_TRUE(sphere->activeSelf());
  EXPECT_GT(surge->m_BurstParticles->particleCount(), 0) << "the start's animation threw the sparks";
  // Read after the frames have run, so the runner and the effect are compared at the same moment.
  // Height is left out; the effect is held to his place on the ground, x and z.
  const glm::vec3 at = runner->transform().position();
  EXPECT_NEAR(effects->transform().position().x, at.x, 1e-3f);
  EXPECT_NEAR(effects->transform().position().z, at.z, 1e-3f);

  ASSERT_TRUE(game->RunUntil([runner] { return !runner->IsInSurgeMode(); }, 60 * 12)) << "Surge mode never ended";
  // The wait above stops as soon as the runner's own mode ends; the effect gets two more frames to
  // follow.
  game->Frames(2);
  EXPECT_EQ(surge->m_State, cPlayerEffects::SurgeModeState::Off);
  EXPECT_FALSE(sphere->activeSelf());
}

}  // namespace

namespace {

// The screen's pixels now, drawn afresh.
std::vector<engine::Color32> DrawScreen() {
  engine::RenderModule::RenderFrame();
  // Makes the screen the target again, so that ReadPixels takes the screen and not a target left
  // bound by the drawing.
  engine::Graphics::SetRenderTarget(nullptr);
  return engine::Graphics::ReadPixels(0, 0, engine::GraphicsDevice::screenWidth(), engine::GraphicsDevice::screenHeight());
}

// Pixels of `rect` (screen pixels) that are exactly white: a label's fully inked glyphs.
int WhitePixels(const std::vector<engine::Color32>& pixels, const engine::UIRect& rect) {
  const int w = engine::GraphicsDevice::screenWidth();
  int white = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max().y); ++y)
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max().x); ++x) {
      // The pixels lie row by row: on a screen 1280 wide, x 10 and y 2 is entry 2 * 1280 + 10 =
      // 2570. The index is not checked, so `rect` must lie within the screen.
      const engine::Color32 p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      // Each comparison adds 1 or 0. Glyph edges blended with the background are not pure white
      // and stay out of the count.
      white += p.r == 255 && p.g == 255 && p.b == 255;
    }
  return white;
}

// LOW lowers the stadium's resolution, not the HUD's: the score box's text is inked just as
// sharply as at HIGH, on a screen of the same size.
TEST(LowQuality, TheHudsTextStaysSharpWhileTheStadiumIsDrawnSmaller) {
  auto game = RunAt(Q::HIGH);
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->RunUntil([] { return InRun(Run::Gameplay); }, 600));
  // Gives the box four digits to show, and so enough ink to compare.
  Main::GameModeManager->AddScore(cGameModeManager::eScoreType::ZONE, 8888);
  game->Frames(90);  // the box has tallied up
  engine::GameObject* box = engine::GameObject::Find("ScoreDisplay");
  ASSERT_NE(box, nullptr);
  engine::Text* text = box->GetComponent<cScoreDisplay>()->m_ScoreValueText;
  ASSERT_NE(text, nullptr);
  engine::GameObject* label = &text->gameObject();
  ASSERT_EQ(text->text(), "8888");
  const engine::UIRect area = label->GetComponent<engine::RectTransform>()->canvasRect();
  // canvasRect is in canvas units while the pixels are counted on the screen; the canvas's scale
  // factor turns one into the other.
  const float scale = text->canvas()->scaleFactor();
  const engine::UIRect onScreen{area.min * scale, area.size * scale};

  const auto high = DrawScreen();
  // No frame is stepped between the two drawings, so the game stands still and the quality level
  // is what differs between the pictures.
  Main::QualityManager->SetQualityLevel(Q::LOW);
  // Without a smaller scene the comparison would say nothing about LOW.
  ASSERT_LT(engine::GraphicsDevice::sceneWidth(), engine::GraphicsDevice::screenWidth());
  const auto low = DrawScreen();
  EXPECT_EQ(engine::GraphicsDevice::screenWidth(), 1280);
  EXPECT_EQ(engine::GraphicsDevice::screenHeight(), 720);
  const int inkedHigh = WhitePixels(high, onScreen), inkedLow = WhitePixels(low, onScreen);
  // Keeps the equality below from passing on nothing, as 0 == 0 would if the label were not drawn.
  EXPECT_GT(inkedHigh, 300) << "the digits are drawn";
  EXPECT_EQ(inkedLow, inkedHigh) << "the same glyphs, pixel for pixel";
  // The whole screens must differ, which shows that the switch did reach the picture although the
  // label stayed the same.
  EXPECT_NE(high, low) << "while the stadium behind is drawn at LOW's size";
}

}  // namespace

namespace {

// Run straight up the middle, level 4's runner takes three zones: after every scoring
// event the HUD's score box tallies up to the run's score within its second.
TEST(ScoreBox, FollowsTheScoreThroughARun) {
  auto game = std::make_unique<GameHarness>(GameHarness::Example("level4-zones.jsonl"));
  ASSERT_TRUE(game->started);
  ASSERT_TRUE(game->RunUntil([] { return InRun(Run::Gameplay); }, 1200));
  engine::Text* text = engine::GameObject::Find("ScoreDisplay")->GetComponent<cScoreDisplay>()->m_ScoreValueText;
  size_t seen = 0;
  // A `last` of -1 means that nothing has been scored yet and holds the check back until the first
  // score line.
  int checked = 0, last = -1, lastFrame = 0;
  // Ends with the run, or at frame 5400 should the run never end.
  while (InRun(Run::Gameplay) && engine::Time::frameCount() < 60 * 90) {
    const auto scores = game->Lines("score");
    // A new score line restarts the wait and replaces the expected value. With scores at frames
    // 1000 and 1040, the one check comes at 1110 and expects the second.
    if (scores.size() > seen) {
      seen = scores.size();
      last = scores.back()["score"];
      lastFrame = engine::Time::frameCount();
    }
    // The loop steps one frame at a time, so this equality holds once for each score that no other
    // follows within 70 frames. At 60 frames a second, 70 leaves ten more than the box's second of
    // tallying.
    if (last >= 0 && engine::Time::frameCount() == lastFrame + 70) {
      EXPECT_EQ(text->text(), std::to_string(last)) << "70 frames after the score reached " << last;
      ++checked;
    }
    game->Frames(1);
  }
  // The checks sit inside a condition, so without this count a run that never scored would pass.
  EXPECT_GE(checked, 3) << "the run scored three times before its end";
}

}  // namespace
