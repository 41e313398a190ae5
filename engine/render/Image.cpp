/*
 * Turns the layout rectangle and the sprite's part of its texture into at most one quad, trimming
 * position and uv by the same share so a filled image is cut off, not squeezed.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { m_fFillAmount = std::clamp(amount, 0.0f, 1.0f); }

std::shared_ptr<Texture> Image::mainTexture() { return m_Sprite ? m_Sprite->texture : nullptr; }

void Image::BuildQuads(const UIRect& rect, std::vector<Quad>& quads) {
  Quad q{rect.min, rect.max(), m_Sprite ? m_Sprite->uvRect() : glm::vec4(0, 0, 1, 1)};
  if (type == Type::Filled) {
    if (m_fFillAmount <= 0.0f) return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float f = m_fFillAmount;
    // Cut the far side (origin 0) or the near side (origin 1), uv along with it.
    if (fillOrigin == 0) {
      // With x from 100 to 300, uv from 0 to 1 and a fill of 0.25, max becomes 150 and its uv
      // 0.25.
      q.max[axis] = q.min[axis] + (q.max[axis] - q.min[axis]) * f;
      const int uvHi = axis == 0 ? 2 : 3, uvLo = axis;
      q.uv[uvHi] = q.uv[uvLo] + (q.uv[uvHi] - q.uv[uvLo]) * f;
    } else {
      q.min[axis] = q.max[axis] - (q.max[axis] - q.min[axis]) * f;
      const int uvHi = axis == 0 ? 2 : 3, uvLo = axis;
      q.uv[uvLo] = q.uv[uvHi] - (q.uv[uvHi] - q.uv[uvLo]) * f;
    }
  }
  quads.push_back(q);
}

}  // namespace engine
