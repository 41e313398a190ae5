#pragma once
// On the gameplay-replay camera's state: the holder stays on the runner (as on the
// replay camera's state); when the shot ends after a tackle, the run goes to its replay.
#include "presentation/camera/cReplayStartListener.h"

class cDefaultReplayListener : public cReplayStartListener {
public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
