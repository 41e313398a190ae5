#pragma once
// The level-up page: counts the experience level up from the level the rise started at
// to the one reached, then awards one Surge point per level gained, and closes itself.
// Its intro waits for the page to have come in (cLevelUpStaticOnListener on the page's
// animator), then lasts the intro time.
#include "engine/Component.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "ui/IAwake.h"

#include <limits>
#include <string>

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

class cLevelUpScreen : public engine::Component, public IAwake {
public:
  enum class eState : int { Intro = 0, LevelingUp = 1, SurgePoints = 2, Outro = 3, Done = 4 };
  static std::string StateName(eState state);
  // "+1 Surge Point", "+2 Surge Points".
  static std::string SurgePointsText(int points);
  static constexpr const char* kAnimatorController = "ui/level_up_transition.json";

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetState(eState newState);
  void Setup();
  // The intro's hook: the intro lasts from now.
  void OnStaticOn();

  static cLevelUpScreen* Build(engine::GameObject& content);

  eState m_State = eState::Done;
  engine::Text* m_LevelNumberText = nullptr;
  engine::Text* m_LevelNumberGhostText = nullptr;
  engine::Text* m_SurgePointsText = nullptr;
  engine::Animation* m_LevelNumberAnimation = nullptr;
  engine::Animation* m_SurgePointsAnimation = nullptr;
  float m_nIntroDuration = 3.0f;
  float m_nIncreaseDuration = 1.0f;
  float m_nOutroDuration = 1.0f;
  float m_nStateTimer = 0.0f;
  int m_nFromNumber = 1;
  int m_nToNumber = 1;
  int m_nDynamicNumber = 1;
};

// On the page's fully-shown animator state: starts the level-up intro's time.
class cLevelUpStaticOnListener : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
