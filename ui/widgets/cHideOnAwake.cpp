/*
 * Turns off the object's own mesh renderer at start, if it has one.
 */
#include "ui/widgets/cHideOnAwake.h"

#include "engine/render/MeshRenderer.h"

void cHideOnAwake::Start() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}
