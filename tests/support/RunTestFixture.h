#pragma once
// A run without a stadium: the game flow, the in-run manager, the sponsor tracker, the
// audio object and the player service in one scene, a runner that does nothing but
// hold its state, and the trace and log kept in memory.
#include "app/StandardModules.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/flow/cCountDown.h"
#include "support/InRunHarness.h"
#include "ui/hud/cScoreGameplayPopup.h"

namespace run_test {

class RunFixture : public InRunHarness {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  RunFixture() : InRunHarness(kFrame) {}

  void SetUp() override {
    InRunHarness::SetUp();
    input = AddStandardModules(engine, {.physics = false, .navigation = false, .device = false}).input;
    {
      engine::Engine::BuildScope build;
      auto* saveData = engine::GameObject::Create("SaveData");
      saveData->AddComponent<cSaveDataComponent_Player>();
      saveData->AddComponent<cSaveDataComponent_Stats>();
      auto* managers = AddManagers();
      sponsors = managers->AddComponent<cSponsorsManager>();
      players = managers->AddComponent<cPlayerManager>();
      levels = managers->AddComponent<cLevelManager>();
      popup = engine::GameObject::Create("ScorePopup")->AddComponent<cScoreGameplayPopup>();
      runner = engine::GameObject::Create("Runner")->AddComponent<cPawn>();
    }
    popup->OnAwake();
    players->m_CharacterPawn = runner;
    UseNewLevel();
    engine.Frame(kFrame);
    trace.clear();
    ASSERT_EQ(Main::GameModeManager.get(), run);
    ASSERT_EQ(Main::LevelManager.get(), levels);
  }

  // A countdown widget as the HUD page makes it.
  cCountDown* MakeCountdown() {
    auto* widget = engine::GameObject::Create("CountDown")->AddComponent<cCountDown>();
    widget->OnAwake();
    return widget;
  }

  // A set of three challenges, slot i naming list entry i.
  void DrawChallenges(cSponsorsManager::eChallengeTypes kind, int quantity) {
    using K = cSponsorsManager::eChallengeTypes;
    sponsors->m_SponsorChallenges = {{kind, quantity}, {K::SCORE_TOUCHDOWNS, 5}, {K::AVOID_TACKLES, 50}};
    sponsors->m_CurrentSponsorChallenges() = {Point3(0, 0, 0), Point3(1, 0, 0), Point3(2, 0, 0)};
  }

  cSponsorsManager* sponsors = nullptr;
  cScoreGameplayPopup* popup = nullptr;
};

}  // namespace run_test
