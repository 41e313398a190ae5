#pragma once
// On the gameplay-replay camera's state: the holder stays on the runner; when the
// shot ends after a tackle, the run goes to its replay.
#include "engine/animation/StateMachineBehaviour.h"

class cDefaultReplayListener : public engine::StateMachineBehaviour {
public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
