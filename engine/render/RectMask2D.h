#pragma once
// Cuts every graphic below it (and on its own object) to its rectangle: what lies
// outside is neither drawn nor touched. Masks up the hierarchy intersect; a canvas
// that sorts on its own starts afresh, as it is drawn in a pass of its own.
#include "engine/Component.h"
#include "engine/render/RectTransform.h"

#include <optional>

namespace engine {

class RectMask2D final : public Component {
public:
  // The canvas-unit rectangle the enabled masks above `object` leave visible; none
  // when nothing clips it. It may be empty (a negative size): nothing shows.
  static std::optional<UIRect> ClipRectFor(const GameObject& object);
  // `rect` cut to `clip`; a negative size when they do not meet.
  static UIRect Intersect(const UIRect& rect, const UIRect& clip);
};

}  // namespace engine
