#pragma once
// On the touchdown celebration shot: the holder turns with the runner, then follows
// it over the ground while the shot runs; the camera animator stops at its end.
#include "engine/animation/StateMachineBehaviour.h"

class cCelebrationCameraListener : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
