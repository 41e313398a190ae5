#pragma once
// Experience levels. The level rise the level-up page shows is from -> to; equal
// values mean there is nothing to show.
#include "engine/Component.h"

class cExperienceManager : public engine::Component {
public:
  void Awake() override;

  int m_nLevelUpScreenFromLevel = 0;
  int m_nLevelUpScreenToLevel = 0;
};
