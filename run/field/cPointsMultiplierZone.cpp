/*
 * Raises the score multiplier when the runner enters the zone: the trigger handler filters the
 * contact, then Collected runs the base class's part and tells the obstacle, game mode, popup and
 * audio in turn.
 */
#include "run/field/cPointsMultiplierZone.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/cAudioManager.h"
#include "run/field/cEditableObstacle.h"
#include "run/flow/cGameModeManager.h"
#include "run/field/cObstacleHolder.h"
#include "engine/render/Text.h"
#include "ui/hud/cScoreGameplayPopup.h"

void cPointsMultiplierZone::Awake() { m_Obstacle = GetComponent<cEditableObstacle>(); }

void cPointsMultiplierZone::OnTriggerEnter(engine::Collider& other) {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!m_bCollected && run && run->IsInGame() && IsPlayer(other)) Collected(false);
}

void cPointsMultiplierZone::Collected(bool bNoEffect) {
  if (m_bCollected) return;
  cZoneTrigger::Collected(bNoEffect);
  // With bNoEffect the base class's part is all that happens: no event, multiplier, popup or
  // sound.
  if (bNoEffect) return;
  if (cEditableObstacle* obstacle = m_Obstacle.get())
    obstacle->OnObstacleEvent(cObstacleHolder::childObjectEventType::ScoreZoneCollection);
  if (cGameModeManager* run = Main::GameModeManager.get()) {
    run->IncreaseScoreMultiplier();
    run->HasCollectedx2Bonus = true;
  }
  if (cScoreGameplayPopup* popup = Main::m_ScoreGameplayPopup.get()) {
    // An animator that is already enabled is left alone, so a second pickup doesn't restart the
    // popup; the multiplier and the sound still go ahead.
    engine::Animator* red = popup->m_RedScore.get();
    if (!red || !red->enabled()) {
      // The popup always reads x2, whatever the multiplier has become.
      popup->SetRedScoreAnimation(true);
      if (engine::Text* label = popup->m_RedScoreText.get()) label->SetText(engine::Log::Format("x{0}", 2));
      if (red) red->Play("GameplayScoreTransIn", 0.0f);
    }
  }
  cAudioManager::Play(cAudioManager::eSound::SCORE_X2);
}
