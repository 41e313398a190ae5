/*
 * Destroys children from the last index down, so a removal cannot shift those still to be visited.
 */
#include "presentation/effects/cPreBakeController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void cPreBakeController::DeleteChildObjects() {
  for (int i = transform().childCount() - 1; i >= 0; --i) engine::Destroy(&transform().GetChild(i)->gameObject());
}
