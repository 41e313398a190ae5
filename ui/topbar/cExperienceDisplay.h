#pragma once
// An experience bar (experience is shown to the player as fans). While its page is up
// it follows the experience service: each gain animates from what is on screen to the
// new amount, or to the end of the bar when a level was crossed, after which the bar
// starts again from empty and the level-up page is queued.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "progression/IExperienceDisplay.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class cExperienceDisplay : public engine::Component, public IExperienceDisplay {
public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpdateDataInstantly() override;
  void UpdateData(bool bDontSetFromExp) override;
  void UpdateUiComponents(int exp);
  std::string DisplayObjectName() const override { return name(); }

  // "0" below 1000, then with group separators: 1000 -> 1,000; 12345 -> 12,345.
  static std::string ExperienceToText(int exp);

  // Each element is optional.
  engine::RectTransform* m_BackgroundRectTrans = nullptr;
  engine::RectTransform* m_ExperienceFillBarRectTrans = nullptr;
  engine::Image* m_ExperienceFillImage = nullptr;
  engine::Text* m_CurrentLevelText = nullptr;
  engine::Text* m_CurrentExperienceText = nullptr;
  engine::Text* m_RequiredExperienceText = nullptr;
  engine::Text* m_AllInOneExperienceText = nullptr;

  float m_fLerpDuration = 0.5f;
  float m_fLerpTimer = 0.0f;
  engine::AnimationCurve m_LerpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float m_fLerpPercent = 0.0f;
  int m_nFromLevel = 1;
  int m_nToLevel = 1;
  int m_nRequiredExp = 0;
  int m_nFromExp = 0;
  int m_nToExp = 0;
  bool m_bLevelCrossOver = false;
};
