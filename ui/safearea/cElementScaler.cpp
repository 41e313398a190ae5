/*
 * Fits an element into its parent or the screen: Awake centres it, then UpdateScale picks an axis,
 * takes the window's length along it and derives the other side from the reference ratio. OnEnable
 * repeats the fit only if the screen may resize. AdjustToParent clears the size, so UpdateScale
 * has to follow it.
 */
#include "ui/safearea/cElementScaler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RectTransform.h"

void cElementScaler::Awake() {
  m_RectTransform = GetComponent<engine::RectTransform>();
  if (engine::Transform* parent = transform().parent())
    m_ParentRectTransform = parent->gameObject().GetComponent<engine::RectTransform>();
  AdjustToParent();
  UpdateScale();
  m_bFitted = true;
}

void cElementScaler::OnEnable() {
  // The first enable follows the fit made at creation.
  if (!m_bFitted || !m_bScreenCanResize) return;
  AdjustToParent();
  UpdateScale();
}

void cElementScaler::AdjustToParent() {
  if (!m_RectTransform) return;
  m_RectTransform->anchorMin = m_RectTransform->anchorMax = m_RectTransform->pivot = glm::vec2(0.5f);
  m_RectTransform->anchoredPosition = glm::vec2(0.0f);
  // Offsets of zero: with one anchor point, no size until it is fitted.
  m_RectTransform->sizeDelta = glm::vec2(0.0f);
}

glm::vec2 cElementScaler::GetReferenceRatio() const {
  if (m_ReferenceWindow == eReferenceWindow::Screen) return glm::vec2(engine::Input::screenSize());
  if (m_ParentRectTransform) return m_ParentRectTransform->canvasRect().size;
  return m_RectTransform ? m_RectTransform->parentRect().size : glm::vec2(0.0f);
}

cElementScaler::eReferenceAxis cElementScaler::GetLargestAxis() const {
  const glm::vec2 size = GetReferenceRatio();
  // A square window counts as Horizontal here and in GetSmallestAxis.
  return size.y > size.x ? eReferenceAxis::Vertical : eReferenceAxis::Horizontal;
}

cElementScaler::eReferenceAxis cElementScaler::GetSmallestAxis() const {
  const glm::vec2 size = GetReferenceRatio();
  return size.x > size.y ? eReferenceAxis::Vertical : eReferenceAxis::Horizontal;
}

cElementScaler::eReferenceAxis cElementScaler::GetSpecificReferenceAxis() const {
  switch (m_ReferenceAxis) {
    case eReferenceAxis::Horizontal:
    case eReferenceAxis::Vertical: return m_ReferenceAxis;
    case eReferenceAxis::Largest: return GetLargestAxis();
    case eReferenceAxis::Smallest: return GetSmallestAxis();
    case eReferenceAxis::Auto: {
      // Wider than the reference: fill the long axis, so the element covers the window.
      const glm::vec2 size = GetReferenceRatio();
      // Against 1920 x 1080 (1.78), a 2340 x 1080 window (2.17) is wider and takes Horizontal;
      // 1024 x 768 (1.33) is not and takes Vertical. A height of 0 skips the window's division and
      // counts as not wider.
      const bool wider = size.y > 0.0f && size.x / size.y > m_ReferenceResolution.x / m_ReferenceResolution.y;
      return wider ? GetLargestAxis() : GetSmallestAxis();
    }
  }
  engine::Log::Error("Invalid scale type!");
  return GetLargestAxis();
}

void cElementScaler::UpdateScale() {
  // A reference side of 0 would be divided by below; the size then stays as it was.
  if (!m_RectTransform || m_ReferenceResolution.x <= 0.0f || m_ReferenceResolution.y <= 0.0f) return;
  const glm::vec2 window = GetReferenceRatio();
  const glm::vec2 ref = m_ReferenceResolution;
  // With a 1920 x 1080 reference, a 2000 x 900 window gives 1600 x 900 for Vertical and 2000 x
  // 1125 for Horizontal.
  const glm::vec2 size = GetSpecificReferenceAxis() == eReferenceAxis::Vertical
                             ? glm::vec2(window.y * ref.x / ref.y, window.y)
                             : glm::vec2(window.x, window.x * ref.y / ref.x);
  m_RectTransform->sizeDelta = size * m_fScale;
}
