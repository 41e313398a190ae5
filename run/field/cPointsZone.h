#pragma once
// A points pickup: the runner collects it in play (or after a touchdown) for its points.
#include "engine/Object.h"
#include "run/field/cZoneTrigger.h"

class cEditableObstacle;

class cPointsZone : public cZoneTrigger {
public:
  int m_nPoints = 10;
  engine::Handle<cEditableObstacle> m_Obstacle;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Collected(bool bNoEffect) override;
};
