#pragma once
// On the last state of the intro camera: the camera animator stops and the run goes
// on to the level's tutorial or to the countdown, with the in-game HUD.
#include "engine/animation/StateMachineBehaviour.h"

class cIntroCameraEnd : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
