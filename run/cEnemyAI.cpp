/*
 * Switches a defender's state, restarting m_fTimeInState only when the state really changes.
 */
#include "run/cEnemyAI.h"

void cEnemyAI::SetState(eState state) {
  if (state == m_State) return;
  m_fTimeInState = 0.0f;
  m_State = state;
}
