#pragma once
// A marker on the line after a career node: a skill that unlocks there, a Surge-point
// reward, or a star gate that needs a number of collected stars and opens by a tap.
#include "engine/Component.h"

#include <string>

namespace engine {
class Animation;
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

class cLevelSelectLineNode : public engine::Component {
public:
  enum class eType { JumpTrait = 0, SurgeModeTrait = 1, TruckTrait = 2, SpinTrait = 3, SurgePoint = 4, StarGate = 5 };
  static constexpr int kTypeCount = 6;
  static constexpr const char* kRevealClip = "Reveal";
  static constexpr const char* kGateClickClip = "GateOpen";

  eType m_Type = eType::JumpTrait;
  engine::Text* m_Text = nullptr;
  engine::GameObject* m_LockedHolder = nullptr;
  engine::GameObject* m_UnlockedHolder = nullptr;
  engine::GameObject* m_StargateUnlockButtonHolder = nullptr;
  engine::Button* m_StargateUnlockButton = nullptr;
  engine::Animation* m_Animation = nullptr;
  engine::Animator* m_Animator = nullptr;
  engine::Animation* m_GateClickAnimation = nullptr;

  // Sets up what the marker shows for its level (the Surge-point marker reads its reward).
  virtual void OnCreated() {}

  void SetText(const std::string& text);
  void SetLockedState(bool locked);
  // Only a star gate turns into a button; switching it off is left to the gate's opening.
  void SetStargateButton(bool active);
  // The gate opens: its locked look goes and the opening clip plays.
  void TriggerStargateTapUnlock();
  // The reveal clip; a marker's reveal shows its open look.
  void PlayReveal();
};
