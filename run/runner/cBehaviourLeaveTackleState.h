#pragma once
// On tackle states: a defender whose tackle animation ends stands idle again.
#include "engine/animation/StateMachineBehaviour.h"

class cBehaviourLeaveTackleState : public engine::StateMachineBehaviour {
public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
