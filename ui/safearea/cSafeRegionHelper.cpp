/*
 * Keeps a frame clear of the borders the UI manager reports, by shrinking it, moving it or both
 * according to the helper type. Awake records the frame's size, place and reach on each side;
 * LateUpdate works from those records, so repeated border changes do not add up. It also remembers
 * the size and position it last wrote, which lets it tell changes made elsewhere from its own.
 */
#include "ui/safearea/cSafeRegionHelper.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "ui/cUIManager.h"

void cSafeRegionHelper::Awake() {
  m_FrameRect = GetComponent<engine::RectTransform>();
  if (!m_FrameRect) return;
  m_UIManager = Main::UIManager.get();
  const glm::vec2 size = m_FrameRect->sizeDelta;
  const glm::vec2 position = m_FrameRect->anchoredPosition;
  m_fSizeDeltaX = size.x;
  m_fSizeDeltaY = size.y;
  m_fAnchorPosX = position.x;
  m_fAnchorPosY = position.y;
  // How far the frame reaches from its anchor on each side (y is up).
  m_fOrigTopBorder = size.y / 2 + position.y;
  m_fOrigBottomBorder = size.y / 2 - position.y;
  m_fOrigLeftBorder = size.x / 2 - position.x;
  m_fOrigRightBorder = size.x / 2 + position.x;
  const cUIManager* ui = m_UIManager;
  m_fTopBorder = m_fOrigTopBorder - (ui ? ui->m_UIBorderTop : 0.0f);
  m_fBottomBorder = m_fOrigBottomBorder - (ui ? ui->m_UIBorderBottom : 0.0f);
  m_fLeftBorder = m_fOrigLeftBorder - (ui ? ui->m_UIBorderLeft : 0.0f);
  m_fRightBorder = m_fOrigRightBorder - (ui ? ui->m_UIBorderRight : 0.0f);
}

void cSafeRegionHelper::LateUpdate() {
  if (!m_FrameRect || !m_UIManager) return;
  using T = eHelperType;
  const float top = m_UIManager->m_UIBorderTop, bottom = m_UIManager->m_UIBorderBottom;
  const float left = m_UIManager->m_UIBorderLeft, right = m_UIManager->m_UIBorderRight;
  // Taken before the m_fCurrSafe values are updated below, so the position step still sees a
  // change the size step has already recorded.
  const bool changed = top != m_fCurrSafeTop || bottom != m_fCurrSafeBottom || left != m_fCurrSafeLeft ||
                       right != m_fCurrSafeRight;

  const glm::vec2 size = m_FrameRect->sizeDelta;
  const bool resizes = m_HelperType == T::ALL || m_HelperType == T::TOP_AND_BOTTOM || m_HelperType == T::LEFT_AND_RIGHT;
  // A size written by other code is also replaced, on the sides this type controls.
  if (resizes && (changed || size.x != m_fSizeDeltaX || size.y != m_fSizeDeltaY)) {
    if (m_HelperType != T::LEFT_AND_RIGHT) {
      m_fCurrSafeTop = top;
      m_fCurrSafeBottom = bottom;
      m_fTopBorder = m_fOrigTopBorder - top;
      m_fBottomBorder = m_fOrigBottomBorder - bottom;
    }
    if (m_HelperType != T::TOP_AND_BOTTOM) {
      m_fCurrSafeLeft = left;
      m_fCurrSafeRight = right;
      m_fLeftBorder = m_fOrigLeftBorder - left;
      m_fRightBorder = m_fOrigRightBorder - right;
    }
    // A one-axis type keeps the other side as it is now. With ALL, a frame made 1000 x 2000 at 0,0
    // under a top border of 50 gets height 950 + 1000 = 1950.
    const float width = m_HelperType == T::TOP_AND_BOTTOM ? size.x : m_fLeftBorder + m_fRightBorder;
    const float height = m_HelperType == T::LEFT_AND_RIGHT ? size.y : m_fTopBorder + m_fBottomBorder;
    m_FrameRect->sizeDelta = {width, height};
    m_fSizeDeltaX = width;
    m_fSizeDeltaY = height;
  }

  const glm::vec2 position = m_FrameRect->anchoredPosition;
  if (!changed && position.x == m_fAnchorPosX && position.y == m_fAnchorPosY) return;
  m_fCurrSafeTop = top;
  m_fCurrSafeBottom = bottom;
  m_fCurrSafeLeft = left;
  m_fCurrSafeRight = right;
  // Something else moved the frame: no earlier offset is in its place any more.
  if (position.x != m_fAnchorPosX) m_fAppliedPosDeltaX = 0.0f;
  if (position.y != m_fAnchorPosY) m_fAppliedPosDeltaY = 0.0f;

  // How far the frame's centre moves back from where it was made: each border pushes
  // its own edge inwards, away from the notch, whatever the frame's place.
  const glm::vec2 made{(m_fOrigRightBorder - m_fOrigLeftBorder) / 2, (m_fOrigTopBorder - m_fOrigBottomBorder) / 2};
  // In that example now.y is (950 - 1000) / 2 = -25 and delta.y is 25, so the frame moves down 25:
  // its top edge drops 50 and its bottom edge stays.
  const glm::vec2 now{(m_fRightBorder - m_fLeftBorder) / 2, (m_fTopBorder - m_fBottomBorder) / 2};
  glm::vec2 delta{0.0f};
  switch (m_HelperType) {
    case T::ALL: delta = made - now; break;
    case T::TOP_AND_BOTTOM: delta = {0.0f, made.y - now.y}; break;
    case T::LEFT_AND_RIGHT: delta = {made.x - now.x, 0.0f}; break;
    // delta is subtracted below, so a positive y moves the frame down and a negative x moves it
    // right.
    case T::TOP: delta = {0.0f, top}; break;
    case T::BOTTOM: delta = {0.0f, -bottom}; break;
    case T::LEFT: delta = {-left, 0.0f}; break;
    case T::RIGHT: delta = {right, 0.0f}; break;
  }
  // The earlier offset is taken off before the new one goes on: for TOP, a frame made at y 0 whose
  // border grows from 50 to 80 gets -50 + 50 - 80 = -80.
  const glm::vec2 moved{position.x + m_fAppliedPosDeltaX - delta.x, position.y + m_fAppliedPosDeltaY - delta.y};
  m_FrameRect->anchoredPosition = moved;
  m_fAnchorPosX = moved.x;
  m_fAnchorPosY = moved.y;
  m_fAppliedPosDeltaX = delta.x;
  m_fAppliedPosDeltaY = delta.y;
}
