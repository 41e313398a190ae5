#pragma once
// A labelled on/off switch. Its knob sits at +offset when on and -offset when off
// (the offset is the knob's x when the page wakes) and slides over 0.1 s; each time it
// is enabled it shows its state at once.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class cSwitchToggle : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void OnEnable() override;
  void Update() override;

  void SetState(bool enabled);
  void SetStateInstantly(bool enabled);
  // Both labels; they show at the next state change.
  void SetDescription(const std::string& onLable, const std::string& offLable);
  // Authoring: the label beside it, the bar "Switch_Sprite" and the knob inside the bar.
  void AutoSetup();

  bool m_bState = true;
  engine::Text* m_LabelText = nullptr;
  std::string m_ToggledOnLabel = "ON";
  std::string m_ToggledOffLabel = "OFF";
  engine::RectTransform* m_BarTransform = nullptr;
  engine::RectTransform* m_NobTransform = nullptr;
  float m_fNobOffset = 0.0f;
  static constexpr float m_fAnimationDuration = 0.1f;
  float m_fAnimationTimer = 0.0f;
  float m_fFromOffset = 0.0f;
  float m_fToOffset = 0.0f;
  float m_fDynamicOffset = 0.0f;
  engine::AnimationCurve m_AnimationCurve;

private:
  bool m_bAwoken = false;
  void ShowLabel();
  void SetKnobX(float x);
};
