#pragma once
// Keeps the preview model alive: it idles, and every 5 to 7 s plays one of its fidgets,
// drawn so that each comes once before any repeats.
#include "core/cShuffleBag.h"
#include "core/cTimer.h"
#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class CharacterSelectAnimator : public engine::Component {
public:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kConfirm = "confirm";
  static constexpr const char* kFidget = "fidget";
  static constexpr const char* kFidgetIndex = "fidget_index";
  static constexpr const char* kFidgetCount = "fidget_count";
  static constexpr const char* kController = "ui/character_preview_animator.json";
  static constexpr const char* kClips = "characters/clips.json";

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // An animator with the preview's controller, the clips that pose the model's bones
  // from its states, and this driver on the model.
  static CharacterSelectAnimator* AddTo(engine::GameObject& model);

  engine::Animator* m_Animator = nullptr;
  cTimer m_Timer{0.0f};
  cShuffleBag<int> m_IndexBag;
  float m_fInterval = 5.0f;
  float m_fRandomRange = 2.0f;

private:
  void Arm(float seconds);
};
