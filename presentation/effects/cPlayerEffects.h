#pragma once
// The runner's Surge-mode effect: follows the controlled runner's Surge flag every
// frame, starting and ending the effect's animation and its glowing sphere.
#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

class cPlayerEffects : public engine::Component {
public:
  enum class SurgeModeState : int { Off = 0, On = 1, FadeOff = 2 };

  void Start() override;
  void Update() override;
  // An animation event: the burst at the start of Surge mode.
  void TriggerBurst();
  bool OnMessage(const std::string& method, const std::string& argument) override;

  engine::Animator* m_EffectsAnimator = nullptr;
  engine::ParticleSystem* m_BurstParticles = nullptr;
  engine::GameObject* m_sphereEffect = nullptr;
  SurgeModeState m_State = SurgeModeState::Off;
};
