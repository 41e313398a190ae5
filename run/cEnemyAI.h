#pragma once
// A defender. For now what the runner's rules read of it (its state and attack
// kind) and the state changes the animator hooks ask for; chasing and attacking
// come with the defenders themselves.
#include "run/cCharacterBase.h"

#include <glm/glm.hpp>

#include <memory>

class cEnemyAttackData;

class cEnemyAI : public cCharacterBase {
public:
  enum class eState : int {
    NOT_SET = 0,
    GAMEOVER = 1,
    IDLE = 2,
    CHASESTART = 3,
    CHASING = 4,
    DOWN = 5,
    TRUCKING = 6,
    RECOVER_FROM_RUNNING = 7,
    JUMPING = 8,
    LANDING = 9,
    TACKLING_LOW = 10,
    TACKLING_HIGH = 11,
  };

  eState GetState() const { return m_State; }
  // A request for the current state is ignored.
  void SetState(eState state);

  std::shared_ptr<const cEnemyAttackData> m_AttackData;
  glm::vec3 m_vStartPos{0.0f};  // where the level builder placed it
  float m_fTimeInState = 0.0f;

private:
  eState m_State = eState::NOT_SET;
};
