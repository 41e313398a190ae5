#pragma once
// The score values a run awards per move and per obstacle. Authored data; the
// constructor holds the values a new asset starts with.
#include "core/cJsonIO.h"

#include <memory>
#include <string>

class cExperienceRewards {
public:
  int m_nJuke = 150;
  int m_nSpin = 150;
  int m_nJump = 150;
  int m_nTruck = 100;
  int m_nGenericObstacle = 150;
  int m_nJumpObstacle = 50;
  int m_nSuccessfulDodgeMultiplier = 4;
  float m_fCounterMultiplier = 5.0f;
  int m_nShowboating = 10;           // SHOWBOAT points per interval
  float m_fShowboatInterval = 1.0f;  // seconds; also the first delay after a showboat starts

  static std::shared_ptr<cExperienceRewards> FromJson(const cJsonIO::Json& json);
  // The asset below the content folder; the defaults when it is missing.
  static std::shared_ptr<cExperienceRewards> Load(const std::string& path);
};
