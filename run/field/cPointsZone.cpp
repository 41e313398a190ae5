/*
 * Adds the zone's points to the run's score when the runner enters it: the trigger handler filters
 * the contact, and Collected runs the base class's part, then the obstacle event, the score and a
 * sound.
 */
#include "run/field/cPointsZone.h"

#include "core/Main.h"
#include "presentation/audio/cAudioManager.h"
#include "run/field/cEditableObstacle.h"
#include "run/flow/cGameModeManager.h"
#include "run/field/cObstacleHolder.h"

void cPointsZone::Awake() { m_Obstacle = GetComponent<cEditableObstacle>(); }

void cPointsZone::OnTriggerEnter(engine::Collider& other) {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!m_bCollected && run && run->CanCollectScoreZone() && IsPlayer(other)) Collected(false);
}

void cPointsZone::Collected(bool bNoEffect) {
  if (m_bCollected) return;
  cZoneTrigger::Collected(bNoEffect);
  if (bNoEffect) return;
  if (cEditableObstacle* obstacle = m_Obstacle.get())
    obstacle->OnObstacleEvent(cObstacleHolder::childObjectEventType::ScoreZoneCollection);
  if (cGameModeManager* run = Main::GameModeManager.get()) run->AddScore(cGameModeManager::eScoreType::ZONE, m_nPoints);
  using Sound = cAudioManager::eSound;
  cAudioManager* audio = Main::AudioManager.get();
  if (!audio) return;
  // The points must match a case exactly to be heard: 200 plays SCORE_200, while the default 10 is
  // scored without a sound.
  switch (m_nPoints) {
    case 100: audio->TryPlaySound(Sound::SCORE_100); break;
    case 200: audio->TryPlaySound(Sound::SCORE_200); break;
    case 500: audio->TryPlaySound(Sound::SCORE_500); break;
    case 1000: audio->TryPlaySound(Sound::SCORE_1000); break;
    default: break;
  }
}
