/*
 * Grants the flag's bonus seconds to the current level when one of the runner's own colliders
 * enters the trigger.
 */
#include "run/field/cTimeFlag.h"

#include "core/Main.h"
#include "engine/physics/Collider.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

void cTimeFlag::OnTriggerEnter(engine::Collider& other) {
  if (m_bUsedFlag) return;
  const cPlayerManager* players = Main::PlayerManager.get();
  const cPawn* runner = players ? players->m_CharacterPawn.get() : nullptr;
  // the runner's colliders sit on its object or below it
  if (!runner || other.GetComponentInParent<cPawn>() != runner) return;
  // Set before the bonus, so a second collider of the same runner adds nothing until OnEnable
  // clears it.
  m_bUsedFlag = true;
  if (const cLevelManager* levels = Main::LevelManager.get(); levels && levels->m_currentLevel)
    levels->m_currentLevel->AddTimeFlagBonus(m_BonusTimeInSeconds);
}
