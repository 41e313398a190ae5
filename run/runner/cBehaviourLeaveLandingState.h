#pragma once
// On landing states: leaving the landing, a runner runs on and a defender stands idle.
#include "engine/animation/StateMachineBehaviour.h"

class cBehaviourLeaveLandingState : public engine::StateMachineBehaviour {
public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
