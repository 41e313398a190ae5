/*
 * Entering arms the check and leaving reports the challenge to the sponsors manager, provided the
 * runner is not down at either moment. OnEnable clears both flags, which makes the obstacle ready
 * to report again.
 */
#include "run/field/cCollisionEnterExitCheck.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

namespace {
// A tackled runner is down, whatever state the tackle has put it in by now.
bool IsDown(const cPawn& runner) {
  return runner.GetState() == cPawn::eState::FALLING || runner.GetState() == cPawn::eState::DEAD;
}
}  // namespace

void cCollisionEnterExitCheck::OnEnable() {
  m_bHasInteracted = false;
  m_bHasBeenEntered = false;
}

void cCollisionEnterExitCheck::OnTriggerEnter(engine::Collider& other) {
  const cPawn* runner = cPlayerManager::RunnerOf(other);
  if (runner && !m_bHasInteracted && !IsDown(*runner)) m_bHasBeenEntered = true;
}

void cCollisionEnterExitCheck::OnTriggerExit(engine::Collider& other) {
  const cPawn* runner = cPlayerManager::RunnerOf(other);
  if (!runner || !m_bHasBeenEntered || IsDown(*runner)) return;
  if (cSponsorsManager* sponsors = Main::SponsorManager.get()) sponsors->CheckObjectCollisionType(m_ObjectChallengeType);
  // Set even when there is no sponsors manager to tell. From here on, entries no longer arm the
  // check until the next enable.
  m_bHasInteracted = true;
  m_bHasBeenEntered = false;
}
