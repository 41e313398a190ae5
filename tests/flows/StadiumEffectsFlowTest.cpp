// The stadium's own effects in shipped levels: the end zone's score display and the
// touchdown fireworks in a won run, and the weather of the levels that have it.
#include "support/GameHarness.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "run/field/cEndZone.h"
#include "run/field/cEndZoneScore.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelTemplates.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using Run = cGameModeManager::InGameState;

// The raw string stops right after the level key, so the number goes in unquoted: StartLevel(65)
// ends in "level": 65}.
std::string StartLevel(int level) {
  return R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": )" + std::to_string(level) +
         "}";
}

// The manager is tested first because this is polled from the game's first frames, when there may
// be no run to ask.
bool InRun(Run state) { return Main::GameModeManager && Main::GameModeManager->GetGameState() == state; }

// Runs until the run is in `state`, tapping away a level's tutorial on the way.
bool ReachRunState(GameHarness& game, Run state, int maxFrames = 2400) {
  // The wait also ends at FTUE, since a tutorial needs taps before the run can go on; a level
  // without one goes straight to `state`.
  if (!game.RunUntil([state] { return InRun(state) || InRun(Run::FTUE); }, maxFrames)) return false;
  if (InRun(Run::FTUE)) {
    game.RunUntil([] { return Main::UIManager->IsPageActive(cPage::ePage::NARRATIVE_SCREEN); }, 60);
    if (!game.TapThroughDialogue()) return false;
  }
  // The frame limit starts afresh here, so one call may wait up to twice maxFrames, plus the time
  // the dialogue takes.
  return game.RunUntil([state] { return InRun(state); }, maxFrames);
}

int Particles(const engine::GameObject& root) {
  int n = 0;
  for (const engine::ParticleSystem* system : root.GetComponentsInChildren<engine::ParticleSystem>()) n += system->particleCount();
  return n;
}

TEST(StadiumEffects, AWonRunShowsTheEndZoneScoreAndSetsOffTheFireworksAfterTheTouchdown) {
  GameHarness game(StartLevel(1));  // left to run straight, the runner scores
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(ReachRunState(game, Run::Gameplay));
  cGameModeManager* run = Main::GameModeManager.get();
  engine::GameObject* fireworks = run->m_Fireworks.get();
  ASSERT_NE(fireworks, nullptr) << "made at the run's set-up";
  EXPECT_FALSE(fireworks->activeSelf());
  engine::GameObject* zone = engine::GameObject::Find("TouchdownZone");
  ASSERT_NE(zone, nullptr);
  const cEndZone* endZone = zone->GetComponent<cEndZone>();
  ASSERT_NE(endZone, nullptr);
  const cEndZoneScore* score = endZone->m_ScoreObject.get();
  ASSERT_NE(score, nullptr) << "the end zone builds its display";
  EXPECT_FALSE(score->m_bCollected);

  // Nothing steers or taps after play begins, so the touchdown must come from the straight run
  // alone, within 2400 frames.
  ASSERT_TRUE(game.RunUntil([] { return InRun(Run::Gameover); }, 2400));
  ASSERT_TRUE(run->m_bWon);
  EXPECT_TRUE(score->m_bCollected);
  EXPECT_EQ(score->m_CollectionAnimState, "Collect");
  // Together with the next wait this brackets the delay: still inactive 20 frames after the game
  // over was seen, active by 40. A shorter or longer delay in the game breaks one of the two
  // checks.
  game.Frames(20);  // a third of a second: not yet
  EXPECT_FALSE(fireworks->activeSelf());
  game.Frames(20);
  EXPECT_TRUE(fireworks->activeSelf());
  game.Frames(30);
  EXPECT_GT(Particles(*fireworks), 40);
  // Confetti: small pieces, and every burst throws pieces of several colours.
  for (const engine::ParticleSystem* burst : fireworks->GetComponentsInChildren<engine::ParticleSystem>()) {
    // Only red, green and blue make the key, so pieces that differ just in alpha count as one
    // colour. A burst with no particles leaves the set empty and fails the check for three.
    std::set<std::tuple<float, float, float>> colours;
    for (const auto& piece : burst->particles()) {
      EXPECT_LE(piece.size, 0.25f) << burst->name();
      colours.insert({piece.color.r, piece.color.g, piece.color.b});
    }
    EXPECT_GE(colours.size(), 3u) << burst->name();
  }
}

struct Weather {
  int level;
  const char* effect;  // none for a clear day
};

class StadiumWeather : public ::testing::TestWithParam<Weather> {};

TEST_P(StadiumWeather, TheLevelsWeatherFallsOverTheFieldDuringTheRun) {
  GameHarness game(StartLevel(GetParam().level));
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(ReachRunState(game, Run::Countdown));
  game.Frames(60);
  int effects = 0;
  // All three effects are looked for, not just the expected one, so a stray one is caught too: fog
  // on level 65 would fail the name check and raise the count to 2.
  for (const char* name : {cLevelTemplates::kSnowEffect, cLevelTemplates::kFogEffect, cLevelTemplates::kRainEffect}) {
    engine::GameObject* effect = engine::GameObject::Find(name);
    if (!effect) continue;
    ++effects;
    EXPECT_STREQ(name, GetParam().effect);
    EXPECT_GT(Particles(*effect), 10) << name;
  }
  // The loop skips effects it can't find, so this count is what catches weather that never
  // appeared.
  EXPECT_EQ(effects, GetParam().effect[0] ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, StadiumWeather,
                         ::testing::Values(Weather{65, cLevelTemplates::kSnowEffect}, Weather{44, cLevelTemplates::kFogEffect},
                                           Weather{27, cLevelTemplates::kRainEffect}, Weather{1, ""}));

}  // namespace
