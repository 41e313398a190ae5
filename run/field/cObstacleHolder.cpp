/*
 * Holds a group at the world origin and spreads one pickup's collection to the whole group.
 */
#include "run/field/cObstacleHolder.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "run/field/cEditableObstacle.h"
#include "run/field/cGroupConnector.h"
#include "run/field/cZoneTrigger.h"

void cObstacleHolder::Awake() {
  m_iHolderIndex = -1;
  m_EditableObstacle = GetComponent<cEditableObstacle>();
}

void cObstacleHolder::Update() {
  // Moved (or just made): back to the origin, so its members' places are world places.
  const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
  if (transform().position() != glm::vec3(0.0f) || transform().rotation() != identity)
    transform().SetPositionAndRotation(glm::vec3(0.0f), identity);
}

void cObstacleHolder::OnChildObjectEvent(childObjectEventType type) {
  if (type != childObjectEventType::ScoreZoneCollection) return;
  // Only direct children are reached. The pickup that raised the event is not left out, so if it
  // is one of them it gets Collected(true) as well.
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    if (cGroupConnector* connector = child.GetComponent<cGroupConnector>()) connector->Collected(true);
    if (cZoneTrigger* zone = child.GetComponent<cZoneTrigger>()) zone->Collected(true);
  }
}
