#pragma once
// What an element asks of the layout group that places it: minimum, preferred and
// flexible sizes (negative: not set, the element's other layout sources decide),
// or to be left out of the layout altogether.
#include "engine/Component.h"

namespace engine {

class LayoutElement final : public Component {
public:
  bool ignoreLayout = false;
  float minWidth = -1.0f, minHeight = -1.0f;
  float preferredWidth = -1.0f, preferredHeight = -1.0f;
  float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
};

}  // namespace engine
