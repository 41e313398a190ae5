/*
 * Passes a runner's entry on to the row that owns this trigger.
 */
#include "run/field/cKnockoutTackleDummy.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "run/field/cTackleDummies.h"

void cKnockoutTackleDummy::OnTriggerEnter(engine::Collider& other) {
  if (!cPlayerManager::RunnerOf(other)) return;
  // Only the direct parent is searched, so the trigger must sit immediately under its row.
  engine::Transform* parent = transform().parent();
  if (cTackleDummies* row = parent ? parent->gameObject().GetComponent<cTackleDummies>() : nullptr) row->KnockoutDummy();
}
