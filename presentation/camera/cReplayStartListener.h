#pragma once
// On the replay camera's state: the holder stays on the runner while there is one.
#include "engine/animation/StateMachineBehaviour.h"

class cReplayStartListener : public engine::StateMachineBehaviour {
public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
