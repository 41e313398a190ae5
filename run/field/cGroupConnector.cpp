/*
 * Draws a line between two world points and hides it on collection.
 */
#include "run/field/cGroupConnector.h"

#include "engine/render/LineRenderer.h"

void cGroupConnector::Connect(const glm::vec3& from, const glm::vec3& to) {
  engine::LineRenderer* line = GetComponent<engine::LineRenderer>();
  // An existing renderer is reused, so a second call moves the line.
  if (!line) line = gameObject().AddComponent<engine::LineRenderer>();
  line->useWorldSpace = true;
  line->SetPositions({from, to});
}

void cGroupConnector::Collected(bool /*bNoEffect*/) { gameObject().SetActive(false); }
