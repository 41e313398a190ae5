#pragma once
// The stadium's cheerleader group, switched on for the results view. Each time it is
// switched on the whole group dances one variant, drawn at random.
#include "engine/Component.h"
#include "engine/animation/Animator.h"

#include <string>
#include <vector>

class cCheerleaders : public engine::Component {
public:
  static constexpr const char* kGroupPath = "camera/cheerleaders.json";
  static inline const int ANIM_DANCE_BLEND = engine::Animator::StringToHash("DanceBlend");

  void OnEnable() override;

  // The group as the run's template makes it: placeholder bodies in a line on the
  // sideline, each with its dance animator.
  static engine::GameObject* Build(const std::string& groupPath = kGroupPath);

  std::vector<engine::Handle<engine::Animator>> m_Animators;
  int m_AnimCount = 1;
};
