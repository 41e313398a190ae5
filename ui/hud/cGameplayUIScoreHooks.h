#pragma once
// The hooks on the score popups' animator states. They count the popups that are
// coming in or pulsing (so a new event adds to a showing popup rather than starting
// it over); the fade-out turns its popup off and clears both popups' values. They
// reach the popups through the HUD's registry slot.
#include "engine/animation/StateMachineBehaviour.h"

class cGameplayUIScoreFadeIn : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class cGameplayUIPulseScore : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class cGameplayUIScoreFadeOut : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
