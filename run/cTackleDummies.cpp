/*
 * Stores a row's values, shifting the falling dummy to count from 0: 1 becomes 0, and 0 becomes
 * -1, a random pick.
 */
#include "run/cTackleDummies.h"

void cTackleDummies::CreateDummies(int iCount, int iFallingDummy, const glm::vec3& iPadding) {
  m_NumDummies = iCount;
  m_DummyToFall = iFallingDummy - 1;
  m_TriggerAreaPadding = iPadding;
}
