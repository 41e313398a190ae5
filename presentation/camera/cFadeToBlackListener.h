#pragma once
// On the fade page's state: entering it hides the fade page and either cuts to the
// results view with the cheerleaders (the run is over) or ends the intro timeline;
// leaving it resets the view and, after a skip, starts the player intro.
#include "engine/animation/StateMachineBehaviour.h"

class cFadeToBlackListener : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
