#pragma once
// The end zone: builds its score display when the level is built and plays it when
// the zone is collected.
#include "engine/Component.h"
#include "engine/Object.h"
#include "run/level/cObjectTemplate.h"

#include <optional>

class cEndZoneScore;

class cEndZone : public engine::Component {
public:
  std::optional<cObjectTemplate> m_ScoreObjectTemplate;  // the display to build
  engine::Handle<cEndZoneScore> m_ScoreObject;           // the live display once built
  engine::Handle<engine::GameObject> m_Parent;           // where the display goes; this object when unset

  // Called by the level builder.
  void Init();
  void Collected(bool bNoEffect);
};
