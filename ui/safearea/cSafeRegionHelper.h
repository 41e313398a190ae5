#pragma once
// Keeps a frame inside the device's safe area: shrinks and moves it by the page
// manager's interface borders, and follows changes of those borders and of the
// frame's own size and place. Writes to its rectangle only when something changed.
#include "engine/Component.h"

namespace engine {
class RectTransform;
}
class cUIManager;

class cSafeRegionHelper : public engine::Component {
public:
  enum class eHelperType : int { ALL = 0, TOP_AND_BOTTOM = 1, LEFT_AND_RIGHT = 2, TOP = 3, BOTTOM = 4, LEFT = 5, RIGHT = 6 };

  void Awake() override;
  void LateUpdate() override;

  eHelperType m_HelperType = eHelperType::ALL;
  float m_fOrigTopBorder = 0.0f, m_fOrigBottomBorder = 0.0f, m_fOrigLeftBorder = 0.0f, m_fOrigRightBorder = 0.0f;
  float m_fTopBorder = 0.0f, m_fBottomBorder = 0.0f, m_fLeftBorder = 0.0f, m_fRightBorder = 0.0f;
  float m_fCurrSafeTop = 0.0f, m_fCurrSafeBottom = 0.0f, m_fCurrSafeLeft = 0.0f, m_fCurrSafeRight = 0.0f;
  float m_fSizeDeltaX = 0.0f, m_fSizeDeltaY = 0.0f, m_fAnchorPosX = 0.0f, m_fAnchorPosY = 0.0f;
  float m_fAppliedPosDeltaX = 0.0f, m_fAppliedPosDeltaY = 0.0f;
  engine::RectTransform* m_FrameRect = nullptr;
  cUIManager* m_UIManager = nullptr;
};
