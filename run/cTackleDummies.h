#pragma once
// A row of tackle dummies. For now the values the level data gives a row; building
// the row and knocking a dummy over come with the dummies themselves.
#include "engine/Component.h"

#include <glm/glm.hpp>

class cTackleDummies : public engine::Component {
public:
  int m_DummyToFall = -1;  // counted from 0; outside the row = chosen at random
  int m_NumDummies = 3;
  glm::vec3 m_TriggerAreaPadding{0.0f};

  // The level counts the falling dummy from 1.
  void CreateDummies(int iCount, int iFallingDummy, const glm::vec3& iPadding);
};
