#include "run/field/cEndZone.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "run/field/cEndZoneScore.h"

void cEndZone::Init() {
  if (!m_ScoreObjectTemplate) return;
  engine::Transform& parent = m_Parent ? m_Parent->transform() : transform();
  engine::GameObject* score = m_ScoreObjectTemplate->Instantiate(parent.position(), parent.rotation(), &parent);
  score->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  score->transform().SetLocalPosition(glm::vec3(0.0f));
  m_ScoreObject = score->GetComponentInChildren<cEndZoneScore>(true);
}

void cEndZone::Collected(bool /*bNoEffect*/) {
  // The display always plays: the end zone's own collection has no quiet form.
  if (cEndZoneScore* score = m_ScoreObject.get()) score->Collected(false);
}
