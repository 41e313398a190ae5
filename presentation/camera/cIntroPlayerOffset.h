#pragma once
// On the player intro (after a skip or on a retry): the skip is over, so its prompt
// goes, and the camera holder moves onto the level's spawn point, where the clip's
// keys are measured from.
#include "engine/animation/StateMachineBehaviour.h"

class cIntroPlayerOffset : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
