#pragma once
// On a defender's get-up states: a defender still down when the get-up ends stands idle.
#include "engine/Object.h"
#include "engine/animation/StateMachineBehaviour.h"

class cEnemyAI;

class cCharacterAnimatorGetUp : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

  bool m_bSetup = false;
  engine::Handle<cEnemyAI> m_AI;
};
