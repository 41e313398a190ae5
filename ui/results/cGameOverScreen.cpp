/*
 * Computes the lost run's final score when the page is enabled, starts the tally, submits the
 * score and saves. Update then steps the tally and keeps the run's pages hidden, and OnDisable
 * lets go of the background texture.
 */
#include "ui/results/cGameOverScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "presentation/camera/cCameraManager.h"
#include "run/flow/cGameModeManager.h"
#include "ui/results/ResultPageParts.h"

void cGameOverScreen::OnAwake() { Main::Register(Main::m_GameOverScreen, this, "m_GameOverScreen"); }

// The save comes last, so that changes made to the save data by the steps before it are included.
void cGameOverScreen::OnEnable() {
  const cGameModeManager* run = Main::GameModeManager.get();
  // Once per run: a second showing for the same run must not grant its score again.
  if (!run || m_nPlayCount >= run->GetPlayCount()) return;
  // With a play count of 3 and 2 stored here, the page computes and stores 3; enabled again in the
  // same run, 3 >= 3 returns early.
  m_nPlayCount = run->GetPlayCount();
  if (Main::CameraManager) Main::CameraManager->RenderResultTextureLate();
  // A score of 1200 with a multiplier of 3 is tallied and submitted as 3600.
  const int score = run->GetScore() * run->GetScoreMultiplier();
  m_Tally.Begin(score);
  ResultPageParts::SubmitRunScore(score);
  // The run's own statistics commit counts it as a completed run: the page only saves.
  if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
  engine::Trace::Write("results", {{"page", "GAME_OVER_SCREEN"},
                                   {"event", "computed"},
                                   {"score", score},
                                   {"experience", score > 0 ? score : 0}});
}

void cGameOverScreen::OnDisable() { m_Background.Release(); }

void cGameOverScreen::Update() {
  ResultPageParts::HideRunPages();
  if (m_Tally.Step(engine::Time::deltaTime()))
    engine::Trace::Write("results", {{"page", "GAME_OVER_SCREEN"}, {"event", "tally_ended"}, {"score", m_Tally.m_nScore}});
}

// Without a camera the background stays as it was.
void cGameOverScreen::SetupRenderTextureBackground() {
  cCameraManager* camera = Main::CameraManager.get();
  if (camera && camera->m_CameraComponent) m_Background.Render(*camera->m_CameraComponent);
}

cGameOverScreen* cGameOverScreen::Build(engine::GameObject& content) {
  using namespace ResultPageParts;
  auto& root = content.transform();
  auto* screen = content.AddComponent<cGameOverScreen>();
  screen->m_Background.m_Image = AddBackground(root);
  screen->m_Tally.m_ScoreDisplayText = AddText(root, "Score");
  AddMenuButton(root, "RetryButton", cButton::eButton::RESULT_RETRY);
  AddContinueButton(root);
  return screen;
}
