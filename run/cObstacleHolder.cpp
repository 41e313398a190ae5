/*
 * Awake resets m_iHolderIndex to -1, so a number given earlier is lost.
 */
#include "run/cObstacleHolder.h"

#include "run/cEditableObstacle.h"

void cObstacleHolder::Awake() {
  m_iHolderIndex = -1;
  m_EditableObstacle = GetComponent<cEditableObstacle>();
}
