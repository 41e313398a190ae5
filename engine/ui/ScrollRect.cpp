/*
 * Scrolls by editing the content's anchoredPosition, with positions measured by comparing the
 * canvas rectangles of content and view. Drag events place the content relative to where the drag
 * began and add up the movement they caused. LateUpdate, once per frame, turns that sum into a
 * velocity while dragging; otherwise it lets the spring or the velocity move the content, and last
 * of all it reports a changed position. The normalized getters and setters rebuild the layout
 * first, since a stale content size would give a wrong scroll range.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectMask2D.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pulling past an edge moves the content less and less, as a rubber band does.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return overStretching;
  // The result nears viewSize but never reaches it, however far the pull goes. A pull of 100 in a
  // view of 400 gives 1 - 1 / 1.1375, about 0.121, so the content moves about 48 past the edge.
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Rebuild() const {
  if (content) LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void ScrollRect::ClipToViewport() {
  RectTransform* v = view();
  // Remembering the view limits the component search to once per viewport; assigning another
  // viewport gives that one a mask on the next frame.
  if (!v || v == m_ClippedView) return;
  m_ClippedView = v;
  if (!v->GetComponent<RectMask2D>()) v->gameObject().AddComponent<RectMask2D>();
}

float ScrollRect::UnitsPerPixel() const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  return canvas ? 1.0f / canvas->scaleFactor() : 1.0f;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  RectTransform* v = view();
  if (!content || !v) return 0.0f;
  Rebuild();
  const UIRect c = content->canvasRect(), w = v->canvasRect();
  const float hidden = c.size[axis] - w.size[axis];
  // Content that fits has no range to divide by, so the answer is only 0 or 1.
  if (hidden <= 0.0f) return w.min[axis] > c.min[axis] ? 1.0f : 0.0f;
  // With the view starting at 0 and 600 units hidden, a content minimum of -600 reads 1 and a
  // minimum of 0 reads 0.
  return (w.min[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
  RectTransform* v = view();
  if (!content || !v) return;
  Rebuild();
  const UIRect c = content->canvasRect(), w = v->canvasRect();
  const float hidden = std::max(0.0f, c.size[axis] - w.size[axis]);
  // The inverse of the reading: value 0.25 with 600 hidden puts the content's minimum 150 below
  // the view's. Values outside 0..1 are not limited here.
  const float wantedMin = w.min[axis] - value * hidden;
  content->anchoredPosition[axis] += wantedMin - c.min[axis];
  m_Velocity[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
  SetNormalizedOnAxis(0, position.x);
  SetNormalizedOnAxis(1, position.y);
}

glm::vec2 ScrollRect::OutOfBounds(const glm::vec2& extraMove) const {
  RectTransform* v = view();
  if (!content || !v) return glm::vec2(0.0f);
  UIRect c = content->canvasRect();
  const UIRect w = v->canvasRect();
  c.min += extraMove;
  glm::vec2 offset(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // Content smaller than the view keeps its pivot's place, as a short list stays put.
    glm::vec2 lo = c.min, hi = c.max();
    if (c.size[axis] < w.size[axis]) {
      const float grow = w.size[axis] - c.size[axis];
      // The missing size is shared out by the pivot. Content of 300 in a view of 400 with pivot 1
      // grows 100 at its low end, so its top edge is what gets held to the view's top.
      lo[axis] -= grow * content->pivot[axis];
      hi[axis] += grow * (1.0f - content->pivot[axis]);
    }
    if (lo[axis] > w.min[axis]) offset[axis] = w.min[axis] - lo[axis];
    else if (hi[axis] < w.max()[axis]) offset[axis] = w.max()[axis] - hi[axis];
  }
  return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content || !isActiveAndEnabled()) return;
  Rebuild();
  m_bDragging = true;
  m_Velocity = glm::vec2(0.0f);
  // From where the finger went down, so the content keeps under it past the drag threshold.
  m_PointerStart = data.pressPosition;
  // Each drag event is computed from this start and not from the last position, so the rubber
  // band's damping does not compound from event to event.
  m_ContentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!m_bDragging || !content) return;
  glm::vec2 moved = (data.position - m_PointerStart) * UnitsPerPixel();
  if (!horizontal) moved.x = 0.0f;
  if (!vertical) moved.y = 0.0f;
  const glm::vec2 before = content->anchoredPosition;
  const glm::vec2 raw = m_ContentStart + moved;
  // OutOfBounds measures the content where it stands, so the undamped position has to be applied
  // before the overshoot can be read.
  content->anchoredPosition = raw;
  if (movementType != MovementType::Unrestricted) {
    const glm::vec2 out = OutOfBounds();
    const glm::vec2 size = view()->canvasRect().size;
    for (int axis = 0; axis < 2; ++axis) {
      if (out[axis] == 0.0f) continue;
      // Adding the offset lands exactly on the edge; elastic content then gets the damped part of
      // the overshoot back, in the direction of the pull.
      content->anchoredPosition[axis] = movementType == MovementType::Clamped
                                            ? raw[axis] + out[axis]
                                            : raw[axis] + out[axis] + RubberDelta(-out[axis], size[axis]);
    }
  }
  // Summed, because several drag events can arrive before LateUpdate uses and clears it.
  m_DragMoved += content->anchoredPosition - before;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { m_bDragging = false; }

void ScrollRect::LateUpdate() {
  ClipToViewport();
  if (!content) return;
  Rebuild();
  const float dt = Time::unscaledDeltaTime();
  if (m_bDragging) {
    // The drag's speed carries on as inertia when the finger lifts.
    if (inertia && dt > 0.0f) m_Velocity = m_Velocity * 0.5f + (m_DragMoved / dt) * 0.5f;
  } else if (dt > 0.0f) {
    const glm::vec2 out = OutOfBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && out[axis] != 0.0f) {
        // Spring back: most of the way in `elasticity` seconds.
        const float k = 1.0f - std::exp(-dt * 3.0f / std::max(elasticity, 0.001f));
        // With elasticity 0.1 a frame of 1/60 second closes about 39% of the gap. The last half
        // unit is jumped, as the exponential alone would keep approaching the edge.
        content->anchoredPosition[axis] += std::abs(out[axis]) < 0.5f ? out[axis] : out[axis] * k;
        m_Velocity[axis] = 0.0f;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: 1000 falls to 135 after one second,
        // whether in one step or sixty.
        m_Velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(m_Velocity[axis]) < 1.0f) m_Velocity[axis] = 0.0f;
        content->anchoredPosition[axis] += m_Velocity[axis] * dt * ((axis == 0 ? horizontal : vertical) ? 1.0f : 0.0f);
      } else {
        m_Velocity[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Measured again because the inertia step above may have carried the content over an edge.
      const glm::vec2 back = OutOfBounds();
      for (int axis = 0; axis < 2; ++axis)
        if (back[axis] != 0.0f) {
          content->anchoredPosition[axis] += back[axis];
          m_Velocity[axis] = 0.0f;
        }
    }
  }
  m_DragMoved = glm::vec2(0.0f);
  const glm::vec2 now = normalizedPosition();
  // The first pass only records the position, so listeners hear of changes and not of the starting
  // place.
  if (!m_bNotifiedOnce || now != m_LastNotified) {
    const bool first = !m_bNotifiedOnce;
    m_bNotifiedOnce = true;
    m_LastNotified = now;
    if (!first) onValueChanged(now);
  }
}

}  // namespace engine
