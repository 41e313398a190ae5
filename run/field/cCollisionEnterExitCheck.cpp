#include "run/field/cCollisionEnterExitCheck.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

namespace {
// The runner, when `other` is its object.
cPawn* RunnerOf(const engine::Collider& other) {
  const cPlayerManager* players = Main::PlayerManager.get();
  cPawn* runner = players ? players->m_CharacterPawn.get() : nullptr;
  return runner && &other.gameObject() == &runner->gameObject() ? runner : nullptr;
}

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
  const cPawn* runner = RunnerOf(other);
  if (runner && !m_bHasInteracted && !IsDown(*runner)) m_bHasBeenEntered = true;
}

void cCollisionEnterExitCheck::OnTriggerExit(engine::Collider& other) {
  const cPawn* runner = RunnerOf(other);
  if (!runner || !m_bHasBeenEntered || IsDown(*runner)) return;
  if (cSponsorsManager* sponsors = Main::SponsorManager.get()) sponsors->CheckObjectCollisionType(m_ObjectChallengeType);
  m_bHasInteracted = true;
  m_bHasBeenEntered = false;
}
